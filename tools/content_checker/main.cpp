// Loads every compiled asset with the game's own classes, so that a wrong field or a dangling reference stops the build
// with its file and line.

#include "app/classes.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "table_assets.h"
#include "trigger_parameters.h"

#include <fmt/core.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fmt::print(stderr, "usage: content_checker CONTENT_FOLDER\n");
        return 2;
    }
    const Engine::Runtime runtime({.ContentFolder = argv[1]});
    RegisterGameClasses();

    SlotSet<std::string> faults;
    // Some faults are only logged, so that a running game can do without the faulty piece.
    const Log::Listener logged([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            faults.Add(line);
    });
    for (const std::string& address : Engine::Assets().Addresses()) {
        try {
            const auto asset = Engine::Assets().Require(address);
            if (const auto* source = dynamic_cast<const Engine::Template*>(asset.get()))
                source->Check();
        } catch (const std::exception& error) {
            if (faults.Add(error.what()))
                fmt::print(stderr, "{} (in {})\n", error.what(), address);
        }
    }
    for (const auto check : {FindMissingTableAssets, FindWrongTriggerParameters}) {
        for (const std::string& fault : check()) {
            faults.Add(fault);
            fmt::print(stderr, "{}\n", fault);
        }
    }
    return faults.empty() ? 0 : 1;
}
