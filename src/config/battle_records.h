#pragma once

#include "config/beans.h"

namespace cfg::data {

/// A kind of fighter: a soldier's role, or the body of an enemy.
struct FightRoleInfo final : Record<FightRoleInfo> {
    std::string Id;
    std::string Name;
    StringList Country;
    int Group = 0; ///< 1 for the player's troops
    bool IsUnlock = false;
    int Arm = 0;    ///< a `FightArmType`
    std::string AI; ///< its behaviour tree
    float Size = 0;
    float BloodHight = 0;        ///< how high the health bar floats
    std::string BloodType;       ///< which health bar
    std::vector<int> NeedTypes;  ///< equipment types without which no such soldier is formed
    std::vector<int> AllowTypes; ///< equipment types taken when available
    int Weight = 0;              ///< barracks try heavier roles first
    std::string Spine;           ///< its skeleton
    std::vector<Bean::WeaponSpec> WeaponSpecs;
    StringList Skills; ///< keys of `TAbilityInfo`
    StringList Ges;    ///< library effects applied to an enemy when it appears
    float AttackRange = 0;
    float Attack = 0;
    float Blood = 0;  ///< health
    float ASpeed = 0; ///< attack speed in percent
    float Mitigation = 0;
    float Blocking = 0;
    float MoveSpeed = 0;

    DESCRIBE_FIELDS(Id, Name, Country, Group, IsUnlock, Arm, AI, Size, BloodHight, BloodType, NeedTypes, AllowTypes,
                    Weight, Spine, WeaponSpecs, Skills, Ges, AttackRange, Attack, Blood, ASpeed, Mitigation, Blocking,
                    MoveSpeed)
};

/// An item of equipment: where it comes from, who may wear it and how it looks.
struct EquipDressInfo final : Record<EquipDressInfo> {
    std::string Key;  ///< a leading "[skin&skin]" makes it exist only with those skins
    std::string Cost; ///< the resource of which a soldier takes one unit
    int Type = 0;
    std::vector<int> ArmLimit; ///< empty for every arm
    int Weight = 0;            ///< barracks try heavier items first
    StringList Builds;         ///< one of these must stand beside the barracks
    StringList AdaptiveBuilds; ///< accepted as well under the game tag "适应武器"
    StringList Slot;
    StringList Dress; ///< one attachment for each slot
    int Sort = 0;
    bool IsWeaponWear = false;

    DESCRIBE_FIELDS(Key, Cost, Type, ArmLimit, Weight, Builds, AdaptiveBuilds, Slot, Dress, Sort, IsWeaponWear)
};

/// What an item of equipment adds to its wearer. A weapon counts only while it is in hand.
struct EquipAttributeInfo final : Record<EquipAttributeInfo> {
    std::string Key;
    float AttackRange = 0;
    float Attack = 0;
    float Blood = 0;
    float ASpeed = 0;
    float Mitigation = 0;
    bool IsWeapon = false;

    DESCRIBE_FIELDS(Key, AttackRange, Attack, Blood, ASpeed, Mitigation, IsWeapon)
};

/// A kind of enemy: a role with its equipment, and stats added on top of both.
struct Enemy final : Record<Enemy> {
    std::string Key;
    std::string Name;
    std::string RoleId;
    StringList Equips;
    StringMap WeaponExtra; ///< overrides the arguments of the role's weapons
    float Attack = 0;
    float Blood = 0;
    float ASpeed = 0;
    float Mitigation = 0;
    float MoveSpeed = 0;
    StringList KillDrop; ///< one unit of each resource

    DESCRIBE_FIELDS(Key, Name, RoleId, Equips, WeaponExtra, Attack, Blood, ASpeed, Mitigation, MoveSpeed, KillDrop)
};

/// When and with which numbers a fighter or the player releases an ability.
struct TAbilityInfo final : Record<TAbilityInfo> {
    std::string Key;
    std::string Ability;
    std::string Name;
    std::string Icon;
    float Duration = 0;       ///< the cooldown
    StringMap ReleaseNeeds;   ///< rules that must all hold, with their arguments
    StringList ReleaseAction; ///< names of `AbilityReleaseAction`
    std::vector<float> Values;
    bool IsASpeed = false; ///< follows the fighter's attack speed

    DESCRIBE_FIELDS(Key, Ability, Name, Icon, Duration, ReleaseNeeds, ReleaseAction, Values, IsASpeed)
};

/// One wave of a difficulty group.
struct Levels final : Record<Levels> {
    std::string Key;
    std::string Group;
    std::string Icon;
    int ShowTime = 0;            ///< seconds after the previous wave
    bool IsLevelEndless = false; ///< repeats after the group's last wave
    float BloodPctEndless = 0;   ///< a fraction added to the health of this and all later waves
    Bean::WaveInfo WaveInfo;
    std::string RecEquipDes;
    std::string RecEquip; ///< the recommended stock, "resource:count;resource:count"
    int RecPeople = 0;    ///< the recommended number of soldiers

    DESCRIBE_FIELDS(Key, Group, Icon, ShowTime, IsLevelEndless, BloodPctEndless, WaveInfo, RecEquipDes, RecEquip,
                    RecPeople)
};

/// One choice of the new-game screen.
struct GameDifficultys final : Record<GameDifficultys> {
    std::string Key;
    std::string Name;
    std::string Image;
    std::string Wave;      ///< the group of `Levels` that it plays
    StringList UnlockWave; ///< winning any of these groups opens it
    std::string Des;

    DESCRIBE_FIELDS(Key, Name, Image, Wave, UnlockWave, Des)
};

} // namespace cfg::data
