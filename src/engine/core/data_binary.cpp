/*
 * Packs a tree of data nodes into bytes and reads it back. Reader and writer mirror each other
 * field by field, so a change in the order or form of one needs the same change in the other. The
 * reader takes bytes off the front of a view and checks sizes as it goes, so input that ends early
 * gives a `DataError`.
 */
#include "engine/core/data_node.h"
#include "engine/core/errors.h"

// The form: a mark, the source file's name, then the root node. A node is its kind, line, key, scalar and the count
// of its items, followed by those. Numbers take seven bits a byte, and a text is its size and its bytes.

namespace Engine {
namespace {

constexpr std::string_view Mark = "TDN1";

class BinaryDataReader {
public:
    explicit BinaryDataReader(std::string_view bytes) : _rest(bytes) {}

    DataNode ReadFile()
    {
        Require(Take(Mark.size()) == Mark);
        _file = std::make_shared<const std::string>(Text());
        DataNode root = Node(0);
        // Bytes left over after the root count as damage too.
        Require(_rest.empty());
        return root;
    }

private:
    // Limits the recursion of `Node`, so deeply nested input fails before it can exhaust the
    // stack.
    static constexpr int MaxDepth = 100;

    static void Require(bool condition)
    {
        if (!condition)
            throw DataError("the compiled data is damaged");
    }

    std::string_view Take(std::size_t size)
    {
        Require(size <= _rest.size());
        const std::string_view taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    std::size_t Number()
    {
        std::size_t value = 0;
        for (unsigned shift = 0;; shift += 7) {
            // Allows four bytes at most, so the largest number is 268435455.
            Require(shift < 28);
            const auto byte = static_cast<unsigned char>(Take(1).front());
            // The low seven bits come first: AC 02 in hex is 44 + 2 * 128 = 300.
            value |= static_cast<std::size_t>(byte & 0x7fU) << shift;
            if (byte < 0x80)
                return value;
        }
    }

    std::string Text() { return std::string(Take(Number())); }

    DataNode Node(int depth)
    {
        const std::size_t kind = Number();
        Require(kind <= static_cast<std::size_t>(DataNode::Kind::Map) && depth < MaxDepth);
        const auto line = static_cast<int>(Number());
        std::string key = Text();
        DataNode node(static_cast<DataNode::Kind>(kind), Text());
        node.SetKey(std::move(key));
        // All nodes share one string for the file's name.
        node.SetOrigin(_file, line);
        // Nothing is reserved from the count, so a false one merely runs out of bytes.
        for (std::size_t count = Number(); count > 0; --count)
            node.Items().push_back(Node(depth + 1));
        return node;
    }

    std::string_view _rest;
    std::shared_ptr<const std::string> _file;
};

} // namespace

// Stands outside the unnamed namespace so that `DataNode` can befriend it.
class BinaryDataWriter {
public:
    std::string WriteFile(const DataNode& root)
    {
        _bytes = Mark;
        Text(root._file ? *root._file : std::string());
        Node(root);
        return std::move(_bytes);
    }

private:
    void Number(std::size_t value)
    {
        // The cast keeps the low eight bits, of which the top one says that more follow.
        for (; value >= 0x80; value >>= 7U)
            _bytes += static_cast<char>(value | 0x80U);
        _bytes += static_cast<char>(value);
    }

    void Text(std::string_view text)
    {
        Number(text.size());
        _bytes += text;
    }

    void Node(const DataNode& node)
    {
        Number(static_cast<std::size_t>(node._kind));
        Number(static_cast<std::size_t>(node._line));
        Text(node._key);
        Text(node._scalar);
        Number(node._items.size());
        for (const DataNode& item : node._items)
            Node(item);
    }

    std::string _bytes;
};

DataNode DataNode::ParseBinary(std::string_view bytes)
{
    return BinaryDataReader(bytes).ReadFile();
}

std::string DataNode::ToBinary() const
{
    return BinaryDataWriter().WriteFile(*this);
}

} // namespace Engine
