/*
 * Turns the keys and parameters of a table row into live triggers, and passes a building's start,
 * end and worker changes on to them. A key is looked up in one fixed map of creators, and each
 * call makes a new object. The list overload then gives a building trigger its position and hands
 * the parameter text to each trigger. The hooks later pick the building triggers out of such a
 * mixed list, so rules of the whole game may stand in it untouched.
 */
#include "game/triggers/trigger_factory.h"

#include "engine/core/log.h"
#include "game/triggers/auras.h"
#include "game/triggers/computed_bonuses.h"
#include "game/triggers/givers.h"
#include "game/triggers/post_station.h"
#include "game/triggers/producers.h"
#include "game/triggers/rules.h"
#include "game/triggers/soldier_modifiers.h"

namespace {

using namespace Game::Trigger::Build;
using namespace Game::Trigger::Game;

// Gives every kind the same signature, so that the map can hold plain function pointers.
template <class Kind>
std::shared_ptr<TriggerBase> Make()
{
    return std::make_shared<Kind>();
}

// The call goes through a pointer to a virtual member, so a kind's own override runs, not the base
// version.
void CallHook(const TriggerList& triggers, void (TriggerBuildBase::*hook)())
{
    // The search makes a list of its own, which keeps the triggers alive should a hook remove their building.
    for (const auto& trigger : TriggerTools::Gets<TriggerBuildBase>(triggers))
        (*trigger.*hook)();
}

} // namespace

const SlotMap<std::string, TriggerFactory::Creator>& TriggerFactory::Triggers()
{
    // Built on the first call and shared from then on. Keys must match the table's text exactly. A
    // key's prefix need not match that of its class, as with TBP_S_BA_FW, so search by key when
    // tracing a row. A new kind can be made from a table only once it has an entry here.
    static const SlotMap<std::string, Creator> kinds{
        {"B_S_AA", Make<TB_S_AA>},
        {"BP_S_AA", Make<TBP_S_AA>},
        {"BP_LT_AR", Make<TBP_LT_AR>},
        {"BP_LT_ER", Make<TBP_LT_ER>},
        {"BP_S_FD", Make<TBP_S_FD>},
        {"B_LT_AR", Make<TB_LT_AR>},
        {"B_S_秒概率获取资源", Make<TB_S_MiaoGaiLvHuoQuZiYuan>},
        {"B_S_秒概率获取随机资源", Make<TB_S_MiaoGaiLvHuoQuSuiJiZiYuan>},
        {"B_S_劫掠", Make<TB_S_JieLue>},
        {"B_S_周围建筑添加属性_直接生效", Make<TBP_S_BA_FW2>},
        {"B_S_周围建筑添加属性", Make<TBP_S_BA_FW>},
        {"G_S_B", Make<TG_S_B>},
        {"G_S_F", Make<TG_S_F>},
        {"G_S_BNB_A", Make<TG_S_BNB_A>},
        {"G_S_BNB_Square_A", Make<TG_S_BNB_Square_A>},
        {"G_S_AA", Make<TG_S_AA>},
        {"G_S_BNWB_A", Make<TG_S_BNWB_A>},
        {"G_S_CNB_A", Make<TG_S_CNB_A>},
        {"G_S_BNC_A", Make<TG_S_BNC_A>},
        {"G_S_BA", Make<TG_S_BA>},
        {"G_S_BEP", Make<TG_S_BEP>},
        {"G_S_S_实地考察", Make<TG_S_S_ShiDiKaoCha>},
        {"G_GGE_食物满足倍率效果", Make<G_GGE_ShiWuManZuBeiLv>},
        {"G_S_解锁兵种", Make<TG_S_JieSuoBingZhong>},
        {"G_S_给指定兵种添加标签", Make<TG_S_ArmAddTag>},
        {"G_S_指定兵种且穿戴指定装备类型添加标签", Make<TG_S_ArmAndEquipTypeAddTag>},
        {"G_S_指定兵种且指定装备添加标签", Make<TG_S_ArmAndEquipAddTag>},
        {"G_S_给指定兵种的军营设施旁边包含指定建筑的添加标签", Make<TG_S_AdjacentBuildingBarracksUnitTagAdder>},
        {"G_S_给指定兵种的军营设施旁边包含指定建筑的添加GE", Make<TG_S_AdjacentBuildingBarracksUnitGeAdder>},
        {"G_S_给指定兵种添加GE", Make<TG_S_ArmAddGe>},
        {"G_S_推荐相邻关系", Make<TG_S_TuiJianXiangLin>},
        {"G_S_推荐相邻关系_包含类型", Make<TG_S_TuiJianXiangLin_BaoHanLeiXing>},
        {"G_S_相邻关系", Make<TG_S_XiangLin>},
        {"G_S_相邻关系_追加", Make<TG_S_XiangLin_ZhuiJia>},
        {"G_S_相邻关系_移除", Make<TG_S_XiangLin_YiChu>},
        {"G_S_添加指定标识", Make<TG_S_TianJiaZhiDingBiaoShi>},
        {"G_S_激活科技", Make<TG_S_JiHuoKeJi>},
        {"B_邻接建筑", Make<TB_LinJieJianZhu>},
        {"G_S_增加建筑行为", Make<TG_S_ZengJiaJianZhuXingWei>},
        {"G_S_添加用户能力", Make<TG_S_TianJiaYongHuNengLi>},
        {"G_S_添加用户能力点", Make<TG_S_TianJiaYongHuNengLiDian>},
        {"G_S_增加用户能力技能值", Make<TG_S_ZengJiaYongHuNengLiJiNengZhi>},
        {"B_驿站", Make<TB_YiZhan>},
        {"G_S_增加建筑行为_指定旁_Square", Make<TG_S_ZengJiaJianZhuXingWei_ZhiDingPan_Square>},
        {"G_S_周围建筑添加属性", Make<TG_S_BA_FW>},
    };
    return kinds;
}

std::shared_ptr<TriggerBase> TriggerFactory::GetTrigger(std::string_view key)
{
    if (const Creator* create = Triggers().Find(key))
        return (*create)();
    Log::Warning("[TriggerFactory][GetTrigger] 未拥有{}实现类", key);
    return nullptr;
}

// The two lists run in parallel: values[i] is the parameter of keys[i].
TriggerList TriggerFactory::GetTrigger(const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    TriggerList triggers;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto trigger = GetTrigger(keys[i]);
        if (!trigger)
            continue;
        // Edits are matched by position in the row, not in the result. With an unknown key at 0
        // and a known one at 1, the result holds one trigger, whose Index is 1.
        if (auto* ofBuilding = dynamic_cast<TriggerBuildBase*>(trigger.get()))
            ofBuilding->Index = static_cast<int>(i);
        // Throws if the known key has no value beside it; values beyond the last key are ignored.
        // A building trigger has no row yet, so it reads the plain text here and takes in the
        // edits when SetTbBuild reads it again.
        trigger->SetParameter(values.at(i));
        triggers.push_back(trigger);
    }
    return triggers;
}

void TriggerFactory::OnBuildStartTrigger(const TriggerList& triggers)
{
    CallHook(triggers, &TriggerBuildBase::OnBuildStartTrigger);
}

void TriggerFactory::OnBuildEndTrigger(const TriggerList& triggers)
{
    CallHook(triggers, &TriggerBuildBase::OnBuildEndTrigger);
}

void TriggerFactory::OnBuildUpdateWorker(const TriggerList& triggers)
{
    CallHook(triggers, &TriggerBuildBase::OnBuildUpdateWorker);
}

void TriggerTools::IbEnableActivatorTrigger(const std::vector<std::shared_ptr<IBuildEnableDisable>>& triggers)
{
    // Walks the caller's own list, unlike CallHook, so the list must not change while a gate is
    // being evaluated.
    for (const auto& trigger : triggers)
        trigger->EvaluateGate();
}
