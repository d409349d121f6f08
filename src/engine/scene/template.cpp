/*
 * Turns template data into live scene objects. A source is expanded once, in FromSource, and each
 * copy is built by walking the expanded tree again in the current scene. Assemble works in two
 * passes, first objects and components, then component fields, and takes the half-built copy down
 * if either throws. Instantiate links the finished copy to its parent and refreshes its activity,
 * where Check destroys it at once.
 */
#include "engine/scene/template.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_source.h"

namespace Engine {
namespace {

const ClassInfo& ClassOf(const DataNode& component)
{
    // "Collider#2" is looked up as "Collider"; in a key without '#', find answers npos and substr
    // takes it whole.
    const ClassInfo* info = ClassRegistry::Find(std::string_view(component.Key()).substr(0, component.Key().find('#')));
    if (!info)
        component.Fail("no such class");
    return *info;
}

int ReadLayer(const DataNode& name)
{
    const int layer = Layers::IndexOf(name.AsText());
    if (layer < 0)
        name.Fail("there is no layer '" + name.AsText() + "'");
    return layer;
}

Vec3 ReadVector(const DataNode& node, Vec3 vector)
{
    ReadValue(node, vector);
    return vector;
}

/// A component of a copy whose fields are still to be read.
struct Unread {
    Component* Target;
    const DataNode* Fields;
};

} // namespace

std::string Template::AddressOf(std::string_view reference)
{
    return Asset::AddressOf(reference) + Extension;
}

std::shared_ptr<const Template> Template::FromReference(const DataNode& reference)
{
    if (reference.IsMap())
        return FromSource(reference);
    return std::static_pointer_cast<const Template>(Assets().LoadReferenced(AddressOf(reference.AsText()), reference));
}

std::shared_ptr<Asset> Template::Load(const std::string& address)
{
    return FromSource(Assets().ReadData(address), std::filesystem::path(address).stem().string());
}

std::shared_ptr<Template> Template::FromSource(const DataNode& source, std::string_view defaultName)
{
    auto result = std::make_shared<Template>();
    result->_root = ExpandTemplateSource(source);
    // Asks the source as written, not the expanded tree: a template without a name of its own
    // takes the default, even where its base has one. Name() can then count on a scalar.
    if (!source.Find("name") || !result->_root["name"].IsScalar())
        result->_root.Set("name", DataNode::FromText(std::string(defaultName)));
    return result;
}

SceneObject& Template::Assemble() const
{
    std::vector<Unread> unread;
    const auto build = [&](const auto& recurse, const DataNode& source, SceneObject& object) -> void {
        for (const DataNode& member : source.Items()) {
            const std::string& key = member.Key();
            if (IsComponentKey(key)) {
                auto component = ClassRegistry::Create<Component>(ClassOf(member).Name);
                if (!component)
                    member.Fail("the class is no component");
                // Fields wait until every object and component of the copy exists. A parent's
                // components are queued before its children's, and the second pass reads in that
                // order.
                unread.push_back({&object.Attach(std::move(component)), &member});
            } else if (member.IsNull() || key == "children") {
                // A null leaves the object's own value. A component written as null never gets
                // here and is still attached.
                continue;
            } else if (key == "name") {
                object.Name = member.AsText();
            } else if (key == "active") {
                object._isActive = member.AsBool();
            } else if (key == "layer") {
                object.Layer = ReadLayer(member);
            } else if (key == "position") {
                object._position = ReadVector(member, Vec3(0));
            } else if (key == "rotation") {
                object._rotation = member.AsFloat();
            } else if (key == "scale") {
                object._scale = ReadVector(member, Vec3(1));
            } else {
                member.Fail("an object has no such property");
            }
        }
        for (const DataNode& child : source["children"].AsList())
            recurse(recurse, child, Scene::Current().Allocate("Object", &object));
    };

    SceneObject& root = Scene::Current().Allocate(Name(), nullptr);
    try {
        build(build, _root, root);
        for (const auto& [component, fields] : unread)
            ClassOf(*fields).Read(*component, *fields, {.Origin = &component->Node()});
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

SceneObject& Template::Instantiate(SceneObject* parent, std::optional<Vec3> worldPosition) const
{
    SceneObject& root = Assemble();
    root.Name += "(Clone)";
    // The copy was assembled without its parent, so a failure there never touches it. The position
    // is set after Link because a world position depends on the parent.
    root.Unlink();
    root.Link(parent);
    root.Invalidate();
    if (worldPosition)
        root.SetPosition(*worldPosition);
    // Destroy, unlike DestroyNow, has to leave the object usable for now: the calls below and the
    // caller still use it.
    if (parent && !parent->Existence())
        root.Destroy();
    root.RefreshActivity();
    root.TellParent();
    return root;
}

void Template::Check() const
{
    Assemble().DestroyNow();
}

} // namespace Engine
