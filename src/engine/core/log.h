#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Engine {

/// The one log of the program. A single argument is written as it is; with more, the first is a format.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

inline void Info(std::string_view line)
{
    Write(Level::Info, line);
}
inline void Warning(std::string_view line)
{
    Write(Level::Warning, line);
}
inline void Error(std::string_view line)
{
    Write(Level::Error, line);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// Logs the exception that is being handled as an error. Call it inside a catch block only.
void CurrentException(std::string_view where);

/// Lines below this level do not reach the terminal; listeners get them all.
void SetTerminalLevel(Level level);

/// Receives every line for as long as it lives.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> receive);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level level, std::string_view line);

    std::function<void(Level, std::string_view)> _receive;
};

} // namespace Log

/// Calls into code that may throw, from a place that has to go on. Answers whether the call came through.
template <class Action>
bool Guard(std::string_view where, Action&& action)
{
    try {
        action();
        return true;
    } catch (...) {
        Log::CurrentException(where);
        return false;
    }
}

} // namespace Engine

namespace Log = Engine::Log;
