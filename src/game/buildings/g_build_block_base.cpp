/*
 * Keeps a tile occupant's position, table row and put-on-tile flag, and answers key and class
 * questions from the row, with false when there is none.
 */
#include "game/buildings/g_build_block_base.h"

#include "config/economy_records.h"
#include "engine/scene/scene_object.h"
#include "foundation/tools/list_tools.h"

bool GBuildBlockBase::HasKey(std::string_view key) const
{
    return Info && Info->Key == key;
}

bool GBuildBlockBase::HasClass(int classification) const
{
    return Info && Tools::Has(Info->Classifieds, classification);
}

Vec3 GBuildBlockBase::EnterPosition() const
{
    return Node().Position();
}

void GBuildBlockBase::OnGInit(Vec2i xy, const cfg::data::Build* info)
{
    XY = xy;
    if (info)
        Info = info;
    _isInit = true;
}

void GBuildBlockBase::OnDestroyed()
{
    // Clears the flag before `OnGRemove` runs, so a repeated call does nothing.
    if (std::exchange(_isInit, false))
        OnGRemove();
}
