// A bonus level of the desert: a chain of locks in a walled temple. Three panels of light buttons and three of light
// tiles are solved each by one stroke of the finger; they uncover keys, open doors and raise stairs. Three keys go into
// three slots, any key into any slot, and each slot opens a further part of the temple. At the wheel three levers turn
// the three segments of the stair to the gate; lined up, they lead up to it. The gate's key lies behind the last tile
// panel.
//
// Held pushed for six seconds, the third lever opens a compartment on the stair's top segment, where the third note is.
#include <limits>

#include "levels/common/saved_arrays.h"
#include "levels/episode2/level72/script.h"

namespace vellaro::Level72 {
namespace {

const Quests quests{"Puzzle1",   "PlaceKey1", "Puzzle2",        "Puzzle3", "PlaceKey2",     "Puzzle4",
                    "PlaceKey3", "Puzzle5",   "PortalRoomDoor", "Stairs",  "PlacePortalKey"};

// The three slots, and the key that each shows once it holds one.
const SceneElement keyInteractionAreas[] = {placeKeyDoor, placeKeyDoor2, placeKey3};
const SceneElement keyWorldElements[] = {item1Placed, item2Placed, item3Placed};

const ItemTransformOffset keyPose(float scale) { return {0, 0, 0, -32.677f, -49.855f, -35.556f, scale}; }

// The key goes in by a tap on its socket. The gate then shows only its far face; its near one stays dark all through
// the level.
const GatePortal wayOut{.gate = Portal,
                        .energy = zadnji,
                        .keyTarget = portalKeyHit,
                        .keyPlaced = item_portalKeyPlaced,
                        .cameraThrough = camPortalFinish,
                        .keyItem = PortalKey,
                        .quest = "PlacePortalKey"};

bool always() { return true; }
bool doorBig1Opened() { return runEnded(doorBig1); }
bool doorBig2Opened() { return runEnded(doorBig2); }
bool yardDoorOpened() { return wasStamped(dooryLeft); }
bool doorMidOpened() { return runEnded(doorMid); }
bool doorYardRightOpened() { return runEnded(doorYardRight); }
bool leftStairRaised() { return wasStamped(stairsHider1); }
bool rightStairRaised() { return wasStamped(stairsHider2); }

// A way by a tap, open once its condition holds.
struct Way {
    SceneElement focused;
    bool (*open)();
    SceneElement to;
    List<SceneElement> via;
    float speed;
};
const Way ways[] = {
    {bottomInt1Zoom, always, camInt1, {}, 2},
    {rightHintBottomZoom, always, camDoorBig, {}, 2},
    {goEntranceZoom, doorBig1Opened, camInt2, {}, 2},
    {yardEntranceZoom, doorBig2Opened, camInt2_2, {}, 2},
    {yardLeftZoom, always, camYardLeft, {camViaLeft}, 2},
    {goP1Zoom, yardDoorOpened, camPuzzle1, {}, 1},
    {yardMidZoom, always, camInt2_3, {camViaMid}, 2},
    {goWheelZoom, doorMidOpened, camWheel, {camWheelVia}, 2},
    {yardRightZoom, always, camDoorRightYard, {camViaRight}, 2},
    {goDownZoom, doorYardRightOpened, camMiddleDown, {camRightVia1, camRightVia2}, 2},
    {p2Zoom, always, camPuzzle2, {}, 2},
    {placeKey3Zoom, always, camKey3, {}, 2},
    {downLeftUpZoom, leftStairRaised, camItem3, {camStairsBottomLeft}, 2},
    {downRightUpZoom, rightStairRaised, camPuzzle3, {camStairsBottomRight}, 2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camInt1, AudioLib::grassWalk},
    {camMain, camDoorBig, AudioLib::stoneWalk},
    {camDoorBig, camInt2, AudioLib::stoneWalk},
    {camInt2, camInt2_2, AudioLib::stoneWalk},
    {camInt2_2, camYardLeft, AudioLib::stoneWalk},
    {camYardLeft, camPuzzle1, AudioLib::stoneWalk},
    {camInt2_2, camDoorRightYard, AudioLib::stoneWalk},
    {camDoorRightYard, camMiddleDown, AudioLib::stoneWalk},
    {camMiddleDown, camPuzzle2, AudioLib::stoneWalk},
    {camMiddleDown, camItem3, AudioLib::stoneWalk},
    {camMiddleDown, camKey3, AudioLib::stoneWalk},
    {camMiddleDown, camPuzzle3, AudioLib::stoneWalk},
    {camInt2_2, camInt2_3, AudioLib::stoneWalk},
    {camInt2_3, camWheel, AudioLib::stoneWalk},
    {camWheel, camPortal, AudioLib::stoneWalk},
    {camPortal, camPortalFinish, AudioLib::stoneWalk},
};

void initSounds() {
    const Sound slide3 = once(AudioLib::rockSlide_03_V3), slide5 = once(AudioLib::rockSlide_05_V3),
                slide2 = once(AudioLib::rockSlide_02_V3), button = once(AudioLib::buttonActivate),
                insert = once(AudioLib::useSmall_01_V3);
    i1Hider->soundSlide = slide3;
    item1Placed->soundActivate = insert;
    item1Placed->soundSlide = slide3;
    doorBig1->soundSlide = slide5;
    for (const ElementRef each : int1_List) each->soundCustom = button;
    doorBig2->soundSlide = slide5;
    for (const ElementRef each : int2_List) each->soundCustom = button;
    doorMid->soundSlide = slide5;
    for (const ElementRef each : int3_List) each->soundCustom = button;
    for (const ElementRef segment : {stairs1, stairs2, stairs3})
        segment->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {50, 1000});
    dooryLeft->soundSlide = slide5;
    p1Hider->soundSlide = slide3;
    for (const ElementRef each : p1LightList) each->soundCustom = button;
    item2Placed->soundActivate = insert;
    item2Placed->soundSlide = slide3;
    doorYardRight->soundSlide = slide5;
    item3Placed->soundActivate = insert;
    item3Placed->soundSlide = slide3;
    stairsHider1->soundSlide = slide2;
    stairsLeft->soundSlide = slide5;
    stairsHider2->soundSlide = slide2;
    stairsRight->soundSlide = slide5;
    p3Hider->soundSlide = slide3;
    for (const ElementRef each : p2LightList) each->soundCustom = button;
    for (const ElementRef each : p3LightList) each->soundCustom = button;
}

// The yard's left door is drawn down by a drag anywhere in its view; let go past half-way, it runs on open.
void dragYardDoor(InteractionEventType type) {
    if (!isAt(camYardLeft) || !dooryLeft->usable) return;
    stateOffset(dooryLeft, difference.y * 0.4f, type == DragEnd);
    if (type != DragEnd || dooryLeft->current <= 0.5f) return;
    stampNow(dooryLeft);
    dooryLeft->usable = false;
}

void drag(InteractionEventType type) {
    if (type == DragEnd) state.secretLeverHolding = 0;
    dragYardDoor(type);
    dragLevers(type);
    dragPanels(type);
}

void followWays() {
    for (const Way& way : ways) {
        if (way.focused->focused && way.open())
            pushCamera(way.to, {.via = {way.via.begin(), way.via.end()}, .speed = way.speed});
    }
}

void takeKeys() {
    if (item_1->focused && i1Hider->current > 0.5f) {
        takeItem(Key1);
        solveQuest("Puzzle1");
    }
    if (item_2->focused && p1Hider->current > 0.5f) {
        takeItem(Key2);
        solveQuest("Puzzle3");
    }
    if (item_pickup3->focused && wasStamped(stairsHider1)) takeItem(Key3);
}

// A slot that holds a key takes no more taps: its key stays in, and the keys in hand stay there for the other slots.
void tapSlot(int i) {
    if (!keyInteractionAreas[i]->focused || state.keySlotCurrentKeys[i] != -1) return;
    if (!usingItem(Key1) && !usingItem(Key2) && !usingItem(Key3)) return;
    if (i == 0) keyInteractionAreas[i]->usable = false;
    keyWorldElements[i]->visible = true;
    state.keySlotCurrentKeys[i] = inventory[selectedItemIndex]->itemId;
    removeUsedItem();
}

// A key in a slot opens what the slot guards; the first looks again at every tap, the others until their door moves.
void checkDoors() {
    if (state.keySlotCurrentKeys[0] != -1 && !isAnimating(doorBig1)) {
        stampNow(item1Placed);
        stampNow(doorBig1, 1, 1);
        solveQuest("PlaceKey1");
    }
    if (state.keySlotCurrentKeys[1] != -1 && !wasStamped(doorYardRight)) {
        stampNow(item2Placed);
        stampNow(doorYardRight, 1, 1);
        solveQuest("PlaceKey2");
    }
    if (state.keySlotCurrentKeys[2] != -1 && !wasStamped(stairsHider2)) {
        stampNow(item3Placed);
        showActionCamera(camActionStairsRight, 3, 1, 0.5f);
        stampNow(stairsHider2, 1, 2);
        stampNow(stairsRight, 1, 3);
        solveQuest("PlaceKey3");
    }
}

void tap() {
    followWays();
    tapStairs();
    takeKeys();
    for (int i = 0; i < 3; ++i) tapSlot(i);
    wayOut.tap();
    checkDoors();
    if (item_pKey->focused) {
        takeItem(PortalKey);
        solveQuest("Puzzle5");
    }
}

void update() {
    updateStairsQuest();
    pulseFirstPanel();
    if (isAt(camWheel)) updateLevers();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    state.currentFocusTile = "";
    state.currentFocusButton = "";
    camInt2_2->cameraType = CameraType::LookX50;
    camMiddleDown->cameraType = CameraType::LookX50;
    pushCamera(camMain, {.speed = 1});
    wayOut.init();
    prednji->visible = false;
    for (const SceneElement& placed : keyWorldElements) placed->visible = false;
    initItems({{"Key1", item_1, keyPose(26)},
               {"Key2", item_2, keyPose(14)},
               {"Key3", item_pickup3, keyPose(26)},
               {"PortalKey", item_pKey, {0, 0, 0, -45.796f, 22.86f, 266, 16}}});
    initStairs();
    initPanels();
    initSounds();
    // The gate's opening is heard from its near face, which never shows.
    zadnji->soundActivate = {};
    registerPortalSounds(Portal, item_portalKeyPlaced, prednji);
    initWalks(walks);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The texts name the piece that a drawing entered last, the slots hold keys or none, and the last tile is a tile.
void block(Archive& archive) {
    archive(state.currentFocusButton, state.currentFocusTile);
    archive.require(isPanelFocus(state.currentFocusButton, false) && isPanelFocus(state.currentFocusTile, true),
                    "a panel's focus is no piece of it");
    counted(archive, state.keySlotCurrentKeys, -1, Key3);
    archive.optionalMember(state.lastLitTile, panelTiles());
    counted(archive, state.litButtons1, 0, 1);
    counted(archive, state.litButtons2, 0, 1);
    counted(archive, state.litButtons3, 0, 1);
    counted(archive, state.litTiles1, 0, 1);
    counted(archive, state.litTiles2, 0, 1);
    counted(archive, state.litTiles3, 0, 1);
    archive(state.activatedPortalLevel);
    archive.range(state.secretLeverHolding, 0, std::numeric_limits<int>::max());
}

}  // namespace vellaro::Level72
