#pragma once

#include "engine/core/handle.h"
#include "foundation/events/event_manager.h"

namespace Game::General::Procedures::Default {

/// Watches the game or the profile for one achievement. The game behind the menu does not count.
class AchievementBase : public Engine::Object {
public:
    explicit AchievementBase(std::string_view args);

    bool IsSuccess = false;
    /// The row's arguments, which commas separate.
    const std::vector<std::string> P1;

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// Ends what `Listen` began.
    virtual void OnEnd() { EndLife(); }
    virtual void Success() { IsSuccess = true; }

protected:
    int GetInt(std::size_t index) const;
    const std::string& GetString(std::size_t index) const { return P1.at(index); }
    /// An argument that lists values, with "|" between them.
    std::vector<std::string> GetStringArray(std::size_t index) const;

    /// Succeeds on the first message for which `isMet` answers true.
    template <class Message, class Test>
    void Listen(Test isMet)
    {
        const auto test = [this, isMet](const Message& message) {
            if (isMet(message))
                Success();
        };
        Event::Bus().AddListener<Message>({CurrentLife(), test});
    }

    /// Asks `isMet` now, and again after each of these messages.
    template <class... Messages, class Test>
    void Watch(Test isMet)
    {
        (Listen<Messages>([isMet](const Messages&) { return isMet(); }), ...);
        if (isMet())
            Success();
    }
};

/// Making do: "stage,wave". A late wave of a hard game is reached without growing past that stage.
class YiDiZhiYiAchievement final : public AchievementBase {
public:
    using AchievementBase::AchievementBase;
    void OnStart() override;
};

/// Justice from above: "barracks,wave". Such a wave is reached with no more barracks than that.
class TianJiangZhengYiAchievement final : public AchievementBase {
public:
    using AchievementBase::AchievementBase;
    void OnStart() override;
};

/// "pattern|pattern,count". So many buildings each carry an effect for every pattern.
class JianZhuBaoHanXiaoGuoShuLiangAchievement final : public AchievementBase {
public:
    using AchievementBase::AchievementBase;
    void OnStart() override;
};

/// "wave". That wave of the endless game is reached.
class WuJinTongGuanAchievement final : public AchievementBase {
public:
    using AchievementBase::AchievementBase;
    void OnStart() override;
};

/// The tutorial has been completed or skipped.
class TutorialSuccessAchievement final : public AchievementBase {
public:
    using AchievementBase::AchievementBase;
    void OnUpdate() override;
};

/// "id". The profile holds that unique id.
class JianCeWeiYiIdAchievement final : public AchievementBase {
public:
    using AchievementBase::AchievementBase;
    void OnStart() override;
};

/// "key|key". One of those enemies is killed.
class KillEnemyIdAchievement final : public AchievementBase {
public:
    using AchievementBase::AchievementBase;
    void OnStart() override;
};

/// "percent". So much of the research tree has been bought.
class YanJiuJinDuDaDaoAchievement final : public AchievementBase {
public:
    using AchievementBase::AchievementBase;
    void OnStart() override;
};

} // namespace Game::General::Procedures::Default
