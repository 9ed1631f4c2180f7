// The three ways in which a sound begins: filtered noise, an oscillator, and a struck body.
#pragma once

#include "lab/sound/recipe.h"
#include "lab/sound/signal.h"

namespace vellaro::synth {

// A steady layer outlasts its span by this long, so that in a loop its fading end lies over its rising start.
constexpr float steadyOverlap = 0.2f;

// One note of the instrument that the layer names, whose pitches, times and span are final. Throws RecipeError.
Signal playInstrument(const Layer& note, Dice& dice);

}  // namespace vellaro::synth
