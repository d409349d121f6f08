/*
 * Converts JSON text into a `DataNode` tree and a tree back into compact JSON. For reading,
 * nlohmann's SAX parser sends events to a builder that keeps a stack of open containers; each
 * value goes into the innermost one, or becomes the root when none is open. A map key arrives
 * before its value and waits in the builder until that value is placed. Writing walks the tree
 * recursively and must decide which unquoted YAML scalars can stand bare in JSON.
 */
#include "engine/core/data_node.h"
#include "engine/core/errors.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Engine {
namespace {

using Json = nlohmann::json;
using Kind = DataNode::Kind;

/// Builds the tree from the parser's events. Numbers keep their written form, so a float is rounded only once.
class TreeBuilder final : public Json::json_sax_t {
public:
    DataNode Root;

    explicit TreeBuilder(DataNode::Repeats repeats) : _repeats(repeats) {}

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(DataNode::FromBool(value)); }
    bool number_integer(std::int64_t value) override { return Put(DataNode::FromInteger(value)); }
    // `FromInteger` takes a signed value, so 18446744073709551615 would turn into -1 there; the
    // digits are written directly instead.
    bool number_unsigned(std::uint64_t value) override { return Put(DataNode(Kind::Number, std::to_string(value))); }
    bool number_float(double, const std::string& text) override { return Put(DataNode(Kind::Number, text)); }
    bool string(std::string& text) override { return Put(DataNode::FromText(std::move(text))); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Kind::Map); }
    bool start_array(std::size_t) override { return Open(Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& text) override
    {
        _key = std::move(text);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override
    {
        // The parser's own message quotes the text, which may hold a secret.
        throw DataError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    // With 64 containers open, the next one throws.
    static constexpr std::size_t MaxDepth = 64;
    /// A map this long looks its keys up in an index, so that one of many thousand members is read in linear time.
    static constexpr std::size_t IndexedMembers = 16;

    /// A list or map being filled, and the positions of a long map's keys.
    struct Filling {
        DataNode* Node;
        std::unordered_map<std::string, std::size_t> Positions;
    };

    DataNode& Place(DataNode value)
    {
        if (_open.empty())
            return Root = std::move(value);
        Filling& open = _open.back();
        DataNode& parent = *open.Node;
        if (!parent.IsMap())
            return parent.Append(std::move(value));
        std::vector<DataNode>& members = parent.Items();
        if (_repeats == DataNode::Repeats::Kept) {
            value.SetKey(std::move(_key));
            return members.emplace_back(std::move(value));
        }
        if (members.size() < IndexedMembers)
            return parent.Set(std::move(_key), std::move(value));
        // The index is built once, on the first placement that finds 16 members. A 17th distinct
        // key then gets position 16, just where `emplace_back` puts it.
        if (open.Positions.empty()) {
            for (std::size_t position = 0; position < members.size(); ++position)
                open.Positions.emplace(members[position].Key(), position);
        }
        // As `Set` does: a repeated key takes the place of the first.
        const auto [at, isNew] = open.Positions.emplace(_key, members.size());
        // The index took a copy of `_key`, so the original can be moved. The key must be set
        // before the assignment below, which replaces the whole old node, key included.
        value.SetKey(std::move(_key));
        if (isNew)
            return members.emplace_back(std::move(value));
        return members[at->second] = std::move(value);
    }

    bool Put(DataNode value)
    {
        Place(std::move(value));
        return true;
    }

    bool Open(Kind kind)
    {
        if (_open.size() == MaxDepth)
            throw DataError("JSON is nested too deeply");
        DataNode& placed = Place(DataNode(kind));
        // The pointer holds while the container is open: its parent gains no further item until
        // `Close` pops this entry.
        _open.push_back({&placed, {}});
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        return true;
    }

    DataNode::Repeats _repeats;
    std::vector<Filling> _open;
    // `Place` consumes the key before a nested map's own keys can overwrite it.
    std::string _key;
};

void WriteText(const std::string& text, std::string& out)
{
    // Bytes that are not valid UTF-8 come out as the replacement character; the default handler
    // would throw.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadsAsLiteral(const std::string& plain)
{
    // Both tests count: `Json::accept` refuses 007, which is then quoted, but alone it would let
    // the word null through as a null.
    return (plain == "true" || plain == "false" || TryParseDouble(plain)) && Json::accept(plain);
}

void Write(const DataNode& node, std::string& out)
{
    if (node.IsNull()) {
        out += "null";
    } else if (node.IsScalar()) {
        const Kind kind = node.GetKind();
        // Numbers and truth values go out verbatim, so their text must already be valid JSON.
        if (kind == Kind::Text || (kind == Kind::Plain && !ReadsAsLiteral(node.AsText())))
            WriteText(node.AsText(), out);
        else
            out += node.AsText();
    } else {
        out += node.IsMap() ? '{' : '[';
        for (const DataNode& item : node.Items()) {
            if (&item != node.Items().data())
                out += ',';
            if (node.IsMap()) {
                WriteText(item.Key(), out);
                out += ':';
            }
            Write(item, out);
        }
        out += node.IsMap() ? '}' : ']';
    }
}

} // namespace

DataNode DataNode::ParseJson(std::string_view text, Repeats repeats)
{
    TreeBuilder builder(repeats);
    if (!Trim(text).empty())
        Json::sax_parse(text, &builder);
    // A member is not moved implicitly on return; without the move the whole tree would be copied.
    return std::move(builder.Root);
}

std::string DataNode::ToJson() const
{
    std::string text;
    Write(*this, text);
    return text;
}

} // namespace Engine
