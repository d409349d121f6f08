#pragma once

#include "engine/core/slot_map.h"
#include "engine/widgets/image.h"
#include "game/mode/fwd.h"

namespace UI::Panels::PGameModeDefault {

/// The timeline of the coming waves, whose markers slide toward its start. It also shows how damaged the wall is.
class MWaveProgress final : public Engine::Component {
public:
    /// The markers are anchored at its left end.
    Handle<RectTransform> Root;
    /// The seconds of play that its width spans.
    float Time = 600;
    /// How many waves are shown beyond the next.
    int MaxCount = 0;
    /// The shade (Hui) of the wall's damage.
    Handle<Image> HuiImage;
    DESCRIBE_FIELDS(Root, Time, MaxCount, HuiImage)

    float MaxWidth = 0;
    /// The pooled marker of each wave, counted from 0.
    SlotMap<int, LifeHandle<SceneObject>> Waves;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { KeepMarkers(0, -1); }

private:
    void OnNextWave();
    void UpdateShade(const GameModeDefault& mode);
    void UpdateMarker(int index, const cfg::data::Levels& level, int arrival, float now);
    /// Returns all others to their pool.
    void KeepMarkers(int first, int last);
};

} // namespace UI::Panels::PGameModeDefault
