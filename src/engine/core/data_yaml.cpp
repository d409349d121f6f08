/*
 * Converts YAML text into a `DataNode` tree through yaml-cpp's own node tree. `Convert` and
 * `ConvertMembers` call each other down the levels, and each node made from the source gets its
 * file and line on the way.
 */
#include "engine/core/data_node.h"
#include "engine/core/errors.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace Engine {
namespace {

using FileName = std::shared_ptr<const std::string>;

DataNode::Kind KindOf(const YAML::Node& source)
{
    if (source.IsScalar())
        return source.Tag() == "?" ? DataNode::Kind::Plain : DataNode::Kind::Text;
    if (source.IsSequence())
        return DataNode::Kind::List;
    return source.IsMap() ? DataNode::Kind::Map : DataNode::Kind::Null;
}

DataNode Convert(const YAML::Node& source, const FileName& file, int line);

/// "<<: *anchor" lends its members to a map that does not state them itself.
void ConvertMembers(const YAML::Node& source, const FileName& file, DataNode& map)
{
    // Held back until the map's own members are in, so these win wherever "<<" stands: size 2
    // beats a lent size 1. Lent members keep the anchor's lines.
    DataNode lent;
    for (const auto& member : source) {
        // Marks count from 0. The key's line is used, as a nested block starts below it.
        DataNode value = Convert(member.second, file, member.first.Mark().line + 1);
        const std::string& key = member.first.Scalar();
        if (key == "<<")
            lent = std::move(value);
        else if (map.Find(key))
            value.Fail(fmt::format("'{}' is stated twice", key));
        else
            map.Set(key, std::move(value));
    }
    for (const DataNode& member : lent.Items()) {
        if (!map.Find(member.Key()))
            map.Set(member.Key(), member);
    }
}

DataNode Convert(const YAML::Node& source, const FileName& file, int line)
{
    DataNode node(KindOf(source), source.IsScalar() ? source.Scalar() : std::string());
    node.SetOrigin(file, line);
    if (node.IsMap()) {
        ConvertMembers(source, file, node);
    } else if (node.IsList()) {
        for (const YAML::Node& element : source)
            node.Append(Convert(element, file, element.Mark().line + 1));
    }
    return node;
}

} // namespace

DataNode DataNode::ParseYaml(std::string_view text, std::string file)
{
    const auto name = std::make_shared<const std::string>(std::move(file));
    try {
        return Convert(YAML::Load(std::string(text)), name, 1);
    } catch (const YAML::Exception& error) {
        // A `DataError` from `Fail` is no `YAML::Exception` and passes through unchanged.
        throw DataError(fmt::format("{}:{}: {}", *name, error.mark.line + 1, error.msg));
    }
}

} // namespace Engine
