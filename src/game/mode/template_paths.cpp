/*
 * Builds template addresses by putting a kind's folder in front of a name and passing the result
 * through `In` to `Engine::Template::AddressOf`. The projectile table goes through `Bullet` as
 * well, so a folder is named in one place only.
 */
#include "game/mode/template_paths.h"

#include "engine/scene/template.h"

namespace TemplatePaths {
namespace {

std::string In(const char* folder, std::string_view name)
{
    return Engine::Template::AddressOf(folder + std::string(name));
}

} // namespace

std::string Block(std::string_view name)
{
    return In("Prefabs/Block/", name);
}

std::string Character(std::string_view name)
{
    return In("Prefabs/Character/", name);
}

std::string Bullet(std::string_view name)
{
    return In("Prefabs/Bullet/", name);
}

std::string Effect(std::string_view name)
{
    return In("Effect/", name);
}

std::string Map(std::string_view name)
{
    return In("Maps/", name);
}

} // namespace TemplatePaths

const std::map<BulletTypes::Types, std::string>& BulletTypes::TypeMap()
{
    using TemplatePaths::Bullet;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An enumerator without a row here has no address.
    static const std::map<Types, std::string> addresses{
        {Types::弓箭子弹, Bullet("GongJianBullet")}, {Types::投矛_木, Bullet("MuMaoBullet")},
        {Types::投矛_铁, Bullet("TieMaoBullet")},    {Types::投矛_钢, Bullet("GangMaoBullet")},
        {Types::光球, Bullet("光球/光球")},          {Types::巨石, Bullet("JuShiBullet")},
        {Types::火球, Bullet("火球/火球")},
    };
    return addresses;
}
