#pragma once

#include "config/beans.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/framework/panel_base.h"

namespace cfg::data {
struct StrengthenSkin;
}

namespace UI::Panels {

/// One skin, with its price or the mark that it has been bought.
class StrengthenSkinItem final : public Engine::Component {
public:
    Handle<Image> Icon;
    Handle<Label> Title;
    Handle<Label> Des;
    Handle<Label> CostText;
    Handle<Button> BuyBtn;
    Handle<SceneObject> ActivatedFlag;
    DESCRIBE_FIELDS(Icon, Title, Des, CostText, BuyBtn, ActivatedFlag)

    void Render(const cfg::data::StrengthenSkin& skin);
    static std::string BuildCostString(const std::vector<cfg::Common::KeyValueInt>& costs);

private:
    void OnBuyClick();

    const cfg::data::StrengthenSkin* _skin = nullptr;
};

/// The shop of skins: permanent upgrades that are active from the moment they are bought.
class StrengthenSkinPanel final : public PanelBase {
public:
    std::shared_ptr<const Engine::Template> ItemTemplate;
    Handle<SceneObject> Content;
    Handle<Button> BtnClose;
    DESCRIBE_DERIVED(PanelBase, ItemTemplate, Content, BtnClose)

    void Refresh();

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    std::vector<Handle<SceneObject>> _items;
};

} // namespace UI::Panels
