/*
 * Turns addresses into shared asset objects, reading provided content ahead of the folder. A load
 * looks in the cache, picks a loader by the address's ending, marks the address as loading, runs
 * the loader, calls `OnLoaded` and only then caches the result. Loaders call back into the store
 * for their bytes, and an asset's data may refer to further assets, so loads can nest. The set of
 * addresses in progress turns a cycle into an error instead of endless recursion.
 */
#include "engine/assets/asset_store.h"

#include "engine/core/delegate.h"
#include "engine/core/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"

#include <algorithm>

namespace Engine {
namespace {

std::shared_ptr<Asset> LoadBytes(const std::string& address)
{
    auto asset = std::make_shared<BytesAsset>();
    asset->Bytes = Assets().ReadBytes(address);
    return asset;
}

std::shared_ptr<Asset> LoadClass(const std::string& address)
{
    const DataNode data = Assets().ReadData(address);
    const DataNode& name = data.At("class");
    std::shared_ptr<Asset> asset = ClassRegistry::Create<Asset>(name.AsText());
    if (!asset)
        name.Fail("'" + name.AsText() + "' is no known class of asset");
    // Set before `Read`, so code that runs while the fields are read can already see it;
    // `LoadReferenced` sets it only after the loader returns.
    asset->Address = address;
    ClassRegistry::Find(name.AsText())->Read(*asset, data, {});
    return asset;
}

SlotMap<std::string, AssetStore::Loader>& Loaders()
{
    // Built on the first call, so registering does not depend on the order of static
    // initialisation.
    static SlotMap<std::string, AssetStore::Loader> loaders{
        {".bytes", LoadBytes}, {".txt", LoadBytes}, {".asset", LoadClass}, {Template::Extension, Template::Load}};
    return loaders;
}

AssetStore::Loader LoaderFor(std::string_view address)
{
    AssetStore::Loader best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [ending, loader] : Loaders()) {
        // Endings may overlap: with ".asset" and ".tree.asset" registered, "a.tree.asset" matches
        // both, and 11 characters beat 6.
        if (address.ends_with(ending) && ending.size() > bestLength) {
            best = loader;
            bestLength = ending.size();
        }
    }
    return best;
}

bool StaysInside(std::string_view address)
{
    // A leading slash gives an empty step; such an absolute path would replace the folder in
    // `_folder / address`. A NUL would cut the path short in system calls.
    const auto steps = Split(address, "/");
    return address.find('\0') == std::string_view::npos &&
           std::none_of(steps.begin(), steps.end(), [](const auto& step) { return step.empty() || step == ".."; });
}

} // namespace

std::string_view Asset::AssetName() const
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole text.
    // ".../hit.ogg" gives "hit".
    const std::string_view file = std::string_view(Address).substr(Address.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

std::string Asset::AddressOf(std::string_view reference)
{
    return std::string(AssetRoot).append(reference);
}

void AssetStore::RegisterLoader(std::string ending, Loader loader)
{
    Loaders()[ending] = loader;
}

std::shared_ptr<const Asset> AssetStore::LoadOrLog(std::string_view address)
{
    try {
        // Nothing at the address is a quiet null; whatever fails after this check throws and is
        // logged.
        return _loaded.Contains(address) || Exists(address) ? Require(address) : nullptr;
    } catch (const std::exception& error) {
        Log::Error("Cannot load {}: {}", address, error.what());
        return nullptr;
    }
}

std::shared_ptr<const Asset> AssetStore::Require(std::string_view address)
{
    return LoadReferenced(address, {});
}

std::shared_ptr<const Asset> AssetStore::LoadReferenced(std::string_view address, const DataNode& reference)
{
    if (Entry* entry = _loaded.Find(address)) {
        // After `Release` the asset may live on elsewhere. Locking `Known` takes hold of that same
        // object again; if it is gone, the asset is loaded afresh.
        entry->Held = entry->Known.lock();
        if (entry->Held)
            return entry->Held;
    }

    const std::string key(address);
    const Loader loader = LoaderFor(key);
    if (!loader || !Exists(key))
        reference.Fail("there is no asset at " + key);
    if (!_loading.Add(key))
        reference.Fail(key + " refers to itself through a cycle");
    // Clears the mark on an exception too, so a failed load can be tried again.
    const Subscription loading([&] { _loading.Remove(key); });

    const std::shared_ptr<Asset> asset = loader(key);
    asset->Address = key;
    asset->OnLoaded();
    _loaded[key] = {asset, asset};
    return asset;
}

void AssetStore::Release(std::string_view address)
{
    if (Entry* entry = _loaded.Find(address))
        entry->Held.reset();
}

bool AssetStore::Exists(std::string_view address) const
{
    std::error_code ignored;
    // Provided addresses never touch the disk and skip the path check. With the error code, a file
    // system error means "not there" instead of throwing.
    return _provided.Contains(address) ||
           (StaysInside(address) && std::filesystem::is_regular_file(PathOf(address), ignored));
}

std::vector<std::string> AssetStore::Addresses() const
{
    std::vector<std::string> addresses;
    for (const auto& file : std::filesystem::recursive_directory_iterator(_folder)) {
        const std::string address = file.path().lexically_relative(_folder).generic_string();
        if (file.is_regular_file() && LoaderFor(address))
            addresses.push_back(address);
    }
    // Directory iteration has no defined order.
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

std::filesystem::path AssetStore::PathOf(std::string_view address) const
{
    if (!StaysInside(address))
        throw ArgumentError(fmt::format("the address '{}' leads out of the content folder", address));
    return _folder / address;
}

std::string AssetStore::ReadBytes(std::string_view address) const
{
    const std::string* provided = _provided.Find(address);
    return provided ? *provided : Files::Read(PathOf(address));
}

DataNode AssetStore::ReadData(std::string_view address) const
{
    return DataNode::ParseBinary(ReadBytes(address));
}

void AssetStore::Provide(std::string_view address, std::string bytes)
{
    _provided[address] = std::move(bytes);
    // The next load must see the new bytes; holders of the old asset keep it as it was.
    _loaded.Remove(address);
}

void AssetStore::ProvideYaml(std::string_view address, std::string_view yaml)
{
    Provide(address, DataNode::ParseYaml(yaml, std::string(address)).ToBinary());
}

} // namespace Engine
