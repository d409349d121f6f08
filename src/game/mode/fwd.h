/*
 * Spares headers the full definitions as long as they only pass these types by pointer or
 * reference; code that reaches into a member has to include the definition itself.
 */
#pragma once

// The types that the mode's headers name without needing their definitions.

class CharacterBase;
class FightCharacterBase;
class FightCharacterDefault;
class GBuildBlockAchieve;
class GBuildBlockBase;
class GBuildBlockBuilder;
class JianZhuGongFangBuild;
class MDefaultCampInfo;
class TriggerBase;
// Without a stated underlying type this is int, and the definition has to agree.
enum class FightMaskType;
enum class FightPowerType;

namespace cfg::Common {
struct KeyValueInt;
}

namespace cfg::data {
struct Build;
struct Enemy;
struct FightRoleInfo;
struct Levels;
struct MSkill;
struct MSkillCard;
struct PostStation;
struct Techs;
struct TechsOutsider;
} // namespace cfg::data

namespace Game::Trigger::Game {
class TG_S_YiZhanDuiHuan;
}

namespace Game::Modes::Default {
class GameModeDefault;
}

using Game::Modes::Default::GameModeDefault;
