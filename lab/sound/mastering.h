// What makes a performance a finished clip: a room around it, clean ends, and the right loudness.
#pragma once

#include "lab/sound/performer.h"

namespace vellaro::synth {

// Adds reverberation of the given strength that dies away in `seconds`.
void addRoom(Tape& tape, float strength, float seconds);

// Removes what is too low to hear. A loop then starts at a zero crossing; anything else fades in and out.
void cleanEnds(Tape& tape, float fadeIn, float fadeOut);

// Brings the loudest stretch as near to this RMS level, in decibels, as it goes without clipping.
void setLoudness(Tape& tape, float decibels);

}  // namespace vellaro::synth
