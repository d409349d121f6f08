/*
 * Sends each log line to a terminal logger and then to the registered listeners, all held in one
 * shared set of outlets made on first use. Writing, registering and unregistering take the same
 * lock, so another thread cannot remove a listener while a line is being delivered. The terminal
 * has its own level filter, which listeners bypass.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

struct Outlets {
    Outlets()
    {
        Terminal.set_pattern("%H:%M:%S %^%l%$ %v");
        Terminal.set_level(spdlog::level::warn);
    }

    // Recursive, so that a listener may log from its own callback: the nested Write locks again on
    // the same thread, where a plain mutex would deadlock.
    std::recursive_mutex Lock;
    std::vector<Listener*> Listeners;
    spdlog::logger Terminal{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

Outlets& TheOutlets()
{
    // Never destroyed, so that the destructors of other statics may still log.
    static auto* outlets = new Outlets;
    return *outlets;
}

spdlog::level::level_enum ToTerminal(Level level)
{
    switch (level) {
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        break;
    }
    return spdlog::level::err;
}

} // namespace

void Write(Level level, std::string_view line)
{
    Outlets& outlets = TheOutlets();
    const std::lock_guard lock(outlets.Lock);
    outlets.Terminal.log(ToTerminal(level), spdlog::string_view_t(line.data(), line.size()));
    for (const Listener* listener : outlets.Listeners)
        listener->_receive(level, line);
}

void CurrentException(std::string_view where)
{
    try {
        // Rethrowing recovers the exception's type; with none being handled, this would end the
        // program through std::terminate.
        throw;
    } catch (const std::exception& error) {
        Error("Unhandled error in {}: {}", where, error.what());
    } catch (...) {
        Error("Unhandled error in {}", where);
    }
}

void SetTerminalLevel(Level level)
{
    TheOutlets().Terminal.set_level(ToTerminal(level));
}

Listener::Listener(std::function<void(Level, std::string_view)> receive) : _receive(std::move(receive))
{
    const std::lock_guard lock(TheOutlets().Lock);
    TheOutlets().Listeners.push_back(this);
}

Listener::~Listener()
{
    const std::lock_guard lock(TheOutlets().Lock);
    std::erase(TheOutlets().Listeners, this);
}

} // namespace Engine::Log
