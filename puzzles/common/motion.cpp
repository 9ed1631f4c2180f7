#include "puzzles/common/motion.h"

#include "engine/audio/audio_player.h"
#include "engine/level_flow.h"

namespace vellaro {

Rows<Vector3> localPositionsOf(const Rows<ElementRef>& markers) {
    return mapCells(markers, [&](Cell cell) {
        const ElementRef marker = at(markers, cell);
        return marker ? localPositionOf(marker) : Vector3::zero;
    });
}

bool glide(ElementRef piece, Vector3 goal, float speed) {
    return glideExactly(piece, goal, speed) || isNear(positionOf(piece), goal);
}

// Judged by the step and not by reading the position back, which under a scaled or turned parent may be off by more
// than two equal vectors are.
bool glideExactly(ElementRef piece, Vector3 goal, float speed) {
    const Vector3 next = moveTowards(positionOf(piece), goal, speed * LevelTime::deltaTime);
    piece->gameObject->setPosition(next);
    return next == goal;
}

void glideLocally(ElementRef piece, Vector3 localGoal, float speed) {
    piece->gameObject->setLocalPosition(moveTowards(localPositionOf(piece), localGoal, speed * LevelTime::deltaTime));
}

void keepPlaying(Sound& sound) {
    if (!sound.isPlaying()) AudioPlayer::play(sound);
}

void pauseSound(const Sound& sound) {
    if (sound.isPlaying()) sound.source->pause();
}

void updateSlidingSound(ElementRef piece, Vector3& lastPosition, float& stillFor) {
    if (positionOf(piece) != lastPosition) {
        keepPlaying(piece->soundCustom);
        stillFor = 0;
    } else {
        stillFor += LevelTime::deltaTime;
        if (stillFor > slidingSoundLinger) pauseSound(piece->soundCustom);
    }
    lastPosition = positionOf(piece);
}

}  // namespace vellaro
