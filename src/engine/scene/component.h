#pragma once

#include "engine/core/describe.h"
#include "engine/core/handle.h"

#include <array>
#include <memory>
#include <string_view>

namespace Engine {

class SceneObject;

/// A piece of behaviour on a scene object. The hooks are public so that the scene can tell which of them a class
/// overrides; it calls no others, catches what they throw and goes on.
class Component : public Object {
public:
    DESCRIBE_FIELDS()

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries this component; not yet set in the constructor.
    SceneObject& Node() const { return *_node; }

    /// A component's own switch; it works only while its object is active in the scene too.
    bool IsComponentEnabled() const { return _isEnabled; }
    void SetComponentEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Takes the component off its object at the end of the frame; lookups skip it from now on.
    void DestroyComponent();
    /// Whether it, or its object, has been marked for destruction.
    bool IsDestroying() const;

    /// Once, when its object is first active: inside `AddComponent` or `Instantiate`, authored fields already set.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first step of any kind.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    /// Components step in the order in which they were enabled, also at time scale 0.
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. Everything that is destroyed with it is still there.
    virtual void OnDestroyed() {}

    /// A named message sent to its object.
    virtual void OnMessage(std::string_view /*name*/) {}
    /// Its place in the world has changed since that was last asked for.
    virtual void OnMoved() {}
    /// A child of its object was added, removed, reordered, switched or marked for destruction.
    virtual void OnChildrenChanged() {}

    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Runtime;
    friend class Scene;
    friend class SceneObject;
    template <class T>
    friend std::unique_ptr<T> MakeComponent();

    enum Step { FixedStep, Frame, LateFrame, StepCount };

    /// Brings the hooks that have run in line with the switches.
    void Refresh();

    SceneObject* _node = nullptr;
    std::size_t _classIndex = 0;
    std::array<bool, StepCount> _takesStep{};
    std::array<int, StepCount> _stepPlace{-1, -1, -1};
    bool _watchesMoves = false;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isRunning = false;
    bool _isDoomed = false;
    bool _isFinished = false;
};

namespace Detail {

std::size_t NextComponentClassIndex();

template <class Hook>
inline constexpr bool IsOverridden = !std::is_same_v<Hook, void (Component::*)()>;

} // namespace Detail

/// A component that is on no object yet. All components are made here.
template <class T>
std::unique_ptr<T> MakeComponent()
{
    static const std::size_t classIndex = Detail::NextComponentClassIndex();
    auto made = std::make_unique<T>();
    Component& component = *made;
    component._classIndex = classIndex;
    component._takesStep = {Detail::IsOverridden<decltype(&T::OnFixedStep)>,
                            Detail::IsOverridden<decltype(&T::OnFrame)>,
                            Detail::IsOverridden<decltype(&T::OnLateFrame)>};
    component._watchesMoves = Detail::IsOverridden<decltype(&T::OnMoved)>;
    return made;
}

} // namespace Engine
