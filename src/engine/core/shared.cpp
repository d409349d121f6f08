/*
 * Lists the shared objects in the order in which their types were first installed, runs the
 * systems among them front to back and destroys them back to front.
 */
#include "engine/core/shared.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

#include <vector>

namespace Engine {
namespace {

struct SharedEntry {
    void (*Drop)();
    System* AsSystem;
};

std::vector<SharedEntry>& Entries()
{
    static std::vector<SharedEntry> entries;
    return entries;
}

} // namespace

void Detail::AdoptShared(void (*drop)(), System* system)
{
    for (SharedEntry& entry : Entries()) {
        // Each type has its own `drop`, which identifies it. A replacement keeps its predecessor's
        // place in the order.
        if (entry.Drop == drop) {
            entry.AsSystem = system;
            // `Install` sets the new instance only after this returns, so `drop` deletes the old
            // one.
            drop();
            return;
        }
    }
    Entries().push_back({drop, system});
}

void Detail::RunSystems(Phase phase)
{
    // By index: a system may bring another into being.
    for (std::size_t i = 0; i < Entries().size(); ++i) {
        if (System* system = Entries()[i].AsSystem)
            Guard("a system", [&] { system->OnPhase(phase); });
    }
}

void Detail::DropAllShared()
{
    while (!Entries().empty()) {
        const SharedEntry last = Entries().back();
        // Taken off first: a destructor may make another shared object, which then lands at the
        // back and is dropped next.
        Entries().pop_back();
        last.Drop();
    }
}

void ThrowNotInstalled(const std::type_info& type)
{
    throw InvalidOperationError("no " + FullTypeName(type) + " has been installed");
}

} // namespace Engine
