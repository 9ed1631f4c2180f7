// The one kind of error that game code can raise. The frame loop catches it at the callback, logs it and goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace vellaro {

struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bytes or text from outside the program are not what their format promises.
struct FormatError : GameError {
    using GameError::GameError;
};

// Out of line, so that the checks that call them cost one comparison.
[[noreturn]] void raiseAbsent();
[[noreturn]] void raiseOutOfRange(long index, long size);

}  // namespace vellaro
