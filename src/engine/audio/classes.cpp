/*
 * Makes audio sources known to data and gives three endings the same loader, since the clip tells
 * its format from its bytes.
 */
#include "engine/audio/classes.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/class_registry.h"

namespace Engine {

void RegisterAudioClasses()
{
    ClassRegistry::Register<AudioSource>();
    for (const char* ending : {".mp3", ".ogg", ".wav"}) {
        AssetStore::RegisterLoader(ending, [](const std::string& address) -> std::shared_ptr<Asset> {
            return std::make_shared<AudioClip>(Assets().ReadBytes(address));
        });
    }
}

} // namespace Engine
