/*
 * Implements typed reading, lookup and building for the data tree. Scalars are stored as text and
 * parsed only when a caller asks for a type, so a wrong value is reported at that moment.
 * Complaints about a node's content go through `Fail`, which adds the node's origin and key to the
 * reason. Maps and lists share one item vector, in which map members carry their keys.
 */
#include "engine/core/data_node.h"

#include "engine/core/errors.h"
#include "engine/core/number_text.h"

#include <fmt/core.h>

#include <cmath>

namespace Engine {
namespace {

template <class Number>
Number ReadNumber(const DataNode& node, std::optional<Number> (*parse)(std::string_view), std::string_view expected)
{
    // A quoted text is refused even if it holds digits: "5" in quotes is no number, while a plain
    // 5 is.
    if (node.GetKind() == DataNode::Kind::Number || node.GetKind() == DataNode::Kind::Plain) {
        if (const auto value = parse(node.AsText()))
            return *value;
    }
    node.Fail(fmt::format("expected {}", expected));
}

} // namespace

DataNode DataNode::FromFloat(float value)
{
    return std::isfinite(value) ? DataNode(Kind::Number, RoundTripText(value)) : DataNode();
}

DataNode DataNode::FromDouble(double value)
{
    return std::isfinite(value) ? DataNode(Kind::Number, RoundTripText(value)) : DataNode();
}

const std::string& DataNode::AsText() const
{
    if (!IsScalar())
        Fail("expected a text");
    return _scalar;
}

bool DataNode::AsBool() const
{
    // Only the exact lower-case words pass; a plain True or yes fails, and so does a quoted
    // "true".
    if ((_kind != Kind::Bool && _kind != Kind::Plain) || (_scalar != "true" && _scalar != "false"))
        Fail("expected true or false");
    return _scalar == "true";
}

int DataNode::AsInt() const
{
    return ReadNumber(*this, TryParseInt, "a whole number");
}

std::int64_t DataNode::AsInt64() const
{
    return ReadNumber(*this, TryParseInt64, "a whole number");
}

float DataNode::AsFloat() const
{
    return ReadNumber(*this, TryParseFloat, "a number");
}

double DataNode::AsDouble() const
{
    return ReadNumber(*this, TryParseDouble, "a number");
}

const std::vector<DataNode>& DataNode::AsList() const
{
    if (!IsList() && !IsNull())
        Fail("expected a list");
    return _items;
}

const DataNode* DataNode::Find(std::string_view key) const
{
    if (!IsMap())
        return nullptr;
    for (const DataNode& member : _items) {
        if (member._key == key)
            return &member;
    }
    return nullptr;
}

DataNode* DataNode::Find(std::string_view key)
{
    // `as_const` picks the const overload; without it this method would call itself forever.
    return const_cast<DataNode*>(std::as_const(*this).Find(key));
}

const DataNode& DataNode::operator[](std::string_view key) const
{
    // Being static, it outlives the call that returns it. It is no map, so a further lookup on it
    // ends here too.
    static const DataNode absent;
    const DataNode* member = Find(key);
    return member ? *member : absent;
}

const DataNode& DataNode::At(std::string_view key) const
{
    const DataNode* member = Find(key);
    if (!member)
        Fail(fmt::format("'{}' is missing", key));
    return *member;
}

DataNode& DataNode::Set(std::string key, DataNode value)
{
    if (IsNull())
        _kind = Kind::Map;
    if (!IsMap())
        Fail("expected a map");
    // The key is stored first because the search reads it from `value`, and because the assignment
    // carries it over. Adding a member can move its siblings, so references to them last only
    // until then.
    value._key = std::move(key);
    if (DataNode* member = Find(value._key))
        return *member = std::move(value);
    return _items.emplace_back(std::move(value));
}

DataNode& DataNode::Append(DataNode value)
{
    if (IsNull())
        _kind = Kind::List;
    if (!IsList())
        Fail("expected a list");
    // A node taken from a map would otherwise bring its old key into the messages of `Fail`.
    value._key.clear();
    return _items.emplace_back(std::move(value));
}

void DataNode::SetOrigin(std::shared_ptr<const std::string> file, int line)
{
    _file = std::move(file);
    _line = line;
}

std::string DataNode::Origin() const
{
    return _file ? fmt::format("{}:{}", *_file, _line) : std::string();
}

void DataNode::Fail(std::string_view reason) const
{
    std::string message = _file ? Origin() + ": " : std::string();
    if (!_key.empty())
        message += _key + ": ";
    throw DataError(message.append(reason));
}

} // namespace Engine
