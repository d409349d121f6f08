#include "engine/core/data_node.h"
#include "engine/core/errors.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;
using Kind = DataNode::Kind;

/// Builds the tree from the parser's events. Numbers keep their written form, so a float is rounded only once.
class TreeBuilder final : public Json::json_sax_t {
public:
    DataNode Root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(DataNode::FromBool(value)); }
    bool number_integer(std::int64_t value) override { return Put(DataNode::FromInteger(value)); }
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
    static constexpr std::size_t MaxDepth = 64;

    DataNode& Place(DataNode value)
    {
        if (_open.empty())
            return Root = std::move(value);
        DataNode& parent = *_open.back();
        return parent.IsMap() ? parent.Set(std::move(_key), std::move(value)) : parent.Append(std::move(value));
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
        _open.push_back(&Place(DataNode(kind)));
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        return true;
    }

    std::vector<DataNode*> _open;
    std::string _key;
};

void WriteText(const std::string& text, std::string& out)
{
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadsAsLiteral(const std::string& plain)
{
    return (plain == "true" || plain == "false" || TryParseDouble(plain)) && Json::accept(plain);
}

void Write(const DataNode& node, std::string& out)
{
    if (node.IsNull()) {
        out += "null";
    } else if (node.IsScalar()) {
        const Kind kind = node.GetKind();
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

DataNode DataNode::ParseJson(std::string_view text)
{
    TreeBuilder builder;
    if (!Trim(text).empty())
        Json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

std::string DataNode::ToJson() const
{
    std::string text;
    Write(*this, text);
    return text;
}

} // namespace Engine
