/*
 * Parses YAML into a fresh settings value. Read does not touch the shared instance that Current
 * hands out, so installing the result is the caller's step.
 */
#include "services/service_settings.h"

#include "engine/core/fields.h"
#include "engine/core/shared.h"
#include "engine/storage/files.h"

const ServiceSettings& ServiceSettings::Current()
{
    return Engine::Shared<ServiceSettings>();
}

ServiceSettings ServiceSettings::Read(const std::filesystem::path& file)
{
    if (!Engine::Files::Exists(file))
        return {};
    return Engine::FromData<ServiceSettings>(Engine::DataNode::ParseYaml(Engine::Files::Read(file), file.string()));
}
