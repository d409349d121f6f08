#pragma once

#include "engine/core/task.h"
#include "game/units/character.h"

namespace Engine {
class SkeletonAnimation;
}

class CMoveComponent;
class CSpineComponent;

/// Plays a character's clips: it follows the movement by itself, and abilities lay theirs over that.
class CAnimComponent final : public CharacterComponentBase {
public:
    /// Tracks; a higher one covers those below.
    enum class SAnimationLayer { Move, Attack, Kill, Action };
    DESCRIBE_NESTED_ENUM(SAnimationLayer, Move, Attack, Kill, Action)

    enum class SAnimationName {
        等待,                 ///< wait
        奔跑,                 ///< run
        步行,                 ///< walk
        死亡,                 ///< die
        挥砍,                 ///< slash
        戳,                   ///< poke
        投掷,                 ///< throw
        射击,                 ///< shoot
        上戳,                 ///< poke up
        下戳,                 ///< poke down
        冲刺,                 ///< charge
        停马,                 ///< rein in
        哥布林_巨型巨人_砸下, ///< the goblin giant's smash
        骷髅_法师_攻击,       ///< the skeleton mage's attack
        哥布林王_丢巨石,      ///< the goblin king's boulder
        哥布林王_踩踏,        ///< the goblin king's stomp
        骷髅王_召唤,          ///< the skeleton king's summons
        骷髅王_踩踏,          ///< the skeleton king's stomp
        蒙古骑射,             ///< mounted crossbow
        蒙古骑射弓,           ///< mounted bow
    };
    DESCRIBE_NESTED_ENUM(SAnimationName, 等待, 奔跑, 步行, 死亡, 挥砍, 戳, 投掷, 射击, 上戳, 下戳, 冲刺, 停马,
                         哥布林_巨型巨人_砸下, 骷髅_法师_攻击, 哥布林王_丢巨石, 哥布林王_踩踏, 骷髅王_召唤, 骷髅王_踩踏,
                         蒙古骑射, 蒙古骑射弓)

    /// To fit a clip into a duration, pass its length divided by that duration as `scale`.
    void SetSkeletonAnimation(SAnimationLayer index, SAnimationName key, bool loop, float crossTime = 0.1f,
                              float scale = 1, bool clear = false);
    void ClearSkeletonAnimation(SAnimationLayer index, float mixDuration = 0.2f);
    /// Plays a clip once and then clears the track, unless the life has ended meanwhile.
    Task<> SetPayOneAnimation(SAnimationLayer index, SAnimationName key);
    /// Seconds; 0 with a warning for a clip that the skeleton lacks.
    float GetAnimationTotalDuration(SAnimationName animName) const;

    /// Replaces the running clip on behalf of `key`; the first of several holds.
    void SetMoveAnim(SAnimationName anim, std::string_view key) { MoveAnimRecord[key] = anim; }
    void ClearMoveAnim(std::string_view key) { MoveAnimRecord.Remove(key); }
    SAnimationName GetMoveAnim() const;

    bool IsFacingRight() const;

protected:
    void OnCStart() override;
    void OnCDestroy() override;

private:
    /// Null without one, or while it has no data.
    Engine::SkeletonAnimation* FindSkeleton() const;
    void OnStartMove();
    void OnMove();
    void OnEndMove();
    void OnUpdateTowards();

    Handle<CMoveComponent> CMove;
    SlotMap<std::string, SAnimationName> MoveAnimRecord;
    SAnimationName LastMoveAnim = SAnimationName::等待;
    mutable Handle<CSpineComponent> _spine;
};
