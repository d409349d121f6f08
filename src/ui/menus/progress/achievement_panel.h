#pragma once

#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "ui/framework/panel_base.h"
#include "ui/menus/progress/currency_widgets.h"

namespace cfg::data {
struct AchievementInfo;
}

namespace UI::Panels {
namespace Achievement {

enum State : int { NotEarned, Earned, Taken };

/// One achievement, with the button that takes its reward.
class AchievementItem final : public Engine::Component {
public:
    Handle<Image> Icon;
    Handle<Label> Title;
    Handle<Label> Des;
    /// Must lie within `KeLingQu`: nothing else keeps it from paying for what has not been earned.
    Handle<Button> RewardBtn;
    const cfg::data::AchievementInfo* Info = nullptr;
    /// Its background in each `State`.
    std::vector<Engine::SpriteRef> StateSprites;
    Handle<OutCostValues> Cost;
    Handle<OutCostValues> Cost2;
    /// The marks: claimable, claimed, not achieved.
    Handle<SceneObject> KeLingQu;
    Handle<SceneObject> YiLingQu;
    Handle<SceneObject> WeiDaCheng;
    DESCRIBE_FIELDS(Icon, Title, Des, RewardBtn, StateSprites, Cost, Cost2, KeLingQu, YiLingQu, WeiDaCheng)

    void Render(const cfg::data::AchievementInfo& info, State state);

private:
    void OnClickReward();
};

} // namespace Achievement

/// Every achievement under the heading of its type, those with a reward waiting first.
class AchievementPanel final : public PanelBase {
public:
    Handle<SceneObject> Content;
    Handle<Button> BtnClose;
    std::shared_ptr<const Engine::Template> ListTemplate;
    std::shared_ptr<const Engine::Template> TitleTemplate;
    std::shared_ptr<const Engine::Template> ItemTemplate;
    DESCRIBE_DERIVED(PanelBase, Content, BtnClose, ListTemplate, TitleTemplate, ItemTemplate)

    void Render();

    static Achievement::State GetAchievementState(const cfg::data::AchievementInfo& info,
                                                  const std::vector<std::string>& achievedSet,
                                                  const std::vector<std::string>& receivedSet);
    static int GetStateSortWeight(Achievement::State state);

protected:
    void OnInitialized() override;
    void OnShow() override;
};

} // namespace UI::Panels
