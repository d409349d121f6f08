// TARNHOLM_KILLS=200 makes a long trial of this.

#include "engine/core/number_text.h"
#include "game/save/game_mode_default_save.h"
#include "game/save/sample_runs.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "support/game/game_fixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <random>
#include <regex>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

using testing::AnyOf;
using testing::IsEmpty;

namespace {

/// What a launch finds. A slot that is not listed has no title.
struct Stored {
    std::array<std::optional<std::string>, SaveManager::SlotCount> Titles;
    /// None for a slot that is not listed; a listed one whose file is gone holds the empty text.
    std::array<std::optional<std::string>, SaveManager::SlotCount> Runs;
    int GongXun = 0;

    static Stored Read()
    {
        const SaveManager& saves = SaveManager::Instance();
        Stored stored{.GongXun = AppSaveManager::Instance().GetResourceValue("GongXun")};
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
            if (saves.Saves[slot]) {
                stored.Titles[slot] = saves.Saves[slot]->Title;
                stored.Runs[slot] = saves.ReadDataFile(slot);
            }
        }
        return stored;
    }
};

/// The change of that number in an endless series: a save into a slot, the removal of one, or a save of the profile.
class Change {
public:
    explicit Change(int number) : _number(number), _slot(number % (SaveManager::SlotCount + 1)) {}

    void Make() const
    {
        if (IsOfProfile()) {
            AppSaveManager::Instance().GetResource()["GongXun"] = _number;
            AppSaveManager::Instance().Save();
        } else if (IsRemoval()) {
            SaveManager::Instance().RemoveDataFile(_slot);
        } else {
            SaveManager::Instance().SaveDataFile(_slot, Run(), std::to_string(_number));
        }
    }

    Stored AppliedTo(Stored stored) const
    {
        if (IsOfProfile()) {
            stored.GongXun = _number;
        } else {
            stored.Titles[_slot] = IsRemoval() ? std::nullopt : std::optional(std::to_string(_number));
            stored.Runs[_slot] = IsRemoval() ? std::nullopt : std::optional(Run());
        }
        return stored;
    }

private:
    bool IsOfProfile() const { return _slot == SaveManager::SlotCount; }
    bool IsRemoval() const { return _number % 3 == 0; }

    /// Blanks tell the runs apart, and make them long enough to take several blocks of the disk.
    std::string Run() const { return Game::Save::SampleRuns::Backdrop() + std::string(_number % 9973, ' '); }

    int _number;
    int _slot;
};

class InterruptedSaves : public GameFixture {
protected:
    static testing::Matcher<std::optional<std::string>> OwnTitle(const std::optional<std::string>& run)
    {
        if (!run || run->empty())
            return testing::Eq(std::nullopt);
        Game::Save::GameModeDefaultSave record;
        record.ReadJson(*run);
        const std::string title = record.SlotTitle({});
        return testing::Optional(testing::EndsWith(title.substr(title.find('\n'))));
    }

    /// What a write or a kept copy cut short by the kill has left beside its file.
    std::vector<std::string> LeftBehind() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            const std::string name = entry.path().filename().string();
            if (std::regex_match(name, std::regex(R"(\.tarnholm-.+\.[A-Za-z0-9]{6}\.(new|old))")))
                names.push_back(name);
        }
        return names;
    }

    /// Lets a copy of this process make changes from that number on, kills it, and answers the change it was making.
    static int KillWhileSaving(int first, std::chrono::microseconds delay)
    {
        void* page = ::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        auto& underWay = *new (page) std::atomic<int>(0);
        const pid_t saver = ::fork();
        if (saver < 0)
            throw Engine::IoError("cannot start a second process");
        if (saver == 0) {
            Engine::Guard("the saver", [&] {
                for (underWay = first;; ++underWay)
                    Change(underWay).Make();
            });
            ::_exit(EXIT_FAILURE);
        }

        while (underWay == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for(delay);
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "a save failed";
        const int last = underWay;
        ::munmap(page, sizeof(int));
        return last;
    }
};

TEST_F(InterruptedSaves, LeaveEveryFileInItsOldOrItsNewState)
{
    const char* wanted = std::getenv("TARNHOLM_KILLS");
    std::mt19937 generator;
    int next = 1;
    // Without a list at all, a launch lists the slot files it finds.
    SaveManager::Instance().RemoveDataFile(0);
    for (int left = wanted ? Engine::ParseInt(wanted) : 15; left > 0; --left) {
        Stored before = Stored::Read();
        const int interrupted = KillWhileSaving(next, std::chrono::microseconds(generator() % 20'000));
        for (; next < interrupted; ++next)
            before = Change(next).AppliedTo(before);
        const Stored after = Change(next++).AppliedTo(before);

        RestartEngine();
        BootServices();
        EXPECT_THAT(LeftBehind(), IsEmpty()) << "after change " << interrupted;
        const Stored found = Stored::Read();
        EXPECT_THAT(found.GongXun, AnyOf(before.GongXun, after.GongXun));
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
            // A kill between a run's file and the list leaves the run out of the list, and the launch lists it again
            // under its own title: the week and the people.
            EXPECT_THAT(found.Titles[slot], AnyOf(before.Titles[slot], after.Titles[slot], OwnTitle(found.Runs[slot])));
            EXPECT_TRUE(found.Runs[slot] == before.Runs[slot] || found.Runs[slot] == after.Runs[slot])
                << "slot " << slot << " after change " << interrupted;
        }
        if (found.Runs[left % SaveManager::SlotCount])
            LoadGame(*found.Runs[left % SaveManager::SlotCount]);
    }
}

} // namespace
