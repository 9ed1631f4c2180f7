// A temple on an island in a green lake. A row of six wheels opens the lid over a slider, which raises the bridge. A
// second row opens the doors in front of the portal key. On the island a stair key in the left place, or two keys in
// the right pair, open a sliding door and raise its stairs to a lever, and each lever lifts a block out of a pool with
// half of the code of the temple door's five buttons. Both rows turned alike to a third pattern open a note.
#include <utility>

#include "levels/common/particles.h"
#include "levels/episode2/level31/objects.h"

namespace vellaro::Level31 {
namespace {

using namespace LevelBase31;

enum Items { StairKey, Portalkey };

const Quests quests{"SolvePuzzle1", "GetPortalKey", "GetKey2",         "GetKey1",
                    "PullLever1",   "PullLever2",   "SolveDoorPuzzle", "UsePortalKey"};

// A row of wheels shows a pattern when each wheel rests on one of the turns that the pattern allows it: a wheel with a
// bar reads the same after a half turn.
using Turns = List<float>;
using RowPattern = Array<Turns, 6>;
const RowPattern firstLidPattern{{{0}, {0, 0.5f}, {0}, {0}, {0, 0.5f}, {0}}};
const RowPattern keyDoorsPattern{{{0.75f}, {0, 0.5f}, {0.25f}, {0.75f}, {0, 0.5f}, {0.25f}}};
const RowPattern secretPattern{{{0.75f}, {0.25f, 0.75f}, {0.25f}, {0.75f}, {0.25f, 0.75f}, {0.25f}}};

// Where the wheels stand when the level begins.
constexpr Array firstRowStart{0.25f, 0.25f, 0.75f, 0.75f, 0.25f, 0.25f};
constexpr Array secondRowStart{0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f};

// The door opens to either pattern: the buttons listed are out, all others in.
const List<int> correctPuzzleIndexes{0, 2};
const List<int> correctPuzzleIndexesAlt{1, 3, 4};

// What a key place holds, by place: nothing, or a key. Two keys for three places.
constexpr int emptyPlace = -1, heldPlace = 1;
constexpr int keyCount = 2;

// A lever let go of before this springs back; past it, it runs on by itself.
constexpr float leverCatches = 0.6f;

const Zoom zooms[] = {
    {gateZoomMain, camBridge2},
    {gateZoomFirstRight, camBridgeCon1, {camBridgeVia}, 0.4f},
    {gateZoomBridge, camBridge2},
    {gateZoomBridgeLeftPuzzle, camBridgeCon2},
    {doorZoomTemple, camBottom, {camVia}},
    {gateZoomTempleLeft, camBottomLeft},
    {gateZoomTempleRight, camBottomRight},
    {gateZoomTempleFront, camGateOutside},
    {portalZoom, camGate},
};

// Up each stairway, once it has risen.
struct Stairway {
    SceneElement zoom, camera, via, stair;
};
const Stairway stairways[] = {
    {gateZoomLeftStairs, camBottomLeftUp, camBottomLeftVia, stairL1},
    {gateZoomRightStairs, camBottomRightUp, camBottomRightVia, stairR1},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::stoneWalk},
    {camMain, camBridge2, AudioLib::stoneRun},
    {camMain, camBridgeCon1, AudioLib::stoneWalk},
    {camBridge2, camBottom, AudioLib::stoneRun},
    {camBottom, camGateOutside, AudioLib::stoneRun},
    {camBridge2, camBridgeCon2, AudioLib::stoneWalk},
    {camBottom, camBottomLeft, AudioLib::grassWalk},
    {camBottom, camBottomRight, AudioLib::grassWalk},
    {camBottomLeft, camBottomLeftUp, AudioLib::stoneRun},
    {camBottomRight, camBottomRightUp, AudioLib::stoneRun},
    {camGateOutside, camGate, AudioLib::stoneWalk},
};

// The open portal is gone through by a press on its energy, in front or behind.
const GatePortal wayOut = throughEitherFace(
    {Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, Portalkey, "UsePortalKey");

// The foam where each lever's block comes up, and the sand that each sliding door shakes down. The scene knows them by
// name, and no save does.
Handle<ParticleSystem> leftFoam, rightFoam, pParticlesSand1, pParticlesSand2;

// A lever, the block that it lifts out of its pool, and what the lift shows.
struct Lever {
    SceneElement lever, lift, actionCamera;
    Handle<ParticleSystem>& foam;
    const char* quest;
};
const Lever levers[] = {
    {l1, LeftLift, camActionLeftColumn, leftFoam, "PullLever1"},
    {l2, RightLift, camActionRightColumn, rightFoam, "PullLever2"},
};

// A sliding door with its stairs behind, and the key places that open it. The left door always finishes a run before
// it turns back; the right one turns back at once.
struct SlidingDoor {
    SceneElement door, zoom;
    const SceneList& stairs;
    Array<int, 2> places;
    int placeCount;
    Handle<ParticleSystem>& sand;
    bool finishesRuns;
};
const SlidingDoor slidingDoors[] = {
    {SlidingDoorRight, gateZoomRightStairs, stairRList, {1, 2}, 2, pParticlesSand2, false},
    {SlidingDoorLeft, gateZoomLeftStairs, stairLList, {0, 0}, 1, pParticlesSand1, true},
};

struct State {
    Array<int, 3> stairsSlot = Array<int, 3>::filled(emptyPlace);
    // The level clock as the level itself counts it; nothing reads it.
    float levelTime = 0;
} state;

void initSounds() {
    for (const Elements& row : {LRotationList.get(), L2RotationList.get()}) {
        for (const ElementRef wheel : row) wheel->soundSlide = once(AudioLib::gear);
    }
    for (const ElementRef button : gList) button->soundActivate = once(AudioLib::stoneClick);
    for (const ElementRef stone : {FirstLid, keyDoors, SlidingDoorLeft, SlidingDoorRight})
        stone->soundSlide = once(AudioLib::stoneCaseSlide);
    for (const ElementRef stone : {button, l1, l2, note3Lid}) stone->soundSlide = once(AudioLib::stoneSlide);
    bridge->soundSlide = once(AudioLib::hugeStoneSlide, 1, {70, 120});
    for (const ElementRef lift : {LeftLift, RightLift})
        lift->soundSlide = once(AudioLib::stoneBlockWater, 1, {50, 120});
    for (const ElementRef stone : {stairL1, stairR1, door}) stone->soundSlide = once(AudioLib::hugeStoneSlide);
    for (const ElementRef key : item_keyPlacedList) key->soundActivate = once(AudioLib::stoneScrew);
    initWalks(walks);
}

// The wheels ------------------------------------------------------------------------------------------------------

// Values are compared exactly: a wheel shows its turn only once it has snapped onto it.
bool rowShows(const Elements& row, const RowPattern& pattern) {
    for (int k = 0; k < pattern.size(); ++k) {
        if (!contains(pattern[k], row[k]->current)) return false;
    }
    return true;
}

// A wheel let go of glides to the nearest quarter turn, a quarter in half a second.
void snapWheels() {
    for (const Elements& row : {LRotationList.get(), L2RotationList.get()}) {
        for (const ElementRef wheel : row) {
            if (!wheel->focused) moveTowardsHotspot(wheel, *pickHotspot(wheel, hotspots4), LevelTime::deltaTime * 0.5f);
        }
    }
}

void openFirstLid() {
    if (wasStamped(FirstLid) || !rowShows(LRotationList, firstLidPattern)) return;
    stampNow(FirstLid);
    button->usable = true;
}

void openKeyDoors() {
    if (wasStamped(keyDoors) || !rowShows(L2RotationList, keyDoorsPattern)) return;
    stampNow(keyDoors);
    item_portalKey->usable = true;
}

// Both rows at once, whether or not their doors have opened.
void openSecret() {
    if (wasStamped(note3Lid) || !rowShows(LRotationList, secretPattern) || !rowShows(L2RotationList, secretPattern))
        return;
    stampNow(note3Lid);
    showActionCamera(camActionNote3, 1.5f, 0, 0.5f);
    note3->usable = true;
}

// Pushed nearly to its top, the slider runs on and the bridge rises a second later.
void raiseBridge() {
    if (button->current > 0.9f && !wasStamped(bridge)) {
        stampNow(button);
        button->usable = false;
        doorZoomTemple->visible = true;
        gateZoomBridgeLeftPuzzle->visible = true;
        stampNow(bridge, 1, 1);
        showActionCamera(camBridgeCon1ActionCam, 1.5f, 0, 0.5f);
        solveQuest("SolvePuzzle1");
    }
    if (wasStamped(bridge)) gateZoomBridge->usable = true;
}

// The levers and the columns -------------------------------------------------------------------------------------

void updateLever(const Lever& lever) {
    if (wasStamped(lever.lift)) return;
    if (lever.lever->current > leverCatches) {
        stampNow(lever.lever);
        stampNow(lever.lift);
        showActionCamera(lever.actionCamera, 1.5f, 0, 0.5f);
        lever.foam->play();
        lever.lever->usable = false;
        solveQuest(lever.quest);
    } else if (!lever.lever->focused) {
        stateTowards(lever.lever, 0, 2, true, false);
    }
}

// The key places and the stairs ----------------------------------------------------------------------------------

void takeStairKeys() {
    for (int i = 0; i < item_KeyList.size(); ++i) {
        if (!item_KeyList[i]->focused) continue;
        takeItem(item_KeyList[i], StairKey, true, true);
        solveQuest(i == 1 ? "GetKey1" : "GetKey2");
    }
}

// A place that holds a key takes no other; the key in it is taken back by a tap, which frees the place.
void placeStairKeys() {
    for (int i = 0; i < keyAreaList.size(); ++i) {
        if (!usingItem(StairKey) || !keyAreaList[i]->hit || state.stairsSlot[i] != emptyPlace) continue;
        state.stairsSlot[i] = heldPlace;
        removeUsedItem();
        item_keyPlacedList[i]->visible = true;
        keyAreaList[i]->usable = false;
    }
    for (int i = 0; i < item_keyPlacedList.size(); ++i) {
        if (!item_keyPlacedList[i]->focused) continue;
        takeItem(item_keyPlacedList[i], StairKey, true, true);
        state.stairsSlot[i] = emptyPlace;
        keyAreaList[i]->usable = true;
    }
}

bool opened(const SlidingDoor& way) {
    for (int k = 0; k < way.placeCount; ++k) {
        if (!item_keyPlacedList[way.places[k]]->visible) return false;
    }
    return true;
}

// The door slides open and its stairs rise a second later; shut again, the door waits a moment and the stairs sink
// from the top step down, half a second apart.
void updateSlidingDoor(const SlidingDoor& way) {
    const float value = way.door->current;
    const bool mayOpen = way.finishesRuns ? value == 0 : value < 1;
    const bool mayClose = way.finishesRuns ? value == 1 : value > 0;
    way.zoom->usable = opened(way);
    if (opened(way)) {
        if (!mayOpen) return;
        stampNow(way.door);
        way.sand->play();
        stampNow(way.stairs[0], 1, 1);
        return;
    }
    if (!mayClose) return;
    stampNow(way.door, -1, 1.5f);
    const int n = way.stairs.size();
    for (int j = n - 1; j >= 0; --j) stampNow(way.stairs[j], -1, (n - 1 - j) * 0.5f);
}

void climbStairs() {
    for (const Stairway& way : stairways) {
        if (way.zoom->focused && !isAnimating(way.stair)) pushCamera(way.camera, {.via = {way.via}});
    }
}

// The temple door and the portal ---------------------------------------------------------------------------------

// The door's buttons answer only to a player standing before it, and only until it opens.
void pressDoorButtons() {
    if (wasStamped(door) || !isAt(camGateOutside)) return;
    for (const ElementRef button : gList) {
        if (button->focused) toggle(button, 2);
    }
}

// The buttons listed are out and all others in; a button still on its way is neither.
bool CheckIfButtonsAreSolved(const List<int>& outButtons) {
    bool solved = true;
    for (int i = 0; i < gList.size(); ++i) {
        const float value = gList[i]->current;
        if (contains(outButtons, i) ? value == 1 : value == 0) solved = false;
        if (value != 0 && value != 1) solved = false;
    }
    return solved;
}

// The keys, their stairs and the levers lead only to the code: a door opened without them leaves them nothing to do,
// and a hint sent back to them would send the player away from the portal.
const Quests questsOfTheCode{"GetKey2", "GetKey1", "PullLever1", "PullLever2"};

void closeQuestsOfTheCode() {
    for (const std::string& quest : questsOfTheCode) {
        if (isQuestOpen(quest)) solveQuest(quest);
    }
}

// An open door closes the quests of its code, in a level restored with it open as well.
void openDoor() {
    if (wasStamped(door)) return closeQuestsOfTheCode();
    if (!CheckIfButtonsAreSolved(correctPuzzleIndexes) && !CheckIfButtonsAreSolved(correctPuzzleIndexesAlt)) return;
    if (!stampNow(door)) return;
    showActionCamera(camGateOutside, 0.2f, 0, 0.5f);
    portalZoom->usable = true;
    solveQuest("SolveDoorPuzzle");
    closeQuestsOfTheCode();
}

void takePortalKey() {
    if (!item_portalKey->focused) return;
    takeItem(Portalkey);
    solveQuest("GetPortalKey");
}

// The portal hums once its key is in, and either face of it leads through.
void enterPortal() {
    if (!wayOut.tap()) return;
    item_portalKey->visible = false;
    Portal->usable = true;
}

// The entry points -----------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    for (const ElementRef lever : lList) {
        if (lever->focused) dragBy(type, lever, -0.5f * difference.y);
    }
    for (const Elements& row : {LRotationList.get(), L2RotationList.get()}) {
        for (const ElementRef wheel : row) {
            if (wheel->focused) dragRotate(type, wheel, true, 1, 20);
        }
    }
    if (button->focused) dragBy(type, button, difference.y);
}

void tap() {
    followZooms(zooms);
    climbStairs();
    takeStairKeys();
    placeStairKeys();
    pressDoorButtons();
    takePortalKey();
    enterPortal();
}

void update() {
    state.levelTime += LevelTime::deltaTime;
    for (const Lever& lever : levers) updateLever(lever);
    for (const SlidingDoor& way : slidingDoors) updateSlidingDoor(way);
    raiseBridge();
    snapWheels();
    openFirstLid();
    openKeyDoors();
    openDoor();
    openSecret();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initItems({{"StairKey", item_Key1, {0, 0, 0, -40.2f, -162.3f, -27.8f, 34}},
               {"Portalkey", item_portalKey, {0, 0, 0, -52, 23, -158, 25}}});
    state = {};
    for (const ElementRef lever : lList) lever->dragPriority = true;
    camBottom->cameraType = CameraType::LookX100;
    for (const ElementRef camera : {camBottomLeft, camMain, camBottomRight}) camera->cameraType = CameraType::LookX50;

    for (int k = 0; k < LRotationList.size(); ++k) {
        for (const auto& [wheel, start] :
             {std::pair{LRotationList[k], firstRowStart[k]}, std::pair{L2RotationList[k], secondRowStart[k]}}) {
            setElementAxis(wheel, Vector3::up, RepeatMode::Repeat);
            stateSet(wheel, start, true);
        }
    }

    wayOut.init();
    for (const ElementRef hidden : {doorZoomTemple, gateZoomBridgeLeftPuzzle}) hidden->visible = false;
    setUsable({button, portalZoom, gateZoomBridge, item_portalKey, note3, Portal}, false);
    leftFoam = findParticles("LeftFoam");
    rightFoam = findParticles("RightFoam");
    pParticlesSand1 = findParticles("FallingSand");
    pParticlesSand2 = findParticles("FallingSand (1)");
    for (const ElementRef button : gList) button->animateMaterialTo = 1;
    for (const ElementRef key : item_keyPlacedList) key->visible = false;
    initSounds();
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// A place holds a key or nothing, and there are only two keys to hold.
void block(Archive& archive) {
    int places = state.stairsSlot.size();
    archive.fixed(places);
    archive.items(state.stairsSlot);
    int held = 0;
    for (const int slot : state.stairsSlot) {
        archive.require(slot == emptyPlace || slot == heldPlace, "a key place holds neither a key nor nothing");
        held += slot == heldPlace;
    }
    archive.require(held <= keyCount, "more keys are placed than there are");
    archive(state.levelTime);
    archive.require(state.levelTime >= 0, "the level's clock runs backwards");
}

}  // namespace vellaro::Level31
