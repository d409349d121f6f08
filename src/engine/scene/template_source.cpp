/*
 * Flattens a template source into one plain tree. Expand reads the base named by "extends", fills
 * in its parameters, expands it in turn and has Overlay lay the source's own members on top;
 * OverlayChildren matches children by name and calls back into both. The depth handed through all
 * three counts extensions only, so a template that holds itself as a child is caught as well.
 */
#include "engine/scene/template_source.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"

namespace Engine {
namespace {

constexpr int MaxExtensionDepth = 24;

void Substitute(DataNode& node, const DataNode& values)
{
    const auto valueFor = [&](const std::string& text) {
        return text.starts_with('$') ? values.Find(std::string_view(text).substr(1)) : nullptr;
    };
    const DataNode* renamed = valueFor(node.Key());
    // Taken before the assignment below, which can overwrite the key: "hp: $health" has to become
    // "hp: 5" and not "health: 5".
    std::string key = renamed ? renamed->AsText() : node.Key();
    if (const DataNode* value = node.IsScalar() ? valueFor(node.AsText()) : nullptr) {
        // The value goes in as it is: a '$' inside it is not looked up again.
        node = *value;
    } else {
        for (DataNode& item : node.Items())
            Substitute(item, values);
    }
    node.SetKey(std::move(key));
}

DataNode WithArguments(DataNode source, const DataNode& arguments)
{
    DataNode values = source["parameters"];
    for (const DataNode& argument : arguments.Items()) {
        if (!values.Find(argument.Key()))
            argument.Fail("the extended template has no such parameter");
        values.Set(argument.Key(), argument);
    }
    if (values.IsMap())
        Substitute(source, values);
    return source;
}

DataNode* FindChild(DataNode& object, const DataNode& name, std::size_t among)
{
    DataNode* children = object.Find("children");
    for (std::size_t i = 0; children && name.IsScalar() && i < among; ++i) {
        DataNode& child = children->Items()[i];
        if (child["name"].IsScalar() && child["name"].AsText() == name.AsText())
            return &child;
    }
    return nullptr;
}

void Remove(DataNode& object, const DataNode& name)
{
    if (const DataNode* child = FindChild(object, name, object["children"].Items().size())) {
        auto& children = object.Find("children")->Items();
        children.erase(children.begin() + (child - children.data()));
    } else if (std::erase_if(object.Items(), [&](const DataNode& member) { return member.Key() == name.AsText(); }) ==
               0) {
        name.Fail("there is no component or child '" + name.AsText() + "' to remove");
    }
}

DataNode Expand(const DataNode& source, int depth);
void Overlay(DataNode& object, const DataNode& source, int depth);

void OverlayChildren(DataNode& object, const DataNode& children, int depth)
{
    if (!object.Find("children"))
        object.Set("children", DataNode(DataNode::Kind::List));
    // Counted before the loop, so that only inherited children are matched: [Hand, Hand] laid over
    // [Arm] gives [Arm, Hand, Hand].
    const std::size_t inheritedCount = object["children"].Items().size();
    for (const DataNode& child : children.AsList()) {
        DataNode* inherited = FindChild(object, child["name"], inheritedCount);
        if (!inherited)
            object.Find("children")->Append(Expand(child, depth));
        else if (child.Find("extends"))
            *inherited = Expand(child, depth);
        else
            Overlay(*inherited, child, depth);
    }
}

void Overlay(DataNode& object, const DataNode& source, int depth)
{
    if (!source.IsMap())
        source.Fail("expected an object");
    // Removal comes first, so that a source can drop an inherited child and write a new one of the
    // same name.
    for (const DataNode& name : source["remove"].AsList())
        Remove(object, name);

    for (const DataNode& member : source.Items()) {
        const std::string& key = member.Key();
        if (key == "extends" || key == "with" || key == "parameters" || key == "remove")
            continue;
        DataNode* inherited = object.Find(key);
        if (key == "children") {
            OverlayChildren(object, member, depth);
        } else if (inherited && IsComponentKey(key) && inherited->IsMap() && (member.IsMap() || member.IsNull())) {
            // Merged one level deep: {size: 3} over {size: 2, mass: 1} gives {size: 3, mass: 1},
            // but a field that is itself a map is replaced whole. A null brings no fields and
            // keeps the inherited ones.
            for (const DataNode& field : member.Items())
                inherited->Set(field.Key(), field);
        } else {
            object.Set(key, member);
        }
    }
}

DataNode Expand(const DataNode& source, int depth)
{
    DataNode object(DataNode::Kind::Map);
    if (const DataNode* base = source.Find("extends")) {
        const std::string address = Template::AddressOf(base->AsText());
        if (!Assets().Exists(address))
            base->Fail("there is no template '" + base->AsText() + "'");
        // Depths 0 to 23 may extend: a chain of 24 bases passes and a 25th fails.
        if (depth == MaxExtensionDepth)
            base->Fail("templates extend one another in a cycle");
        // The source's own parameters are filled in by now, so "with" hands on their values and
        // not their '$' names.
        object = Expand(WithArguments(Assets().ReadData(address), source["with"]), depth + 1);
    }
    Overlay(object, source, depth);
    return object;
}

} // namespace

DataNode ExpandTemplateSource(const DataNode& source)
{
    return Expand(WithArguments(source, {}), 0);
}

bool IsComponentKey(std::string_view key)
{
    // Not only capitals: a digit, '_' or a letter outside ASCII at the front makes a component key
    // too.
    return !key.empty() && (key.front() < 'a' || key.front() > 'z');
}

} // namespace Engine
