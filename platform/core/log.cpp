/*
 * Passes each line to the one listener shared by the whole process, or to standard error when none
 * is set.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>

namespace vellaro::Log {
namespace {

Listener currentListener;

}  // namespace

void write(Level level, std::string_view line) {
    if (currentListener) return currentListener(level, line);
    writeToStandardError(level, line);
}

Listener setListener(Listener listener) { return std::exchange(currentListener, std::move(listener)); }

void writeToStandardError(Level level, std::string_view line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace vellaro::Log
