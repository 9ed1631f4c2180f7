// Level 25's state, shared by its script, its floor boards and its turning pyramid.
#pragma once

#include "levels/episode2/level25/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level25 {

using namespace LevelBase25;

enum Items { CenterPiece1, CenterPiece2, GateKey1, GateKey2, Key };

// A board's buttons or a panel's stones, cell k of the 3 x 3 grid at k - 1, row by row: 1 pressed or lit.
using Layout = Array<int, 9>;
using Layouts = List<Layout>;

// The pyramid has three floors and a top level, from the bottom up.
constexpr int pyramidLevelCount = 4;
using Turns = Array<float, pyramidLevelCount>;

struct State {
    // The gravity of each machine's room is reversed.
    bool isGravMachine1Enabled = false, isGravMachine2Enabled = false;
    // The first start of each machine has yet to solve its quest.
    bool pieceCheck = true, pieceCheckTwo = true;
    // Kept in the save, read by nothing.
    float lastSliderTargetPos = 0;
    bool handleMovingRight = true;
    // The way back is shut from a reversed room.
    BackLock reversedRoom;

    // The layout that each floor's board keeps for each rest of its slider.
    Layouts floor1BoardLayouts, floor2BoardLayouts, floor3BoardLayouts;
    // The rests of floor 1's slider, and of the sliders of floors 2 and 3.
    Hotspots hotspot2, hotspot3;
    // The rest whose layout each floor's buttons were last set to; none after a start.
    const Hotspot* lastHotspotSlider1 = nullptr;
    const Hotspot* lastHotspotSlider2 = nullptr;
    const Hotspot* lastHotspotSlider3 = nullptr;
    // When the panels last changed their pictures.
    float hintTimestamp = idleTimer;

    // Each level of the pyramid in turns: where its column has been turned to, and where its stone body has come to.
    Turns templeRotationTarget{}, templeRotationCurrent{};
    // Since when the second floor has been held just off its rest, with the others at rest.
    float timer = idleTimer;
};
inline State state;

// The scene's effects, found by name at each start. No save knows of them.
struct Effects {
    Array<Handle<ParticleSystem>, 2> pParticlesOrange, pParticlesRed;
    Handle<ParticleSystem> pFallingSand;
    ObjectRef waterfall1, waterfall2;
};
inline Effects effects;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The floor boards and their hint panels.
void initFloorBoards();
void dragSliders(bool commit);
bool anySliderFocused();
void tapFloorBoards();
void ShowNextHint();
void settleSliders();
bool CheckBoardSolution(const Layouts& floorBoardLayouts, const Layouts& floorHintLayouts,
                        const Layout& buttonValuesList, int sliderPosition);
// Where a slider of `rests` rests comes to in its floor's table: 0 to 2 for floor 1, 0 to 3 for the others.
int sliderPosition(float value, int rests);

// The turning pyramid, its climb and its secret.
void initPyramid();
void initBars();
void dragRotators();
void climb();
void updateRotations();
void holdSecret();

}  // namespace vellaro::Level25
