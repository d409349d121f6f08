#include "engine/core/handle.h"

#include "engine/core/errors.h"

#include <thread>
#include <vector>

namespace Engine {
namespace {

// Slot 0 never matches a lifetime that has not begun; slot 1 is the application's and never moves on.
constexpr std::uint32_t ReservedSlots[] = {1, 1};

struct SlotTable {
    std::vector<std::uint32_t> Generations{std::begin(ReservedSlots), std::end(ReservedSlots)};
    std::vector<std::uint32_t> Free;
    /// The one that took the first slot; no other may touch the table.
    std::thread::id Owner = std::this_thread::get_id();
};

SlotTable& Slots()
{
    // Never destroyed: objects with static storage end after everything else.
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

const std::uint32_t* Lifetime::_generations = ReservedSlots;

Lifetime Lifetime::Begin()
{
    SlotTable& table = Slots();
    if (std::this_thread::get_id() != table.Owner) [[unlikely]]
        throw InvalidOperationError("an object was referred to outside the main thread");
    if (table.Free.empty()) {
        table.Free.push_back(static_cast<std::uint32_t>(table.Generations.size()));
        table.Generations.push_back(1);
        _generations = table.Generations.data();
    }
    const std::uint32_t slot = table.Free.back();
    table.Free.pop_back();
    return {slot, table.Generations[slot]};
}

void Lifetime::End() const
{
    if (!IsAlive())
        return;
    ++Slots().Generations[_slot];
    Slots().Free.push_back(_slot);
}

void Object::EndLife()
{
    _life.End();
    _life = {};
}

void Object::Expire()
{
    _expired = true;
    _existence.End();
    _life.End();
}

void ThrowDeadHandle()
{
    throw DeadHandleError("use of an object that is missing or has been destroyed");
}

} // namespace Engine
