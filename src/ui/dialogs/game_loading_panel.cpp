/*
 * Runs a loading screen that goes away only when it has been asked to close and its countdown has
 * run out. Rearm sets the countdown to the minimum time, Close can lengthen it but not shorten it,
 * and OnFrame counts down and hides the panel. Countdown and bar use unscaled time, so the game's
 * speed does not change them.
 */
#include "ui/dialogs/game_loading_panel.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace UI::Panels {
namespace {

constexpr auto _loadingTips = std::to_array<std::string_view>({
    "军营搬迁时需要保证有剩余的军营床铺安置士兵，不然士兵会逃走的。",
    "你知道吗？可以利用哥布林巨人摧毁建筑的特性提升强度。",
    "有时武器装备的质变可能比量变更划算。",
    "何不在魔法等级较低时积攒更多的魔法次数？",
    "圣像废墟隐匿在人类遗迹中，去寻找并重建他们吧！",
    "链甲或皮甲可以和板甲同时装备，但链甲和皮甲不可以。",
    "有一群为金钱而战的雇佣士兵，即使他们装备精良，但却没有良心。",
    "不想失去辛苦制成的贵重装备，去战场上把它们拣回来吧。",
    "据见过骷髅亡灵的弓箭手说，有个突然出现的恶灵把他身边的队友砍翻了。",
    "得胜归来的士兵们吃的一定是高级正餐吧！一个餐馆服务员如是说",
    "马甲只可以由链甲、皮甲、板甲其中一种组成。",
    "什么？皮革多到用不完了，为什么不送去驿站卖掉。",
    "士兵要是拿不到装备是不会出去送死的。",
    "更多的食物才能吸引新居民。",
    "什么叫你有很多食物却没有新子民，我还以为你不建民宅是不欢迎我们。",
    "我们的斥候提供了每一波敌人的详细情报。",
    "听说精英怪物们的巨大头骨可以用来加固城墙。",
    "军营床铺不仅要足够，还要放置在靠近城墙的位置，士兵能更快奔赴战场。",
    "魔法次数积攒到一定数量后，可在遭遇大规模怪物潮时一次性释放，能快速清场。",
    "除了砍树，挖矿也是核心资源获取方式，铁矿也可直接用于锻造装备，不要忽视。",
    "人类城墙每加固一次，都会增加防御值，后期搭配精英怪头骨的城墙，防御效果翻倍。",
    "弩工坊旁的养鸡场不仅能提供鸡肉，鸡的羽毛还能制作箭羽，提升远程战斗力。",
    "新子民需要民宅才能定居，每栋民宅可容纳多名新居民，记得及时扩建。",
    "斥候的情报要及时查看，根据敌人的类型和数量，提前调整士兵阵容和防御布局。",
    "哥布林弩手的攻击力虽高，但防御薄弱，用骑兵突袭，能快速消灭他们。",
    "十字路口互相连接有意想不到的效果。",
    "士兵只会装备其军营临近的地块生产的装备。",
});

} // namespace

void GameLoadingPanel::Open(bool /*isShowAnim*/)
{
    Show();
    // Called here as well as in OnShow, so the wait starts anew even if the panel was visible
    // already.
    Rearm();
}

void GameLoadingPanel::SetProgress(float value)
{
    Image* bar = ValueProgress.Get();
    // Starts from the bar's present fill, so a further call carries on from where the bar stands.
    _fillTween =
        Tweens::Value(bar, bar->FillAmount, value, 1, [bar](float fill) { bar->FillAmount = std::max(fill, 0.0f); })
            .SetUnscaled()
            .OnStart([] { Log::Info("填充动画开始"); })
            .OnComplete([] { Log::Info("填充动画完成"); });
}

void GameLoadingPanel::Close(float time)
{
    IsClose = true;
    // With 1.5 seconds left, Close(0.5) keeps 1.5 and Close(3) makes it 3.
    CurTime = std::max(CurTime, time);
}

void GameLoadingPanel::OnFrame()
{
    // Goes on falling below zero while nobody asks to close. Close(0) then lifts it to 0, and the
    // next frame hides the panel.
    CurTime -= Engine::Time::UnscaledDelta();
    if (CurTime <= 0 && IsClose) {
        IsClose = false;
        Hide();
    }
}

void GameLoadingPanel::OnShow()
{
    PanelBase::OnShow();
    Rearm();
    ValueProgress->FillAmount = 0;
    // The index must stay below the size, so this counts on Range leaving out its upper bound.
    Text->SetText(_loadingTips[Engine::Random::Range(0, static_cast<int>(_loadingTips.size()))]);
}

void GameLoadingPanel::OnHide()
{
    PanelBase::OnHide();
    Log::Info("GameLoadingPanel 关闭");
}

void GameLoadingPanel::Rearm()
{
    IsClose = false;
    CurTime = MinTime;
}

} // namespace UI::Panels
