// The driver's side of the elements: their sounds, their pass in every frame, and their end.
#pragma once

#include "engine/element.h"

namespace vellaro::CameraControls {

// Ends every element.
void clearElements();
// Once the script's init has given the elements their sounds and their highlights.
void createAudioSourcesForElements();
void rememberHighlights();

// Brings every element's object up to date: visibility, sounds, value, run and laser.
void updateElements();
void updateLaser(Element& element, int slot);

// Absent for an object that was not registered.
ElementRef elementOf(const GameObject& object);
void playUnlessPlaying(Sound& sound);

// For a sound that accompanies a motion: it swells soon after the motion began and dies away soon after it ended.
// The times are the last at which the thing moved and the last at which it stood still.
void followMotion(Sound& sound, float lastMoved, float lastStood, float fadeOutSpeed);

}  // namespace vellaro::CameraControls
