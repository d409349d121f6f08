#pragma once

#include "foundation/effect_types.h"

#include <map>
#include <string>

/// The addresses of the game's templates, by kind and name.
namespace TemplatePaths {

/// Under "Prefabs/Block/".
std::string Block(std::string_view name);
/// Under "Prefabs/Character/".
std::string Character(std::string_view name);
/// Under "Prefabs/Bullet/".
std::string Bullet(std::string_view name);
/// Under "Effect/".
std::string Effect(std::string_view name);
/// Under "Maps/".
std::string Map(std::string_view name);

} // namespace TemplatePaths

/// The projectiles. Ability assets store these numbers.
namespace BulletTypes {

enum class Types {
    弓箭子弹, ///< arrow
    投矛_木,  ///< wooden javelin
    投矛_铁,  ///< iron javelin
    投矛_钢,  ///< steel javelin
    光球,     ///< orb
    巨石,     ///< boulder
    火球,     ///< fireball
};
DESCRIBE_ENUM(Types, 弓箭子弹, 投矛_木, 投矛_铁, 投矛_钢, 光球, 巨石, 火球)

/// The address of each one's template.
const std::map<Types, std::string>& TypeMap();

} // namespace BulletTypes
