/*
 * Tells a building from land by whether the occupant has a table row.
 */
#include "game/board/g_block_info.h"

#include "game/buildings/g_build_block_base.h"

bool GBlockInfo::HasBuilding() const
{
    return Build && Build->Info;
}
