// The temple of sliding mazes. A shape on a board glides, at the tap of an arrow, until a wall stops it. Three gates in
// a row each open when their shape reaches its mark; the second hides its board behind a small door that the handle,
// freed from a block of ice with the pick, slides down. Beyond the third fork two keys, one from the third gate and
// one chipped out of a column of ice, open the keys gate; behind it two rings of shapes, set as the portal gate shows,
// open that gate. The column in the court beyond carries a maze round all four of its faces, and solving it gives the
// portal key. The key itself carries a last maze, which the arrows around its stand work once it is in; it uncovers
// the third note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/common/refusal.h"
#include "levels/episode3/level55/mazes.h"
#include "levels/episode3/level55/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level55 {
namespace {

using namespace LevelBase55;

enum Items { Pick, Handle, Key1, Key2, PortalKey };
enum FinalPuzzleShapes { Square, Circle, Triangle, Pentagon };

const Quests quests{"SolvePuzzle1",   "GetHandle",         "SolvePuzzle2",       "GetKey1",      "GetKey2",
                    "UseKey1AndKey2", "SolveRotationLeft", "SolveRotationRight", "GetPortalKey", "UsePortalKey"};

// A ring's shapes rest in eight slots, an eighth of a turn apart, and never come closer to each other than three
// quarters of a slot.
const Hotspots& finalPuzzleHotspots = hotspots8;
constexpr float finalPuzzleSnapSpeed = 0.5f;
constexpr float finalPuzzleRotateBuffer = 0.09375f;
constexpr Array finalPuzzleStartingPositions{0, 7, 7, 4};
constexpr Array finalPuzzleSolution{4, 1, 3, 7};

// The first ring set opens the portal gate this far, after a while; the second opens it wholly.
constexpr float doorPartly = 0.2f, doorWait = 0.75f;

// A shape, the pivot that carries it round its ring, and the pivot of the other shape of that ring.
struct RingShape {
    SceneElement shape, pivot, other;
};
const RingShape ringShapes[] = {
    {square, empR1Square, empR1Circle},
    {circle, empR1Circle, empR1Square},
    {triangle, empR2Triangle, empR2Pentagon},
    {pentagon, empR2Pentagon, empR2Triangle},
};

const Zoom zooms[] = {
    {puzzle1Zoom, camPuzzle1, {}, 2},
    {fork1Zoom, camFork1, {}, 2},
    {fork1LZoom, camFork1L, {camFork1LVia1}, 2},
    {puzzle2Zoom, camPuzzle2, {}, 2},
    {fork2Zoom, camFork2, {camFork2Via1}, 2},
    {puzzle3Zoom, camPuzzle3, {camPuzzle3Via1, camPuzzle3Via2}, 2},
    {key2Zoom, camKey2, {camKey2Via1}, 2},
    {keysGateZoom, camKeysGate, {camKeysGateVia1, camKeysGateVia2}, 2},
    {fork3Zoom, camFork3, {camFork3Via1, camFork3Via2}, 2.5f},
    {fork3LZoom, camFork3L, {camFork3LVia1}, 2.5f},
    {fork3RZoom, camFork3R, {camFork3RVia1}, 2.5f},
    {hintGateZoom, camHintGate, {}, 2},
    {puzzle5Zoom, camPuzzle5, {camPortalVia1}, 2},
    {portalZoom, camPortal, {camPortalVia1}, 2},
};
// Once the key is in, its socket leads up to the key's own maze.
const Zoom toKeyMaze{placeKey, camNote3};

const Walk walks[] = {
    {{}, camMain, AudioLib::snowWalk},
    {camMain, camPuzzle1, AudioLib::snowWalk},
    {camPuzzle1, camFork1, AudioLib::snowWalk},
    {camFork1, camFork1L, AudioLib::snowWalk},
    {camFork1, camPuzzle2, AudioLib::snowWalk},
    {camPuzzle2, camFork2, AudioLib::snowWalk},
    {camFork2, camKeysGate, AudioLib::snowWalk},
    {camFork2, camKey2, AudioLib::snowWalk},
    {camFork2, camPuzzle3, AudioLib::snowWalk},
    {camKeysGate, camFork3, AudioLib::snowWalk},
    {camFork3, camHintGate, AudioLib::snowWalk},
    {camFork3, camFork3R, AudioLib::snowWalk},
    {camFork3, camFork3L, AudioLib::snowWalk},
    {camHintGate, camPuzzle5, AudioLib::snowWalk},
    {camHintGate, camPortal, AudioLib::snowWalk},
};

// Key 2 is taken from its column in a way of its own.
const Pickup pickups[] = {
    {pick, Pick},
    {handleTake, Handle, "GetHandle"},
    {key1Pickup, Key1, "GetKey1"},
    {portalKeyPickup, PortalKey, "GetPortalKey"},
};

const GatePortal wayOut{.gate = portal,
                        .energy = zadnji,
                        .keyTarget = placeKey,
                        .keyPlaced = portalKeyPlaced,
                        .cameraThrough = camPortalFinish,
                        .keyItem = PortalKey,
                        .quest = "UsePortalKey",
                        .entrance = finishClick};

// A gate that its maze opens, and what that opens the way to.
struct MazeGate {
    MazePuzzle Mazes::*maze;
    SceneElement gate, opens;
    const char* quest = nullptr;
};
const MazeGate mazeGates[] = {
    {&Mazes::mazePuzzle1, p1gate, fork1Zoom, "SolvePuzzle1"},
    {&Mazes::mazePuzzle2, p2gate, fork2Zoom, "SolvePuzzle2"},
    {&Mazes::mazePuzzle3, p3gate, key1Pickup},
};

struct State {
    Mazes mazes;
    bool finalPuzzleSolved = false;
    bool squareCircleSolved = false;
    bool pentaTriangleSolved = false;
    // Seconds before the portal gate starts to open partly, and how far; -1 while it is not opening partly.
    float finalPuzzleDoorDelay = 0;
    float finalPuzzleDoorPosition = -1;
} state;

vellaro::Handle<ParticleSystem> pParticlesSnowDrop;

void initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const auto& ice : {ice1, ice2}) ice->soundActivate = once(AudioLib::icePick_V3, 1, {100, 200});
    for (const auto& piece : {columnPiece1, columnPiece3, columnPiece4})
        piece->soundActivate = once(AudioLib::icePick_V3);
    for (const auto& gate : {p1gate, p2gate, p3gate, keysGate}) gate->soundActivate = once(AudioLib::doorLarge_01_V3);
    for (const SceneList& buttons :
         {secretButtonList, p1bList, p2bList, p3bList, p5s1bList, p5s2bList, p5s3bList, p5s4bList})
        for (const ElementRef button : buttons) button->soundActivate = once(AudioLib::rockDragShort);
    for (const auto& placed : {item_handlePlaced, key1Placed, key2Placed})
        placed->soundActivate = once(AudioLib::useSmall_01_V3);
    for (const auto& door : {p2door, p5Door}) door->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const auto& placed : {key1Placed, key2Placed}) placed->soundSlide = once(AudioLib::rockSlide_03_V3);
    portalGate->soundSlide = once(AudioLib::doorLarge_01_V3, 1, {Sound::DEFAULT_MIN_DISTANCE, 500});
    for (const RingShape& ring : ringShapes) ring.shape->soundSlide = once(AudioLib::rockSlide_07_V3);

    // The portal is heard from farther than most.
    wayOut.init();
    for (Sound* sound : {&portal->soundLoop, &portalKeyPlaced->soundActivate, &zadnji->soundActivate}) {
        sound->minDistance = 100;
        sound->maxDistance = 200;
    }
    initWalks(walks);
}

// Taps ---------------------------------------------------------------------------------------------------------------

void takePickup(const Pickup& pickup) {
    if (!pickup.element->focused || !CameraControls::takeItem(pickup.item)) return;
    pickup.element->usable = false;
    if (pickup.quest) solveQuest(pickup.quest);
}

// Two blows free the handle from the ice.
void breakIce() {
    if (!usingItem(Pick) || !ice->focused) return;
    if (!wasStamped(ice1)) {
        stampNow(ice1, 2.5f);
        stampNow(ice1_2, 2.5f);
    } else if (!wasStamped(ice2)) {
        stampNow(ice2, 2.8f);
        stampNow(ice2_2, 2.8f);
        stampNow(item_handle, 2.5f, 0.3f);
        handleTake->usable = true;
    }
}

// Either key goes into either socket.
void placeKeys() {
    for (const auto& [base, placed] : {std::pair{key1Base, key1Placed}, std::pair{key2Base, key2Placed}}) {
        if (!base->focused || !(usingItem(Key1) || usingItem(Key2))) continue;
        placed->visible = true;
        base->usable = false;
        removeUsedItem();
    }
}

// Three blows of the pick chip the column open; then key 2 can be taken, whatever is in the hand.
void chipColumn() {
    if (!key2Pickup->focused) return;
    if (wasStamped(columnPiece4)) {
        if (!CameraControls::takeItem(Key2)) return;
        key2Pickup->usable = false;
        solveQuest("GetKey2");
        return;
    }
    if (!usingItem(Pick)) return;
    if (wasStamped(columnPiece3)) {
        stampNow(columnPiece4, 1.2f);
    } else if (wasStamped(columnPiece2)) {
        stampNow(columnPiece3, 1.2f);
    } else {
        stampNow(columnPiece1, 1.2f);
        stampNow(columnPiece2, 1.2f);
    }
}

void tap() {
    followZooms(zooms);
    // Before the key goes in, so that the tap that puts it there stays where it is.
    if (placeKey->focused && wayOut.isOpen()) toKeyMaze.fly();
    for (const Pickup& pickup : pickups) takePickup(pickup);
    breakIce();
    if (ItemPlace{p2HandleSlot, item_handlePlaced, Handle, true}.put()) p2HandleSlot->usable = false;
    placeKeys();
    wayOut.tap();
    chipColumn();
}

// Drags -------------------------------------------------------------------------------------------------------------

// Pulled down past three quarters, the small door runs down by itself and lets go of the handle.
void dragHandleDoor(InteractionEventType type) {
    if (!item_handlePlaced->focused || wasStamped(p2door)) return;
    stateOffset(p2door, difference.y * 0.5f, type == DragEnd);
    if (p2door->current <= 0.75f) return;
    stampNow(p2door);
    item_handlePlaced->usable = false;
    setUsable(p2bList, true);
}

// A shape goes round with the finger that circles its ring, and keeps clear of the ring's other shape: the test holds
// it off the other's value and that value plus a turn.
void turnShape(InteractionEventType type, const RingShape& ring) {
    if (!ring.shape->focused) return;
    const float before = ring.pivot->current;
    dragRotate(type, ring.pivot, true, -1, 20);
    const float other = ring.other->current;
    if (closeEnough(ring.pivot->current, other, finalPuzzleRotateBuffer) ||
        closeEnough(ring.pivot->current, other + 1, finalPuzzleRotateBuffer)) {
        stateSet(ring.pivot, before, false);
        // The shapes never pass each other: the one held knocks against the other.
        refuse(false);
    }
    stateSet(ring.shape, ring.pivot->current, false);
}

void drag(InteractionEventType type) {
    dragHandleDoor(type);
    if (!state.squareCircleSolved) {
        turnShape(type, ringShapes[Square]);
        turnShape(type, ringShapes[Circle]);
    }
    if (!state.pentaTriangleSolved) {
        turnShape(type, ringShapes[Triangle]);
        turnShape(type, ringShapes[Pentagon]);
    }
}

// Every frame --------------------------------------------------------------------------------------------------------

// Both keys in, they turn in their sockets, and then the gate opens.
void updateKeysGate() {
    if (wasStamped(keysGate) || !key1Placed->visible || !key2Placed->visible) return;
    if (!wasStamped(key1Placed)) {
        stampNow(key1Placed);
        stampNow(key2Placed);
    } else if (!isAnimating(key1Placed)) {
        stampNow(keysGate);
        fork3Zoom->usable = true;
        solveQuest("UseKey1AndKey2");
    }
}

void updateKeyMaze() {
    if (!state.mazes.mazePuzzle6.isSolved() || note3->usable) return;
    note3->usable = true;
    showActionCamera(camPortal, 1, 0, 0.5f);
    stampNow(note3Hider);
}

// Let go, a shape slides into the slot nearest to where it was left.
void snapShapes() {
    for (const RingShape& ring : ringShapes) {
        if (ring.pivot->focused) continue;
        moveTowardsHotspot(ring.pivot, *pickHotspot(ring.pivot, finalPuzzleHotspots),
                           LevelTime::deltaTime * finalPuzzleSnapSpeed);
        stateSet(ring.shape, ring.pivot->current, false);
    }
}

void updateMazeGates() {
    for (const MazeGate& gate : mazeGates) {
        if (!(state.mazes.*gate.maze).isSolved() || !stampNow(gate.gate)) continue;
        gate.opens->usable = true;
        if (gate.quest) solveQuest(gate.quest);
    }
    if (state.mazes.mazePuzzle5.isSolved() && stampNow(p5Door)) {
        portalKeyPickup->usable = true;
        showActionCamera(camPuzzle5Action, 1, 0, 0.5f);
    }
}

bool inSlots(FinalPuzzleShapes a, FinalPuzzleShapes b) {
    const auto placed = [](FinalPuzzleShapes shape) {
        return pickHotspotIndex(ringShapes[shape].pivot, finalPuzzleHotspots) == finalPuzzleSolution[shape];
    };
    return placed(a) && placed(b);
}

void startPartialOpening() {
    state.finalPuzzleDoorDelay = doorWait;
    state.finalPuzzleDoorPosition = doorPartly;
    pParticlesSnowDrop->play();
    showActionCamera(camHintGateAction, 1, 0, 0.5f);
}

// The first ring that is set opens the portal gate a little, the second opens it.
void updateRings() {
    if (state.finalPuzzleSolved) return;
    const bool held = std::ranges::any_of(ringShapes, [](const RingShape& ring) { return ring.pivot->focused; });
    if (!held) {
        if (!state.squareCircleSolved && inSlots(Square, Circle)) {
            state.squareCircleSolved = true;
            solveQuest("SolveRotationLeft");
            if (!state.pentaTriangleSolved) startPartialOpening();
        }
        if (!state.pentaTriangleSolved && inSlots(Triangle, Pentagon)) {
            state.pentaTriangleSolved = true;
            solveQuest("SolveRotationRight");
            if (!state.squareCircleSolved) startPartialOpening();
        }
    }
    state.finalPuzzleSolved = state.squareCircleSolved && state.pentaTriangleSolved;
    if (!state.finalPuzzleSolved) return;
    stampNow(portalGate, 1, 1);
    setUsable({portalZoom, puzzle5Zoom}, true);
    showActionCamera(camHintGateAction, 2, 0, 0.5f);
}

void updatePartialOpening() {
    if (state.finalPuzzleDoorPosition == -1) return;
    if (state.finalPuzzleDoorDelay > 0) {
        state.finalPuzzleDoorDelay -= LevelTime::deltaTime;
        return;
    }
    stateTowards(portalGate, state.finalPuzzleDoorPosition, 0.25f, true, false);
    if (portalGate->current != state.finalPuzzleDoorPosition) return;
    state.finalPuzzleDoorPosition = -1;
    state.finalPuzzleDoorDelay = 0;
}

void update() {
    updateKeysGate();
    updateKeyMaze();
    snapShapes();
    updateMazeGates();
    updateRings();
    updatePartialOpening();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    initItems({{"Pick", item_Pick, {0, 0, 0, -13.867f, -13.067f, -135.704f, 5.41402f}},
               {"Handle", item_handle, {0, 0, 0, -58, -129.9f, -34.4f, 11}},
               {"Key1", item_key1, {0, 0, 0, -118.6f, 51.7f, 107.6f, 10.5f}},
               {"Key2", item_key2, {0, 0, 0, -118.6f, 51.7f, 107.6f, 10.5f}},
               {"PortalKey", item_portalKey, {0, 0, 0, 45.736f, -140.012f, -75.873f, 8}}});
    state.mazes = Mazes::build();

    for (const auto& fork : {camFork1, camFork2, camFork3}) fork->cameraType = CameraType::LookX50;
    camPuzzle5->cameraType = CameraType::LookCraneHorizontal;
    camPuzzle5->cameraCrane = empP5Base;

    pParticlesSnowDrop = stoppedParticles("V3SnowDrop");
    setUsable(
        {fork1Zoom, fork2Zoom, fork3Zoom, portalZoom, puzzle5Zoom, note3, handleTake, key1Pickup, portalKeyPickup},
        false);
    setUsable(p2bList, false);
    setVisible({key1Placed, key2Placed, item_handlePlaced}, false);

    for (const RingShape& ring : ringShapes) ring.shape->repeatMode = ring.pivot->repeatMode = RepeatMode::Repeat;
    for (const FinalPuzzleShapes shape : {Square, Circle, Triangle, Pentagon})
        currentToHotspot(ringShapes[shape].pivot, finalPuzzleHotspots[finalPuzzleStartingPositions[shape]]);

    pushCamera(camMain);
    initSounds();
}

void processEvent(InteractionEventType type) {
    state.mazes.process(type, wayOut.isOpen());
    route(type, drag, tap, update);
}

// Only the first ring can open the gate partly, so a partial opening is a ring's doing, and it stops at `doorPartly`.
void block(Archive& archive) {
    archive(state.mazes);
    archive(state.finalPuzzleSolved, state.squareCircleSolved, state.pentaTriangleSolved);
    archive(state.finalPuzzleDoorDelay, state.finalPuzzleDoorPosition);
    archive.require(state.finalPuzzleSolved == (state.squareCircleSolved && state.pentaTriangleSolved),
                    "the portal gate is open without both rings, or shut with them");
    const bool opening = state.finalPuzzleDoorPosition != -1;
    archive.require(!opening || (state.finalPuzzleDoorPosition == doorPartly &&
                                 (state.squareCircleSolved || state.pentaTriangleSolved)),
                    "the portal gate opens partly to somewhere else, or by itself");
    archive.require(between(state.finalPuzzleDoorDelay, -Time::deltaTime, doorWait),
                    "the portal gate waits longer than it ever does");
}

}  // namespace vellaro::Level55
