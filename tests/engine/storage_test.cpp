#include "engine/assets/asset_store.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

using namespace Engine;

namespace {

using StorageTest = EngineFixture;

/// Lets no file grow beyond a few bytes while it lives, as a full disk would.
class FullDisk {
public:
    explicit FullDisk(sighandler_t onOverflow) : _handler(std::signal(SIGXFSZ, onOverflow))
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tight{64, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _limit{};
};

} // namespace

TEST_F(StorageTest, AFailedOrKilledWriteLeavesTheOldFileWhole)
{
    const auto file = DataFolder() / "slot.save";
    const std::string large(1000, 'x');
    Files::Write(file, "old");
    Preferences::SetText("key", "old");
    {
        const FullDisk full(SIG_IGN);
        EXPECT_THROW(Files::Write(file, large), IoError);
        EXPECT_THROW(Preferences::SetText("key", large), IoError);
    }
    const auto dieWhileWriting = [&] {
        const FullDisk full([](int) { std::raise(SIGKILL); });
        Files::Write(file, large);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_THROW(Files::Write(file / "below", "x"), IoError);
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Preferences::GetText("key"), "old");
}

TEST_F(StorageTest, PreferencesLastAndADamagedFileIsKept)
{
    Preferences::SetFloat("time", 0.3f);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    RestartEngine();
    EXPECT_EQ(Preferences::GetFloat("time"), 0.3f);
    EXPECT_FALSE(Preferences::Has("gone"));

    Files::Write(DataFolder() / "preferences.json", "{\"time");
    RestartEngine();
    ExpectError("damaged");
    EXPECT_EQ(Preferences::GetInt("time", 4), 4);
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "{\"time");
}

TEST_F(StorageTest, OnlyRegularFilesAreReadAndNoneBeyondItsLimit)
{
    const auto pipe = DataFolder() / "pipe";
    const auto endless = DataFolder() / "endless";
    const auto text = DataFolder() / "text";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", endless);
    Files::Write(text, std::string(100, 'x'));
    for (const auto& file : {pipe, endless, DataFolder()})
        EXPECT_THROW(Files::Read(file), IoError) << file;
    EXPECT_THROW(Files::Read(text, 99), DataError);
    EXPECT_EQ(Files::Read(text, 100).size(), 100U);
    EXPECT_TRUE(Files::CanWriteIn(DataFolder() / "new"));
    EXPECT_FALSE(Files::CanWriteIn(text));
    EXPECT_FALSE(Files::CanWriteIn(text / "below"));
}

TEST_F(StorageTest, PreferencesThatCannotBeReadAreKeptAsTheyAreUntilTheFirstChange)
{
    const auto file = DataFolder() / "preferences.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    ExpectError("cannot be read");
    EXPECT_EQ(Preferences::GetInt("count", 4), 4);
    EXPECT_TRUE(std::filesystem::is_fifo(file));
    Preferences::SetInt("count", 1);
    EXPECT_TRUE(std::filesystem::is_fifo(DataFolder() / "preferences.json.unreadable"));
    EXPECT_EQ(Files::Read(file), R"({"count":1})");

    Files::Write(file, "{" + std::string(Preferences::FileLimit, ' ') + "}");
    RestartEngine();
    ExpectError("damaged");
    EXPECT_EQ(Preferences::GetInt("count", 4), 4);
    EXPECT_TRUE(Files::Exists(DataFolder() / "preferences.json.damaged"));
}

TEST_F(StorageTest, AnAddressCannotLeaveTheContentFolder)
{
    Files::Write(DataFolder() / "secret.txt", "secret");
    Files::Write(DataFolder() / "content/open.txt", "open");
    Assets().SetFolder(DataFolder() / "content");

    EXPECT_EQ(Assets().Load<BytesAsset>("open.txt")->Bytes, "open");
    EXPECT_EQ(Assets().Load("../secret.txt"), nullptr);
    EXPECT_EQ(Assets().Load((DataFolder() / "secret.txt").string()), nullptr);
}
