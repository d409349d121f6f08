/*
 * Plays one building sound, drawn at random and weighted by how many of each building stand in the
 * town. OnBuildSfxSound walks the table of building keys and files, counts the placed buildings
 * for each key, and plays a single file.
 */
#include "config/config_manager.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "game/mode/game_mode_default.h"

namespace Game::Modes::Default {
namespace {

namespace Keys = Manager::BuildKeys;

struct BuildSound {
    const char* Build;
    const char* File;
};

// A building without an entry here adds no ticket and so is not heard. The order of entries does
// not change the odds, but a key listed twice would double them.
constexpr BuildSound BuildSfx[] = {
    {Keys::BanJiaPu, "banjiapu.wav"},
    {Keys::CaiFengPu, "caifengpu.wav"},
    {Keys::CaiJiYingDi, "caijiyingdi.wav"},
    {Keys::CaiShiChang, "caishichang.wav"},
    {Keys::CanGuan, "canguan.wav"},
    {Keys::DuanZaoGongFang, "duanzaogongfang.wav"},
    {Keys::FaMuYingDi, "famuyingdi.wav"},
    {Keys::GangNuGongFang, "gangnugongfang.wav"},
    {Keys::GaoJiRongLu, "gaojironglu.wav"},
    {Keys::GongJianGonFang, "gongjiangongfang.wav"},
    {Keys::JianZhuGongFang, "jianzhugongfang.wav"},
    {Keys::JiShe, "jishe.wav"},
    {Keys::JunYing, "junying.wav"},
    {Keys::LianJiaPu, "lianjiapu.wav"},
    {Keys::MaiTian, "maitian.wav"},
    {Keys::MaPeng, "mapeng.wav"},
    {Keys::MinZhai, "minzhai.wav"},
    {Keys::MoFangKaoLu, "mofangkaolu.wav"},
    {Keys::MoFaXiaoWu, "mofaxiaowu.wav"},
    {Keys::MuJiangPu, "mujiangpu.wav"},
    {Keys::NiuPeng, "niupeng.wav"},
    {Keys::NongShe, "nongshe.wav"},
    {Keys::NuGongFang, "nugongfang.wav"},
    {Keys::RongLu, "ronglu.wav"},
    {Keys::ShiChang, "shichang.wav"},
    {Keys::ShouLieYingDi, "shoulieyingdi.wav"},
    {Keys::TanYao, "tanyao.wav"},
    {Keys::TieJiangPu, "tiejiangpu.wav"},
    {Keys::WaMeiYingDi, "wameiyingdi.wav"},
    {Keys::XueZheXiaoWu, "xuezhexiaowu.wav"},
    {Keys::ZhuShe, "zhushe.wav"},
    {Keys::CangKu, "cangku.wav"},
    {Keys::TaoJinYingDi, "taojinyingdi.wav"},
    {Keys::YiZhan, "yizhan.wav"},
    {Keys::ShengXiang, "shengxiang.wav"},
};

} // namespace

void GameModeDefault::OnBuildSfxSound()
{
    // One ticket for each placed building, so that the town sounds like what it is made of.
    std::vector<const char*> tickets;
    // With three MinZhai and one ShiChang placed there are four tickets, and minzhai.wav holds
    // three of them.
    for (const auto& [key, file] : BuildSfx)
        tickets.insert(tickets.end(), GetTbBuildByGBuildBlockBaseList(Manager::GameTables().TBBuild[key]).size(), file);
    // With no listed building placed there is no ticket to index, so nothing is played.
    if (!tickets.empty())
        Manager::AudioManager::Instance().PlaySfx(tickets[Engine::Random::Range(0, static_cast<int>(tickets.size()))]);
}

} // namespace Game::Modes::Default
