#pragma once

// The game's types that the combat rules name in their interfaces.

class CAbilityReleaseComponent;
class FightCharacterBase;
class FightCharacterDefault;
class GBuildBlockAchieve;
class GBuildBlockBase;
enum class FightMaskType;
enum class FightPowerType;

namespace Game::Modes::Default {
class GameModeDefault;
}

namespace cfg::data {
struct TAbilityInfo;
}
