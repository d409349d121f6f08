#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Velmor::Types {

/// A node of an acyclic graph, with any number of parents and children and one payload. The research tree is
/// made of these. Create nodes with `std::make_shared`: a node owns its children and only knows its parents.
class NChildNode : public std::enable_shared_from_this<NChildNode> {
public:
    bool IsRoot() const { return _parents.empty(); }
    const std::vector<std::weak_ptr<NChildNode>>& Parents() const { return _parents; }
    const std::vector<std::shared_ptr<NChildNode>>& Children() const { return _children; }

    void SetData(std::any data) { _data = std::move(data); }

    /// The payload. Without one, a pointer or handle comes back empty; any other mismatch throws `std::bad_any_cast`.
    template <typename T>
    T GetData() const
    {
        if constexpr (std::is_constructible_v<T, std::nullptr_t> && requires(T value) { *value; }) {
            if (!_data.has_value())
                return T{};
        }
        return std::any_cast<T>(_data);
    }

    /// Links twice when asked twice. Throws `ArgumentError` for a link that would close a cycle.
    void AddChild(const std::shared_ptr<NChildNode>& child);

    /// Visits everything below this node in pre-order, once for each path that leads to it.
    void ForAllChilds(const std::function<void(NChildNode&)>& func) const;

private:
    std::vector<std::weak_ptr<NChildNode>> _parents;
    std::vector<std::shared_ptr<NChildNode>> _children;
    std::any _data;
};

} // namespace Velmor::Types
