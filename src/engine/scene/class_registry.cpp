/*
 * Holds the table from class names to the functions that create and read them, and builds objects
 * from data with it. It also finds the scene objects that references in a template mean.
 */
#include "engine/scene/class_registry.h"

#include <typeindex>

namespace Engine {
namespace {

struct Registration {
    ClassInfo Info;
    std::type_index Type;
};

SlotMap<std::string, Registration>& Classes()
{
    // Made on first use, so it exists whenever the first class is registered.
    static SlotMap<std::string, Registration> classes;
    return classes;
}

} // namespace

void ClassRegistry::Add(ClassInfo info, const std::type_info& type)
{
    // Copied, because `info` is moved away before the name is last needed.
    const std::string name = info.Name;
    if (!Classes().TryAdd(name, {std::move(info), type}) && Classes().At(name).Type != type)
        throw InvalidOperationError("two classes are registered as '" + name + "'");
}

const ClassInfo* ClassRegistry::Find(std::string_view name)
{
    const Registration* registration = Classes().Find(name);
    return registration ? &registration->Info : nullptr;
}

std::unique_ptr<Object> ClassRegistry::BuildObject(const DataNode& node, const ReadContext& context,
                                                   std::string_view defaultClass)
{
    const DataNode* named = node.Find("class");
    // A "class" member takes precedence even when its name is unknown; the default does not step
    // in for it.
    const ClassInfo* info = Find(named ? named->AsText() : defaultClass);
    if (!info && named)
        named->Fail("'" + named->AsText() + "' is no known class");
    if (!info)
        node.Fail("'class' is missing");
    std::unique_ptr<Object> object = info->Create();
    info->Read(*object, node, context);
    // Comes after `Read`, so that `OnLoaded` finds the fields set.
    if (auto* asset = dynamic_cast<Asset*>(object.get()); asset)
        asset->OnLoaded();
    return object;
}

SceneObject& ResolveReference(const DataNode& reference, const ReadContext& context)
{
    const std::string& path = reference.AsText();
    if (!context.Origin)
        reference.Fail("only a template can refer to scene objects");
    // The exact path wins over an object of that name deeper down.
    SceneObject* target = context.Origin->Find(path);
    if (!target)
        target = context.Origin->FindDescendant(path);
    if (!target)
        reference.Fail("there is no object '" + path + "' below '" + context.Origin->Name + "'");
    return *target;
}

} // namespace Engine
