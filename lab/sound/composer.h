// Turns a track's key, mode and chords into notes for each of its parts.
#pragma once

#include "lab/sound/performer.h"

namespace vellaro::synth {

// Throws RecipeError.
void compose(const Recipe& track, Performer& performer);

}  // namespace vellaro::synth
