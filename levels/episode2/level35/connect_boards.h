// The connect boards of level 35's left temple: points of light joined two by two with straight lines. Two points join
// when they are of one colour and no wall stands between them, and a new line takes away every older line of its
// board that it crosses. A board is solved when every point is joined; each opens the next, and the last turns the
// ring that lights the temple's beam.
#pragma once

#include "levels/episode2/level35/script.h"

namespace vellaro::Level35 {

// Two indices of a board's points that no line may join.
using Walls = List<Array<int, 2>>;

// True when the pair may be joined.
bool CheckWallCollision(int firstIndex, int secondIndex, const Walls* blockedConnections);
// Where the infinite lines through the two pairs of points meet, into `state.intersectionPoint`; false for parallel
// lines, which leave it as it was.
bool LineIntersectionPoint(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2);
// A board stands square to one axis of the world, and its lines are compared without that axis.
Vector2 GetMatchingVector2(char axisToExclude, Vector3 position);

}  // namespace vellaro::Level35
