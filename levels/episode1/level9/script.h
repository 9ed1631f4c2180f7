// Level 9's state, shared by its script and its two kinds of turning stone: the dials of the box, the locks of the
// lever door and the rings that open the main door; the great monolith of buttons and the monoliths of the stick stair.
#pragma once

#include <optional>

#include "levels/episode1/level9/objects.h"

namespace vellaro::Level9 {

using namespace LevelBase9;

enum Items { DoorKey, Key, Sticks };

constexpr int dialCount = 6, lockCount = 3, monolithCount = 18, slotCount = 7, ringCount = 4;

// Where a turner is turning to; none while it rests.
using Aim = std::optional<Hotspot>;

struct State {
    // The rests of the quarter turners (dials, monoliths, the great monolith), of the locks and of the rings.
    Hotspots rests4, rests6, rests8;

    Elements boxPuzzle;
    Array<float, dialCount> boxPuzzleCorrectMask{0.25f, 0.5f, 0.75f, 0.5f, 0.75f, 0};
    Array<Aim, dialCount> boxPuzzleNextHotspots;

    // lockSecondDoorTwo, lockSecondDoorOne, lockSecondDoorThree, with where each stood a frame ago.
    Elements secondDoorLocks;
    Array<float, lockCount> secondDoorLocksLastFrameCurrent{-1, -1, -1};
    Array<Aim, lockCount> secondDoorLocksNextHotspots;

    // Button i turns monolith i.
    Elements monolithButtons, monolithRotations;
    Array<Aim, monolithCount> monolithRotationsNextHotspots;
    Aim monolithButtonsNextHotspot;

    // The stair: slot k's monolith, the stick that shows in it, the floor that the stick leads to, and the number of
    // the monolith whose slot holds a stick (-1 while it is empty).
    Elements monolithRotationsWithSlots, allPlacedSticks, floorCameras;
    ElementRef currentRotationsCamera;
    Array<int, slotCount> monolithRotationsWithPlacedSticks{2, -1, -1, -1, -1, -1, -1};
    Array<bool, slotCount> buttonsQuestSolved{};

    // firstPuzzleSmallRotation, firstPuzzleBigRotation, secondPuzzleSmallRotation, secondPuzzleBigRotation.
    Elements rotationPuzzle;
    Array<float, ringCount> rotationPuzzleLastFrameCurrent{-1, -1, -1, -1};
    Array<Aim, ringCount> rotationPuzzleNextHotspots;
    Array<bool, 2> rotationQuestSolved{};
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The next rest of a turner that is tapped: a quarter on (or back), a sixth on, an eighth on.
Hotspot getNextRotationHotspot4(ElementRef turner, bool forward);
Hotspot getNextRotationHotspot6(ElementRef turner);
Hotspot getNextRotationHotspot8(ElementRef turner);

// The dials, the locks and the rings.
void initTurners();
void tapTurners();
void turnLocks();
void turnRings();
void updateBox();
void updateRings();

// The levers, the buttons, the monoliths and the sticks.
void initMonoliths();
void tapLevers();
void tapMonoliths();
void turnMonoliths();
void updateMonolithRight();
void updateSlotQuests();
bool canStickBePlaced(int slot);
// The number that a monolith bears in its name, and that of slot k's monolith.
int monolithNumber(ElementRef monolith);
int slotNumber(int slot);

}  // namespace vellaro::Level9
