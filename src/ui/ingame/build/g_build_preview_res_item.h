#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/events/mode_events.h"
#include "ui/framework/wiring.h"

namespace UI::Panels {

/// One cost on a build card. It is red for as long as the run cannot pay it.
class GBuildPreviewResItem final : public Engine::Component {
public:
    Handle<Image> Icon;
    Handle<Label> Text;
    DESCRIBE_FIELDS(Icon, Text)

    std::string Key;
    int Count = 0;

    void Refresh(std::string key, int count);

    void OnDestroyed() override { _wiring.Clear(); }

private:
    void OnGameResourceUpdate(const Event::GameResourceUpdate& message);
    void UpdateInfo();

    Wiring _wiring;
};

} // namespace UI::Panels
