/*
 * Loads the texts of the sample runs through `LoadText`, which turns a name into an asset address,
 * throws when nothing is there, and returns its own copy of the text without surrounding white
 * space.
 */
#include "game/save/sample_runs.h"

#include "engine/core/strings.h"
#include "foundation/asset_manager.h"

namespace Game::Save::SampleRuns {
namespace {

std::string LoadText(const std::string& name)
{
    const std::string address = std::string(Engine::AssetRoot) + "Texts/" + name + ".txt";
    const auto text = Manager::AssetManager::Instance().LoadAsset<Engine::BytesAsset>(address);
    if (!text)
        throw Engine::DataError("there is no sample run at " + address);
    return std::string(Engine::Trim(text->Bytes));
}

} // namespace

std::string Backdrop()
{
    return LoadText("backdrop_run");
}

std::string Developer()
{
    return LoadText("developer_run");
}

} // namespace Game::Save::SampleRuns
