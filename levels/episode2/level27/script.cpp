// Three towers stand round a main tower in the green water, each reached over a bridge of its own from a landing of the
// main tower's stair. A handle board on the sandbank raises the causeway to the main tower. At its foot a board of
// seven slots lowers one bridge for each pattern of blocks put into it; the blocks come back after every bridge. The
// first tower's handle board raises a block, the third tower holds the portal key in a column whose three sides take
// the three patterns, and the second tower's rings raise another block. From the second tower's terrace a crossbow
// shoots the lock of the door to the gate.
//
// The sandbank's handle board set to a second arrangement opens the casket of the third note beside it.
#include "levels/episode2/level27/script.h"
#include "levels/common/saved_arrays.h"

namespace vellaro::Level27 {
namespace {

const Quests quests{"SolveLeftPuzzle", "GetKey1",  "OpenBridge1", "Tower1Puzzle", "GetKey2",
                    "OpenBridge3",     "GetKey3",  "OpenBridge2", "Tower2Puzzle", "GetKey4",
                    "GetKey6",         "Crossbow", "GetKey5",     "GetPortalKey", "UsePortalKey"};

const ItemTransformOffset blockKeyInSlot{0, 0, -0.05f, -155.1f, -106.6f, -18.2f, 17};
const ItemTransformOffset portalKeyInSlot{0.001f, 0.009f, 0.01f, -10.146f, -83.65701f, -72.79301f, 16.4415f};

// The key goes in where the finger is let go, and either energy leads through.
const GatePortal wayOut{.gate = Gate,
                        .energy = prednji,
                        .keyTarget = PortalKeyHitZoom,
                        .keyPlaced = item_portalKeyPlaced,
                        .cameraThrough = camPortalFinish,
                        .keyItem = PortalKey,
                        .quest = "UsePortalKey",
                        .targetIsHit = true,
                        .entrance = prednji,
                        .backEnergy = zadnji};

const Zoom zooms[] = {
    {startPuzzleZoom, camPuzzle1},
    {startZoom, camStartMiddle},
    {startHintZoom, camPuzzle1Hint},
    {bridgeZoom, cambridgeStart},
    {bridgeStartAcrossZoom, camTowerMainBottom},
    {bridgeRotatorPuzzleZoom, camBridgeRotatorPuzzle},
    {upstairs1Zoom, camUpstairs2, {camUpstairs1, camUpstairs1Via1, camUpstairs1Via2}},
    {tower1OutsideZoom, cam1Tower1},
    {upstairs2Zoom, camUpstairs4, {camUpstairs3, camUpstairs3Via1, camUpstairs3Via2}},
    {tower2OutsideZoom, cam1Tower2},
    {upstairs3Zoom, cam1Tower3, {camUpstairs5, camUpstairs5Via1, camUpstairs5Via2}},
    {tower1GoToZoom, cam2Tower1},
    {tower1InsideKeyZoom, cam4Tower1},
    {tower1InsidePuzzleZoom, cam3Tower1},
    {tower1InsideHintZoom, cam5Tower1},
    {tower2GoToZoom, cam2Tower2},
    {tower2CrossbowZoom, camCrossbow, {cam5Tower2}},
    {tower2PuzzleZoom, cam3Tower2},
    {tower2HintZoom, cam4Tower2},
    {tower3GoToZoom, cam2Tower3},
    {tower3ColumnZoom, camRotatingTower3},
    {overCrossbowWalkZoom, camCrossbowEnd, {camCrossbowMiddle, camCrossbowMiddle2}},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::stoneWalk},
    {camMain, cambridgeStart, AudioLib::stoneWalk},
    {camMain, camPuzzle1, AudioLib::stoneWalk},
    {camMain, camPuzzle1Hint, AudioLib::stoneWalk},
    {cambridgeStart, camTowerMainBottom, AudioLib::stoneRun},
    {camTowerMainBottom, camBridgeRotatorPuzzle, AudioLib::stoneWalk},
    {camTowerMainBottom, camUpstairs2, AudioLib::stoneRun},
    {camUpstairs2, cam1Tower1, AudioLib::stoneWalk},
    {camUpstairs2, camUpstairs4, AudioLib::stoneRun},
    {camUpstairs4, cam1Tower2, AudioLib::stoneWalk},
    {camUpstairs4, cam1Tower3, AudioLib::stoneRun},
    {cam1Tower1, cam2Tower1, AudioLib::stoneRun},
    {cam2Tower1, cam4Tower1, AudioLib::stoneWalk},
    {cam2Tower1, cam3Tower1, AudioLib::stoneWalk},
    {cam2Tower1, cam5Tower1, AudioLib::stoneWalk},
    {cam1Tower3, cam2Tower3, AudioLib::stoneRun},
    {cam2Tower3, camRotatingTower3, AudioLib::stoneWalk},
    {cam1Tower2, cam2Tower2, AudioLib::stoneRun},
    {cam2Tower2, cam4Tower2, AudioLib::stoneWalk},
    {cam2Tower2, camCrossbow, AudioLib::stoneWalk},
    {camCrossbowLook, camCrossbowEnd, AudioLib::stoneRun},
};

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    unread.diffX = commit ? 0 : difference.x;
    unread.diffY = commit ? 0 : difference.y;
    dragHandles(commit, type);
    dragCrossbow(type);
}

// The portal key can be taken once the tower has opened on it.
void takePortalKey() {
    if (!item_portalKey->focused || !wasStamped(portalKeyOpener)) return;
    takeItem(PortalKey, true, true);
    solveQuest("GetPortalKey");
}

void usePortalKey() {
    if (wayOut.tap()) Gate->usable = true;
}

void tap() {
    followZooms(zooms);
    tapCrossbowViews();
    usePortalKey();
    takePortalKey();
    tapBlocks();
}

void update() {
    updateTower();
    updateCrossbow();
    updateHandlePuzzles();
    updateBridges();
    updateHiddenNote();
    wayOut.update();
}

void initSounds() {
    for (const ElementRef bridge : bridgeList) bridge->soundSlide = once(AudioLib::hugeStoneSlide, 0.7f, {50, 1000});
    for (const SceneList* handles : {&puzzleRightMovableBList, &puzzleRightMovableAList, &puzzleStartMovableList,
                                     &puzzleLeftMovableAList, &puzzleLeftMovableBList}) {
        for (const ElementRef handle : *handles) handle->soundSlide = once(AudioLib::stoneSlide);
    }
    bridgeStart->soundSlide = once(AudioLib::hugeStoneSlide, 1, {70, 120});
    for (const SceneList* blocks :
         {&item_s1PlacedKeyList, &item_s2PlacedKeyList, &item_s3PlacedKeyList, &item_rotatorPlacedList}) {
        for (const ElementRef block : *blocks) block->soundActivate = once(AudioLib::stoneClick);
    }
    leftTempleKeyRisingElement->soundActivate = once(AudioLib::stoneCaseSlide);
    rightTempleKeyRisingElement->soundActivate = once(AudioLib::stoneCaseSlide);
    crossbowPuller->soundSlide = once(AudioLib::gear);
    crossbowArrowCharger->soundSlide = once(AudioLib::gear);
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    portalKeyOpener->soundSlide = once(AudioLib::stoneCaseSlide);
    doorPortal->soundSlide = once(AudioLib::hugeStoneSlide);
}

// The crossbow is aimed by turning its mount about the level's axes, from where the mount was set down.
void initCrossbow() {
    camCrossbowLook->cameraType = CameraType::LookCraneFree2;
    camCrossbowLook->cameraCrane = empCrossbowRotator;
    camCrossbowLook->cameraMinX = -22;
    camCrossbowLook->cameraMaxX = 22;
    camCrossbowLook->cameraMinY = -30;
    camCrossbowLook->cameraMaxY = 30;
    empCrossbowRotator->gameObject->setEulerAngles({-10, -160, 0});
    empCrossbowRotator->craneX = 20;
    empCrossbowRotator->craneY = 10;
}

void slots(Archive& archive, Slots& slots) {
    counted(archive, slots, emptySlot, filledSlot);
    for (const int slot : slots) archive.require(slot == emptySlot || slot == filledSlot, "a slot is half filled");
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"BlockKey", item_keyPiece1, blockKeyInSlot}, {"PortalKey", item_portalKey, portalKeyInSlot}});
    initQuests(quests);
    state = {};
    state.lastBridgeCamera = camAction1;
    setVisible({prednji, zadnji, tower1GoToZoom, tower2GoToZoom, tower3GoToZoom}, false);
    setUsable({tower1InsideKeyZoom, overCrossbowWalkZoom, bridgeStartAcrossZoom, note3}, false);
    overCrossbowWalkZoom->dragPriority = true;
    cameraDistanceThreshold = 100;
    for (const ElementRef look : {cam2Tower2, camStartMiddle}) look->cameraType = CameraType::LookX100;
    initCrossbow();
    camRotatingTower3->cameraType = CameraType::LookCraneHorizontal;
    camRotatingTower3->cameraCrane = empCamRotatingTower3;
    initRings();
    for (const SceneList* blocks :
         {&item_s1PlacedKeyList, &item_s2PlacedKeyList, &item_s3PlacedKeyList, &item_rotatorPlacedList})
        setVisible(*blocks, false);
    Target->animateMaterialTo = 0.6f;
    crossbowArrowCharger->dragPriority = true;
    crossbowPuller->dragPriority = true;
    setUsable({item_keyPiece2, item_keyPiece4, Gate}, false);
    item_keyPiece6->dragPriority = true;
    wayOut.init();
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    archive(state.elapsedTime, state.elapsedTime2);
    unchanged(archive, state.c3);
    for (Slots* board : {&state.blockSlotsDown, &state.blockSlotsUp1, &state.blockSlotsUp2, &state.blockSlotsUp3})
        slots(archive, *board);
    archive(unread.moveBridge, unread.moveBridgeIndex);
    archive.member(state.lastBridgeCamera, camActionList);
    archive(state.fire, unread.diffX, unread.diffY, unread._lookRotation, unread._direction, unread.TargetRot,
            state.dTakeItems);
    archive.require(state.dTakeItems == idleTimer || state.dTakeItems >= 0, "the blocks left before the level");
    archive.growing(state.itemsToTake, slotCount);
    for (const ElementRef block : state.itemsToTake)
        archive.require(contains(item_rotatorPlacedList.get(), block), "a block returns that no bridge board showed");
}

}  // namespace vellaro::Level27
