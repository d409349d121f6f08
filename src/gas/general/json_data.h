#pragma once

#include "engine/core/handle.h"
#include "gas/general/data_fwd.h"

#include <memory>
#include <string>

namespace GAS::General {

/// An object stored as the full name of its class and its fields as JSON text. Timelines keep their tasks and target
/// catchers so, because every ability spec needs objects of its own.
struct JsonData {
    std::string Type;
    std::string Data;

    /// An asset may write `Data` as a map instead of as text. An unknown class or field, or a class that is no `T`, is
    /// logged with its file and line, which fails the content check, but the asset still loads.
    template <class T>
    static JsonData Read(const Engine::DataNode& node, const Engine::ReadContext& context)
    {
        return Read(node, context, [](const Engine::Object& made) { return dynamic_cast<const T*>(&made) != nullptr; });
    }

    /// A new object with its fields read; null when the class is unknown or no `T`.
    template <class T>
    std::unique_ptr<T> Build() const
    {
        std::unique_ptr<Engine::Object> object = BuildObject();
        return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
    }

private:
    using KindTest = bool (*)(const Engine::Object&);

    static JsonData Read(const Engine::DataNode& node, const Engine::ReadContext& context, KindTest fits);
    std::unique_ptr<Engine::Object> BuildObject() const;
};

} // namespace GAS::General
