// Level 8's state, shared by its script, its rings of pipes and its two laser balls.
#pragma once

#include "levels/episode1/level8/objects.h"

namespace vellaro::Level8 {

using namespace LevelBase8;

enum Items { Key, Shelfkey };

// The pair of targets that a beam rests on, and the front laser that the pair lights. The left beam's targets are l1 to
// l4 in order; the right beam's are r3, r4, r2 and r1.
enum LaserHit { None, First, Second, Third, Fourth };

struct State {
    // The segments of the two rings and the parts of the two balls' puzzles, in their turning order.
    Elements firstRot, secondRot, p1, p2;
    int leftHit = None, rightHit = None;
    // Level times: a ring or a ball's puzzle just solved, a pair just matched, the keyhole's cover just opening.
    float dFirstGate = idleTimer, dSecondGate = idleTimer, dLeftLaser = idleTimer, dRightLaser = idleTimer;
    float dFrontLasers = idleTimer, dPortalKeyholeCover = idleTimer;
};
inline State state;

// rings.cpp: the segments and parts, which a tap turns on by a sixth.
void initTurners();
void tapTurners();
void turnFirstRing();
void turnSecondRing();
void turnBallPuzzles();
void fireRingAndBallTimers();

// beams.cpp: the two balls' beams, their targets and the four front lasers.
void initBeams();
void followBeams();
void matchPairs();
void lightFrontLasers();
void openNoteFlap();
void openKeyhole();

}  // namespace vellaro::Level8
