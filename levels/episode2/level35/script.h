// Level 35's state, shared by its script and its two kinds of board.
#pragma once

#include "levels/episode2/level35/objects.h"
#include "platform/scene/material.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level35 {

using namespace LevelBase35;

enum Items { Machete, Key };

// A line of light between two points of a connect board. Its name is the two points' indices, "0-1".
struct Line {
    ObjectRef beam;
    ElementRef first, second;
};

struct State {
    // The start of the right and middle jigsaw boards, in quarter turns of each piece.
    Array<int, 4> puzzleJigRightStart{}, puzzleJigMiddleStart{};
    // Stages of the ivy cut so far, 0 to 3.
    int numb = 0;
    // The viewpoint of the last frame: a tap is read against the board that was in view.
    ElementRef currentCamera;

    // The connect boards' selection: the first point tapped, and the second while a tap joins them.
    Vector3 connectTwoFirstUnstampedPosition;
    ElementRef connectTwoFirst, connectTwoSecond;
    int connectTwoFirstIndex = -1, connectTwoSecondIndex = -1;
    // Per point of each connect board, 1 when it is joined.
    List<int> puzzleConnectLeftCurrent, puzzleConnectMiddleCurrent, puzzleConnectRightCurrent;
    // Where the last two lines that met did.
    Vector3 intersectionPoint;
    float lastMove = 0;
    // Whether the right beam, then the left, has once found its circle's window.
    Array<bool, 2> solvedLaserCircles{};

    // What no save knows of: the lines drawn, oldest first, and every line with its two points.
    List<ObjectRef> lasersLeft, lasersMiddle, lasersRight;
    List<Line> connectedElements;
    Material laserMaterial;
};
inline State state;

// The scene's effects, found by name at each start.
struct Effects {
    ObjectRef foam1, foam2, foam3, foam4;
    ObjectRef laserHitLeft, laserHitRight;
    Array<Handle<ParticleSystem>, 2> pParticlesWaterfalRight, pParticlesWaterfalLeft;
    Handle<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3;
};
inline Effects effects;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The connect boards of the left temple.
void initConnectBoards();
// For the Up event, after the level's own taps.
void tapConnectBoards();
// For the Update event: the selected point goes dark once its board is out of view.
void releaseSelection();

// The jigsaw boards of the right temple.
void initJigsawBoards();
void turnJigsawPieces(InteractionEventType type);
// For the Update event: the pieces settle, and then the boards are tested for their answers and their secrets.
void updateJigsawBoards();

}  // namespace vellaro::Level35
