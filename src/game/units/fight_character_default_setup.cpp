/*
 * Turns a role row and a list of equipment keys into a fighter ready for battle. `SetInfo` leads:
 * it stores the row, fits the body and health bar, sets the arm, orders the equipment, works out
 * the base attributes, dresses the skeleton and at last adds weapons and abilities. The helpers
 * read `RoleInfo`, `EquipInfo` and `ExtraAttribute` instead of taking arguments, so these have to
 * be filled before the helper that needs them runs.
 */
#include "config/config_manager.h"
#include "config/tables.h"
#include "engine/physics/collider.h"
#include "game/units/fight_character_default.h"
#include "game/units/formation/camp_info.h"
#include "game/units/formation/formation_component.h"
#include "game/units/hit_range_component.h"
#include "game/units/look/spine_component.h"
#include "game/units/move_component.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/weapons/weapon_component.h"
#include "gas/game/attribute_sets.h"

#include <algorithm>

using Manager::GameTables;

namespace {

/// Mounted archers carry a blade of the same quality as their bow.
void AddSidearm(const std::string& roleId, std::vector<std::string>& equipment)
{
    // Keys are compared whole, so "[黄金弩]GangNu" matches the last row and not the "GangNu" one. The
    // first row found ends the search: with both "GongJian" and "Nu" the fighter gets one "MuGun"
    // and no "TieJian".
    constexpr std::pair<std::string_view, std::string_view> sidearms[] = {
        {"GongJian", "MuGun"},
        {"Nu", "TieJian"},
        {"GangNu", "GangJian"},
        {"[黄金弩]GangNu", "[黄金剑]GangJian"},
    };
    if (roleId != "18" && roleId != "19" && roleId != "20")
        return;
    for (const auto& [bow, blade] : sidearms) {
        if (std::ranges::find(equipment, bow) != equipment.end()) {
            equipment.emplace_back(blade);
            return;
        }
    }
}

} // namespace

void FightCharacterDefault::SetInfo(const cfg::data::FightRoleInfo& arm, std::vector<std::string> infos,
                                    std::optional<GAS::GFightAttribute> extra, const cfg::StringMap* weaponExtra)
{
    // Keeps the address and not a copy, so the row has to outlive the fighter's use of it.
    RoleInfo = &arm;
    FitBody();
    SetFightArm(static_cast<FightArmType>(arm.Arm));
    Ai = arm.AI;

    EquipInfo = std::move(infos);
    // The blade is added before the sort, so that it takes its place in the dressing order.
    AddSidearm(arm.Id, EquipInfo);
    SortEquipment();
    ExtraAttribute = extra;
    OnResetAttribute();

    CSpine()->LoadSpine(arm.Spine);
    OnDressUpdate();

    // Old weapons go first, so a second `SetInfo` replaces them instead of adding to them.
    CWeapon().ClearWeapons();
    for (const cfg::Bean::WeaponSpec& spec : arm.WeaponSpecs)
        CWeapon().AddWeapon(Game::Character::Equips::WeaponFactory::Create(*this, spec, weaponExtra));
    for (const std::string& skill : arm.Skills)
        CAbilityRelease().AddAbility(GameTables().TBAbilityInfo[skill]);
    // Takes back the stop that `OnKilled` sets at a death.
    CMove()->IsStopMove = false;
}

void FightCharacterDefault::SetFightArm(FightArmType arm)
{
    // Read before the base call, so that the camp is told just when the arm has really changed.
    const FightArmType before = Arm;
    FightCharacterBase::SetFightArm(arm);
    if (MDefaultCampInfo* camp = CFormation().CampInfo.Get(); camp && arm != before)
        camp->AddOrUpdateCharacter(*this);
}

std::optional<std::string> FightCharacterDefault::GetTypeEquip(int type) const
{
    for (const std::string& key : EquipInfo) {
        if (const auto* row = GameTables().TBEquipDressInfo.GetOrDefault(key); row && row->Type == type)
            return key;
    }
    return std::nullopt;
}

void FightCharacterDefault::FitBody()
{
    BloodRoot->SetLocalPosition(Vec2(BloodRoot->LocalPosition().x, RoleInfo->BloodHight));
    for (SceneObject* bar : BloodRoot->Children())
        bar->SetActive(false);
    // The name has to belong to a direct child of `BloodRoot`; otherwise all bars stay hidden.
    if (SceneObject* bar = BloodRoot->Find(RoleInfo->BloodType); bar && bar->Parent() == BloodRoot.Get())
        bar->SetActive(true);

    SizeRange = RoleInfo->Size;
    // The circle stands on the fighter's origin: size 2 gives radius 1 and a centre 1 above it, so
    // the lowest point is at 0.
    auto& body = CHitCollider->Node().RequireComponent<Engine::CircleCollider2D>();
    body.SetRadius(SizeRange / 2);
    body.SetOffset({0, SizeRange / 2});
    Shadow->SetLocalScale(SizeRange * 1.2f);
}

// Keys without a row go last, and keys of equal rank keep the order they were given in.
void FightCharacterDefault::SortEquipment()
{
    std::ranges::stable_sort(EquipInfo, {}, [](const std::string& key) {
        const auto* row = GameTables().TBEquipDressInfo.GetOrDefault(key);
        return row ? row->Sort : std::numeric_limits<int>::max();
    });
}

void FightCharacterDefault::OnResetAttribute()
{
    cfg::data::EquipAttributeInfo worn;
    for (const std::string& key : EquipInfo) {
        const auto& item = GameTables().TBEquipAttributeInfo[key];
        if (item.IsWeapon)
            continue;
        worn.Attack += item.Attack;
        worn.Blood += item.Blood;
        worn.ASpeed += item.ASpeed;
        worn.AttackRange += item.AttackRange;
        worn.Mitigation += item.Mitigation;
    }

    const GAS::GFightAttribute extra = ExtraAttribute.value_or(GAS::GFightAttribute());
    const cfg::data::FightRoleInfo& role = *RoleInfo;
    // The percentage is a fraction and applies to the whole sum: extra 20, role 100 and worn 30
    // with 0.5 make 150 * 1.5 = 225.
    const float blood = (extra.Blood + role.Blood + worn.Blood) * (1 + extra.BloodIncreasePct);
    Attribute->SetBaseFAttack(extra.Attack + role.Attack + worn.Attack);
    Attribute->SetBaseFBloodMax(blood);
    Attribute->SetBaseFBlood(blood);
    Attribute->SetBaseFASpeed(extra.ASpeed + role.ASpeed + worn.ASpeed);
    Attribute->SetBaseFSelfAttackRange(role.AttackRange + worn.AttackRange);
    Attribute->SetBaseFMitigation(extra.Mitigation + role.Mitigation + worn.Mitigation);
    Attribute->SetBaseFAttackPct(extra.AttackPct);
    Attribute->SetBaseFBlocking(extra.Blocking + role.Blocking);
    Attribute->SetBaseFWeaponChuoAttackRatio(extra.WeaponChuoAttackRatio);
    Attribute->SetBaseFMoveSpeed(extra.MoveSpeed + role.MoveSpeed);
    Attribute->SetBaseFMoveSpeedPct(extra.MoveSpeedPct);
}

void FightCharacterDefault::OnDressUpdate()
{
    for (const std::string& key : EquipInfo) {
        const auto* row = GameTables().TBEquipDressInfo.GetOrDefault(key);
        // `Slot` and `Dress` are read in pairs, so an item whose lists differ in length is left
        // out whole.
        if (!row || row->Slot.size() != row->Dress.size())
            continue;
        for (std::size_t i = 0; i < row->Slot.size(); ++i)
            CSpine()->SwitchSlotsImage(row->Slot[i], row->Dress[i]);
    }
}
