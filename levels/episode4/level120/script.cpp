// The seventh level, a water garden. Three figures drawn in one stroke give two keys and the stand that they fit. The
// keys stop the fountain, the lever inside it uncovers the symbols' places, and the symbols bring the portal down.
#include "levels/episode4/level120/line_puzzle.h"
#include "levels/episode4/level120/objects.h"
#include "levels/episode4/level120/symbols.h"
#include "levels/episode4/level120/waterworks.h"

namespace vellaro::Level120 {
namespace {

using namespace LevelBase120;

// The three symbols must stay side by side and in this order, because Symbols::place counts up
// from Symbol1 to find the stone that belongs to an item.
enum Items { Key1, Key2, Symbol1, Symbol2, Symbol3, PortalKey };

const ItemTransformOffset keyPose{0.03f, -0.04f, 0, -53, -113, -97, 20};
const ItemTransformOffset symbolPose{0, 0, 0, -193, -6, -33, 12.5f};

const Quests quests{
    "GetSymbol1", "GetSymbol3", "SolvePuzzle1-GetKey1", "SolvePuzzle2-GetKey2", "SolvePuzzle3",  "GetSymbol2",
    "PlaceKeys",  "PullLever",  "GetPortalKey",         "SolvePortalPuzzle",    "PlacePortalKey"};

const Pickup pickups[] = {
    {portalKeyPickUp, PortalKey, "GetPortalKey"}, {key1PickUp, Key1, "SolvePuzzle1-GetKey1"},
    {key2PickUp, Key2, "SolvePuzzle2-GetKey2"},   {symbol1PickUp, Symbol1, "GetSymbol1"},
    {symbol2PickUp, Symbol2, "GetSymbol2"},       {symbol3PickUp, Symbol3, "GetSymbol3"},
};

// A pair's place in the list picks its line in p1lineList, so the two must keep the same order.
// Buttons 3 and 4 have three lines and the others an even number, so a full stroke starts at one
// of these two and ends at the other: 3, 1, 0, 2, 4, 3, 0, 4 draws all seven.
constexpr LinePuzzle::Pair puzzle1LinePairs[] = {{1, 3}, {3, 4}, {2, 4}, {0, 2}, {0, 1}, {0, 3}, {0, 4}};
// Here buttons 1 and 2 are the ends of the stroke, with three and five lines; the others have two.
constexpr LinePuzzle::Pair puzzle2LinePairs[] = {{4, 5}, {1, 5}, {1, 2}, {0, 1}, {0, 6},
                                                 {6, 2}, {2, 4}, {2, 3}, {2, 7}, {3, 7}};
// The ends are buttons 0 and 1, with three lines apiece. Adding or removing a pair changes these
// counts, and a figure with more than two odd buttons can't be drawn in one stroke.
constexpr LinePuzzle::Pair puzzle3LinePairs[] = {{2, 0}, {0, 3}, {3, 4}, {4, 1}, {1, 2}, {0, 1}};

constexpr int tapsForNote = 5;

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};

const Zoom zooms[] = {
    {zoomBuilding, camBuilding, {camRvia00, camRvia01, camRvia02}, 2},
    {zoomBuildingL, camBuildingL, {}, 2},
    {zoomBuildingR, camBuildingR, {}, 2},
    {zoomCenter, camCenter, {}, 1},
    {zoomFountain, camPanel, {camFountainVia1, camFountainVia2}, 2},
    {zoomLeft, camLPuzzle, {camLvia0, camLvia}, 2},
    {zoomPortal, camPortal, {}, 2},
    {zoomRock01, camRock01, {}, 2},
    {zoomWall, camWall, {}, 2},
    {zoomLkey, camLkey, {}, 2},
    {zoomWallPuzzle, camWallPuzzle, {}, 2},
};

const Walk walks[] = {
    {{}, camIntro, AudioLib::footstepsLeaves},
    {camIntro, camMain, AudioLib::footstepsLeaves},
    {camMain, camBuilding, AudioLib::footstepsLeaves},
    {camBuilding, camBuildingL, AudioLib::footstepsStone},
    {camBuilding, camBuildingR, AudioLib::footstepsStone},
    {camBuilding, camRock01, AudioLib::footstepsStone},
    {camMain, camWall, AudioLib::footstepsLeaves},
    {camWall, camWallPuzzle, AudioLib::footstepsLeaves},
    {camMain, camLPuzzle, AudioLib::footstepsLeaves},
    {camLPuzzle, camLkey, AudioLib::footstepsLeaves},
    {camRock01, camPanel, AudioLib::footstepsStone},
    {camWallPuzzle, camPortal, AudioLib::footstepsStone},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

// The places matter: updateFrames ties the first two frames to the doors of the keys and the third
// to the cistern, and the block stores the frames in this order.
Array frames{
    LinePuzzle{{p1ButtonList, p1lineList, p1Reset, puzzle1LinePairs}},
    LinePuzzle{{p2ButtonList, p2lineList, p2Reset, puzzle2LinePairs}},
    LinePuzzle{{p3ButtonList, p3lineList, p3Reset, puzzle3LinePairs}},
};
Waterworks water;

struct State {
    bool startCameraMovementDone = false;
    // Taps in a row on the first frame's last button.
    int noteCounter = 0;
} state;

// What lies in the cistern is out of reach until it drains.
Elements underWater() { return {keyTarget01, keyTarget02, zoomLkey, note1, symbol2PickUp}; }

void initSounds() {
    for (const auto& key : {keyPlaced01, keyPlaced02}) key->soundActivate = once(AudioLib::stoneClick);
    PlateMover1->soundActivate = once(AudioLib::stonePillarDrop, 1, {50, 1000});
    for (const auto& door : {p1FrameDoor, p2FrameDoor}) door->soundSlide = looping(AudioLib::stoneSlideInOut, 0.6f);
    p3Frame->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    note3Door->soundSlide = looping(AudioLib::stoneSlide);
    handle->soundSlide = looping(AudioLib::lever, 0.3f);
    portalHiddenDoor->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {50, 1000});
    initWalks(walks);
}

void updateIntro() {
    if (state.startCameraMovementDone || LevelTime::time <= 1) return;
    // Set before the camera is tested, so a player who has left camIntro by then is not pulled to
    // camMain on coming back later.
    state.startCameraMovementDone = true;
    if (!isAt(camIntro)) return;
    pushCamera(camMain, {.speed = 0.6f});
    limitCameraStackFromHere();
}

void uncoverKey(ElementRef door, ElementRef key) {
    stampNow(door, 1, 0.5f);
    key->usable = true;
}

void drainCistern() {
    // Runs the frame back from the far end, where init put it. Its stamp also keeps updateFrames
    // from draining the cistern again.
    stampNow(p3Frame, -1);
    for (const auto& slow : {waterLevel, keyFrameStand}) stampNow(slow, 0.2f, 1);
    water.startWaterfall();
    setUsable(underWater(), true);
    solveQuest("SolvePuzzle3");
}

void updateFrames() {
    // The frames move on first, so a line that starts in this update already counts as drawn in
    // the checks below.
    for (LinePuzzle& frame : frames) frame.update();
    if (frames[0].complete() && !wasStamped(p1FrameDoor)) uncoverKey(p1FrameDoor, key1PickUp);
    if (frames[1].complete() && !wasStamped(p2FrameDoor)) uncoverKey(p2FrameDoor, key2PickUp);
    if (frames[2].complete() && !wasStamped(p3Frame)) drainCistern();
}

void updateLever() {
    snapWhenReleased(handle, hotspots1, 1);
    // The hidden door's stamp records that the lever has done its work. Without that test the
    // cinematic would be called for again in each update that finds the handle at its end.
    if (!atEnd(handle) || wasStamped(portalHiddenDoor)) return;
    showActionCamera(camWall, 2, 0, 0.5f);
    stampNow(portalHiddenDoor, 1, 0.5f);
    solveQuest("PullLever");
    // Symbols::init switched these two off, so no symbol can be placed before the lever is pulled.
    setUsable({symbolTarget, zoomWallPuzzle}, true);
}

void update() {
    wayOut.update();
    updateIntro();
    updateFrames();
    updateLever();
    Symbols::update();
    water.update();
}

// Either key fits either place.
void placeKey(ElementRef target, ElementRef placed, ElementRef otherPlaced) {
    if (!(usedOn(Key1, target) || usedOn(Key2, target)) || wasStamped(placed)) return;
    stampNow(placed);
    removeUsedItem();
    placed->visible = true;
    // A placed key becomes visible when its place is filled, so the first key finds the other one
    // still hidden and the second solves the quest.
    if (otherPlaced->visible) solveQuest("PlaceKeys");
    // Passes when both places are filled. The stamp on zoomFountain then acts as a latch, so the
    // cinematic and the stopping of the fountain happen once.
    if (!wasStamped(otherPlaced) || !stampNow(zoomFountain)) return;
    showActionCamera(camLkeyCinematic, 3, 0, 0.5f);
    zoomFountain->usable = true;
    water.stopFountain();
}

// Counts the taps whether or not the frame takes them as presses.
void countTapsForNote() {
    if (focusedIndex(p1ButtonList) < 0) return;
    // A tap on another of the frame's buttons starts the count again, while a tap beside the
    // buttons has returned above and leaves it alone. Four taps on p1Button5, one on its neighbour
    // and one more on p1Button5 give 1, not 5.
    state.noteCounter = p1Button5->focused ? state.noteCounter + 1 : 0;
    if (state.noteCounter >= tapsForNote && stampNow(note3Door)) note3->usable = true;
}

void tap() {
    followZooms(zooms);
    takePickups(pickups);
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    placeKey(keyTarget01, keyPlaced01, keyPlaced02);
    placeKey(keyTarget02, keyPlaced02, keyPlaced01);
    Symbols::place(Symbol1);
    for (LinePuzzle& frame : frames) frame.tap();
    countTapsForNote();
    Symbols::tapButtons();
    if (PlateBreak->focused && stampNow(PlateMover1, 2)) {
        note2->usable = true;
        PlateBreak->usable = false;
    }
}

}  // namespace

void init() {
    objects.initLevel();
    // State, frames and water outlive a run of the level, so they must be put back by hand. The
    // frames and the water do it in their own init, called further down.
    state = {};
    initQuests(quests);
    camMain->cameraType = camWall->cameraType = CameraType::LookX50;
    camBuilding->cameraType = CameraType::LookX150;
    camCenter->cameraType = CameraType::LookX200;
    pushCamera(camIntro);
    // The entries follow the order of Items; keep the two in step.
    initItems({{"Key1", key1PickUp, keyPose},
               {"Key2", key2PickUp, keyPose},
               {"Symbol1", symbol1PickUp, symbolPose},
               {"Symbol2", symbol2PickUp, symbolPose},
               {"Symbol3", symbol3PickUp, symbolPose},
               {"PortalKey", portalKeyPickUp, {0, 0, 0, -30, 40, -68, 7.5f}}});
    wayOut.init();
    initSounds();

    setVisible({keyPlaced01, keyPlaced02}, false);
    setUsable({key1PickUp, key2PickUp, zoomFountain, note2, note3}, false);
    setUsable(underWater(), false);
    for (LinePuzzle& frame : frames) frame.init();
    // Starts at the far end, because drainCistern plays the frame backwards.
    stateSet(p3Frame, 1, true);
    Symbols::init();
    water.init();
}

void processEvent(InteractionEventType type) {
    switch (type) {
        case Drag:
        case DragEnd:
            // DragEnd goes through as well as Drag, so that dragBy also learns of the release.
            if (handle->focused) dragBy(type, handle, difference.y * 0.4f);
            return;
        case Up: return tap();
        case Update: return update();
    }
}

// One function both saves and loads, so the order of these calls is the layout of the data. Moving
// a line, or storing frame by frame instead of the current indices first and the last ones after,
// would misread blocks that are already stored.
void block(Archive& archive) {
    // Far more taps than a finger can make, and far from overflowing.
    constexpr int mostTaps = 1 << 30;

    archive(state.startCameraMovementDone);
    for (LinePuzzle& frame : frames) frame.blockCurrent(archive);
    for (LinePuzzle& frame : frames) frame.blockLast(archive);
    archive(water.fountainParticleTimer);
    archive.range(state.noteCounter, 0, mostTaps);
    archive(water.isFountainSoundPlaying, water.puzzle3Particle1Active, water.fountainParticleActive);
    // Back stops at camIntro before the intro's move, and at camMain after it.
    archive.range(cameraStackLockIndex, 1, 2);
    // Must follow the reading of the water's fields, since resume sets spray and sound from them.
    if (archive.loading()) water.resume();
}

}  // namespace vellaro::Level120
