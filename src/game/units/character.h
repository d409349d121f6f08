#pragma once

#include "engine/core/slot_map.h"
#include "foundation/pools/object_pool_manager.h"

#include <any>

/// Keys of the blackboards.
namespace CharacterDataTypes {
/// Whoever attacked this character, as a `Handle<AbilitySystemComponent>`.
inline constexpr std::string_view 攻击自己的角色 = "攻击自己的角色";
} // namespace CharacterDataTypes

/// What a character and its components share: one start and one end for each life, and quick access to one another.
class CharacterPart : public Manager::ObjectPoolBehaviour {
protected:
    /// The component of that class on the same object, or null; `known` remembers it.
    template <class T>
    T* FindSibling(Handle<T>& known) const
    {
        if (!known)
            known = Node().GetComponent<T>();
        return known.Get();
    }

    /// Throws without one.
    template <class T>
    T& Sibling(Handle<T>& known) const
    {
        if (!known)
            known = Node().RequireComponent<T>();
        return *known;
    }
};

/// The root component of whatever walks or fights. What it can do lies in the components beside it, which leave notes
/// for one another on its two blackboards.
class CharacterBase : public CharacterPart {
public:
    using Blackboard = SlotMap<std::string, std::any>;

    /// Kept for the whole life.
    Blackboard Data;
    /// What was written with `SetDataFrame` during the previous frame.
    Blackboard DataFrame;
    /// The body's diameter.
    float SizeRange = 0;

    /// True between the start and the end of a life.
    bool IsRunCycle() const { return IsInUse(); }

    Vec3 GetPosition() const { return Node().Position(); }
    void SetPosition(Vec3 position) { Node().SetPosition(position); }

    void SetData(std::string_view key, std::any value) { Data[key] = std::move(value); }
    void SetDataFrame(std::string_view key, std::any value) { m_DataFrame[key] = std::move(value); }

    /// Both answer `T()` for an absent key, and throw for a value of another type.
    template <class T>
    T GetData(std::string_view key) const
    {
        return Read<T>(Data, key);
    }
    template <class T>
    T GetDataFrame(std::string_view key) const
    {
        return Read<T>(DataFrame, key);
    }

    void OnLateFrame() override;

protected:
    void OnCStart() override;
    void OnCDestroy() override;

private:
    template <class T>
    static T Read(const Blackboard& board, std::string_view key)
    {
        const std::any* value = board.empty() ? nullptr : board.Find(key);
        return value ? std::any_cast<T>(*value) : T();
    }

    Blackboard m_DataFrame;
};

/// Base of the components that make up a character.
class CharacterComponentBase : public CharacterPart {
public:
    /// True between the start and the end of a life.
    bool IsRun() const { return IsInUse(); }
    CharacterBase& Character() const { return Sibling(_character); }

private:
    mutable Handle<CharacterBase> _character;
};
