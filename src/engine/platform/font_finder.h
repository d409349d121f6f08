#pragma once

#include <optional>
#include <string>

namespace Engine {

struct FontFile {
    std::string Path;
    int Index = 0; ///< Of the face, in a collection.
};

/// The installed font that is nearest to the family and can write Chinese, if there is any.
std::optional<FontFile> FindChineseFont(const std::string& family, bool bold);

} // namespace Engine
