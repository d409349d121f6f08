/*
 * Tries out the trigger parameters in the loaded tables by giving each to a trigger made for its
 * key, and gathers what goes wrong. The tables must have been initialised beforehand.
 */
#include "trigger_parameters.h"

#include "config/config_manager.h"
#include "game/triggers/trigger_factory.h"

#include <fmt/core.h>

namespace {

template <class Table>
void CheckRows(std::string_view tableName, const Table& table, SlotSet<std::string>& faults)
{
    for (const auto& row : table.DataList) {
        // Key and value belong together by position. The try block stands inside the loop, so one
        // bad trigger does not hide the next.
        for (std::size_t i = 0; i < row.TriggerKey.size(); ++i) {
            try {
                // A row with fewer values than keys ends up in the same catch, through the range
                // check of at.
                TriggerFactory::Triggers().At(row.TriggerKey[i])()->SetParameter(row.TriggerValue.at(i)).Validate();
            } catch (const std::exception& error) {
                faults.Add(fmt::format("table {}, row {}, trigger {}: {}", tableName, Table::KeyOf(row),
                                       row.TriggerKey[i], error.what()));
            }
        }
    }
}

} // namespace

SlotSet<std::string> FindWrongTriggerParameters()
{
    const cfg::Tables& tables = Manager::GameTables();
    SlotSet<std::string> faults;
    CheckRows("build", tables.TBBuild, faults);
    CheckRows("globalgameeffect", tables.TBGlobalGameEffect, faults);
    CheckRows("techs", tables.TBTechs, faults);
    CheckRows("techsoutsider", tables.TBTechsOutsider, faults);
    CheckRows("mskill", tables.TBMSkill, faults);
    CheckRows("mskillcard", tables.TBMSkillCard, faults);
    return faults;
}
