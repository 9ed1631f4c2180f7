// A walled court in the sand before a temple of the order. A box by the gate opens to six dials set as a stone beside
// it shows them, and gives up a screw; the screw opens the small door into the court. Three locks, set as a carving in
// the court shows them, open the door to the great monolith of buttons, whose levers turn it a face at a time. Each
// button turns one of the numbered monoliths of the stair, and a stick put into a monolith whose slot faces the climb
// takes the player a floor higher. Four rings, all turned home, open the main door and the way to the chest with the
// portal's key.
//
// The second note hangs on the great monolith; the third lies under a flap in the box, which the rings open when they
// stand in another setting.
#include "levels/episode1/level9/script.h"

#include <algorithm>

#include "levels/common/saved_arrays.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace vellaro::Level9 {
namespace {

const Quests quests{"OpenBoxDoor",  "GetScrew",     "UseScrew",     "OpenLeverDoor", "SolveButton2",
                    "SolveButton3", "SolveButton4", "SolveButton6", "SolveButton7",  "GetSticks",
                    "UseSticks",    "GetKey",       "SolveRings",   "UseKey"};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

const Zoom zooms[] = {
    {boxPuzzleZoom, camBoxPuzzle},
    {boxPuzleHintsZoom, camBoxPuzzleHints},
    {doorWithKeyZoom, camDoorWithKey},
    {innerZoom, camInner},
    {RightSideZoom, camRightSideLevelrs},
    {firstRotationPuzzleZoom, cam1stRotationPuzzle, {}, 1.5f},
    {secondRotationPuzzleZoom, cam2ndRotationPuzzle, {}, 1.5f},
    {secondDoorRotationHintZoom, camSecondDoorRotHint},
    {stepsZoom, camSteps, {}, 1.5f},
    {chestZoom, camChest, {}, 2},
    {boxPuzzleZoomInside, camBoxPuzzleInside},
};

const Pickup pickups[] = {
    {item_chestKeyPickup, Key, "GetKey"},
    {item_doorKey, DoorKey, "GetScrew"},
    {item_Sticks, Sticks, "GetSticks"},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandWalk},
    {camMain, camDoorWithKey, AudioLib::sandWalk},
    {camMain, camBoxPuzzleHints, AudioLib::sandRun},
    {camMain, camBoxPuzzle, AudioLib::sandRun},
    {camBoxPuzzle, camBoxPuzzleInside, AudioLib::sandWalk},
    {camBoxPuzzleHints, camRightSideLevelrs, AudioLib::sandWalk},
    {camDoorWithKey, camInner, AudioLib::sandWalk},
    {camInner, camSecondDoorRotHint, AudioLib::stoneWalk},
    {camInner, camLeftMonolith, AudioLib::stoneWalk},
    {camInner, cam1stRotationPuzzle, AudioLib::sandRun},
    {camInner, cam2ndRotationPuzzle, AudioLib::sandRun},
    {camInner, camSteps, AudioLib::stoneRun},
    {camSteps, camChest, AudioLib::stoneRun},
    {camInner, camFloor2, AudioLib::stoneRun},
};

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    for (const ElementRef dial : {rotationPuzzleOne, rotationPuzzleTwo, rotationPuzzleSix, rotationPuzzleFive,
                                  rotationPuzzleFour, rotationPuzzleThree})
        dial->soundSlide = looping(AudioLib::stoneSlide);
    key->soundActivate = once(AudioLib::stoneScrew);
    for (const ElementRef door : {boxPuzzleDoor, doorWithKey, secondDoorLeftWing})
        door->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef lock : {lockSecondDoorOne, lockSecondDoorTwo, lockSecondDoorThree})
        lock->soundSlide = looping(AudioLib::stoneSlide);
    monolithRight->soundSlide = looping(AudioLib::earthquake, 0.8f, {300, 300});
    for (const ElementRef monolith : monolithList)
        monolith->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {140, 150});
    for (const ElementRef stick : placedStickList) stick->soundActivate = once(AudioLib::stickStoneInsert, 0.4f);
    mainDoorRightWing->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef ring :
         {firstPuzzleSmallRotation, firstPuzzleBigRotation, secondPuzzleSmallRotation, secondPuzzleBigRotation})
        ring->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    for (const ElementRef lever : {leverUp, leverDown}) lever->soundActivate = once(AudioLib::lever, 0.6f);
    flap->soundSlide = once(AudioLib::stoneCaseSlide, 0.6f);
    initWalks(walks);
}

// The small door of the court turns on the screw a moment after it is in.
void useScrew() {
    if (!ItemPlace{keyPlacement1, key, DoorKey, true}.put()) return;
    stampNow(doorWithKey, 1, 0.25f);
    solveQuest("UseScrew");
}

// The stair of monoliths is climbed from the floor of the stick put in last, and the top by way of its ledge.
void climbTheStair() {
    if (!leftMonolithZoom->focused) return;
    if (state.currentRotationsCamera == camMonolithTop) {
        pushCamera(camMonolithTop, {.via = {camMonolithTopVia}, .speed = 1.5f});
    } else {
        pushCamera(state.currentRotationsCamera);
    }
}

void tap() {
    followZooms(zooms);
    climbTheStair();
    takePickups(pickups);
    tapTurners();
    tapLevers();
    useScrew();
    tapMonoliths();
    if (wayOut.tap(Key)) solveQuest("UseKey");
}

void update() {
    turnLocks();
    turnMonoliths();
    turnRings();
    updateBox();
    updateMonolithRight();
    updateSlotQuests();
    updateRings();
    wayOut.update();
}

void initCameras() {
    for (int k = 0; k < slotCount - 1; ++k) state.floorCameras[k]->cameraType = CameraType::LookX100;
    camMain->cameraType = CameraType::LookX100;
    camInner->cameraType = CameraType::LookX100;
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initItems({{"DoorKey", item_doorKey, {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}},
               {"Key", item_chestKeyPickup, {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}},
               {"Sticks", item_Sticks, {-0.36f, -0.61f, 0.353f, -43.79f, 508.524f, -63.501f, 25}}});
    state = {};
    state.rests4 = regularHotspots(4);
    state.rests6 = regularHotspots(6);
    state.rests8 = regularHotspots(8);
    initTurners();
    initMonoliths();
    key->visible = false;
    initCameras();
    setUsable({chestZoom, RightSideZoom, boxPuzzleZoomInside}, false);
    wayOut.init();
    initSounds();
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) {
    if (type == Up) tap();
    if (type == Update) update();
}

// The turners' elements are those that init names, in its order; the box's answer comes back as it was saved, on
// quarters. A last-frame value is a turner's value or -1, and a slot holds its own monolith's number or -1.
void block(Archive& archive) {
    unchanged(archive, state.boxPuzzle);
    counted(archive, state.boxPuzzleCorrectMask, 0, 1);
    // A dial never rests at a whole turn, which is 0 again: an answer of 1 could never be met.
    archive.require(
        std::ranges::all_of(state.boxPuzzleCorrectMask,
                            [](float answer) { return answer < 1 && answer == roundHalfEven(answer * 4, 0) / 4; }),
        "a dial's answer is off its quarters");
    unchanged(archive, state.secondDoorLocks);
    counted(archive, state.secondDoorLocksLastFrameCurrent, -1, 1);
    unchanged(archive, state.monolithButtons);
    unchanged(archive, state.monolithRotations);
    unchanged(archive, state.monolithRotationsWithSlots);
    unchanged(archive, state.allPlacedSticks);
    unchanged(archive, state.floorCameras);
    archive.member(state.currentRotationsCamera, state.floorCameras);
    counted(archive, state.monolithRotationsWithPlacedSticks, -1, 21);
    for (int k = 0; k < slotCount; ++k) {
        const int number = state.monolithRotationsWithPlacedSticks[k];
        archive.require(number == -1 || number == slotNumber(k), "a stick stands in another monolith's slot");
    }
    int length = slotCount;
    archive.fixed(length);
    archive.items(state.buttonsQuestSolved);
    unchanged(archive, state.rotationPuzzle);
    counted(archive, state.rotationPuzzleLastFrameCurrent, -1, 1);
    length = 2;
    archive.fixed(length);
    archive.items(state.rotationQuestSolved);
}

}  // namespace vellaro::Level9
