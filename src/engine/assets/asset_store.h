#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data_node.h"
#include "engine/core/shared.h"
#include "engine/core/slot_map.h"

#include <filesystem>
#include <memory>

namespace Engine {

/// Loads assets from the compiled content folder, synchronously, one object for each address.
class AssetStore {
public:
    /// Makes the asset at an address whose file exists. Throws on bad data.
    using Loader = std::shared_ptr<Asset> (*)(const std::string& address);

    /// For all addresses with that ending; the longest ending wins. The engine's own read ".bytes" and ".txt" as they
    /// are, ".template" as a template and ".asset" as the registered class that its member "class" names.
    static void RegisterLoader(std::string ending, Loader loader);

    void SetFolder(std::filesystem::path folder) { _folder = std::move(folder); }
    const std::filesystem::path& Folder() const { return _folder; }

    /// Null when there is nothing at the address or it is no `T`; bad data is logged and yields null too.
    template <class T = Asset>
    std::shared_ptr<const T> Load(std::string_view address)
    {
        return std::dynamic_pointer_cast<const T>(LoadOrLog(address));
    }

    /// As `Load`, but whatever is wrong throws `DataError`.
    std::shared_ptr<const Asset> Require(std::string_view address);
    /// As `Require`, blaming the reference for a missing asset or a cycle.
    std::shared_ptr<const Asset> LoadReferenced(std::string_view address, const DataNode& reference);
    /// Drops the store's own hold; the asset stays the address's one object for as long as anyone else holds it.
    void Release(std::string_view address);

    bool Exists(std::string_view address) const;
    /// Every address in the folder, sorted.
    std::vector<std::string> Addresses() const;

    /// For loaders. An address that would lead out of the folder throws `ArgumentError`.
    std::filesystem::path PathOf(std::string_view address) const;
    std::string ReadBytes(std::string_view address) const;
    DataNode ReadData(std::string_view address) const;

    /// Puts a file's content, or data written as YAML, at an address, ahead of the folder.
    void Provide(std::string_view address, std::string bytes);
    void ProvideYaml(std::string_view address, std::string_view yaml);

private:
    struct Entry {
        std::shared_ptr<const Asset> Held;
        std::weak_ptr<const Asset> Known;
    };

    std::shared_ptr<const Asset> LoadOrLog(std::string_view address);

    std::filesystem::path _folder;
    SlotMap<std::string, Entry> _loaded;
    SlotMap<std::string, std::string> _provided;
    SlotSet<std::string> _loading;
};

inline AssetStore& Assets()
{
    return Shared<AssetStore>();
}

} // namespace Engine
