#pragma once

#include "engine/core/delegate.h"
#include "engine/core/slot_map.h"
#include "foundation/timing/tween_manager.h"
#include "game/buildings/g_build_block_base.h"
#include "game/triggers/build_trigger_value.h"
#include "game/triggers/trigger_base.h"
#include "gas/runtime/fwd.h"

namespace Engine {
class SpriteRenderer;
}

namespace GAS::Runtime {
class AS_GBuildAttribute;
}

class GBuildBlockInfo;
class TipSceneArgsIconBase;

/// Saved by number.
enum class GBuildStage { None = 0, Build = 1, Completion = 2 };
DESCRIBE_ENUM(GBuildStage, None, Build, Completion)

/// A building: it has attributes of its own, passes through construction to completion, and runs the triggers of its
/// row while it is complete.
class GBuildBlockAchieve : public GBuildBlockBase {
public:
    Handle<Engine::SpriteRenderer> Icon;
    DESCRIBE_FIELDS(Icon)

    /// Added when the building is put on a tile.
    Handle<GAS::Runtime::AbilitySystemComponent> ASC;
    /// Empty after removal.
    TriggerList Triggers;
    /// Edits of trigger parameters that hold for this building alone, by writer.
    SlotMap<std::string, std::vector<BuildTriggerValue>> EditValues;
    /// True from being put on a tile until removal.
    bool IsActivate = false;
    /// Seconds of construction left.
    float CurBuildTime = 0;
    Handle<TipSceneArgsIconBase> TipIcon;

    /// Once, in the frame after the output multipliers changed.
    Multicast<> OnShuXingChanChuUpdateAction;
    Multicast<> OnGSBuildEnterAction;
    Multicast<> OnGSBuildExitAction;
    Multicast<> OnGSCompletionEnterAction;
    Multicast<> OnGSCompletionExitAction;
    Multicast<> OnStageUpdateAction;

    GBuildStage Stage() const { return _stage; }
    GAS::Runtime::AS_GBuildAttribute& Attribute() const;
    float BuildMaxTime() const;
    /// Room for residents (JuMin) and for soldiers (ShiBing).
    int JuMinMax() const;
    int ShiBingMax() const;
    /// Places for workers, and workers.
    int JuMinWorkerMax() const;
    int JuMinWorker() const;
    /// The multiplier of the attributes (ShuXing) that it gives.
    float ShuXingChanChu() const;
    /// The multiplier of the resources (ZiYuan) that it makes.
    float ZiYuanChanChu() const;

    Vec3 EnterPosition() const override;
    void OnGInit(Vec2i xy, const cfg::data::Build* info) override;
    void OnGRemove() override;
    /// Takes its visual parts from the generic template's holder.
    virtual void Bind(const GBuildBlockInfo& info);
    virtual void UpdateIcon();

    /// Entering `Build` starts the build timer.
    virtual void SetStage(GBuildStage stage);
    /// Ends construction at once.
    GBuildBlockAchieve& BuildSuccess();

    /// The mode's decision that so many residents work here.
    virtual void BuildAssignWorkers(int count);
    /// The same while a run is set up or loaded: no walker and no message.
    virtual void WriteBuildAssignWorkers(int count);

    void AddEditValue(std::string_view key, const BuildTriggerValue& value);
    void RemoveAllEditValues(std::string_view key);

    void OnFrame() override;

protected:
    /// The running game; throws when there is none.
    static Game::Modes::Default::GameModeDefault& Mode();
    static Game::Modes::Default::GameModeDefault* FindMode();

    virtual void OnBuildSuccess();
    virtual void OnGSBuildEnter();
    virtual void OnGSBuildExit();
    virtual void OnGSCompletionEnter();
    virtual void OnGSCompletionExit();
    virtual void OnGInitAsc();
    virtual void OnGInitTriggers();

    static std::string Country();
    /// A row's picture for the run's country.
    static std::string CountryIcon(const cfg::data::Build& row);

    /// Ticks once a second during construction.
    Manager::TweenInfoRef BuildTimeTimer;

private:
    void ChangeStage(GBuildStage stage);
    void OnBuildTimeReduce();
    void KillBuildTimer();
    void StopObserving();
    void UpdateTipIcon();
    void OnChanChuUpdate(GAS::Runtime::AttributeBase&, float, float);
    float OnJuMinMaxChange(GAS::Runtime::AttributeBase&, float value);
    float OnShiBingMaxChange(GAS::Runtime::AttributeBase&, float value);

    GBuildStage _stage = GBuildStage::None;
    float _oldShuXingChanChu = 0;
    float _oldZiYuanChanChu = 0;
    bool _isShuXingChanChuUpdate = false;
    /// The effects by which its capacities count in the mode's.
    GAS::Runtime::EffectSpecRef m_JuMinSpec;
    GAS::Runtime::EffectSpecRef m_ShiBingSpec;
};
