/*
 * Puts the common widgets and the general dialogs on the screen in known states and takes pictures
 * of them. Few values are checked by code: the pictures are the main result, so texts, fill
 * amounts and animation times are fixed here to keep them comparable. The first test builds its
 * scene and window from inline YAML and fills the parts that need code afterwards. The second
 * reuses the real panels one after another and hides the earlier ones before the next picture.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/widgets/dropdown.h"
#include "ui/dialogs/b_tutorial_prompt_panel.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/dialogs/video_popup_panel.h"
#include "ui/panel_fixture.h"

using namespace UI::Panels;

using GalleryTest = PanelFixture;

TEST_F(GalleryTest, EveryWidgetDrawsBesideAMovingSkeleton)
{
    // The rider stands right of the centre, at x 2.95, because the window added below is anchored
    // to the left edge and would otherwise cover it.
    SceneObject& world = InstantiateYaml(R"(
Camera: {OrthographicSize: 2, Background: "#a7c767"}
children:
  - {name: Rider, position: [2.95, -0.4], SkeletonAnimation: {Skeleton: WangGuo_QiBing/WangGuo_QiBing}}
)");
    auto& rider = world.Find("Rider")->RequireComponent<Engine::SkeletonAnimation>();
    // Both calls report whether the names exist in the skeleton, so a renamed slot, attachment or
    // animation fails here and not as an odd picture.
    EXPECT_TRUE(rider.SetAttachment("weapon_10", "QiQiang"));
    // The loop keeps the animation going through both pictures, however many frames the interface
    // steps take.
    EXPECT_TRUE(rider.Play(0, "charge", {.Loop = true}));

    // Three columns share the window: the first has a fixed width of 340, the other two grow into
    // what is left. The samples cover states as well as kinds, such as a disabled button, a switch
    // in both positions, and images that are partly filled or faded. Name, Offers and Cards carry
    // names because the code below looks them up.
    Add(R"(
Rect: {At: Fill}
children:
  - extends: Common/Window
    with: {Title: 控件一览, Size: [1000, 560]}
    Rect: {At: Left, Pos: [12, 0]}
    Row: {Spacing: 24, Padding: [32, 48, 32, 28], Stretch: true}
    children:
      - Rect: {Size: [340, 0]}
        Column: {Spacing: 10}
        children:
          - {extends: Common/Heading, with: {Text: 按钮}}
          - Row: {Spacing: 8}
            children:
              - {extends: Common/GoldButton, with: {Text: 开始游戏}}
              - {extends: Common/Button, with: {Text: 不可用}, ScaleButton: {Interactable: false}}
          - Row: {Spacing: 8}
            children:
              - {extends: Common/IconButton}
              - {extends: Common/IconTextButton, with: {Icon: UI/build, Text: 建造}}
              - {extends: Common/Medallion, children: [{extends: Common/Badge, with: {Text: 3}}]}
              - {extends: Common/IconCount, with: {Text: 286}}
          - Row: {Spacing: 16}
            children:
              - {extends: Common/CheckBox, with: {Text: 显示推荐, IsOn: true}}
              - {extends: Common/Switch}
              - {extends: Common/Switch, with: {IsOn: true}}
          - {extends: Common/Slider, Slider: {Value: 0.6}}
          - {extends: Common/ProgressBar, with: {Text: 65 / 90}, children: [{name: Fill, Image: {FillAmount: 0.7}}]}
          - {extends: Common/TextField, with: {Placeholder: 请输入昵称}}
          - {name: Name, extends: Common/TextField}
          - {name: Offers, extends: Common/Dropdown}
      - Rect: {Grow: 1}
        Column: {Spacing: 10}
        children:
          - {extends: Common/Title, with: {Text: 富文本 Ⅰ Ⅱ Ⅲ}}
          - Label:
              Align: TopLeft
              Text: '每周产出 2<sprite name="Wood">，邻近<link="P_BUILD:101"><u><color=#D4341E>民宅</color></u></link>时效率
                ×1.5 → <size=26>更快</size>。<br>《很长的说明》会在字与字之间自动换行。'
          - Rect: {Grow: 1}
            Image: {Sprite: UI/inset}
            children:
              - name: Cards
                extends: Common/ScrollGrid
                with: {Cell: [100, 110]}
                Rect: {Margin: 8}
      - Rect: {Grow: 1}
        Column: {Spacing: 10}
        children:
          - extends: Common/PageView
            Rect: {Size: [0, 180]}
            children:
              - name: Content
                children: [{Image: {Sprite: Pictures/Loading}}, {Image: {Sprite: Pictures/Difficulty_1}}]
          - Row: {Spacing: 8}
            children:
              - Image: {Sprite: UI/medallion, Fill: Clockwise, FillAmount: 0.7}
              - Image: {Sprite: UI/medallion, Fill: Up, FillAmount: 0.5}
              - {CanvasGroup: {Alpha: 0.4}, Image: {Sprite: UI/medallion}}
)");
    // The cards are added after the window because their parent, the content node of the scroll
    // grid, comes into being with it.
    for (int i = 0; i < 10; ++i) {
        InstantiateYaml(
            "{Image: {Sprite: UI/slot}, children: [{Rect: {At: Fill, Margin: 8}, Image: {Sprite: Block/MinZhai}}]}",
            &Ui.Control("Cards/Content"));
    }
    // The sprite tags make the dropdown draw icons inside its text, both in the closed field and
    // in the open list.
    Get<Dropdown>("Offers").SetOptions({" 10 <sprite name=Wood> / 周", " 5 <sprite name=Stone> / 周", "已停用"});
    // The typed text contains a tag on purpose, so the picture shows how a text field treats
    // markup that a player enters.
    Ui.Type("Name", "城主<b>一号");
    // This picture comes before the tap on Offers, as the open list would lie over other widgets.
    Ui.TakePictures("Widgets");
    Ui.Tap("Offers");
    Ui.TakePictures("Dropdown");
}

TEST_F(GalleryTest, EveryGeneralPanelDraws)
{
    auto& dialog = UI::GetUI<MessageBoxPanel>();
    dialog.Refresh("提示", "确定要拆除这座建筑吗？").Show();
    UI::Toast("资源不足");
    BTutorialPromptPanel& overlay = UI::GetUI<BTutorialPromptPanel>();
    // The prompt finds the button by its full path from the layer root, so the dialog has to be on
    // the screen first. Renaming a node on that path breaks the prompt.
    overlay.AddBTutorial(std::make_shared<BTutorialPrompt>(BTutorialPrompt{
        EffectTypes::Types::UIFrame_提示1, "layout3/MessageBoxPanel(Clone)/Image/LineRoot/Line1/Button"}));
    overlay.Show();
    // Gives the toast and the prompt time to appear before the picture.
    RunFor(1);
    Ui.TakePictures("MessageBoxPanel");

    // Clears the dialog and the overlay, so that the next picture shows the refilled dialog alone.
    UI::UIManager::Instance().HideAllUI();
    std::string longText;
    // Sixteen copies of the sentence make a text far longer than an ordinary message, to show how
    // the dialog copes with it.
    for (int i = 0; i < 16; ++i)
        longText += "哥布林的队伍正在逼近，请在城墙附近建造军营，并为士兵准备好足够的装备。";
    // The values are matched to the members by position, so reordering MessageBoxInfo would change
    // what the dialog shows.
    const MessageBoxInfo extras{true, true, "<sprite name=\"Stone\">30", "剩余 3 次", "继续无尽模式"};
    // This is the same dialog object as before: Refresh replaces the earlier texts. The empty
    // braces stand in the places of the button actions, which this picture does not need.
    dialog.Refresh("第 12 波即将来袭", longText, "修复", {}, "取消", {}, extras).Show();
    Ui.TakePictures("MessageBoxPanelFull");

    dialog.Hide();
    UI::GetUI<VideoPopupPanel>().SetVideo("Assets/ABAssets/Video/建造演示.mp4", "长按拖动建造").Show();
    Ui.TakePictures("VideoPopupPanel");

    UI::GetUI<GameLoadingPanel>().Open();
    // The progress is set by hand to half, so the bar has a known length although nothing is being
    // loaded.
    UI::GetUI<GameLoadingPanel>().SetProgress(0.5f);
    RunFor(1);
    Ui.TakePictures("GameLoadingPanel");
}
