/*
 * Chooses the images and effects of walls, broken walls and side gates, mostly by joining a prefix
 * to the country's icon name. A broken wall also offers separate switches for its prompt, its own
 * image and the preview of the next wall.
 */
#include "game/buildings/wall_builds.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "game/buildings/board_sprites.h"
#include "game/mode/country_helper.h"
#include "game/mode/template_paths.h"

using namespace BoardSprites;

Vec3 ChengQiangBuild::EnterPosition() const
{
    return Node().Position() + Vec3(0, 0.5f, 0);
}

std::string ChengQiangBuild::GetBuildStageImage() const
{
    return "JianZao" + CountryIcon(*Info);
}

std::string ChengQiangBuild::GetBuildEndPutEffectName() const
{
    return EffectTypes::TypeMap().at(EffectTypes::Types::PutBuild_城墙放置效果);
}

void ChengQiangBuild::OnGSCompletionEnter()
{
    GBuildBlockBuilder::OnGSCompletionEnter();
    // Completion starts with the builders hidden; OnJianZhuGongRenStateUpdate shows them again
    // when the state it is given is true.
    SetShown(BuildEffect, false);
}

void ChengQiangBuild::OnJianZhuGongRenStateUpdate(MultiConditionActivator& activator, bool state)
{
    GBuildBlockBuilder::OnJianZhuGongRenStateUpdate(activator, state);
    SetShown(BuildEffect, state);
}

// The prompt and the preview stay hidden until a caller asks for them.
void PoSunChengQiangBuild::OnCreated()
{
    HideBuildPrompt();
    HideNextBuildUI();
}

void PoSunChengQiangBuild::OnGInit(Vec2i xy, const cfg::data::Build* info)
{
    GBuildBlockAchieve::OnGInit(xy, info);
    // CountryIcon is given the dereferenced Info, so without one the sprites are left as they are.
    if (!Info)
        return;
    ShowBlock(TSprite, "T_" + CountryIcon(*Info));
    ShowBlock(BSprite, "B_" + CountryIcon(*Info));
    // The Vikings have water there. The renderer's own switch is used, which showing the image leaves alone.
    BSprite->SetComponentEnabled(!CountryHelper::IsWeiJing(Country()));
}

void PoSunChengQiangBuild::ShowBuildPrompt() const
{
    SetShown(BuildPromptUI, true);
}

void PoSunChengQiangBuild::HideBuildPrompt() const
{
    SetShown(BuildPromptUI, false);
}

void PoSunChengQiangBuild::ShowBuildImage() const
{
    SetShown(TSprite, true);
    SetShown(BSprite, true);
}

void PoSunChengQiangBuild::HideBuildImage() const
{
    SetShown(TSprite, false);
    SetShown(BSprite, false);
}

// The preview takes the icon of the building passed in, not of this wall.
void PoSunChengQiangBuild::ShowNextBuildUI(const cfg::data::Build& build) const
{
    ShowBlock(NextBuildUI, CountryIcon(build));
    SetShown(NextBuildUI, true);
}

void PoSunChengQiangBuild::HideNextBuildUI() const
{
    SetShown(NextBuildUI, false);
}

void CeMenBuild::OnGInit(Vec2i xy, const cfg::data::Build* info)
{
    GBuildBlockAchieve::OnGInit(xy, info);
    // Row 0 gets the bottom gate, every other row the top one.
    ShowBlock(Icon, xy.y == 0 ? "BCeMen" : "TCeMen");
}
