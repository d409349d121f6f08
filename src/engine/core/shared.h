#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace Engine {

/// The places in a frame at which systems work, in their order.
enum class Phase {
    Input,
    Posted,       ///< results of outside work: transfers, routes
    FixedStep,    ///< after the components of each fixed step: bodies move
    BeforeUpdate, ///< before the components' `OnFrame`
    Tweens,       ///< after `OnFrame`, before waiting tasks resume
    Animation,    ///< after the tasks, before `OnLateFrame`
    Layout,       ///< after the destruction of what was marked
    Draw,
};

/// A part of the engine that works every frame. Being `Shared` is all it takes to be called.
class System {
public:
    virtual ~System() = default;
    virtual void OnPhase(Phase phase) = 0;
};

namespace Detail {

template <class T>
inline T* SharedInstance = nullptr;

void AdoptShared(void (*drop)(), System* system);
void RunSystems(Phase phase);
void DropAllShared();

} // namespace Detail

/// Makes `instance` the application's one `T`; this is how a back end is put behind an interface.
template <class T>
T& Install(std::unique_ptr<std::type_identity_t<T>> instance)
{
    const auto drop = [] { delete std::exchange(Detail::SharedInstance<T>, nullptr); };
    System* system = nullptr;
    if constexpr (std::derived_from<T, System>)
        system = instance.get();
    else if constexpr (std::is_polymorphic_v<T>)
        system = dynamic_cast<System*>(instance.get());
    Detail::AdoptShared(drop, system);
    Detail::SharedInstance<T> = instance.release();
    return *Detail::SharedInstance<T>;
}

/// The application's one `T`, or null while there is none.
template <class T>
T* FindShared()
{
    return Detail::SharedInstance<T>;
}

[[noreturn]] void ThrowNotInstalled(const std::type_info& type);

/// The application's one `T`, made on first use (an interface must have been installed). Shared objects die with the
/// `Runtime`, after the scene and in reverse order, so nothing carries over into the next application of a process.
template <class T>
T& Shared()
{
    if (T* instance = Detail::SharedInstance<T>) [[likely]]
        return *instance;
    if constexpr (std::is_default_constructible_v<T>)
        return Install<T>(std::make_unique<T>());
    else
        ThrowNotInstalled(typeid(T));
}

} // namespace Engine
