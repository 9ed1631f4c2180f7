/*
 * Turns failed checks into GameError exceptions.
 */
#include "platform/core/error.h"

#include <fmt/core.h>

namespace vellaro {

void raiseAbsent() { throw GameError("Use of an absent object"); }

// Index 3 of 3 items reads "Index 3 is outside an array of 3".
void raiseOutOfRange(long index, long size) {
    throw GameError(fmt::format("Index {} is outside an array of {}", index, size));
}

}  // namespace vellaro
