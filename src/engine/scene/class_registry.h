#pragma once

#include "engine/assets/asset_store.h"
#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"

// Include this in source files only: where classes are registered, or made from data.

namespace Engine {

/// What the registry knows of one class.
struct ClassInfo {
    std::string Name;
    std::unique_ptr<Object> (*Create)();
    void (*Read)(Object& object, const DataNode& fields, const ReadContext& context);
};

/// The classes that data may name: components, assets, and any other `Object` with a default constructor. It is filled
/// explicitly at start-up and belongs to the process, so registering a class again changes nothing.
///
/// A class is read through its field list, or by its own `void ReadData(const DataNode&, const ReadContext&)`.
class ClassRegistry {
public:
    /// Under the given name.
    template <std::derived_from<Object> T>
    static void Register(std::string name)
    {
        const auto create = []() -> std::unique_ptr<Object> {
            if constexpr (std::derived_from<T, Component>)
                return MakeComponent<T>();
            else
                return std::make_unique<T>();
        };
        const auto read = [](Object& object, const DataNode& fields, const ReadContext& context) {
            T& typed = dynamic_cast<T&>(object);
            if constexpr (requires { typed.ReadData(fields, context); })
                typed.ReadData(fields, context);
            else
                ReadFields(fields, typed, context);
        };
        Add({std::move(name), create, read}, typeid(T));
    }

    /// Each under its class name, without the namespace.
    template <class... Classes>
    static void Register()
    {
        (Register<Classes>(TypeName(typeid(Classes))), ...);
    }

    /// Null for an unknown name.
    static const ClassInfo* Find(std::string_view name);

    /// A default instance, or null when the name is unknown or no `T`.
    template <class T>
    static std::unique_ptr<T> Create(std::string_view name)
    {
        const ClassInfo* info = Find(name);
        return info ? Narrow<T>(info->Create()) : nullptr;
    }

    /// An instance with its fields read, from a map whose member "class" names it, or `defaultClass` without one.
    /// Throws `DataError`.
    template <class T>
    static std::unique_ptr<T> Build(const DataNode& node, const ReadContext& context = {},
                                    std::string_view defaultClass = {})
    {
        auto object = Narrow<T>(BuildObject(node, context, defaultClass));
        if (!object)
            node.Fail("the class is no " + TypeName(typeid(T)));
        return object;
    }

private:
    template <class T>
    static std::unique_ptr<T> Narrow(std::unique_ptr<Object> object)
    {
        if (!dynamic_cast<T*>(object.get()))
            return nullptr;
        return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
    }

    static void Add(ClassInfo info, const std::type_info& type);
    static std::unique_ptr<Object> BuildObject(const DataNode& node, const ReadContext& context,
                                               std::string_view defaultClass);
};

/// The object that a reference in a template means: a path from the referring object, or else the first object of that
/// name below it. Throws `DataError`.
SceneObject& ResolveReference(const DataNode& reference, const ReadContext& context);

/// A reference to an object of the same template, or to one of its components.
template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(const DataNode& node, Handle<T>& handle, const ReadContext& context)
    {
        SceneObject& target = ResolveReference(node, context);
        if constexpr (std::same_as<T, SceneObject>)
            handle = target;
        else if (T* component = target.GetComponent<T>())
            handle = component;
        else
            node.Fail("'" + target.Name + "' has no " + TypeName(typeid(T)));
    }
};

/// A registered class written in place, as a map with "class".
template <class T>
struct FieldCodec<std::unique_ptr<T>> {
    static void Read(const DataNode& node, std::unique_ptr<T>& value, const ReadContext& context)
    {
        value = ClassRegistry::Build<T>(node, context, TypeName(typeid(T)));
    }
};

/// An asset by its short name, a registered class written in place, or a plain shared record.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    using Bare = std::remove_const_t<T>;

    static void Read(const DataNode& node, std::shared_ptr<T>& value, const ReadContext& context)
    {
        if constexpr (requires { Bare::FromReference(node); }) {
            value = Bare::FromReference(node);
        } else if constexpr (!std::derived_from<Bare, Object>) {
            value = std::make_shared<Bare>(FromData<Bare>(node, context));
        } else if (node.IsMap()) {
            value = ClassRegistry::Build<Bare>(node, context, TypeName(typeid(Bare)));
        } else if constexpr (std::derived_from<Bare, Asset>) {
            value = std::dynamic_pointer_cast<T>(Assets().LoadReferenced(Bare::AddressOf(node.AsText()), node));
            if (!value)
                node.Fail("'" + node.AsText() + "' is no " + TypeName(typeid(Bare)));
        } else {
            node.Fail("expected a map with a class");
        }
    }

    static DataNode Write(const std::shared_ptr<T>& value) { return value ? ToData(*value) : DataNode(); }
};

} // namespace Engine
