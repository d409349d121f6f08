/*
 * Links nodes into a graph and walks it depth-first, relying on `AddChild` to keep cycles out so
 * that `ForAllChilds` ends.
 */
#include "foundation/containers/n_child_node.h"

#include "engine/core/errors.h"
#include <unordered_set>

namespace Velmor::Types {
namespace {

bool Reaches(const NChildNode& from, const NChildNode& to, std::unordered_set<const NChildNode*>& seen)
{
    if (&from == &to)
        return true;
    // A node reached by several paths is searched only once.
    if (!seen.insert(&from).second)
        return false;
    for (const auto& child : from.Children()) {
        if (Reaches(*child, to, seen))
            return true;
    }
    return false;
}

} // namespace

void NChildNode::AddChild(const std::shared_ptr<NChildNode>& child)
{
    std::unordered_set<const NChildNode*> seen;
    // With A above B, adding A below B is refused because A already reaches B; so is adding a node
    // to itself.
    if (Reaches(*child, *this, seen))
        throw Engine::ArgumentError("The link would make a node its own descendant.");
    _children.push_back(child);
    child->_parents.push_back(weak_from_this());
}

void NChildNode::ForAllChilds(const std::function<void(NChildNode&)>& func) const
{
    for (const auto& child : _children) {
        if (func)
            func(*child);
        child->ForAllChilds(func);
    }
}

} // namespace Velmor::Types
