/*
 * Connects a timeline asset to the ability system by forwarding a spec's life cycle to a player.
 * The definition creates the specs, and each spec owns one player, which starts on activation,
 * advances with the ability tick and stops on cancel and end alike.
 */
#include "gas/runtime/timeline/timeline_ability.h"

#include "gas/runtime/timeline/timeline_ability_player.h"

namespace GAS::Runtime {

TimelineAbility::TimelineAbility(const std::shared_ptr<const TimelineAbilityAssetBase>& asset) : AbstractAbility(asset)
{
}

const TimelineAbilityAssetBase& TimelineAbility::AbilityAsset() const
{
    // The unchecked cast relies on the constructor, which accepts no other kind of asset.
    return static_cast<const TimelineAbilityAssetBase&>(*DataReference);
}

std::shared_ptr<AbilitySpec> TimelineAbility::CreateSpec(AbilitySystemComponent& owner) const
{
    return std::make_shared<TimelineAbilitySpec>(std::static_pointer_cast<const TimelineAbility>(shared_from_this()),
                                                 owner);
}

TimelineAbilitySpec::TimelineAbilitySpec(const std::shared_ptr<const TimelineAbility>& ability,
                                         AbilitySystemComponent& owner)
    : AbilitySpec(ability, owner),
      Speed(ability->AbilityAsset().Speed),
      _player(std::make_unique<TimelineAbilityPlayer>(*this, ability->AbilityAsset()))
{
}

// Defined here because destroying the unique_ptr needs the complete player type, which the header
// only declares.
TimelineAbilitySpec::~TimelineAbilitySpec() = default;

int TimelineAbilitySpec::FrameCount() const
{
    return _player->FrameCount();
}

void TimelineAbilitySpec::AbilityTick()
{
    _player->Tick();
}

void TimelineAbilitySpec::ActivateAbility()
{
    _player->Play();
}

void TimelineAbilitySpec::CancelAbility()
{
    _player->Stop();
}

void TimelineAbilitySpec::EndAbility()
{
    _player->Stop();
}

} // namespace GAS::Runtime
