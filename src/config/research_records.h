#pragma once

#include "config/beans.h"

// The four kinds of rule bundle that a run collects. While a row is active its triggers run; it switches off the
// rows named in its `EnableShield`, except those that some chosen row names in `DisableShield`.
namespace cfg::data {

/// A technology card, drawn during a game.
struct Techs final : Record<Techs> {
    std::string Key;
    std::string Name;
    StringList Country;
    bool IsUnlock = false; ///< offered without a rule unlocking it first
    std::string Des;
    std::string Icon;
    int Type = 0;       ///< 0 living, 1 production, 2 military
    std::string Group;  ///< its heading in the technology overview
    std::string Unlock; ///< such as "Tech:a,Stage:3;Tech:b": alternatives of conditions that must all hold
    StringList TriggerKey;
    StringList TriggerValue;
    StringList EnableShield;
    StringList DisableShield;
    std::string Link;
    bool IsYanJiu = false; ///< listed in the technology (YanJiu) overview

    DESCRIBE_FIELDS(Key, Name, Country, IsUnlock, Des, Icon, Type, Group, Unlock, TriggerKey, TriggerValue,
                    EnableShield, DisableShield, Link, IsYanJiu)
};

/// A node of the research tree, bought with the profile's currencies between runs.
struct TechsOutsider final : Record<TechsOutsider> {
    std::string Key;
    std::string Name;
    std::vector<Common::KeyValueInt> Cost;
    std::string Des;
    std::string Icon;
    StringList TriggerKey;
    StringList TriggerValue;
    StringList Parents;         ///< any one of them opens the node
    bool IsImmediately = false; ///< also reaches runs that were started before it was bought
    StringList EnableShield;
    StringList DisableShield;

    DESCRIBE_FIELDS(Key, Name, Cost, Des, Icon, TriggerKey, TriggerValue, Parents, IsImmediately, EnableShield,
                    DisableShield)
};

/// A magic skill that a run owns.
struct MSkill final : Record<MSkill> {
    std::string Key;
    std::string Name;
    std::string Des;
    std::string Icon;
    StringList TriggerKey;
    StringList TriggerValue;
    StringList EnableShield;
    StringList DisableShield;

    DESCRIBE_FIELDS(Key, Name, Des, Icon, TriggerKey, TriggerValue, EnableShield, DisableShield)
};

/// A magic card: further casts of a skill, or a lasting improvement of it.
struct MSkillCard final : Record<MSkillCard> {
    std::string Key;
    int Type = 0; ///< 1 casts, 2 improvement
    std::string MSkill;
    std::string Name;
    bool IsRecord = false; ///< kept in the run; otherwise played once when taken
    bool IsAllowRepeat = false;
    std::string Des;
    std::string Icon;
    StringList TriggerKey;
    StringList TriggerValue;
    StringList Parents; ///< all of them must be held
    StringList EnableShield;
    StringList DisableShield;

    DESCRIBE_FIELDS(Key, Type, MSkill, Name, IsRecord, IsAllowRepeat, Des, Icon, TriggerKey, TriggerValue, Parents,
                    EnableShield, DisableShield)
};

} // namespace cfg::data
