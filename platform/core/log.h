// The log: three levels, written to standard error unless somebody listens instead.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vellaro::Log {

enum class Level { Information, Warning, Error };

using Listener = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view line);
// Sends all lines to the listener (to standard error when it is empty) and returns the one it replaces.
Listener setListener(Listener listener);
// What happens to a line when nobody listens.
void writeToStandardError(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Information, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace vellaro::Log
