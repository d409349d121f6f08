/*
 * Adds the building component whose name matches the row's `Script` exactly and binds it at once,
 * so that it takes over the template's parts. The small marker components pass a key on to
 * `BoardSprites::ShowIcon`.
 */
#include "game/buildings/g_build_block_info.h"

#include "config/economy_records.h"
#include "engine/text/world_text.h"
#include "game/buildings/board_sprites.h"
#include "game/buildings/wall_builds.h"

#include <fmt/core.h>

GBuildBlockInfo& GBuildBlockInfo::Bind(const cfg::data::Build& build)
{
    if (build.Script == "GBuildBlockAchieve")
        Node().AddComponent<GBuildBlockAchieve>().Bind(*this);
    else if (build.Script == "GBuildBlockBuilder")
        Node().AddComponent<GBuildBlockBuilder>().Bind(*this);
    else if (build.Script == "JianZhuGongFangBuild")
        Node().AddComponent<JianZhuGongFangBuild>().Bind(*this);
    else if (build.Script == "CeMenBuild")
        Node().AddComponent<CeMenBuild>().Bind(*this);
    return *this;
}

void TipIcon::OnArgs(const cfg::data::Build&, const std::string& args)
{
    BoardSprites::ShowIcon(Icon, args);
}

void NoResourcePrompt::UpdateResource(const std::string& key)
{
    BoardSprites::ShowIcon(Icon, key);
}

void TipsBuildBlockResource::Refresh(const std::string& key, int value, bool isShowCount)
{
    BoardSprites::ShowIcon(image, key);
    // Zero counts as a gain: 0 gives "+0" and 5 gives "+5". A loss is red and brings its own minus
    // sign, so -3 shows as "-3".
    if (value >= 0)
        text->Text = isShowCount ? fmt::format("+{0}", value) : "+";
    else
        text->Text = isShowCount ? fmt::format("<color=#FF2828>{0}</color>", value) : "<color=#FF2828>-</color>";
}
