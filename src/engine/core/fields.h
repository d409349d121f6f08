#pragma once

#include "engine/core/data_node.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "engine/core/slot_map.h"

#include <concepts>

// Between values and data nodes. Include this in source files only; headers need no more than describe.h.

namespace Engine {

class SceneObject;

struct ReadContext {
    /// For stored and received records: unknown members are passed over. Authored data is read strictly.
    bool IsLenient = false;
    /// The object from which a template's references to other objects start.
    SceneObject* Origin = nullptr;
};

/// How a type is read and written. A type may instead have `static T FromData(const DataNode&, const ReadContext&)`
/// and `DataNode ToData() const`, which hold over its field list.
template <class T>
struct FieldCodec;

template <class T>
concept SelfReading = requires(const DataNode& node, const ReadContext& context) { T::FromData(node, context); };

/// Null leaves a value as it is, but empties one that can be empty by assignment (an optional or a pointer).
template <class T>
void ReadValue(const DataNode& node, T& value, const ReadContext& context = {})
{
    if (node.IsNull()) {
        if constexpr (requires { value.reset(); })
            value.reset();
    } else if constexpr (SelfReading<T>) {
        value = T::FromData(node, context);
    } else {
        FieldCodec<T>::Read(node, value, context);
    }
}

template <class T>
DataNode ToData(const T& value)
{
    if constexpr (requires { value.ToData(); })
        return value.ToData();
    else
        return FieldCodec<T>::Write(value);
}

template <class T>
T FromData(const DataNode& node, const ReadContext& context = {})
{
    T value{};
    ReadValue(node, value, context);
    return value;
}

/// Fills the described fields from a map; absent members keep their values. The member "class" is the registry's.
template <class T>
void ReadFields(const DataNode& node, T& record, const ReadContext& context = {})
{
    if (!node.IsMap() && !node.IsNull())
        node.Fail("expected a map of fields");
    for (const DataNode& member : node.Items()) {
        bool isKnown = context.IsLenient || member.Key() == "class";
        if constexpr (Described<T>) {
            T::VisitFields(record, [&](std::string_view name, auto& field) {
                if (name == member.Key()) {
                    ReadValue(member, field, context);
                    isKnown = true;
                }
            });
        }
        if (!isKnown)
            member.Fail("no such field");
    }
}

template <class T>
std::string ToJsonText(const T& value)
{
    return ToData(value).ToJson();
}

/// Reads leniently. An empty text and "null" hold no value; a malformed one throws `DataError`.
template <class T>
std::optional<T> FromJsonText(std::string_view text)
{
    return FromData<std::optional<T>>(DataNode::ParseJson(text), {.IsLenient = true});
}

template <Described T>
struct FieldCodec<T> {
    static void Read(const DataNode& node, T& record, const ReadContext& context) { ReadFields(node, record, context); }
    static DataNode Write(const T& record)
    {
        DataNode map(DataNode::Kind::Map);
        T::VisitFields(record,
                       [&](std::string_view name, const auto& field) { map.Set(std::string(name), ToData(field)); });
        return map;
    }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct FieldCodec<T> {
    static void Read(const DataNode& node, T& value, const ReadContext&)
    {
        if constexpr (std::same_as<T, bool>)
            value = node.AsBool();
        else if constexpr (std::same_as<T, float>)
            value = node.AsFloat();
        else if constexpr (std::same_as<T, double>)
            value = node.AsDouble();
        else if (std::in_range<T>(node.AsInt64()))
            value = static_cast<T>(node.AsInt64());
        else
            node.Fail("the number is out of range");
    }

    static DataNode Write(T value)
    {
        if constexpr (std::same_as<T, bool>)
            return DataNode::FromBool(value);
        else if constexpr (std::same_as<T, float>)
            return DataNode::FromFloat(value);
        else if constexpr (std::same_as<T, double>)
            return DataNode::FromDouble(value);
        else
            return DataNode::FromInteger(static_cast<std::int64_t>(value));
    }
};

/// Read by member name or by number, written by number.
template <class T>
    requires std::is_enum_v<T>
struct FieldCodec<T> {
    static void Read(const DataNode& node, T& value, const ReadContext&)
    {
        if constexpr (DescribedEnum<T>) {
            if (const auto member = TryParseEnum<T>(node.AsText())) {
                value = *member;
                return;
            }
            if (!TryParseInt(node.AsText()))
                node.Fail("'" + node.AsText() + "' is not one of the names allowed here");
        }
        value = static_cast<T>(node.AsInt());
    }
    static DataNode Write(T value) { return DataNode::FromInteger(static_cast<std::int64_t>(value)); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const DataNode& node, std::string& text, const ReadContext&) { text = node.AsText(); }
    static DataNode Write(const std::string& text) { return DataNode::FromText(text); }
};

template <>
struct FieldCodec<DataNode> {
    static void Read(const DataNode& node, DataNode& value, const ReadContext&) { value = node; }
    static DataNode Write(const DataNode& value) { return value; }
};

template <>
struct FieldCodec<Color> {
    static void Read(const DataNode& node, Color& color, const ReadContext&)
    {
        const auto parsed = Color::Parse(node.AsText());
        if (!parsed)
            node.Fail(R"(expected a colour, "#RRGGBB" or "#RRGGBBAA")");
        color = *parsed;
    }
};

/// Read as [x, y], as {x: .., y: ..} or as one number for all parts; parts left out keep their values.
template <glm::length_t Length, class T, glm::qualifier Qualifier>
struct FieldCodec<glm::vec<Length, T, Qualifier>> {
    using Vector = glm::vec<Length, T, Qualifier>;
    static constexpr const char* Axes[] = {"x", "y", "z", "w"};

    static void Read(const DataNode& node, Vector& vector, const ReadContext& context)
    {
        if (node.IsList() && std::ssize(node.Items()) > Length)
            node.Fail("too many numbers");
        for (int axis = 0; axis < Length; ++axis) {
            if (node.IsScalar())
                ReadValue(node, vector[axis], context);
            else if (node.IsMap())
                ReadValue(node[Axes[axis]], vector[axis], context);
            else if (axis < std::ssize(node.Items()))
                ReadValue(node.Items()[axis], vector[axis], context);
        }
    }

    static DataNode Write(const Vector& vector)
    {
        DataNode map;
        for (int axis = 0; axis < Length; ++axis)
            map.Set(Axes[axis], ToData(vector[axis]));
        return map;
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value, const ReadContext& context)
    {
        ReadValue(node, value.emplace(), context);
    }
    static DataNode Write(const std::optional<T>& value) { return value ? ToData(*value) : DataNode(); }
};

template <class Sequence>
DataNode ListToData(const Sequence& elements)
{
    DataNode list(DataNode::Kind::List);
    for (const auto& element : elements)
        list.Append(ToData(element));
    return list;
}

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& list, const ReadContext& context)
    {
        list.clear();
        for (const DataNode& element : node.AsList())
            list.push_back(FromData<T>(element, context));
    }
    static DataNode Write(const std::vector<T>& list) { return ListToData(list); }
};

template <class T, std::size_t Size>
struct FieldCodec<std::array<T, Size>> {
    static void Read(const DataNode& node, std::array<T, Size>& list, const ReadContext& context)
    {
        if (node.AsList().size() != Size)
            node.Fail("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i)
            ReadValue(node.Items()[i], list[i], context);
    }
    static DataNode Write(const std::array<T, Size>& list) { return ListToData(list); }
};

template <class T>
struct FieldCodec<SlotMap<std::string, T>> {
    static void Read(const DataNode& node, SlotMap<std::string, T>& map, const ReadContext& context)
    {
        if (!node.IsMap())
            node.Fail("expected a map");
        map.Clear();
        for (const DataNode& member : node.Items())
            ReadValue(member, map[member.Key()], context);
    }

    static DataNode Write(const SlotMap<std::string, T>& map)
    {
        // The keys differ already, and a long map must not be searched for each.
        DataNode node(DataNode::Kind::Map);
        node.Items().reserve(map.size());
        for (const auto& [key, value] : map) {
            node.Items().push_back(ToData(value));
            node.Items().back().SetKey(key);
        }
        return node;
    }
};

} // namespace Engine
