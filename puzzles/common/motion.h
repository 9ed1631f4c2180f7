// Pieces that glide from place to place, and the sounds they make on the way.
#pragma once

#include "engine/element.h"
#include "puzzles/common/grid.h"

namespace vellaro {

inline Vector3 positionOf(ElementRef element) { return element->gameObject->position(); }
inline Vector3 localPositionOf(ElementRef element) { return element->gameObject->localPosition(); }
// Zero where there is no marker.
Rows<Vector3> localPositionsOf(const Rows<ElementRef>& markers);

// Within 0.1 of each other.
constexpr bool isNear(Vector3 a, Vector3 b) { return (a - b).squaredLength() < 0.01f; }

// One frame's step, at `speed` units a second of level time. The first says whether the piece is near the goal now, the
// second whether it is on it.
bool glide(ElementRef piece, Vector3 goal, float speed);
bool glideExactly(ElementRef piece, Vector3 goal, float speed);
void glideLocally(ElementRef piece, Vector3 localGoal, float speed);

void keepPlaying(Sound& sound);
void pauseSound(const Sound& sound);

// A piece's sliding sound outlasts a halt this long, so that an unsteady finger does not chop it up.
inline constexpr float slidingSoundLinger = 0.2f;
// Once a frame: plays the piece's custom sound for as long as it moves. The caller keeps the two values for it.
void updateSlidingSound(ElementRef piece, Vector3& lastPosition, float& stillFor);

}  // namespace vellaro
