// Shorthand for the sounds that levels give their elements and their walks.
#pragma once

#include <span>

#include "levels/common/object_table.h"

namespace vellaro {

// How far a sound carries: it is whole up to `near` and gone at `far`.
struct Reach {
    float near = Sound::DEFAULT_MIN_DISTANCE;
    float far = Sound::DEFAULT_MAX_DISTANCE;
};
inline constexpr Reach everywhere{1000, 1000};

constexpr Sound once(const ClipVariants& clips, float volume = 1, Reach reach = {}) {
    return {clips, false, reach.near, reach.far, volume};
}
constexpr Sound looping(const ClipVariants& clips, float volume = 1, Reach reach = {}) {
    return {clips, true, reach.near, reach.far, volume};
}

// The footsteps between two viewpoints. The walk into the level comes from {}.
struct Walk {
    SceneElement from, to;
    const ClipVariants& footsteps;
    float volume = 1;
    // Steps that play once, for a short way.
    bool loops = true;
};

void initWalks(std::span<const Walk> walks);

}  // namespace vellaro
