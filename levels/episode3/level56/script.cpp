// A frozen lake with a ship held in its ice. The player rows a small boat across to it by holding the oars, and goes
// aboard. A board of cubes on the first door lets them onto the deck; a second board opens the door behind which a
// chest holds the key. The steering wheel, turned to the four places that its markers show, lets the ladders down to
// the top of the mast, where a third board gives the portal key. The key opens the door of planks, and the way leads
// down to a sunken temple, whose door bears the fourth board; the portal lies behind it.
//
// Each board asks for groups of touching cubes of given sizes; the dial on each cube shows the size of its group.
// Note 2 lies under snow that a tap clears. Note 3 lies behind a stone at the wheel, which opens when the wheel, once
// the ladders are down, is turned to the markers' places in the order of the colours on the chart by the helm.
#include <cmath>

#include "levels/common/mechanisms.h"
#include "levels/episode3/level56/objects.h"
#include "levels/episode3/level56/script.h"

namespace vellaro::Level56 {
namespace {

using namespace LevelBase56;

enum Items { Key, PortalKey };

const Quests quests{"SolvePuzzle1", "SolvePuzzle2AndGetKey", "SolveKormilo", "SolvePuzzle3AndGetPortalKey",
                    "UseKey",       "SolvePuzzle4",          "UsePortalKey"};

// A board of cubes: its sockets and their tap areas row by row, the cubes and their dials in the order of their
// numbers, where the cubes stand at the start (1; 0 is free and 2 takes no cube), and the group sizes it asks for.
struct BoardPlan {
    Rows<SceneElement> sockets, selects;
    const SceneList& cubes;
    const SceneList& dials;
    Rows<int> layout;
    List<int> groups;
};
const BoardPlan& boardPlan(int board) {
    static const BoardPlan plans[] = {
        {{{empP1S1, empP1S2, empP1S3}, {empP1S4, empP1S5, empP1S6}, {empP1S7, empP1S8, empP1S9}},
         {{p1S1Select, p1S2Select, p1S3Select},
          {p1S4Select, p1S5Select, p1S6Select},
          {p1S7Select, p1S8Select, p1S9Select}},
         p1MovableBaseList,
         p1MovableList,
         {{1, 0, 1}, {0, 0, 0}, {1, 0, 1}},
         {2, 2}},
        {{{empP2S1, empP2S2, empP2S3, empP2X1},
          {empP2X2, empP2X3, empP2S7, empP2S8},
          {empP2S9, empP2X4, empP2X5, empP2S12},
          {empP2S13, empP2X6, empP2X7, empP2S16}},
         {{p2S1Select, p2S2Select, p2S3Select, p2X1Select},
          {p2X2Select, p2X3Select, p2S7Select, p2S8Select},
          {p2S9Select, p2X4Select, p2X5Select, p2S12Select},
          {p2S13Select, p2X6Select, p2X7Select, p2S16Select}},
         p2MovableBaseList,
         p2MovableList,
         {{0, 1, 1, 2}, {2, 2, 0, 1}, {1, 2, 2, 1}, {1, 2, 2, 0}},
         {1, 1, 1, 3}},
        {{{empP3S1, empP3S2, empP3S3, empP3S4},
          {empP3S5, empP3S6, empP3S7, empP3S8},
          {empP3S9, empP3S10, empP3S11, empP3S12},
          {empP3S13, empP3S14, empP3S15, empP3S16}},
         {{p3S1Select, p3S2Select, p3S3Select, p3S4Select},
          {p3S5Select, p3S6Select, p3S7Select, p3S8Select},
          {p3S9Select, p3S10Select, p3S11Select, p3S12Select},
          {p3S13Select, p3S14Select, p3S15Select, p3S16Select}},
         p3MovableBaseList,
         p3MovableList,
         {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}},
         {2, 2, 4}},
        {{{empP4S1, empP4S2, empP4S3, empP4S4, empP4S5},
          {empP4S6, empP4X1, empP4S8, empP4X2, empP4S10},
          {empP4S11, empP4S12, empP4S13, empP4S14, empP4S15},
          {empP4S16, empP4X3, empP4S18, empP4X4, empP4S20},
          {empP4S21, empP4S22, empP4S23, empP4S24, empP4S25}},
         {{p4S1Select, p4S2Select, p4S3Select, p4S4Select, p4S5Select},
          {p4S6Select, p4X1Select, p4S8Select, p4X2Select, p4S10Select},
          {p4S11Select, p4S12Select, p4S13Select, p4S14Select, p4S15Select},
          {p4S16Select, p4X3Select, p4S18Select, p4X4Select, p4S20Select},
          {p4S21Select, p4S22Select, p4S23Select, p4S24Select, p4S25Select}},
         p4MovableBaseList,
         p4MovableList,
         {{1, 1, 1, 1, 1}, {0, 2, 0, 2, 0}, {1, 0, 1, 0, 1}, {0, 2, 0, 2, 0}, {1, 1, 1, 1, 1}},
         {1, 3, 3, 3}},
    };
    return plans[board];
}

// What each solved board opens, and the quest it closes.
struct BoardOpening {
    SceneElement door;
    List<SceneElement> usable;
    const char* quest;
};
const BoardOpening& boardOpening(int board) {
    static const BoardOpening openings[] = {
        {door, {shipDeckZoom}, "SolvePuzzle1"},
        {p2Door, {pot2, pot7, chestZoom}, nullptr},
        {p3Board, {item_portalKey}, nullptr},
        {doorTemple, {goPortalZoom}, "SolvePuzzle4"},
    };
    return openings[board];
}

const Zoom zooms[] = {
    {boardsZoom, camBoards, {}, 1},
    {goInShipZoom, camBarrelLook, {camIn1Via}, 1.5f},
    {afterBarrelZoom, camRotateBarrel, {camBarrelVia}, 2},
    {beforeDoor1Zoom, camLookDoor1Puzzle, {}, 2},
    {door1Zoom, camDoor1Puzzle, {}, 2},
    {shipDeckZoom, camShipDeck, {camShipDeckVia1, camShipDeckVia2}, 1.2f},
    {upFirstLeftZoom, camDeckLeft, {}, 2.2f},
    {upFirstRightZoom, camDeckRight, {}, 2.2f},
    {p2Zoom, camP2, {}, 1.5f},
    {chestZoom, camChest, {}, 1},
    {shipUpper2Zoom, camTopLeft, {}, 2.2f},
    {shipUpperZoom, camTopRight, {}, 2.2f},
    {wheelZoom, camWheel, {}, 1.5f},
    {forkZoom, camDeckRightKey, {}, 1},
    {dropDownZoom, camSunken1, {}, 1},
    {sunken1Zoom, camP4, {camSunkenVia}, 2},
    {goPortalZoom, camPortal, {camPortVia}, 2},
};

// The way up the ladders to the third board starts at either top of the deck.
const struct {
    SceneElement from;
    Zoom zoom;
} mastWays[] = {
    {camTopLeft, {mastZoom, camP3, {camTopVia2, camLaddersBottom, camLaddersVia1, camLaddersVia2}, 1.3f}},
    {camTopRight, {mastZoom, camP3, {camTopVia1, camLaddersBottom, camLaddersVia1, camLaddersVia2}, 2}},
};

const Walk walks[] = {
    {camBoards, camBarrelLook, AudioLib::rockWalk},
    {camBarrelLook, camRotateBarrel, AudioLib::rockWalk},
    {camRotateBarrel, camLookDoor1Puzzle, AudioLib::rockWalk},
    {camLookDoor1Puzzle, camDoor1Puzzle, AudioLib::rockWalk},
    {camDoor1Puzzle, camShipDeck, AudioLib::rockWalk},
    {camShipDeck, camDeckRightKey, AudioLib::rockWalk},
    {camShipDeck, camDeckLeft, AudioLib::rockWalk},
    {camDeckLeft, camP2, AudioLib::rockWalk},
    {camDeckLeft, camTopLeft, AudioLib::rockWalk},
    {camShipDeck, camDeckRight, AudioLib::rockWalk},
    {camDeckRight, camTopRight, AudioLib::rockWalk},
    {camTopRight, camWheel, AudioLib::rockWalk},
    {camTopLeft, camWheel, AudioLib::rockWalk},
    {camTopLeft, camP3, AudioLib::rockWalk},
    {camTopRight, camP3, AudioLib::rockWalk},
    {camP2, camChest, AudioLib::rockWalk},
    {camDeckRight, camP2, AudioLib::rockWalk},
    {camDeckRightKey, camSunken1, AudioLib::rockWalk},
    {camSunken1, camP4, AudioLib::rockWalk},
    {camP4, camPortal, AudioLib::rockRun},
};

const Pickup pickups[] = {
    {item_key, Key, "SolvePuzzle2AndGetKey"},
    {item_portalKey, PortalKey, "SolvePuzzle3AndGetPortalKey"},
};

const GatePortal wayOut{portalGate,      zadnji,    portalKeyPlace, portalKeyPlaced,
                        camPortalFinish, PortalKey, "UsePortalKey"};

// The rowing. The boat gains speed for as long as the oars are held, up to its top speed, and the oars stroke 13 times
// as far as the boat goes.
constexpr float rowingGain = 10, coastingLoss = 0.1f, oarStroke = 13, arrival = 0.95f, glide = 0.02f;

// Where the wheel raises each marker, and the order of the secret: green, yellow, orange, red.
constexpr float wheelTolerance = 0.03f;
const struct {
    float at;
    SceneElement marker;
} markers[] = {{0.92f, yellowMover}, {0.1f, redMover}, {0.8f, greenMover}, {0.63f, orangeMover}};
constexpr float secretOrder[] = {0.8f, 0.92f, 0.63f, 0.1f};
constexpr int secretLength = 4;

void initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_V3);
    empBoat->soundSlide = once(AudioLib::boat, 1, {Sound::DEFAULT_MIN_DISTANCE, 1000});
    note2Mover->soundActivate = once(AudioLib::clearSnow);
    door->soundActivate = once(AudioLib::doorLarge_01_V3);
    for (const ElementRef cube : p1MovableBaseList) cube->soundActivate = once(AudioLib::rockDragShort);
    p2Door->soundActivate = once(AudioLib::doorLarge_01_V3);
    for (const ElementRef cube : p2MovableBaseList) cube->soundActivate = once(AudioLib::rockDragShort);
    p3Board->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef cube : p3MovableBaseList) cube->soundActivate = once(AudioLib::rockDragShort);
    doorTemple->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef cube : p4MovableBaseList) cube->soundActivate = once(AudioLib::rockDragShort);
    chestTop->soundSlide = once(AudioLib::woodDrag);
    keyPlaced->soundActivate = once(AudioLib::useSmall_01_V3);
    keyPlaced->soundSlide = once(AudioLib::rockSlide_03_V3);
    doorPlanks->soundActivate = once(AudioLib::doorLarge_01_V3);
    laddersDropper->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {Sound::DEFAULT_MIN_DISTANCE, 500});
    wheel->soundSlide = once(AudioLib::steeringWheel);
}

// The set-up ----------------------------------------------------------------------------------------------------------

Grid<ElementRef> gridOf(const Rows<SceneElement>& rows) {
    Grid<ElementRef> grid;
    for (const List<SceneElement>& row : rows) grid.emplace_back(row.begin(), row.end());
    return grid;
}

AdjacentCubesPuzzle buildBoard(const BoardPlan& plan) {
    AdjacentCubesPuzzle board(gridOf(plan.sockets), gridOf(plan.selects), plan.cubes, plan.dials,
                              Grid<int>(plan.layout));
    board.registerSolution(plan.groups);
    return board;
}

void startFloating() {
    const struct {
        SceneElement thing;
        float speed;
    } floating[] = {{floater1, 0.4f}, {floater2, 0.6f}, {barrelfloat, 0.7f}, {debris1, 0.4f}, {debris2, 0.4f}};
    for (const auto& each : floating) {
        each.thing->repeatMode = RepeatMode::Repeat;
        stampNow(each.thing, each.speed);
    }
}

// Tapping -------------------------------------------------------------------------------------------------------------

void climbTheMast() {
    if (CameraControls::cameraStack.empty()) return;
    for (const auto& way : mastWays) {
        if (getCurrentCamera() == way.from && way.zoom.target->focused) way.zoom.fly();
    }
}

void tap() {
    followZooms(zooms);
    climbTheMast();
    takePickups(pickups);
    if (ItemPlace{keyPlaceZoom, keyPlaced, Key, true}.put()) stampNow(keyPlaced, 1.3f);
    if (note2Move->focused) {
        note2Move->usable = false;
        stampNow(note2Mover);
    }
    wayOut.tap();
}

// Dragging ------------------------------------------------------------------------------------------------------------

// A drag comes every frame while the oars are held, so holding them still rows too.
void row(InteractionEventType type) {
    if (!oarsMove->focused) return;
    // The boat got there while the oars were held: they no longer row, but let go they still stop pulling, or the pull
    // would go on driving the coasting boat faster than it can be rowed.
    if (empBoat->current >= 1) {
        if (type == DragEnd) state.acceleration = 0;
        return;
    }
    const float dt = LevelTime::deltaTime;
    state.acceleration += rowingGain * dt;
    if (state.velocity < state.speedMax) state.velocity = state.acceleration * dt;
    if (state.velocity > state.speedMax) state.velocity = state.speedMax;
    state.step = state.velocity * dt;
    stateOffset(empBoat, state.step, true);
    stateOffset(oarPlaced, oarStroke * state.step, true);
    stateOffset(oar, oarStroke * state.step, true);
    if (type == DragEnd) state.acceleration = 0;
}

// Pulled up past a third, the lid swings open by itself.
void liftTheLid(InteractionEventType type) {
    if (!chestHandlePull->focused) return;
    stateOffset(chestTop, -0.5f * difference.y, type == DragEnd);
    if (type != DragEnd || chestTop->current <= 0.3f) return;
    chestHandlePull->focused = false;
    chestHandlePull->usable = false;
    stampNow(chestTop);
    item_key->usable = true;
}

void resetMarkers() {
    for (const auto& each : markers) unstamp(each.marker);
    state.resetWheelHints = true;
}

// Before the ladders are down each release raises the marker of its place, once; any other release drops them all.
void raiseMarker(float at) {
    for (const auto& each : markers) {
        if (!closeEnough(at, each.at, wheelTolerance)) continue;
        if (wasStamped(each.marker) || isAnimating(each.marker)) continue;
        stampNow(each.marker, 2);
        return;
    }
    resetMarkers();
}

// After, the releases follow the secret order; a wrong one only does not count.
void followSecret(float at) {
    int& count = state.secretWheelCount;
    if (count >= secretLength || !closeEnough(at, secretOrder[count], wheelTolerance)) return;
    if (++count < secretLength) return;
    note3->usable = true;
    stampNow(note3Hider);
}

void turnTheWheel(InteractionEventType type) {
    if (!wheel->focused) return;
    dragRotate(type, wheel, true, -1, 20);
    if (type != DragEnd) return;
    wasStamped(laddersDropper) ? followSecret(wheel->current) : raiseMarker(wheel->current);
}

void drag(InteractionEventType type) {
    row(type);
    liftTheLid(type);
    turnTheWheel(type);
}

// Every frame ---------------------------------------------------------------------------------------------------------

void updateBoards() {
    for (int b = 0; b < boardCount; ++b) {
        const AdjacentCubesPuzzle& board = *state.boards()[b];
        const BoardOpening& opening = boardOpening(b);
        if (!board.solved || board.animating || wasStamped(opening.door)) continue;
        stampNow(opening.door);
        for (const ElementRef opened : opening.usable) opened->usable = true;
        if (opening.quest) solveQuest(opening.quest);
    }
}

// Let go, the boat runs on and slows down. Near the ship it glides the rest of the way and the player can go aboard.
void coast() {
    if (oarsMove->focused) return;
    const float dt = LevelTime::deltaTime;
    if (state.velocity > 0) {
        if (state.acceleration > -coastingLoss) state.acceleration -= coastingLoss * dt;
        state.velocity += state.acceleration * dt;
        if (state.velocity < 0) state.velocity = 0;
        state.step = state.velocity * dt;
        stateOffset(empBoat, state.step, true);
    }
    if (empBoat->current > arrival) {
        stampNow(empBoat, glide);
        oarsMove->usable = false;
        boardsZoom->usable = true;
    }
}

// The wheel comes back to the nearer end of its turn, and dropped markers sink.
void settleTheWheel() {
    const Hotspots& rests = state.hotspots2;
    if (!wheel->focused) moveTowardsHotspot(wheel, rests[wheel->current < 0.5f ? 0 : 1], 0.5f * LevelTime::deltaTime);
    if (!state.resetWheelHints) return;
    bool down = true;
    for (const auto& each : markers) moveTowardsHotspot(each.marker, rests[0], 1.5f * LevelTime::deltaTime);
    for (const auto& each : markers) down = down && selectedHotspot(each.marker, rests) == 0;
    if (down) state.resetWheelHints = false;
}

// All four markers up and the wheel at rest let the ladders down.
void dropTheLadders() {
    if (selectedHotspot(wheel, state.hotspots2) != 0 || wasStamped(laddersDropper)) return;
    for (const auto& each : markers) {
        if (!wasStamped(each.marker)) return;
    }
    showActionCamera(camTopRight, 2, 0, 0.5f);
    stampNow(laddersDropper, 0.7f);
    mastZoom->usable = true;
    resetMarkers();
    solveQuest("SolveKormilo");
}

void openThePlanks() {
    if (!runEnded(keyPlaced) || wasStamped(doorPlanks)) return;
    stampNow(doorPlanks);
    setUsable({dropDownZoom, sunken1Zoom}, true);
    solveQuest("UseKey");
}

void update() {
    updateBoards();
    coast();
    settleTheWheel();
    dropTheLadders();
    openThePlanks();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    camShipDeck->cameraType = CameraType::LookX100;
    camBarrelLook->cameraType = CameraType::LookX50;
    initItems({{"Key", item_key, {0, 0, 0, 307.56f, -97, 94.7f, 11}},
               {"PortalKey", item_portalKey, {0, 0, 0, -13.868f, 123.014f, 398.382f, 19}}});
    keyPlaced->visible = false;
    setUsable({item_key, item_portalKey}, false);
    for (int b = 0; b < boardCount; ++b) *state.boards()[b] = buildBoard(boardPlan(b));
    startFloating();
    setUsable({boardsZoom, shipDeckZoom, chestZoom, mastZoom, dropDownZoom, sunken1Zoom, goPortalZoom, pot2, pot7},
              false);
    wayOut.init();
    state.hotspots2 = regularHotspots(1);
    for (const ElementRef wrapping : {oarPlaced, oar, wheel}) wrapping->repeatMode = RepeatMode::Repeat;
    note3->usable = false;
    pushCamera(camBoat);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    for (AdjacentCubesPuzzle* board : state.boards()) board->process(type);
    route(type, drag, tap, update);
}

// The four boards, the rowing and the wheel. A boat cannot go faster than its top speed, which play never changes, nor
// can it lose more than its coasting ever takes away in a frame; the secret has four turns.
void block(Archive& archive) {
    for (AdjacentCubesPuzzle* board : state.boards()) archive(*board);
    archive(state.acceleration, state.velocity, state.step);
    archive.fixed(state.speedMax);
    archive(state.resetWheelHints);
    archive.range(state.secretWheelCount, 0, secretLength);
    // Only held oars pull the boat on, and a restored level has them let go: a pull saved while they were held would
    // otherwise drive the coasting boat on without end.
    if (archive.loading() && state.acceleration > 0) state.acceleration = 0;
    archive.require(state.acceleration >= -2 * coastingLoss, "the boat slows down faster than it ever coasts");
    archive.require(std::abs(state.velocity) <= state.speedMax && std::abs(state.step) <= state.speedMax,
                    "the boat goes faster than it can be rowed");
}

}  // namespace vellaro::Level56
