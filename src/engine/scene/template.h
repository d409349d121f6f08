#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data_node.h"
#include "engine/scene/scene_object.h"

#include <memory>
#include <optional>

namespace Engine {

/// An authored tree of scene objects from which copies are made. docs/engine.md describes how one is written.
class Template final : public Asset {
public:
    static constexpr const char* Extension = ".template";

    /// "Prefabs/Sky/云" gives "Assets/ABAssets/Prefabs/Sky/云.template".
    static std::string AddressOf(std::string_view reference);
    /// A field names a template by its path, or writes one in place as a map.
    static std::shared_ptr<const Template> FromReference(const DataNode& reference);
    static std::shared_ptr<Asset> Load(const std::string& address);
    /// Throws `DataError`.
    static std::shared_ptr<Template> FromSource(const DataNode& source, std::string_view defaultName = "Object");

    /// The root's name.
    const std::string& Name() const { return _root["name"].AsText(); }

    /// A copy, named after the root plus "(Clone)". Its components are created inside the call, parents first, with all
    /// fields of the whole copy set. Throws `DataError`, and leaves nothing behind, when a field is wrong.
    SceneObject& Instantiate(SceneObject* parent = nullptr, std::optional<Vec3> worldPosition = {}) const;

    /// Reads every field as `Instantiate` would, without running any hook.
    void Check() const;

private:
    SceneObject& Assemble() const;

    /// With nothing left to extend or fill in.
    DataNode _root;
};

} // namespace Engine
