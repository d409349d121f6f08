#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A tree of authored or stored data: what YAML sources, compiled assets and JSON texts all turn into. Maps keep their
/// order, and a node remembers the file and line it came from, so that any complaint can point there.
class DataNode {
public:
    enum class Kind : std::uint8_t {
        Null,
        Bool,
        Number,
        Text,
        Plain, ///< an unquoted YAML scalar: its reader decides whether it is a text, a number or a truth value
        List,
        Map,
    };

    DataNode() = default;
    /// An empty list or map, or a scalar in its written form.
    explicit DataNode(Kind kind, std::string scalar = {}) : _kind(kind), _scalar(std::move(scalar)) {}

    static DataNode FromText(std::string text) { return DataNode(Kind::Text, std::move(text)); }
    static DataNode FromBool(bool value) { return DataNode(Kind::Bool, value ? "true" : "false"); }
    static DataNode FromInteger(std::int64_t value) { return DataNode(Kind::Number, std::to_string(value)); }
    /// A value that is not finite becomes null.
    static DataNode FromFloat(float value);
    static DataNode FromDouble(double value);

    /// What a JSON map holds of a key that it states more than once.
    enum class Repeats : std::uint8_t {
        LastWins, ///< one member, in the first one's place
        Kept,     ///< every member, in the order written: `Find` gives the first, and the reader can tell
    };

    /// The parsers throw `DataError`. An empty or blank JSON text is null.
    static DataNode ParseYaml(std::string_view text, std::string file = "<text>");
    static DataNode ParseJson(std::string_view text, Repeats repeats = Repeats::LastWins);
    static DataNode ParseBinary(std::string_view bytes);

    /// Compact, members in order, UTF-8 as it is.
    std::string ToJson() const;
    /// The quick form that compiled assets have.
    std::string ToBinary() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    /// These throw `DataError` when the node is something else. Any scalar reads as its text.
    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    /// The elements of a list; null counts as empty.
    const std::vector<DataNode>& AsList() const;

    /// The elements of a list or the members of a map; each member knows its `Key`.
    const std::vector<DataNode>& Items() const { return _items; }
    std::vector<DataNode>& Items() { return _items; }
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    /// The member, or null when it is absent or this is no map.
    const DataNode* Find(std::string_view key) const;
    DataNode* Find(std::string_view key);
    /// The member, or a null node: lookups can be chained.
    const DataNode& operator[](std::string_view key) const;
    /// The member; throws when it is absent.
    const DataNode& At(std::string_view key) const;

    /// A null node turns into a map or a list on the first of these.
    DataNode& Set(std::string key, DataNode value);
    DataNode& Append(DataNode value);

    void SetOrigin(std::shared_ptr<const std::string> file, int line);
    /// For a node that was derived from an authored one.
    void SetOrigin(const DataNode& source) { SetOrigin(source._file, source._line); }
    /// "file:line", or nothing for a node that came from no file.
    std::string Origin() const;
    /// Throws a `DataError` that names the place and the member.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    friend class BinaryDataWriter;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::string _key;
    std::string _scalar;
    std::vector<DataNode> _items;
    std::shared_ptr<const std::string> _file;
};

} // namespace Engine
