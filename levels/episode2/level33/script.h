// Level 33's state, shared by its script, its triangle boards and its laser balls.
#pragma once

#include "levels/episode2/level33/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level33 {

using namespace LevelBase33;

enum Items { Laser_Key, Item_Key, Item_PuzzleKey1, Item_PuzzleKey2, Item_Portal_Key };

// A board's tiles stand on their home places in some order: entry i is the home place of tile i.
using Arrangement = List<int>;
using Arrangements = List<Arrangement>;

// The accepted arrangements. The front board also takes its first and fourth tiles on each other's place, and the
// right board its first and ninth, for those tiles bear the same sign.
inline const Arrangements midPuzzleCorrect{{0, 1, 2, 3}, {3, 1, 2, 0}};
inline const Arrangements leftPuzzleCorrect{{0, 1, 2, 3, 4, 5, 6, 7, 8}};
inline const Arrangements rightPuzzleCorrect{{0, 1, 2, 3, 4, 5, 6, 7, 8}, {8, 1, 2, 3, 4, 5, 6, 7, 0}};

struct State {
    // Per key slot, -1 empty or 1 holding a laser key.
    Array<int, 4> laserKeySlots = Array<int, 4>::filled(-1);

    // The exchange of two tiles: the first picked, and the second while they fly to each other's place.
    ElementRef firstTriangle, secondTriangle;
    Vector3 firstTriangleDestPosition, secondTriangleDestPosition;
    Quaternion firstTriangleDestRotation, secondTriangleDestRotation;

    Arrangement midPuzzleCurrent, leftPuzzleCurrent, rightPuzzleCurrent;
    // The tiles that stay on their home places.
    List<bool> leftPuzzleStatic, rightPuzzleStatic;

    // Carried in the save and read by nothing.
    bool square = false, triangle = false;
    float dStartTransition = 0;
    bool startTransitionDone = false;

    // The exchange's clock, 0 at the second pick; it runs at 2 a second.
    float swapTrianglesTime = 0;
};
inline State state;

// The sand that the doors pour from their lintels, found by name at each start.
struct Effects {
    Handle<ParticleSystem> pParticlesSandLeft, pParticlesSandRight, pParticlesSandUpstairs, pParticlesSandMid;
};
inline Effects effects;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The triangle boards.
void initTriangles(const Elements& triangles, const Arrangement& triangleCurrent);
void SetTriangleForSwitch(const Elements& triangles, Arrangement& current, int i);
void UpdateTrianglePuzzle();
bool CheckTrianglePuzzle(const Arrangement& puzzleCurrent, const Arrangements& puzzleCorrect);
void initBoards();
void tapBoards();
void updateBoards();

// The laser balls.
void LaserHit(const Elements& laser, ElementRef target);
void initBalls();
void tapKeySlots();
void updateBalls();

}  // namespace vellaro::Level33
