#pragma once

#include "engine/core/describe.h"
#include "engine/core/handle.h"

#include <string>
#include <string_view>

namespace Engine {

/// Every address begins with this.
inline constexpr std::string_view AssetRoot = "Assets/ABAssets/";

/// Base of everything that is loaded by address. Assets are shared and never change: hold a `shared_ptr<const T>`.
class Asset : public Object {
public:
    DESCRIBE_FIELDS()

    /// Empty for an asset that was written in place inside another, or made by code.
    std::string Address;

    /// The file's name without folder and extension.
    std::string_view AssetName() const;

    /// The address that a reference in data means. A kind of asset hides this with its own folder and extension.
    static std::string AddressOf(std::string_view reference);

    /// After the fields are read: the place to derive, intern and check.
    virtual void OnLoaded() {}
};

/// A file as it is: ".bytes" and ".txt".
class BytesAsset final : public Asset {
public:
    std::string Bytes;
};

} // namespace Engine
