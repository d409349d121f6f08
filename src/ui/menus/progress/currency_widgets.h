#pragma once

#include "config/beans.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/events/profile_events.h"
#include "ui/common/bounce.h"

namespace UI::Panels {

/// An amount with the icon of its resource.
class OutCostValue final : public Engine::Component {
public:
    Handle<Image> Icon;
    Handle<Label> TextValue;
    DESCRIBE_FIELDS(Icon, TextValue)

    void Render(const cfg::Common::KeyValueInt& data);
};

/// A row of `OutCostValue`s: a price or a reward.
class OutCostValues final : public Engine::Component {
public:
    void Render(const std::vector<cfg::Common::KeyValueInt>& amounts);
};

/// Merit and honour, which the player keeps from run to run.
enum class Currency { GongXun, RongYu };
DESCRIBE_ENUM(Currency, GongXun, RongYu)

/// How much the profile holds of a currency. It pulses when that changes.
class OutResValue final : public Engine::Component {
public:
    using InfoType = Currency;

    InfoType Key = InfoType::GongXun;
    Handle<Image> Icon;
    Handle<Label> TextValue;
    bool IsRefresh = false;
    bool IsRefreshAnim = false;
    DESCRIBE_FIELDS(Key, Icon, TextValue)

    void Refresh();

    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void OnFrame() override;

private:
    std::string_view Name() const { return Key == InfoType::GongXun ? "GongXun" : "RongYu"; }
    void OnAppResourceUpdate(const Event::AppResourceUpdate& message);
    void OnUpdateSaveData(const Event::UpdateSaveDataEvent&) { IsRefresh = true; }

    Bounce _bounce;
};

} // namespace UI::Panels
