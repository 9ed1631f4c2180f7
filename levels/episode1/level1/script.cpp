// The first level of the sands, and the one that teaches the game. A gate in the temple's outer wall is dragged down
// into the ground, two stone locks slid apart raise a bridge over the chasm behind it, a pattern on a grid of
// twenty-five stones opens the temple's main door, and up the stairs behind it lie the key and the portal. Another
// pattern on the same grid, a maze in any of its four turns, opens the flap over a note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/episode1/level1/objects.h"
#include "levels/episode1/level1/tutorial.h"

namespace vellaro::Level1 {
namespace {

using namespace LevelBase1;

enum Items { Key };

const Quests quests{"LowerTheGate", "OpenBridge", "SolveKeypad", "GetKey", "UseKey"};

// A mask has one entry for each stone of the grid in the order of their numbers, five rows of five: 1 pressed in, 0
// out.
using Mask = Array<int, 25>;
constexpr Mask correctMask{0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 1};
// The maze of the hidden note, in each of its four turns.
constexpr Array<Mask, 4> secretMasks{{
    {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1},
    {1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1},
}};

const ItemTransformOffset keyInSlot{0, 0, 0, -118.7f, -151.4f, -22, 25};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

const Zoom zooms[] = {
    {bridgeZoom, camBridge},   {overBridge, camOverBridge}, {deviceZoom, camDevice},
    {rightWall, camWallRight}, {leftWall, camWallLeft},     {climbUp, camTop, {camTopVia1}},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandStoneWalk},
    {camMain, camBridge, AudioLib::sandStoneRun},
    {camBridge, camOverBridge, AudioLib::stoneRun},
    {camOverBridge, camWallLeft, AudioLib::sandWalk},
    {camOverBridge, camWallRight, AudioLib::sandWalk},
    {camOverBridge, camDevice, AudioLib::sandStoneRun},
    {camOverBridge, camTop, AudioLib::stoneRun},
};

Tutorial tutorial;

// The sand that the main door shakes down as it opens. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSand;

void initSounds() {
    gate->soundSlide = looping(AudioLib::hugeStoneSlide);
    doorLockL->soundSlide = looping(AudioLib::stoneSlide);
    doorLockR->soundSlide = looping(AudioLib::stoneSlide);
    b1->soundSlide = once(AudioLib::hugeStoneSlide);
    mainDoor->soundSlide = looping(AudioLib::hugeStoneSlide, 0.7f);
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    flap->soundActivate = once(AudioLib::stoneSlide);
    for (const ElementRef stone : gList) stone->soundActivate = once(AudioLib::stoneClick);
}

// All twenty-five stones at rest in the mask's places: a stone on its way matches neither way.
bool stonesShow(const Mask& mask) {
    for (int i = 0; i < mask.size(); ++i) {
        const float value = gList[i]->current;
        if (mask[i] ? value <= 0.9f : value >= 0.1f) return false;
    }
    return true;
}

// Let go of past 0.45, the gate sinks the rest of the way by itself; let go of sooner, it stays where it was left.
void dragGate(InteractionEventType type) {
    dragBy(type, gate, 0.4f * difference.y);
    if (gate->commited <= 0.45f || !stampNow(gate)) return;
    tutorial.gateLowered();
    gate->usable = false;
    bridgeZoom->usable = true;
    solveQuest("LowerTheGate", {"OpenBridge"});
}

void drag(InteractionEventType type) {
    if (gate->focused) dragGate(type);
    // The locks slide apart: the left one to the left, the right one to the right.
    if (doorLockL->focused) dragBy(type, doorLockL, 1.4f * difference.x);
    if (doorLockR->focused) dragBy(type, doorLockR, -1.4f * difference.x);
}

void tap() {
    followZooms(zooms);
    if (itemKey->focused) {
        takeItem(Key);
        solveQuest("GetKey", {"UseKey"});
    }
    if (wayOut.tap(Key)) solveQuest("UseKey");
    for (const ElementRef stone : gList) {
        if (stone->focused) toggle(stone, 2);
    }
}

void openMainDoor() {
    if (wasStamped(mainDoor) || !stonesShow(correctMask) || !stampNow(mainDoor, 0.3f)) return;
    climbUp->usable = true;
    showActionCamera(camLookDoor, 3, 0, 0.5f);
    solveQuest("SolveKeypad", {"GetKey"});
    pParticlesSand->play();
}

void openFlap() {
    if (wasStamped(flap) || std::ranges::none_of(secretMasks, stonesShow) || !stampNow(flap, 1, 0.25f)) return;
    showActionCamera(camActionFlap, 1.5f, 0.2f, 0.5f);
    note3->usable = true;
}

// A lock let go of short of half-way slides back shut; past it, on open. With both open, the bridge rises.
void updateBridge() {
    for (const ElementRef lock : {doorLockL.get(), doorLockR.get()}) snapWhenReleased(lock, hotspots1, 0.5f);
    if (doorLockL->commited <= 0.9f || doorLockR->commited <= 0.9f || !stampNow(b1, 0.5f)) return;
    overBridge->usable = true;
    showActionCamera(camBridge, 1.5f, 0, 0.5f);
    solveQuest("OpenBridge", {"SolveKeypad"});
}

void update() {
    tutorial.update(usingItem(Key));
    openMainDoor();
    openFlap();
    updateBridge();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Key", itemKey, keyInSlot}});
    initQuests(quests, {"LowerTheGate"});
    setUsable({bridgeZoom, overBridge, climbUp}, false);
    tutorial.init();
    wayOut.init();
    for (const ElementRef stone : gList) stone->animateMaterialTo = 1;
    camOverBridge->cameraType = CameraType::LookX100;
    initSounds();
    note3->usable = false;
    pParticlesSand = stoppedParticles("PParticlesSand");
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) { tutorial.key.block(archive); }

}  // namespace vellaro::Level1
