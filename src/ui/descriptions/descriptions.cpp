/*
 * Turns the description templates of table rows and placed buildings into display text by passing
 * them through a chain of string steps. A placed building fills its text from its own attributes
 * and triggers, while a plain row gets triggers created from its key and value for that one call.
 * Links between technologies are worked out in both directions from the same unlock lists, in
 * which the outer list holds alternatives and each inner list holds conditions that belong
 * together.
 */
#include "ui/descriptions/descriptions.h"

#include "config/config_manager.h"
#include "engine/core/strings.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_tools.h"
#include "game/triggers/trigger_build_base.h"
#include "game/triggers/trigger_factory.h"
#include "gas/runtime/ability_system_component.h"
#include "ui/descriptions/des_tools.h"
#include "ui/descriptions/string_tool.h"

#include <fmt/format.h>

namespace UI::Descriptions {
namespace {

using namespace Tools::DesTools;
using cfg::data::Techs;
using Velmor::Tools::StringTool::ToDesStart;

// Works from the inside out: line breaks go first, then attributes are filled in, then triggers,
// so each step sees what the one before it produced.
std::string WithOwnValues(const GBuildBlockAchieve& building, std::string_view des)
{
    return GetTriggerDes(building.Triggers, GetAttributeDes(building, ToDesStart(des)));
}

/// Made for one text and never started.
TriggerList TriggersOf(const auto& row)
{
    return TriggerFactory::GetTrigger(row.TriggerKey, row.TriggerValue);
}

std::string Mention(const Techs& tech)
{
    // Only a linked name is underlined. The link encloses the colour, and the colour encloses the
    // underline.
    if (tech.Link.empty())
        return Stressed(tech.Name);
    return fmt::format(R"(<link="{}">{}</link>)", tech.Link, Stressed("<u>" + tech.Name + "</u>"));
}

std::string WallOfStage(const std::string& stage)
{
    static const std::map<std::string, std::string> walls{
        {"2", "木城墙"}, {"3", "石城墙"}, {"4", "砖城墙"}, {"5", "骷髅城墙"}};
    const auto wall = walls.find(stage);
    // "2" gives 木城墙, while a stage outside the map, such as "6", comes back as it is.
    return wall != walls.end() ? wall->second : stage;
}

std::string ConditionText(const GameTools::TechUnlock& condition)
{
    if (condition.Kind == "Stage")
        return Stressed("建造" + WallOfStage(condition.Value));
    if (condition.Kind == "Tech")
        return Mention(Manager::GameTables().TBTechs[condition.Value]);
    return {};
}

} // namespace

std::string LeftText(GBuildBlockAchieve& building)
{
    return GetBlockDes(building, GetBZDes(ToDesEnd(WithOwnValues(building, building.Info->LeftDes))));
}

std::string RightText(GBuildBlockAchieve& building)
{
    const std::string& des = building.Info->RightDes;
    // Both arms become one temporary string that lives to the end of this statement. WithOwnValues
    // returns a string of its own, so no view into the temporary is left over.
    const std::string text = WithOwnValues(building, des.empty() ? "该建筑无特殊说明。" : des);
    return ToDesEnd(GetBlockDes(building, GetAscDes(*building.ASC, text)));
}

std::string Of(const cfg::data::Build& build)
{
    const TriggerList triggers = TriggersOf(build);
    // There is no placed building to read from here, so these triggers get the table row instead,
    // and they need it before GetTriggerDes asks them for their values.
    for (const auto& trigger : TriggerTools::Gets<TriggerBuildBase>(triggers))
        trigger->SetTbBuild(&build);
    return ToDesEnd(GetTriggerDes(triggers, ToDesStart(build.UIDes)));
}

std::string Of(const Techs& tech)
{
    return GetTriggerDes(TriggersOf(tech), tech.Des);
}

std::string Of(const cfg::data::MSkillCard& card)
{
    return GetTriggerDes(TriggersOf(card), card.Des);
}

std::string Prerequisites(const Techs& tech)
{
    std::vector<std::string> alternatives;
    // With the unlock lists {A, B} and {C} the result reads "前置：A及B 或 C".
    for (const auto& conditions : GameTools::GetTechUnlocks(tech)) {
        std::vector<std::string> texts;
        std::ranges::transform(conditions, std::back_inserter(texts), ConditionText);
        alternatives.push_back(Engine::Join(texts, "及"));
    }
    return alternatives.empty() ? "" : "前置：" + Engine::Join(alternatives, " 或 ");
}

std::string Successors(const Techs& tech)
{
    // Has the form that ConditionText reads, the kind "Tech" with a key as value, so it can be
    // looked for among the conditions of other technologies.
    const GameTools::TechUnlock researched{"Tech", tech.Key};
    const auto asksForIt = [&](const auto& conditions) { return Tools::Has(conditions, researched); };
    std::vector<std::string> names;
    for (const Techs& other : Manager::GameTables().TBTechs.DataList) {
        // Goes through the whole table on each call. any_of adds a technology once, even if
        // several of its alternatives ask for this one.
        if (std::ranges::any_of(GameTools::GetTechUnlocks(other), asksForIt))
            names.push_back(Mention(other));
    }
    return names.empty() ? "" : "是以下科技的前置科技：" + Engine::Join(names, "，") + "。";
}

std::string Stressed(std::string_view text)
{
    return fmt::format("<color=#D4341E>{}</color>", text);
}

} // namespace UI::Descriptions
