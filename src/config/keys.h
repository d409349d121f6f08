#pragma once

#include <map>
#include <string>

// The keys and codes of the tables that the game's rules name. The tables may hold further rows.
namespace Manager {

/// Keys of the building table.
namespace BuildKeys {
inline constexpr char MinZhai[] = "101";               ///< houses
inline constexpr char JunYing[] = "102";               ///< barracks
inline constexpr char CaiShiChang[] = "111";           ///< quarry
inline constexpr char RongLu[] = "112";                ///< furnace
inline constexpr char FaMuYingDi[] = "113";            ///< logging camp
inline constexpr char ShouLieYingDi[] = "114";         ///< hunting camp
inline constexpr char CaiJiYingDi[] = "115";           ///< gathering camp
inline constexpr char MaiTian[] = "121";               ///< wheat field
inline constexpr char JiShe[] = "122";                 ///< henhouse
inline constexpr char NiuPeng[] = "123";               ///< cowshed
inline constexpr char MaPeng[] = "124";                ///< stable
inline constexpr char CaiFengPu[] = "131";             ///< tailor
inline constexpr char GongJianGonFang[] = "132";       ///< bowyer
inline constexpr char LianJiaPu[] = "133";             ///< mail shop
inline constexpr char MuJiangPu[] = "134";             ///< carpenter
inline constexpr char NuGongFang[] = "135";            ///< crossbow shop
inline constexpr char TieJiangPu[] = "136";            ///< smithy
inline constexpr char MoFangKaoLu[] = "141";           ///< mill and oven
inline constexpr char CanGuan[] = "142";               ///< restaurant
inline constexpr char NongShe[] = "151";               ///< farmhouse
inline constexpr char ShiChang[] = "152";              ///< market
inline constexpr char JianZhuGongFang[] = "153";       ///< construction workshop
inline constexpr char XueZheXiaoWu[] = "154";          ///< scholar's hut
inline constexpr char MoFaXiaoWu[] = "155";            ///< magic hut
inline constexpr char SenLin1[] = "161";               ///< forest
inline constexpr char YeZhuLin[] = "162";              ///< boar wood
inline constexpr char GuoLin1[] = "163";               ///< orchard
inline constexpr char TieKuangDong[] = "164";          ///< iron mine
inline constexpr char DaShiDui[] = "165";              ///< stone heap
inline constexpr char MuChengQiang[] = "166";          ///< wooden wall
inline constexpr char PoSunMuQiang[] = "167";          ///< broken wooden wall
inline constexpr char ShiChengQiang[] = "168";         ///< stone wall
inline constexpr char ZhuanChengQiang[] = "169";       ///< brick wall
inline constexpr char PoSunShiQiang[] = "170";         ///< broken stone wall
inline constexpr char PoSunZhuanQiang[] = "171";       ///< broken brick wall
inline constexpr char MeiKuangDong[] = "201";          ///< coal mine
inline constexpr char BanJiaPu[] = "1001";             ///< plate shop
inline constexpr char GaoJiRongLu[] = "1002";          ///< blast furnace
inline constexpr char GangNuGongFang[] = "1003";       ///< steel-crossbow shop
inline constexpr char DuanZaoGongFang[] = "1004";      ///< forge
inline constexpr char WaMeiYingDi[] = "1005";          ///< coal camp
inline constexpr char TanYao[] = "1006";               ///< charcoal kiln
inline constexpr char ZhuShe[] = "1007";               ///< pigsty
inline constexpr char ShiZiLuKo[] = "1101";            ///< crossroads
inline constexpr char CangKu[] = "1102";               ///< warehouse
inline constexpr char FeiXu1[] = "1201";               ///< ruin
inline constexpr char PoSunShengXiang[] = "1202";      ///< broken statue
inline constexpr char ShengXiang[] = "1203";           ///< holy statue
inline constexpr char FeiXu2[] = "1204";               ///< ruin
inline constexpr char FeiXu3[] = "1205";               ///< ruin
inline constexpr char YiZhan[] = "1206";               ///< post station
inline constexpr char JinKuangDong[] = "1207";         ///< gold mine
inline constexpr char PoSunKuLouZhuanQiang[] = "1208"; ///< broken skull wall
inline constexpr char KuLouZhuanChengQiang[] = "1209"; ///< skull wall
inline constexpr char TaoJinYingDi[] = "1210";         ///< gold camp
inline constexpr char PoSunCeMeng[] = "1211";          ///< broken side gate
inline constexpr char CeMen[] = "1212";                ///< side gate
inline constexpr char HuangJinShengXiang[] = "1213";   ///< golden statue
inline constexpr char MenGuBao[] = "1401";             ///< yurt
inline constexpr char CaoChang[] = "1402";             ///< grassland
inline constexpr char MuChang[] = "1403";              ///< pasture
inline constexpr char TouShiJi[] = "1505";             ///< catapult
inline constexpr char GuanFu[] = "1506";               ///< government office
inline constexpr char ZhuangChang[] = "1507";          ///< brickworks
inline constexpr char PoSunShiHuanXiang[] = "1508";    ///< broken emperor's statue
inline constexpr char ShiHuanXiang[] = "1509";         ///< emperor's statue
inline constexpr char WeiJinZiYuan[] = "1601";         ///< Viking waters
inline constexpr char YuMinXiaoWu[] = "1602";          ///< fisher's hut
inline constexpr char DiaoYuMaTou[] = "1603";          ///< fishing dock
inline constexpr char LueJinMaTou[] = "1604";          ///< raiding dock
inline constexpr char MaoYiMaTou[] = "1605";           ///< trade dock
} // namespace BuildKeys

/// Keys of the resource table and of a run's stock.
namespace ResourceKeys {
inline constexpr char Wood[] = "Wood";
inline constexpr char Stone[] = "Stone";
inline constexpr char Iron[] = "Iron";
inline constexpr char Coal[] = "Coal";
inline constexpr char Steel[] = "Steel";
inline constexpr char Saltpeter[] = "Saltpeter";
inline constexpr char Pige[] = "PiGe";         ///< hide
inline constexpr char PiJia[] = "PiJia";       ///< leather armour
inline constexpr char GongJian[] = "GongJian"; ///< bow
inline constexpr char LianJia[] = "LianJia";   ///< mail
inline constexpr char MuGun[] = "MuGun";       ///< club
inline constexpr char Nu[] = "Nu";             ///< crossbow
inline constexpr char TieJian[] = "TieJian";   ///< iron sword
inline constexpr char Ma[] = "Ma";             ///< horse
inline constexpr char KeJiZhi[] = "KeJiZhi";   ///< technology points
inline constexpr char MoFaZhi[] = "MoFaZhi";   ///< magic points
inline constexpr char HuangJin[] = "HuangJin"; ///< gold
} // namespace ResourceKeys

/// Capacities and foods. The game mode's attribute for a key is named "G" + key.
namespace AttributeKeys {
inline constexpr char JuMinMax[] = "JuMinMax";                       ///< housing
inline constexpr char ShiBingMax[] = "ShiBingMax";                   ///< room for soldiers
inline constexpr char ShiWuZhi[] = "ShiWuZhi";                       ///< food value
inline constexpr char XiaoMai[] = "XiaoMai";                         ///< wheat
inline constexpr char ShuiGuo[] = "ShuiGuo";                         ///< fruit
inline constexpr char Rou[] = "Rou";                                 ///< meat
inline constexpr char Nai[] = "Nai";                                 ///< milk
inline constexpr char Dan[] = "Dan";                                 ///< eggs
inline constexpr char MianBao[] = "MianBao";                         ///< bread
inline constexpr char SanMingZhi[] = "SanMingZhi";                   ///< sandwich
inline constexpr char MeiGanMianBao[] = "MeiGanMianBao";             ///< dried-berry bread
inline constexpr char DanGao[] = "DanGao";                           ///< cake
inline constexpr char ShuiGuoNiuNai[] = "ShuiGuoNiuNai";             ///< fruit milk
inline constexpr char PeiGenJianDan[] = "PeiGenJianDan";             ///< bacon and eggs
inline constexpr char GaoJiSanMingZhi[] = "GaoJiSanMingZhi";         ///< deluxe sandwich
inline constexpr char NaiYouDanGao[] = "NaiYouDanGao";               ///< cream cake
inline constexpr char ShuiGuoNaiYouDanGao[] = "ShuiGuoNaiYouDanGao"; ///< fruit cream cake
inline constexpr char GaoJiZhengCan[] = "GaoJiZhengCan";             ///< deluxe meal
} // namespace AttributeKeys

/// Sprites that stand for troops.
namespace IconKeys {
inline constexpr char ShiBing[] = "ShiBing";   ///< soldiers in general
inline constexpr char BuBing[] = "BuBing";     ///< foot soldiers
inline constexpr char GongBing[] = "GongBing"; ///< archers
inline constexpr char QiBing[] = "QiBing";     ///< cavalry
} // namespace IconKeys

/// The class codes of `Build::Classifieds`.
namespace BuildClassifiedsEnum {
inline constexpr int 生活类 = 0;         ///< living
inline constexpr int 生产类 = 1;         ///< production
inline constexpr int 军事类 = 2;         ///< military
inline constexpr int 牲畜建筑 = 101;     ///< livestock
inline constexpr int 产食物建筑 = 201;   ///< food producer
inline constexpr int 城墙建筑 = 202;     ///< city wall
inline constexpr int 农业用地 = 203;     ///< farmland
inline constexpr int 破城墙建筑 = 204;   ///< broken wall
inline constexpr int 装备生产建筑 = 205; ///< equipment workshop
} // namespace BuildClassifiedsEnum

/// The class codes under their pinyin names, and the names that descriptions show for them.
namespace BuildType {
inline constexpr int ShengHuo = BuildClassifiedsEnum::生活类;
inline constexpr int ShengChan = BuildClassifiedsEnum::生产类;
inline constexpr int JunShi = BuildClassifiedsEnum::军事类;
inline constexpr int ChuShengJianZhu = BuildClassifiedsEnum::牲畜建筑;
inline constexpr int ChanShiWuJianZhu = BuildClassifiedsEnum::产食物建筑;
inline constexpr int ChengQiang = BuildClassifiedsEnum::城墙建筑;
inline constexpr int NongYeYongDi = BuildClassifiedsEnum::农业用地;
inline constexpr int HanGuoAttack = 301; ///< its workers go to war for the Khanate

/// Display names by code. Codes above 203 have none.
const std::map<int, std::string>& Name();
} // namespace BuildType

} // namespace Manager
