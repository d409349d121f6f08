#pragma once

#include "engine/core/shared.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// The options that the game offers to its developers. Reach it as `Shared<DebugConsole>()`. Registering is always
/// harmless: only a window opened with `--debug-console` shows them.
class DebugConsole {
public:
    template <class T>
    struct Field {
        std::function<T()> Get;
        std::function<void(T)> Set;
    };
    using Action = std::function<void()>;

    struct Option {
        std::string Group;
        std::string Label;
        std::variant<Action, Field<std::string>, Field<int>, Field<float>> Control;
    };

    /// In the order shown; neighbours with the same group stand under one heading.
    std::vector<Option> Options;

    void AddAction(std::string group, std::string label, Action action)
    {
        Options.push_back({std::move(group), std::move(label), std::move(action)});
    }

    /// `T` is `std::string`, `int` or `float`.
    template <class T>
    void AddField(std::string group, std::string label, std::function<T()> get, std::function<void(T)> set)
    {
        Options.push_back({std::move(group), std::move(label), Field<T>{std::move(get), std::move(set)}});
    }
};

} // namespace Engine
