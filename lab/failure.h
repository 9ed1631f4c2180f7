// How the lab says no: with a sentence that tells the level's author what to change.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace vellaro::Lab {

// Not a GameError, so that nothing in the game can catch it and go on.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace vellaro::Lab
