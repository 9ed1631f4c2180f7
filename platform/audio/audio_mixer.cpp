/*
 * Finds groups by linear search and turns their decibels into the factor that a source multiplies
 * into its gain.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace vellaro {

float AudioMixer::Group::gain() const {
    constexpr float inaudible = -96;  // The range of 16 bits.
    // 0 gives 1, -20 gives 0.1, and from -96 down it is exactly 0.
    return decibels <= inaudible ? 0 : std::pow(10.0f, decibels / 20);
}

const AudioMixer::Group* AudioMixer::findGroup(std::string_view name) const {
    const auto group = std::ranges::find(groups_, name, &Group::name);
    // Points into the mixer's own vector, so later changes of volume show through it.
    return group == groups_.end() ? nullptr : &*group;
}

void AudioMixer::setParameter(std::string_view parameter, float decibels) {
    // Of groups that share a parameter, only the first is changed.
    const auto group = std::ranges::find(groups_, parameter, &Group::parameter);
    if (group != groups_.end()) group->decibels = decibels;
}

std::optional<float> AudioMixer::parameter(std::string_view parameter) const {
    const auto group = std::ranges::find(groups_, parameter, &Group::parameter);
    return group == groups_.end() ? std::nullopt : std::optional(group->decibels);
}

}  // namespace vellaro
