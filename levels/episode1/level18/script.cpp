// The knights' temple of beams and lamps. Before its door two small laser balls stand in the sand: the left one's
// beam, led along its board, wakes the right one, whose board opens the door. In the second room three boxes of
// swinging lamps must show given patterns: boxes B and C together open the lids over two keys, and box A, in three
// stages, moves two stones out of a beam's way and lifts the lid over a lever. The keys go into a lock of two slots:
// both slid to the middle, they open the third room; both slid to the end with the lever at its end, they free the
// chest key. In the third room two big laser balls uncover two front boards, which open each other's locks; done,
// they uncover two eyes, and the eyes, lit by both beams at once, open the way to the portal. A rock by the entrance
// hides a page.
#include "levels/common/saved_arrays.h"
#include "levels/episode1/level18/cutters.h"
#include "levels/episode1/level18/lights.h"
#include "levels/episode1/level18/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level18 {
namespace {

using namespace LevelBase18;

enum Items { Key1, Key2, Key };

const Quests quests{"SolveSmallLeft", "SolveSmallRight", "SolveLightBC",      "GetKey1",   "GetKey2",
                    "SolveLightA1",   "SolveLightA2",    "SolveLightA3",      "GetKey",    "OpenDoor",
                    "SolveBigLeft",   "SolveBigRight",   "SolveLeftAndRight", "SolveDual", "UseKey"};

const LevelPortal wayOut =
    LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKeyPlaced, camThroughPortal, "PortalParticlesLevel18");

// The patterns of lit lamps, lamp 1 first.
constexpr Pattern a1CorrectMask{true, false, true, true, true, false, false, false, true};
constexpr Pattern a2CorrectMask{false, true, false, false, true, false, false, true, true};
constexpr Pattern a3CorrectMask{false, false, true, false, true, false, true, false, true};
constexpr Pattern bCorrectMask{false, false, false, true, true, true, false, false, false};
constexpr Pattern cCorrectMask{false, true, false, false, true, false, false, true, false};

// The key sliders and the lever rest at their start, their middle and their end.
const Hotspots& hotspot3 = hotspots2;

// The rooms behind the doors open once their doors have been set going, and the portal once the block of the last
// board has begun to sink.
const GatedZoom zooms[] = {
    {{templeEnterZoom, camTempleEnter}},
    {{smallBallLeftZoom, camSmallBallLeft}},
    {{smallBallRightZoom, camSmallBallRight}},
    {{secondRoomZoom, camSecondRoom}, doorFrontLeft},
    {{laserLeftPuzzleMachineZoom, camLaserLeftPuzzleMachine}},
    {{laserLeftPuzzleZoom, camLaserLeftPuzzle}},
    {{rightRotLasersMachineZoom, camDoubleLaser}},
    {{secondRoomFrontLockZoom, camSecondRoomFrontLock}},
    {{thirdRoomZoom, camThirdRoom, {camThirdRoomVia}}, door1Left},
    {{bigBallLeftZoom, camBigBallLeft}},
    {{bigBallRightZoom, camBigBallRight}},
    {{portalEndZoom, camPortal}, empLaserPuzzleEnd},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandRun},
    {camMain, camTempleEnter, AudioLib::stoneRun},
    {camTempleEnter, camSmallBallLeft, AudioLib::stoneWalk},
    {camTempleEnter, camSmallBallRight, AudioLib::stoneWalk},
    {camTempleEnter, camSecondRoom, AudioLib::stoneRun},
    {camSecondRoom, camSecondRoomFrontLock, AudioLib::stoneRun},
    {camSecondRoom, camLaserLeftPuzzleMachine, AudioLib::stoneRun},
    {camSecondRoom, camLaserLeftPuzzle, AudioLib::stoneRun},
    {camSecondRoom, camDoubleLaser, AudioLib::stoneWalk},
    {camSecondRoom, camThirdRoom, AudioLib::stoneRun},
    {camThirdRoom, camBigBallLeft, AudioLib::stoneRun},
    {camThirdRoom, camBigBallRight, AudioLib::stoneRun},
    {camThirdRoom, camPortal, AudioLib::stoneRun},
};

// What the level keeps beyond its elements and its boards: when each lamp's arm was let go.
struct State {
    SwingStamps alStamps, blStamps, clStamps;
};
State state;

// Kept from one play to the next: only a save brings them back.
Vector3 lastDragFrameTouchPosition;
int alTimeSolved = 0;

const LightBox boxA{alList, aList, asList, state.alStamps, 1, 0.4f};
const LightBox boxB{blList, bList, bsList, state.blStamps, 0.4f, 0.8f};
const LightBox boxC{clList, cList, csList, state.clStamps, 0.4f, 0.8f};
const LightBox* const boxes[] = {&boxA, &boxB, &boxC};

void initSounds() {
    chestKeyPlaced->soundActivate = once(AudioLib::gateStoneInsert);
    for (const SceneElement key : {keyPlaced1, keyPlaced2}) {
        key->soundActivate = once(AudioLib::smallStoneInsert);
        key->soundSlide = looping(AudioLib::stoneSlide);
    }
    // Of the four doors of the third room, one of each pair is heard.
    for (const SceneElement door : {door1Left, door2Right}) door->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const SceneElement lid : {lidMachineOne, lidMachineTwo, lidMachineThree})
        lid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    lever3->soundSlide = looping(AudioLib::stoneSlide);
    for (const LightBox* box : boxes) {
        for (const ElementRef arm : box->swinging) arm->soundCustom = once(AudioLib::smallStoneSwing);
    }
    laserHitboxPuzzleOne->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    laserHitboxPuzzleTwo->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    laserHitboxPuzzleThree->soundSlide = looping(AudioLib::stoneCaseSlide);
    keyPickUpLid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    noteRock->soundActivate = Sound(AudioLib::stoneDrop, 0.8f);
}

// Drags
// ----------------------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    for (const LightBox* box : boxes) box->drag(commit);
    // The keys slide down their slots with the finger, five units for the whole way.
    for (const SceneElement key : {keyPlaced1, keyPlaced2}) {
        if (key->focused) stateOffset(key, difference.y * 0.2f, commit);
    }
    // The lever moves only once its lid is up.
    if (lever3->focused && wasStamped(lidMachineThree)) stateOffset(lever3, difference.x * 0.4f, commit);
    if (commit && lastDragFrameTouchPosition.x != -999) lastDragFrameTouchPosition.x = -999;
}

// Taps
// -------------------------------------------------------------------------------------------------------------------

// The keys lie in their machines once the lids are up, and cannot be reached from the lock's view.
void takeKeys() {
    const ElementRef current = getCurrentCamera();
    if (item_keyPickup1->focused && wasStamped(lidMachineOne) && current != camSecondRoomFrontLock) {
        takeItem(item_keyPickup1, Key1, true, true);
        solveQuest("GetKey1");
    }
    if (item_keyPickup2->focused && wasStamped(lidMachineTwo) && current != camSecondRoomFrontLock) {
        takeItem(item_keyPickup2, Key2, true, true);
        solveQuest("GetKey2");
    }
    if (item_chestKeyPickup->focused && wasStamped(keyPickUpLid)) {
        takeItem(item_chestKeyPickup, Key, true, true);
        solveQuest("GetKey");
    }
}

ElementRef getSelectedKey() {
    if (usingItem(Key1)) return item_keyPickup1;
    if (usingItem(Key2)) return item_keyPickup2;
    return {};
}

// Either key fits either slot: the slot tapped with a key selected takes it.
void placeKeys() {
    const ElementRef key = getSelectedKey();
    if (key && key1PlaceArea->focused) {
        keyPlaced1->visible = true;
        key1PlaceArea->usable = false;
        removeUsedItem();
    }
    if (key && key2PlaceArea->focused) {
        keyPlaced2->visible = true;
        key2PlaceArea->usable = false;
        removeUsedItem();
    }
}

void tap() {
    if (noteRock->focused) stampNow(noteRock, 1);
    followZooms(zooms);
    takeKeys();
    placeKeys();
    if (wayOut.tap(Key)) solveQuest("UseKey");
}

// The frame
// ----------------------------------------------------------------------------------------------------------------

// Box A's three patterns, one after another: each moves a stone of the machine beside it.
void checkBoxA() {
    struct Stage {
        SceneElement opens;
        const Pattern& pattern;
        const char* quest;
    };
    const Stage stages[] = {
        {laserHitboxPuzzleOne, a1CorrectMask, "SolveLightA1"},
        {laserHitboxPuzzleTwo, a2CorrectMask, "SolveLightA2"},
        {lidMachineThree, a3CorrectMask, "SolveLightA3"},
    };
    for (const Stage& stage : stages) {
        if (wasStamped(stage.opens)) continue;
        if (!boxA.shows(stage.pattern)) return;
        showActionCamera(camActionLaserLeftPuzzle, 2, 0, 0.5f);
        stampNow(stage.opens, 1, 0.75f);
        solveQuest(stage.quest);
        return;
    }
}

void checkBoxesBC() {
    if (wasStamped(lidMachineOne) || !boxB.shows(bCorrectMask) || !boxC.shows(cCorrectMask)) return;
    showActionCamera(camActionRightRotLasersMachine, 2, 0, 0.5f);
    stampNow(lidMachineOne, 1, 0.75f);
    stampNow(lidMachineTwo, 1, 0.75f);
    solveQuest("SolveLightBC");
}

// Let go of, the keys and the lever glide at half a unit a second to their nearest rest.
void settleSliders() {
    for (const SceneElement slider : {keyPlaced1, keyPlaced2, lever3}) {
        if (slider->focused) continue;
        if (const Hotspot* rest = pickHotspot(slider, hotspot3))
            moveTowardsHotspot(slider, *rest, Time::deltaTime * 0.5f);
    }
}

// Both keys resting at the middle open the third room; both keys and the lever at their ends free the chest key.
void checkLock() {
    if (keyPlaced1->current == 0.5f && keyPlaced2->current == 0.5f && !wasStamped(door2Left)) {
        for (const SceneElement door : {door1Right, door2Right, door1Left, door2Left}) stampNow(door, 1, 0.75f);
        showActionCamera(camActionSecondRoomFrontLock, 2, 0, 0.5f);
        solveQuest("OpenDoor");
    }
    if (keyPlaced1->current == 1 && keyPlaced2->current == 1 && lever3->current == 1 && !wasStamped(keyPickUpLid)) {
        stampNow(keyPickUpLid, 1, 0.75f);
        showActionCamera(camActionKey, 2, 0, 0.5f);
    }
}

void update() {
    passBoards();
    checkBoxA();
    checkBoxesBC();
    for (const LightBox* box : boxes) box->update();
    settleSliders();
    checkLock();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    const ItemTransformOffset keyInSlot{-0.01f, -0.21f, 0, -83.3f, 502.2f, 0, 34};
    initItems({{"Key1", item_keyPickup1, keyInSlot},
               {"Key2", item_keyPickup2, keyInSlot},
               {"Key", item_chestKeyPickup, {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}}});
    initQuests(quests);
    state = {};
    setUpBoards();
    boxA.setUp(false);
    boxB.setUp(true);
    boxC.setUp(true);
    camTempleEnter->cameraType = CameraType::LookX100;
    camSecondRoom->cameraType = CameraType::LookX200;
    keyPlaced2->visible = false;
    keyPlaced1->visible = false;
    initWalks(walks);
    pushCamera(camMain);
    camDoubleLaser->cameraCrane = center;
    camDoubleLaser->cameraType = CameraType::LookCraneHorizontal;
    wayOut.init();
    initSounds();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The lamps' swing times come back nine to a box; one later than the present moment of the clock belongs to another
// run of the game and is taken as long past.
void block(Archive& archive) {
    archive(lastDragFrameTouchPosition);
    for (SwingStamps* stamps : {&state.alStamps, &state.blStamps, &state.clStamps}) {
        int length = lampCount;
        archive.fixed(length);
        archive.items(*stamps);
        if (archive.loading()) settleFutureSwings(*stamps);
    }
    archive(alTimeSolved, boards.didLeftLastCutter, boards.didRightLastCutter);
    timeOrNone(archive, boards.dInvalidateLasers);
    archive(boards.solvedEndLeft, boards.solvedEndRight);
}

}  // namespace vellaro::Level18
