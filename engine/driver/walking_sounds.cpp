/*
 * Plays the sound that belongs to a camera's flight between two viewpoints. setMovementSound picks
 * the pair for the flight, updateMovementSound then drives its volume from two time stamps and
 * stops it once it is silent, and clearMovementSound cuts it off at once.
 */
#include "engine/driver/camera_steps.h"
#include "engine/driver/element_steps.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"

namespace vellaro::CameraControls {
namespace {

// This close to the viewpoint the walk is over.
constexpr float arrivalDistance = 5;
constexpr float fadeOutSpeed = 1.5f;

// The pair of the present flight, as an index into LevelBase::movementSounds; -1 for none.
int movementSound = -1;

CameraPairSound* currentPair() {
    if (!LevelBase::movementSounds.has(movementSound)) return nullptr;
    CameraPairSound& pair = LevelBase::movementSounds[movementSound];
    return pair.sound.source ? &pair : nullptr;
}

bool joins(const CameraPairSound& pair, ElementRef one, ElementRef other) {
    return (pair.camera1 == one && pair.camera2 == other) || (pair.camera1 == other && pair.camera2 == one);
}

}  // namespace

void clearMovementSound() {
    if (const CameraPairSound* pair = currentPair()) {
        pair->sound.source->volume = 0;
        pair->sound.source->stop();
    }
    movementSound = -1;
}

void setMovementSound(ElementRef camera1, ElementRef camera2) {
    clearMovementSound();
    for (int i = 0; i < LevelBase::movementSounds.size(); ++i) {
        CameraPairSound& pair = LevelBase::movementSounds[i];
        // Either direction matches and the first pair found wins; without a match the flight stays
        // silent.
        if (!joins(pair, camera1, camera2)) continue;
        pair.stoppedTime = -1;
        pair.startedTime = LevelTime::time;
        movementSound = i;
        return;
    }
}

void updateMovementSound() {
    CameraPairSound* pair = currentPair();
    if (!pair) return;
    (distanceToPathEnd() > arrivalDistance ? pair->stoppedTime : pair->startedTime) = LevelTime::time;
    // Only one stamp moves in each update, so the other keeps the moment of the change: 8 from the
    // end at time 10 sets stoppedTime to 10, and 4 from it at 10.5 moves startedTime alone.
    followMotion(pair->sound, pair->stoppedTime, pair->startedTime, fadeOutSpeed);
    if (pair->sound.source->volume == 0) pair->sound.source->stop();
}

}  // namespace vellaro::CameraControls
