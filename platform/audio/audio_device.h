// The sound device. While one is open, every step ends by making it sound what the audio sources are playing.
#pragma once

#include <span>

namespace vellaro::Audio {

// Warns and returns false when there is none; the game then goes on in silence.
bool openDevice();
void closeDevice();
// The clock stands still while the application is paused, and so must the sound.
void setPaused(bool paused);

// A device that plays to nobody, and only as far as it is asked to: left and right samples in turn.
inline constexpr int loopbackRate = 48000;
bool openLoopbackDevice();
void renderLoopback(std::span<float> samples);

}  // namespace vellaro::Audio
