#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/data_node.h"
#include "engine/storage/files.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/save/sample_runs.h"
#include "services/save_manager.h"
#include "support/game/menu_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// What a player's disk may hold where a save should be. `Make` puts it at the slot's file; `run` is the sound save
/// of another run, for rows that spoil one.
struct HostileSlot {
    const char* Name;
    /// A part of the error that the refusal logs.
    const char* Logged;
    std::function<void(const fs::path& file, const std::string& run)> Make;
};

void PrintTo(const HostileSlot& row, std::ostream* out)
{
    *out << row.Name;
}

/// A row whose slot file holds this text.
HostileSlot Text(const char* name, const char* logged, std::function<std::string(const std::string& run)> text)
{
    return {name, logged,
            [text](const fs::path& file, const std::string& run) { Engine::Files::Write(file, text(run)); }};
}

/// A row whose slot file holds the run with its buildings changed as the function says.
HostileSlot Town(const char* name, const char* logged,
                 std::function<void(std::vector<Engine::DataNode>& builds)> change)
{
    return Text(name, logged, [change](const std::string& run) {
        Engine::DataNode record = Engine::DataNode::ParseJson(run);
        change(record.Find("Builds")->Items());
        return record.ToJson();
    });
}

/// A row whose slot file holds the run with these members set as the JSON texts say: values that no game writes.
HostileSlot Members(const char* name, const char* logged, std::vector<std::pair<const char*, const char*>> members)
{
    return Text(name, logged, [members](const std::string& run) {
        Engine::DataNode record = Engine::DataNode::ParseJson(run);
        for (const auto& [member, json] : members)
            record.Set(member, Engine::DataNode::ParseJson(json));
        return record.ToJson();
    });
}

/// As a newer version would name the buildings for which the filter holds.
void Rename(std::vector<Engine::DataNode>& builds, const std::function<bool(const cfg::data::Build&)>& filter)
{
    for (Engine::DataNode& build : builds) {
        if (build["Info"].IsNull())
            continue;
        const cfg::data::Build* row = Manager::GameTables().TBBuild.GetOrDefault(build["Info"].AsText());
        if (row && filter(*row))
            build.Set("Info", Engine::DataNode::FromText("新版" + row->Key));
    }
}

bool IsWall(const cfg::data::Build& row)
{
    return std::ranges::count(row.Classifieds, Manager::BuildType::ChengQiang) > 0;
}

const HostileSlot Rows[] = {
    {"Pipe", "not a regular file",
     [](const fs::path& file, const std::string&) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
    {"LinkToAnEndlessDevice", "not a regular file",
     [](const fs::path& file, const std::string&) { fs::create_symlink("/dev/zero", file); }},
    {"Folder", "not a regular file",
     [](const fs::path& file, const std::string&) { fs::create_directories(file / "inside"); }},
    {"LinkLoop", "Too many levels of symbolic links",
     [](const fs::path& file, const std::string&) { fs::create_symlink(file.filename(), file); }},
    Text("LongerThanAnySave", "longer than",
         [](const std::string& run) { return run + std::string(SaveManager::SlotFileLimit, ' '); }),
    Text("ValidJsonOfTheWrongShape", "Builds: expected a list",
         [](const std::string&) { return std::string(R"({"Id":"wrong shape","Builds":{"X":1,"Y":1,"Info":"101"}})"); }),
    Town("EveryBuildingOfANewerVersion", "and no wall",
         [](std::vector<Engine::DataNode>& builds) { Rename(builds, [](const cfg::data::Build&) { return true; }); }),
    Town("MostBuildingsOfANewerVersion", "and a wall",
         [](std::vector<Engine::DataNode>& builds) { Rename(builds, [](const auto& row) { return !IsWall(row); }); }),
    // Far more entries than the board has tiles, in a file of no suspicious size.
    Town("MoreBuildingsThanTiles", "more buildings than the board has tiles",
         [](std::vector<Engine::DataNode>& builds) {
             const std::vector<Engine::DataNode> town = builds;
             while (builds.size() < 2'000)
                 builds.push_back(town[builds.size() % town.size()]);
         }),
    // A town without people would be lost at once, and its settlement would delete every save of the run.
    Members("NoPeople", "impossible RenKoCount and ShiBingCount", {{"RenKoCount", "0"}, {"ShiBingCount", "0"}}),
    Members("NegativeTechnologyPrice", "impossible NextKeJiZhi", {{"NextKeJiZhi", "-5"}}),
    Members("LeastTechnologyPrice", "impossible NextKeJiZhi", {{"NextKeJiZhi", "-2147483648"}}),
    Members("NegativeMagicPrice", "impossible NextMoFaZhi", {{"NextMoFaZhi", "0"}}),
    Members("NegativeTime", "impossible Time", {{"Time", "-1e6"}}),
    Members("TimeBeyondTheClock", "impossible Time", {{"Time", "3e38"}}),
    Members("WavesFoughtBeforeTheyCame", "impossible Time", {{"LevelIndex", "5"}}),
    Members("WavesBeyondTheGroup", "impossible LevelIndex", {{"LevelIndex", "99999"}}),
    Members("UnknownGroup", "impossible Level", {{"Level", R"("D9")"}}),
    Members("StageBeyondTheWalls", "impossible StageIndex", {{"StageIndex", "99"}}),
    Members("StageBeforeTheFirst", "impossible StageIndex", {{"StageIndex", "-1"}}),
};

/// Ends the test program if a step hangs, as one that waits for a pipe's writer would.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
};

fs::path SlotFile(int slot)
{
    return Engine::Files::DataFolder() / fmt::format("{}_{}.save", SaveManager::KeySave, slot);
}

/// Each slot file as a look at the disk finds it: its kind, where it leads, and every byte it holds.
std::vector<std::string> Disk()
{
    std::vector<std::string> found;
    for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
        const fs::path file = SlotFile(slot);
        std::error_code error;
        switch (fs::symlink_status(file, error).type()) {
        case fs::file_type::not_found:
            found.emplace_back("nothing");
            break;
        case fs::file_type::symlink:
            found.push_back("a link to " + fs::read_symlink(file).string());
            break;
        case fs::file_type::regular:
            found.push_back("a file of " + Engine::Files::Read(file));
            break;
        case fs::file_type::directory: {
            std::string folder = "a folder of";
            for (const auto& entry : fs::directory_iterator(file))
                folder += " " + entry.path().filename().string();
            found.push_back(folder);
            break;
        }
        default:
            found.push_back(fmt::format("a file of kind {}", static_cast<int>(fs::symlink_status(file).type())));
        }
    }
    return found;
}

class HostileSlots : public MenuFixture, public testing::WithParamInterface<HostileSlot> {
protected:
    static bool IsBackAtTheMenu()
    {
        const GameModeDefault* mode = GameModeDefault::Current();
        return UiDriver::IsShown("MainPanel") && !UiDriver::IsShown("GameLoadingPanel") && mode && mode->Info.IsMainUI;
    }
};

TEST_P(HostileSlots, AreRefusedAndKeptAndLetAFinishedRunBeRemoved)
{
    const Watchdog watchdog(120);
    LaunchAsVeteran();
    const std::string other = Game::Save::SampleRuns::Backdrop();
    SaveManager::Instance().SaveDataFile(2, other, "另一局");
    SaveManager::Instance().SaveDataFile(3, "", "坏存档");
    fs::remove(SlotFile(3));
    GetParam().Make(SlotFile(3), other);
    Launch();
    SaveManager& slots = SaveManager::Instance();
    const std::vector<std::string> before = Disk();

    ExpectError(GetParam().Logged);
    Ui.TapText("继续游戏");
    Ui.Tap("SaveReadPanel/Slot3");
    Ui.Tap("SaveReadPanel/Load");
    EXPECT_TRUE(RunUntil([] { return ToastText() == "存档已损坏，无法读取" && IsBackAtTheMenu(); }, 5));
    EXPECT_EQ(Disk(), before);
    EXPECT_FALSE(WasLogged("Unhandled error"));

    if (UiDriver::IsShown("SaveReadPanel"))
        Ui.Tap("SaveReadPanel/Close");
    Ui.TapText("开始游戏");
    Ui.Tap("NewGameBoxPanel/Start");
    FinishLoading();
    Mode().AutoSaveData();
    slots.SaveDataFile(1, Mode().GetSaveData(), "本局");
    Mode().GetProcedure<DBattleStageProcedure>().SwitchToState(DBattleStageProcedure::Procedure::游戏结算);
    Ui.WaitUntilShown("MessageBoxPanel");
    RunFor(1);
    Ui.TapText("领取奖励");
    EXPECT_TRUE(RunUntil([&] { return IsBackAtTheMenu() && !slots.Saves[0] && !slots.Saves[1]; }, 10));
    EXPECT_EQ(Disk(), (std::vector{std::string("nothing"), std::string("nothing"), before[2], before[3]}));
    EXPECT_TRUE(slots.Saves[2] && slots.Saves[3]);
}

INSTANTIATE_TEST_SUITE_P(, HostileSlots, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<HostileSlot>& row) { return std::string(row.param.Name); });

} // namespace
