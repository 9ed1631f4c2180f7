// The audio player's music half, as its other half sees it. Everybody else includes audio_player.h.
#pragma once

#include "platform/audio/audio_source.h"

namespace vellaro::AudioPlayer {

void initMusic(AudioSource& first, AudioSource& second);
void updateMusic();

}  // namespace vellaro::AudioPlayer
