/*
 * Compiles small YAML sources into table bytes and loads those bytes through cfg::Tables, so
 * writer and reader are tested against each other. One test checks that defaults and short
 * notations arrive as full values. The other checks that a faulty source ends in an
 * Engine::DataError that tells where the fault lies. Both go through CompileAndLoad, which fills
 * in the tables a test does not give.
 */
#include "table_compiler/table_compiler.h"

#include "config/tables.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Sources = std::map<std::string, std::string>;

// The global table must have one row, so each compile needs this one. 8.5 has an exact binary
// form, which lets the lookup by 8.5f below find the row.
constexpr char Constants[] = R"(Rows:
  - {JuMinUpdateTimeMax: 8.5, JuMinUpdateTimeMax豪华民宅: 6, AlliesUpdateTimeMax: 10, KeJiDefaultWeight: -1,
     TuiJianRecPeoplePercent: 1, TuiJianRecEquipPercent: 1, MuChengQiangHealth: 1, ShiChengQiangHealth: 1,
     ZhuangChengQiangHealth: 1, KuLouZhuangChengQiangHealth: 18000})";

/// Tables that are not given are empty, but for the constants and one resource.
cfg::Tables CompileAndLoad(Sources sources)
{
    // emplace leaves an entry that the test gave itself, so the case with an empty global table
    // keeps its own source.
    sources.emplace("global", Constants);
    sources.emplace("resource", R"(Rows: [{Key: Wood, Name: 木头, Info: ""}])");
    // The compiler asks for each source by table name; that name with .yaml added is what the
    // complaints show before the line number.
    const auto files = TableCompiler::Compile([&](const std::string& name) {
        return Engine::DataNode::ParseYaml(sources.contains(name) ? sources[name] : "Rows: []", name + ".yaml");
    });
    return cfg::Tables([&](const std::string& fileName) {
        // A reference into files, which lives until the tables are built. at() throws if the
        // loader asks for a file that the compiler did not make.
        const std::string& bytes = files.at(fileName);
        return cfg::TableBuffer({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    });
}

TEST(TableCompiler, ShorthandsReachTheGameSpelledOut)
{
    // A row's own field wins over the inner Defaults, and those over the outer ones: b is named
    // own, a inner and c outer. The two ways to write a cost may be mixed, and the repeated Wood
    // stays as two entries.
    const cfg::Tables tables = CompileAndLoad({{"techsoutsider", R"(
Defaults: {Name: outer, Des: "", Icon: "", Cost: [], Parents: [], IsImmediately: true, Triggers: [],
           EnableShield: [], DisableShield: []}
Rows:
  - Defaults: {Name: inner, Parents: [c]}
    Rows:
      - {Key: a, Cost: [Wood: 3, {Value: 200, Key: Wood}]}
      - {Key: b, Name: own, IsImmediately: false}
  - {Key: c, Triggers: [G_S_添加指定标识: "x:y", B_邻接建筑: Cross]}
)"}});

    const auto& research = tables.TBTechsOutsider;
    EXPECT_EQ(research["a"].ToString(), "{ Key:a,Name:inner,Cost:[{ Key:Wood,Value:3,},{ Key:Wood,Value:200,}],Des:,"
                                        "Icon:,TriggerKey:[],TriggerValue:[],Parents:[c],IsImmediately:True,"
                                        "EnableShield:[],DisableShield:[],}");
    EXPECT_EQ(research["b"].Name, "own");
    EXPECT_FALSE(research["b"].IsImmediately);
    EXPECT_EQ(research["c"].Name, "outer");
    // One list of triggers becomes two parallel lists, so the same index must give a key and its
    // value: index 1 pairs B_邻接建筑 with Cross.
    EXPECT_THAT(research["c"].TriggerKey, ElementsAre("G_S_添加指定标识", "B_邻接建筑"));
    EXPECT_THAT(research["c"].TriggerValue, ElementsAre("x:y", "Cross"));
    EXPECT_EQ(tables.TBGlobal[8.5f].KeJiDefaultWeight, -1);
}

TEST(TableCompiler, FaultsAreReportedWithFileAndLine)
{
    const auto rule = [](const std::string& triggers) {
        return "Rows:\n- Key: a\n  Country: []\n  Triggers: [" + triggers + "]";
    };
    const auto offer = [](const std::string& second) {
        return "Defaults: {Type: 1, AResource: [Resource, Wood, 2]}\nRows:\n- {Id: 7, Gold: 1}\n- " + second;
    };
    // Keys are compared as numbers but quoted as written, so 07 clashes with 7 and is told as
    // '07'. The row "Rou: 2" is read as a Key with its Value, hence the complaint about Key.
    const struct {
        std::string Table, Source, Complaint;
    } cases[] = {
        {"poststation", offer("{Id: 8, Gold: 1, Glod: 1}"), "poststation.yaml:4: Glod: no such field"},
        {"poststation", offer("{Id: 8}"), "poststation.yaml:4: the field Gold is missing"},
        {"poststation", offer("{Id: 8, Gold: 1.5}"), "poststation.yaml:4: Gold:"},
        {"poststation", offer("{Id: 8, Gold: 1, AResource: Wood}"), "poststation.yaml:4: AResource: expected a list"},
        {"poststation", offer("{Id: 07, Gold: 1}"), "poststation.yaml:4: Id: the key '07' is taken"},
        {"poststation", offer("{Id: 8, Gold: 1, AResource: [Resource, Wool, 2]}"),
         "4: AResource: 'Wool' is no resource"},
        {"poststation", "Default: {}\nRows: []", "poststation.yaml:1: Default:"},
        {"shiwuvalues", "Rows:\n- Key: Rou", "shiwuvalues.yaml:2: the field Value is missing"},
        {"shiwuvalues", "Rows:\n- Rou: 2", "shiwuvalues.yaml:2: Key: 'Rou' is no attribute"},
        {"globalgameeffect", rule("G_S_X: a"), "globalgameeffect.yaml:4: 'G_S_X' is no kind of trigger"},
        {"globalgameeffect", rule("BP_LT_ER: '9;Wood:1,Iron:1;Wood:1'"),
         "globalgameeffect.yaml:4: 'Iron' is no resource"},
        {"globalgameeffect", rule("BP_LT_AR: '9;Wood:1;'"), "does not have the form float;resource:int"},
        {"globalgameeffect", rule("BP_LT_AR: '9;Wood'"), "does not have the form resource:int"},
        {"global", "Rows: []", "global.yaml:1: the game needs one row"},
    };
    for (const auto& [table, source, complaint] : cases) {
        const Sources sources = {{table, source}};
        // The matcher also fails when nothing is thrown or the exception has another type.
        EXPECT_THAT([&] { CompileAndLoad(sources); }, testing::ThrowsMessage<Engine::DataError>(HasSubstr(complaint)))
            << source;
    }
}

} // namespace
