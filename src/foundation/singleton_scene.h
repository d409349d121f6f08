#pragma once

#include "engine/scene/component.h"

#include <mutex>

namespace Velmor::Tools {

/// What the singleton lookup needs to know of a service's class.
struct SingletonClass {
    const std::type_info& Type;
    bool (*IsInstance)(const Engine::Component&);
    std::unique_ptr<Engine::Component> (*Make)();
};

/// The service's component in the scene, or a new one on an object of its own.
Engine::Component& FindOrCreateSingleton(const SingletonClass& service);
/// Logs, as an error, why a service could not be found or made.
void LogSingletonFailure(const std::exception& error);

/// Base of every long-lived service: a component that exists once and is reached through `Instance()`.
template <class T>
class SingletonScene : public Engine::Component {
public:
    /// The live instance, else the one placed in the scene, else a new one. That goes for calls made while the
    /// application shuts down too.
    static T& Instance()
    {
        const std::scoped_lock lock(_lock);
        if (!_instance) {
            try {
                _instance = &FindOrCreateSingleton({typeid(T), &IsInstance, &Make});
            } catch (const std::exception& error) {
                // A service is handed out by reference and there is none to hand out, so after the failure is
                // logged the caller gets it too.
                LogSingletonFailure(error);
                throw;
            }
        }
        return static_cast<T&>(*_instance);
    }

    void OnDestroyed() final { OnDispose(); }

protected:
    /// Once, when the service's component is destroyed.
    virtual void OnDispose() {}

private:
    static bool IsInstance(const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }
    static std::unique_ptr<Component> Make() { return Engine::MakeComponent<T>(); }

    // The handle turns false with its scene, so nothing carries over into another application of the process.
    static inline Handle<Component> _instance;
    static inline std::recursive_mutex _lock;
};

} // namespace Velmor::Tools
