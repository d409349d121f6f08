#pragma once

#include "engine/core/delegate.h"
#include "engine/core/slot_map.h"
#include "foundation/singleton_scene.h"

#include <optional>

namespace UI::Panels {
struct BTutorialPrompt;
}

/// The guided task outside a game (JuWai): after the tutorial it walks the player through the first research (YanJiu),
/// one highlighted control at a time.
class JuWaiTaskManager final : public Velmor::Tools::SingletonScene<JuWaiTaskManager> {
public:
    static constexpr const char* JuWaiTask_YanJiu_Start = "JuWaiTask_YanJiu_Start";
    static constexpr const char* JuWaiTask_YanJiu_DianJiYanJiu = "JuWaiTask_YanJiu_DianJiYanJiu";
    static constexpr const char* JuWaiTask_YanJiu_DianYanJiu援军 = "JuWaiTask_YanJiu_DianYanJiu援军";
    static constexpr const char* JuWaiTask_YanJiu_DianYanJiu更强援军1 = "JuWaiTask_YanJiu_DianYanJiu更强援军1";
    static constexpr const char* JuWaiTask_YanJiu_DianJiGuanBi = "JuWaiTask_YanJiu_DianJiGuanBi";
    static constexpr const char* JuWaiTask_YanJiu_End = "JuWaiTask_YanJiu_End";

    /// One step.
    struct JuWaiTaskInfo {
        std::string Key;
        Delegate<void(const JuWaiTaskInfo&)> StartAction;
        std::shared_ptr<const UI::Panels::BTutorialPrompt> TutorialPrompt;
        /// Its completion is kept in the profile, and it skips itself from then on.
        bool IsRunOne = false;
        std::optional<std::string> NextTask;
        /// Tested only where a chain begins.
        Delegate<bool()> IsAllowExecute;
        /// When the step is ended from outside.
        Engine::Action OnEndAction;
    };

    const JuWaiTaskInfo* TaskCurrent = nullptr;
    SlotMap<std::string, JuWaiTaskInfo> JuWaiTasks;

    /// Begins the task if the player is logged in, has passed the compliance check, has finished the tutorial and has
    /// something of it left to do. For the main menu to call when nothing covers it.
    void OfferResearchTask();

    void StartTask(std::string_view task, bool isJumpVerify);
    bool IsAllowExecuteTask(std::string_view key) const;
    /// Completes the current step and starts the next.
    void TaskNextAndSuccess();
    /// Ends the task without completing its step.
    void EndTask();

    void OnCreated() override;

private:
    JuWaiTaskInfo& AddStep(const char* key, std::string targetPath, bool hasVirtualButton = true);
    void AddResearchStep(const char* key, const std::string& tech);
    void ShowTaskDialog();
};
