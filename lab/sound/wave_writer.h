// Stores a tape as a 16-bit WAVE file.
#pragma once

#include <filesystem>

#include "lab/sound/performer.h"

namespace vellaro::synth {

// Replaces the file whole, since a running game may be reading it. Throws when it cannot.
void writeWave(const std::filesystem::path& path, const Tape& tape);

}  // namespace vellaro::synth
