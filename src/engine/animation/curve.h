#pragma once

#include <vector>

namespace Engine {

class DataNode;
struct ReadContext;

/// A number that changes over a clip, easing from each key to the next. Data writes it as one constant, as a list of
/// evenly spaced values, or as a map from the clip's progress (0 to 1) to the value.
class Curve {
public:
    static Curve FromData(const DataNode& node, const ReadContext& context);

    bool IsEmpty() const { return _keys.empty(); }

    /// The first and the last key hold beyond their places; a curve without keys gives `otherwise`.
    float At(float progress, float otherwise = 0) const;

private:
    struct Key {
        float Progress;
        float Value;
    };

    std::vector<Key> _keys;
};

} // namespace Engine
