/*
 * Tests how cards are drawn and what the two choosing panels do with a choice. The tests shape a
 * running game through `Run()`, then call a draw function directly or bring up a panel, as a rule
 * by filling the stock with `SetStock`. `Cards` steps a frame and hands back the cards on the
 * canvas; taps go to their buttons, and the outcome is read from the run, the toast and the
 * panel's visibility. A refresh destroys the old cards, so pointers from `Cards` must not be used
 * after one.
 */
#include "config/config_manager.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "foundation/tools/list_tools.h"
#include "gas/game/attribute_sets.h"
#include "support/game/game_fixture.h"
#include "ui/choosers/card_draws.h"
#include "ui/choosers/ke_ji_choose_panel.h"
#include "ui/choosers/m_skill_card_choose_panel.h"
#include "ui/framework/ui_manager.h"

#include <set>

namespace {

using namespace UI::Panels;
using namespace UI::CardDraws;
using Manager::GameTables;

class CardChoosersTest : public GameFixture {
protected:
    CardChoosersTest() { StartGameWithScreen(); }

    static GameModeDefaultSave& Run() { return *Mode().Save; }

    // Steps first so that a panel called for by the stock is up before the search. Callers check
    // the size or use `at(0)`, so that a missing panel fails the test instead of reading past the
    // end.
    template <class Item>
    std::vector<Item*> Cards()
    {
        Step();
        return Engine::Canvas::Current()->Node().GetComponentsInChildren<Item>();
    }

    // The arguments belong to the card types 0, 1 and 2, in that order.
    static void SetWeights(float life, float production, float military)
    {
        Mode().Attribute().GKeJiShengHuoWeight.Init(life);
        Mode().Attribute().GKeJiShengChanWeight.Init(production);
        Mode().Attribute().GKeJiJunShiWeight.Init(military);
    }

    /// The types seen in many hands, each of which must hold three different cards.
    static std::set<int> TypesDrawn()
    {
        std::set<int> types;
        // Thirty hands of three are 90 cards, so a type with a fair share of the weight is all but
        // certain to turn up.
        for (int i = 0; i < 30; ++i) {
            const auto hand = DrawTechs(Mode());
            EXPECT_EQ(std::set(hand.begin(), hand.end()).size(), 3U);
            for (const auto* tech : hand)
                types.insert(tech->Type);
        }
        return types;
    }
};

TEST_F(CardChoosersTest, TechnologyDrawFollowsTheWeights)
{
    SetWeights(10, 10, 0);
    EXPECT_EQ(TypesDrawn(), std::set({0, 1}));
    // A negative weight counts as none: type 1 drops out and the other two are still drawn.
    SetWeights(10, -20, 10);
    EXPECT_EQ(TypesDrawn(), std::set({0, 2}));
    // Without any weight the draw falls back to all three types.
    SetWeights(0, 0, 0);
    EXPECT_EQ(TypesDrawn(), std::set({0, 1, 2}));

    // Type 0 alone has weight and all its cards but 养鸡场 are owned, so the hand shrinks to one
    // card; it is not filled up from the types without weight.
    SetWeights(10, 0, 0);
    for (const auto& tech : GameTables().TBTechs.DataList) {
        if (tech.Type == 0 && tech.Key != "养鸡场")
            Run().GetKeJis().push_back(tech.Key);
    }
    EXPECT_EQ(DrawTechs(Mode()).size(), 1U);
}

TEST_F(CardChoosersTest, LoadedRunRepeatsItsDraws)
{
    Run().GetSeed();
    // Saved before the first draw, so that the loaded run draws from the same state. The hands
    // hold pointers to table rows, so the tables must stay in place across `EndGame`.
    const std::string saved = Mode().GetSaveData();
    const auto hand = DrawTechs(Mode());
    EndGame();
    LoadGame(saved);
    EXPECT_EQ(DrawTechs(Mode()), hand);
}

TEST_F(CardChoosersTest, OnlyCountCardsRepeatInAHand)
{
    bool hasRepeated = false;
    std::set<int> types;
    for (int i = 0; i < 60; ++i) {
        const auto hand = DrawMagicCards(Mode());
        ASSERT_EQ(hand.size(), 3U);
        for (const auto* card : hand) {
            types.insert(card->Type);
            // The count includes the card itself, so a repeat starts at two.
            const bool repeats = std::ranges::count(hand, card) > 1;
            EXPECT_FALSE(repeats && card->Type == StrengtheningCard);
            hasRepeated = hasRepeated || repeats;
        }
    }
    EXPECT_TRUE(hasRepeated);
    EXPECT_EQ(types.size(), 2U);

    // Without a skill there is nothing to choose for, and even an explicit `Show` leaves the panel
    // hidden.
    Run().GetMSkill().clear();
    Mode().OnUpdateMSkill();
    UI::GetUI<MSkillCardChoosePanel>().Show();
    EXPECT_FALSE(UiDriver::IsShown("MSkillCardChoosePanel"));
}

TEST_F(CardChoosersTest, TakingATechnologyPaysAndRaisesTheThreshold)
{
    // Taking a card costs the threshold, not the whole stock: 45 - 30 leaves 15, and the next
    // threshold is 31.
    Run().SetNextKeJiZhi(30);
    SetStock("KeJiZhi", 45);
    const auto cards = Cards<KeJiChooseItem>();
    ASSERT_EQ(cards.size(), 3U);
    // Changes the first card for the picture; the one taken below keeps what was drawn.
    cards[0]->Refresh(GameTables().TBTechs["冶铁"]);
    const std::string taken = cards[1]->Info->Key;
    Ui.TakePictures("KeJiChoosePanel");

    Ui.Tap(*cards[1]->OkButton);
    EXPECT_TRUE(Tools::Has(Run().GetKeJis(), taken));
    EXPECT_EQ(Run().GetResource("KeJiZhi"), 15);
    EXPECT_EQ(Run().GetNextKeJiZhi(), 31);
    EXPECT_EQ(ToastText(), "研究成功");
    EXPECT_FALSE(UiDriver::IsShown("KeJiChoosePanel"));
}

TEST_F(CardChoosersTest, EveryTechnologyFitsItsCardWithoutScrolling)
{
    UI::GetUI<KeJiChoosePanel>().Show();
    KeJiChooseItem& card = *Cards<KeJiChooseItem>().at(0);
    const auto heightOf = [&](std::string_view path) { return RectTransform::Of(*card.Node().Find(path)).Size().y; };
    for (const auto& tech : GameTables().TBTechs.DataList) {
        // One card is reused for the whole table. A text no higher than its frame has nothing to
        // scroll.
        card.Refresh(tech);
        EXPECT_LE(heightOf("Texts/Content"), heightOf("Texts")) << tech.Key;
    }
}

TEST_F(CardChoosersTest, RefreshTakesOneOfThoseGranted)
{
    // Uses up whatever refreshes the run starts with, so the first tap on the button is refused.
    Run().MinsGuangGaoCount(Run().GetGuangGaoCount());
    SetStock("KeJiZhi", Run().GetNextKeJiZhi());
    // A handle, unlike a pointer, can still be asked after the card is destroyed.
    const Handle<KeJiChooseItem> first = Cards<KeJiChooseItem>().at(0);
    Ui.Tap("KeJiChoosePanel/UpdateBtn");
    EXPECT_EQ(ToastText(), "刷新次数不足");
    EXPECT_TRUE(first);

    Ui.Tap("KeJiChoosePanel/GrantBtn");
    Ui.Tap("KeJiChoosePanel/UpdateBtn");
    // The count was 0, so the grant gave three and the refresh took one.
    EXPECT_EQ(UiDriver::Text("KeJiChoosePanel/UpdateText"), "剩余2次");
    EXPECT_EQ(Cards<KeJiChooseItem>().size(), 3U);
    EXPECT_FALSE(first);
}

TEST_F(CardChoosersTest, DemandedTechnologyComesFirstAndMustBeTaken)
{
    Mode().LockTechs.push_back(&GameTables().TBTechs["养鸡场"]);
    // Makes sure that a refresh is at hand, so the refusal below comes from the demanded
    // technology and not from a lack of refreshes.
    Run().AddGuangGaoCount(1);
    const int refreshes = Run().GetGuangGaoCount();
    SetStock("KeJiZhi", Run().GetNextKeJiZhi());
    const auto cards = Cards<KeJiChooseItem>();
    EXPECT_EQ(cards.at(0)->Info->Key, "养鸡场");

    Ui.Tap(*cards[2]->OkButton);
    EXPECT_EQ(ToastText(), "请选择任务需要的科技");
    Ui.Tap("KeJiChoosePanel/UpdateBtn");
    EXPECT_EQ(ToastText(), "任务期间无法刷新科技");
    EXPECT_EQ(Run().GetGuangGaoCount(), refreshes);

    Ui.Tap(*cards[0]->OkButton);
    EXPECT_TRUE(Mode().GetFindLockTechs().empty());
}

TEST_F(CardChoosersTest, OnlyStrengtheningCardsRaiseTheMagicThreshold)
{
    for (const auto& [key, rise] : {std::pair("炽热", 1), {"火球次数", 0}}) {
        // Read anew in each round, since the first round raises it. The stock is 2 above it, which
        // is what must remain after paying.
        const int threshold = Run().GetNextMoFaZhi();
        SetStock("MoFaZhi", threshold + 2);
        MSkillCardChooseItem& card = *Cards<MSkillCardChooseItem>().at(0);
        card.Refresh(GameTables().TBMSkillCard[key]);
        if (rise > 0)
            Ui.TakePictures("MSkillCardChoosePanel");

        Ui.Tap(*card.OkButton);
        EXPECT_EQ(ToastText(), std::string("选择") + key);
        EXPECT_EQ(Run().GetResource("MoFaZhi"), 2);
        EXPECT_EQ(Run().GetNextMoFaZhi(), threshold + rise);
    }
    EXPECT_EQ(Run().GetMSkillCard(), std::vector<std::string>{"炽热"});
}

} // namespace
