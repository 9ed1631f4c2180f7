// The temple of the snake boards, among palms and green water. Up the steps from the landing, a tree holds a lever's
// handle on a liana, and the first great door carries a snake board. Behind it the cave: two column levers open its
// far door, a wheel behind that door draws the liana door up, and the second board's door leads out onto the top of
// the temple. There two more boards and the moving snake, steered by three spinning gears, each bring a wheel up over
// the pool; lined up, the wheels give up the portal key, and the key lowers the draw bridge to the portal.
//
// The third note lies under the portal key's own lid: once the key is in, its two little gates open to the touch.
#include "levels/episode2/level23/script.h"

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"

namespace vellaro::Level23 {
namespace {

// These strings are the keys that solveQuest is called with, here and in pool.cpp, where
// bringWheelIn passes on "SnakePuzzle3", "SnakePuzzle4" and "MovingSnake". Rename one only
// together with its call.
const Quests quests{"GetKnife",      "GetHandle",    "GetLiana",     "SnakePuzzle1", "OpenCaveDoor",
                    "OpenCaveDoor2", "GetGear1",     "SnakePuzzle2", "GetGear2",     "OpenPuzzleLids",
                    "SnakePuzzle3",  "SnakePuzzle4", "MovingSnake",  "GetPortalKey", "UsePortalKey"};

// Each row ties a tappable zoom to the camera it leads to, with any cameras passed on the way.
// jumpToPortalZoom has no row because jumpToPortal handles it, starting the end timer along with
// the camera move. Four of these zooms start hidden in init2 and appear as doors open.
const Zoom zooms[] = {
    {stepsFirstZoom, camStepsFirst},
    {doorFirstZoom, camStairsMiddle},
    {handleTreeZoom, camHandleTree, {camTreeStartVia1}},
    {doorFirst2Zoom, camDoorFirst, {camDoor1Via1}},
    {caveEnterZoom, camCaveEnter},
    {caveInsideZoom, camCaveInside},
    {doorSecondZoom, camHintGatesSquares, {camHintGatesSquaresVia1}, 1.3f},
    {doorGatesHintZoom, camDoorSecond, {}, 1.3f},
    {caveExitZoom, camCaveExit},
    {cave1Zoom, camCave1},
    {doorThreeZoom, camDoorThree},
    {doorFourZoom, camDoorFour, {camDoorFourVia0, camDoorFourVia1, camDoorFourVia2}},
    {topPlatoZoom, camTopPlato, {camTopPlatoVia1, camTopPlatoVia2}},
    {circleRotPuzzleZoom, camCircleRotPuzzle},
    {topPuzzleLeftZoom, camTopPuzzleLeft},
    {topPuzzleMiddleZoom, camTopPuzzleMiddle},
    {topPuzzleRightZoom, camTopPuzzleRight},
    {jumpZoomEnd, camJumpEnd},
    {jumpZoom, camJumpDoor},
    {puzzleCaveZoom, camCave1Puzzle},
};

// Each row gives the camera left, the camera entered and the sound of the walk between them. A new
// viewpoint in the zooms above needs its own row here if the step to it is to have a sound.
const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camStepsFirst, AudioLib::grassWalk},
    {camStepsFirst, camStairsMiddle, AudioLib::stoneWalk},
    {camStairsMiddle, camHandleTree, AudioLib::grassWalk},
    {camStairsMiddle, camDoorFirst, AudioLib::stoneGrassRun},
    {camDoorFirst, camCaveEnter, AudioLib::grassWalk},
    {camCaveEnter, camCaveInside, AudioLib::grassWalk},
    {camCaveInside, camHintGatesSquares, AudioLib::grassRun},
    {camHintGatesSquares, camDoorSecond, AudioLib::grassWalk},
    {camDoorSecond, camCaveExit, AudioLib::stoneWalk},
    {camCaveExit, camCave1, AudioLib::stoneWalk},
    {camCave1, camCave1Puzzle, AudioLib::stoneWalk},
    {camCave1, camDoorThree, AudioLib::stoneWalk},
    {camDoorThree, camDoorFour, AudioLib::stoneRun},
    {camDoorFour, camTopPlato, AudioLib::stoneGrassRun},
    {camTopPlato, camTopPuzzleLeft, AudioLib::stoneWalk},
    {camTopPlato, camCircleRotPuzzle, AudioLib::stoneWalk},
    {camTopPlato, camTopPuzzleMiddle, AudioLib::stoneWalk},
    {camTopPlato, camTopPuzzleRight, AudioLib::stoneWalk},
    {camTopPlato, camJumpDoor, AudioLib::stoneWalk},
    {camJumpDoor, camJumpEnd, AudioLib::stoneWalk},
};

// The column pairs that open the cave's far door, and the handle sets that open the lids.
constexpr float columnPairs[2][2] = {{0.75f, 0.25f}, {0.25f, 0.75f}};
// The numbers follow the order of handleList, since standsAt compares by index. The middle handle
// must stand at 1 in both sets, while the outer two mirror each other, so 0.75, 1, 0.25 opens the
// lids and 0.75, 1, 0.75 does not.
constexpr float handleSets[2][3] = {{0.75f, 1, 0.25f}, {0.25f, 1, 0.75f}};

// The viewpoint that makes each board the present one.
const SceneElement boardCameras[4] = {camDoorFirst, camDoorFour, camTopPuzzleLeft, camTopPuzzleMiddle};

// The grip is what the finger holds and the lever is what then moves. On the right they are the
// same element; on the left the finger holds the placed handle while the base under it takes the
// movement, so focus must be tested on the grip and not on the lever.
struct ColumnLever {
    SceneElement lever, grip, column;
};
const ColumnLever columnLevers[] = {{handleBridgeRight, handleBridgeRight, columnMove1},
                                    {handleBridgeLeftBottom, handleLeftPlaced, columnMove2}};

void initItemsAndQuests() {
    initQuests(quests);
    const ItemTransformOffset gearPose{-0.02f, 0.04f, -0.04f, -176.7f, 88.93f, -10.8f, 38};
    initItems({{"Knife", knife, {0.05f, 0, 0, 332.71f, -39.61f, 40.1f, 16}},
               {"Liana", lianaUp, {0, 0, 0, 0, 0, 0, 10}},
               {"Handle", handleBridgeLeft, {0, 0, 0, -39.5f, -38.9f, 143.1f, 15}},
               {"Key", item_portalKey, {0, 0, 0, 53.6f, 184.1f, -91.919f, 15}},
               {"rotator2", rotator2, gearPose},
               {"rotator3", rotator3, gearPose}});
}

void initSounds() {
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    waterfallGO1->soundLoop = once(AudioLib::waterfallLoop, 1, {10, 50});
    waterfallGO2->soundLoop = once(AudioLib::waterfallLoop, 1, {10, 100});
    for (const ElementRef button : BtnStartList) button->soundActivate = once(AudioLib::stoneClick);
    for (const SceneList* heads : {&Snake1HeadList, &Snake2HeadList, &Snake4HeadList, &Snake5HeadList})
        for (const ElementRef head : *heads) head->soundSlide = once(AudioLib::stoneSlide);
    SnakeLastHead->soundSlide = once(AudioLib::stoneSlide);
    for (const ElementRef slider :
         {handleBridgeRight.get(), handleBridgeLeftBottom.get(), leverWheel.get(), handle1.get(), handle2.get(),
          handle3.get(), rotator1.get(), rotator2.get(), rotator3.get()})
        slider->soundSlide = once(AudioLib::stoneSlide);
    for (const ElementRef door : {door1.get(), door2.get(), lianaDoor.get(), doorFinale.get(), drawBridgeEnd.get()})
        door->soundSlide = once(AudioLib::hugeStoneSlide);
    doorAutomatic->soundSlide = once(AudioLib::hugeStoneSlide, 1, {100, 200});
    for (const ElementRef column : columnMoveList) column->soundSlide = once(AudioLib::stoneCaseSlide, 0.7f, {50, 150});
    for (const ElementRef lid : doorHandleList) lid->soundSlide = once(AudioLib::stoneCaseSlide, 1, {50, 100});
    handleBridgeLeft->soundActivate = once(AudioLib::stoneDropGrass);
    handleLeftPlaced->soundActivate = once(AudioLib::smallStoneInsert);
    item_lianaPlaced->soundActivate = once(AudioLib::liana);
    knifePlaced->soundActivate = once(AudioLib::stoneKnifeInsert);
    // The three sinking animations are stamped together in returnToZero, so a sound on this one
    // serves for all of them.
    empLargeRotSecondAnim->soundSlide = once(AudioLib::moveLogsWater);
}

void init2() {
    // Each of these is shown again by the step that earns it: caveEnterZoom and topPlatoZoom by
    // openBoardDoor, doorFourZoom by turnLeverWheel, caveExitZoom by updateColumns and the placed
    // key by placeKey.
    setVisible({caveExitZoom, caveEnterZoom, topPlatoZoom, doorFourZoom, item_portalKeyPlaced}, false);
    for (const ElementRef whirlpool : whirlpoolList) whirlpool->repeatMode = RepeatMode::Repeat;
    state.pParticlesFallingSand1 = stoppedParticles("FallingSand1");
    state.pParticlesFallingSand2 = stoppedParticles("FallingSand2");
    state.pParticlesFallingSand3 = stoppedParticles("FallingSand3");
    state.smallCircle = GameObject::find("ParticlesSmallCircle");
    state.bigCircle = GameObject::find("ParticlesBigCircle");
    for (const char* light : {"portalV3Effect", "prednji", "zadnji"})
        state.portalLights.push_back(GameObject::find(light));

    // The starts are multiples of an eighth, so pullTowardsLarge gives 0 for both smaller wheels
    // and all three drift at the same pace, a quarter turn or more apart. The pull only matches
    // eighths: large at 0.25 and medium at 0.375 are at rest with each other but not in line, so
    // the player has to turn them the rest of the way.
    const std::pair<SceneElement, float> wheelStarts[] = {
        {largeWheelRot, 0.25f}, {mediumWheelRot, 0.75f}, {smallWheelRot, 0.5f}};
    for (const auto& [wheel, start] : wheelStarts) {
        setElementAxis(wheel, Vector3::forward, RepeatMode::Repeat);
        stateSet(wheel, start, true);
    }
    // Whatever is switched off here needs a later step to switch it on: note2 by the rock, note3
    // by openNoteLid, the handle by update once it is halfway down, the key by returnToZero, the
    // buttons by updateLids, the jump zooms by the lowered bridge and rotator3 by turnLeverWheel.
    setUsable({note2, note3, handleBridgeLeft, item_portalKey, BtnStart4, BtnStart5, BtnStart6, jumpZoomEnd,
               jumpToPortalZoom, rotator3},
              false);
    // Visibility of these placed pieces doubles as the record that the item was used.
    // turnLeverWheel reads it for the knife and the liana, and placeGear reads it to see whether a
    // place is taken.
    setVisible({knifePlaced, item_lianaPlaced, handleLeftPlaced, rotator2Placed, rotator3Placed}, false);
    handleBridgeLeftBottom->usable = true;

    leverWheel->dragPriority = true;
    for (const ElementRef wheel : {leverWheel.get(), ivyWheelLeft.get(), wheelLiana.get()})
        setElementAxis(wheel, Vector3::forward, RepeatMode::Repeat);
    camTopPlato->cameraType = CameraType::LookX200;

    for (const ElementRef rest :
         {handleBridgeRight.get(), handleBridgeLeftBottom.get(), columnMove1.get(), columnMove2.get()}) {
        // The middle is the rest position: a lever at 0.5 gives a pull of 0 in dragColumnLevers,
        // and updateColumns brings a released lever back there. Columns at 0.5 and 0.5 match
        // neither of the columnPairs, so the cave door stays shut at the start.
        stateSet(rest, 0.5f, true);
        rest->target = 0.5f;
    }
    // One speed for each gear, in the order of the gears array in pool.cpp. updateGears and
    // tapMovingSnake index the list without checking its size, so it must hold three entries
    // before the first event comes in.
    state.rotatorDirections.assign(3, 0.0f);
    for (const ElementRef gear : {rotator1.get(), rotator2Placed.get(), rotator3Placed.get()})
        setElementAxis(gear, Vector3::right, RepeatMode::Repeat);
    state.lastSnake = {SnakeLastTail1, SnakeLastTail2, SnakeLastTail3, SnakeLastHead};
}

// Drag and DragEnd
// ---------------------------------------------------------------------------------------------------------------------

// The wheel winds one way only. Each turn builds on the last: the wheel, the ivy wheel beside it and, with the liana
// tied on, the liana's wheel and the door that it draws up.
void turnLeverWheel(InteractionEventType type) {
    if (!leverWheel->focused || !knifePlaced->visible) return;
    const float change = dragRotate(type, leverWheel, false, 1, 20);
    // dragRotate only measures here, and the result is applied by the stateSet calls below. A turn
    // the wrong way, or none, leaves before the wheel, the ivy or the door is touched.
    if (change >= 0) return;
    stateSet(leverWheel, leverWheel->current + change, false);
    stateSet(ivyWheelLeft, ivyWheelLeft->current + change, false);
    if (item_lianaPlaced->visible) {
        stateSet(wheelLiana, wheelLiana->current + change, false);
        // The door climbs by time and not by the size of the turn: 0.4 a second while the wheel is
        // being wound, so from 0 it takes about 1.4 seconds of winding to reach the 0.55 tested
        // below. Its limit of 0.6 must stay above that threshold, or the door would never be
        // stamped open.
        if (lianaDoor->current < 0.6f) stateSet(lianaDoor, lianaDoor->current + LevelTime::deltaTime * 0.4f, false);
    }
    // From 0.55 on the door finishes by its own animation. The wasStamped test keeps the quest,
    // the sand and the camera from being set off a second time.
    if (lianaDoor->current < 0.55f || wasStamped(lianaDoor)) return;
    doorFourZoom->visible = true;
    stampNow(lianaDoor, 0.25f, 0.25f);
    rotator3->usable = true;
    showActionCamera(camCave1Action, 2, 0, 0.5f);
    solveQuest("OpenCaveDoor2");
    state.pParticlesFallingSand1->play();
    leverWheel->usable = false;
}

void dragLidHandles(InteractionEventType type) {
    // Sideways movement counts, with its sign turned round, so a drag towards positive x lowers
    // the handle's state. Once let go, the handle is eased to a hotspot by updateLids.
    for (const ElementRef handle : handleList)
        if (handle->focused) stateOffset(handle, CameraControls::difference.x * -0.6f, type == DragEnd);
}

// A lever moves its column while it is pulled more than a tenth from its middle, the other way and faster the further.
void dragColumnLevers(InteractionEventType type) {
    for (const ColumnLever& each : columnLevers) {
        if (!each.grip->focused) continue;
        stateOffset(each.lever, CameraControls::difference.y, type == DragEnd);
        // This maps the lever's 0 to 1 onto -1 to 1. At 0.75 it gives 0.5, and the column moves by
        // -0.2 a second; at 0.55 it gives 0.1, which is under the 0.2 limit, and the column stays
        // where it is.
        const float h = 2 * each.lever->current - 1;
        if (std::abs(h) > 0.2f) stateOffset(each.column, h * -0.4f * LevelTime::deltaTime, true);
    }
}

void drag(InteractionEventType type) {
    turnLeverWheel(type);
    dragLidHandles(type);
    dragPoolWheels(type);
    dragColumnLevers(type);
    // The gears answer the finger only while the moving snake is at its start, the same 0.05 that
    // tapMovingSnake tests. Its reach is worked out from the spins when the button is pressed, so
    // they have to be set before that.
    if (SnakeLastHead->current < 0.05f) dragGears(type);
}

// Up
// ---------------------------------------------------------------------------------------------------------------------

void take(ElementRef element, Items which, const char* quest) {
    // The order of the tests matters: takeItem runs only for the element under the finger, and the
    // quest is solved only when the item was really taken.
    if (element->focused && takeItem(item(which), true, true)) solveQuest(quest);
}

void placeKey() {
    if (!usedOn(item(Items::Key), portalKeyHit)) return;
    portalKeyHit->visible = false;
    item_portalKeyPlaced->visible = true;
    stampNow(doorFinale, 1);
    // The bridge's progress is what opens the way on: update switches on the jump zooms once it
    // has passed 0.9.
    stampNow(drawBridgeEnd, 0.6f, 0.8f);
    Portal->usable = false;
    showActionCamera(camJumpDoor, 0.4f, 0.5f, 0.5f);
    removeUsedItem();
    solveQuest("UsePortalKey");
}

void jumpToPortal() {
    if (!jumpToPortalZoom->focused) return;
    pushCamera(camEnd, {.speed = 2.5f});
    // The level does not end at once. updateTimers waits 3.2 seconds on this timer, while the
    // camera moves to camEnd, and then calls finishLevel.
    stampTimer(state.dEnd);
    limitCameraStackFromHere();
}

// Either gear fits either place, and a place that holds one takes no other.
void placeGear() {
    if (!usingItem(item(Items::rotator2)) && !usingItem(item(Items::rotator3))) return;
    // Returns true only when the gear went in, so the caller tries the second place only if the
    // first was not touched or was already full. Without that, the second try would run after the
    // item had been removed.
    const auto placeOn = [](ElementRef area, ElementRef placed) {
        if (!area->focused || placed->visible) return false;
        placed->visible = true;
        removeUsedItem();
        return true;
    };
    if (!placeOn(rotator2Area, rotator2Placed)) placeOn(rotator3Area, rotator3Placed);
}

void openNoteLid() {
    // The stamp on note3Lid stands for all four lids, which are stamped together below, so
    // touching either gate opens everything once.
    if (wasStamped(note3Lid) || !(leftGate->focused || rightGate->focused)) return;
    for (const ElementRef lid : {leftGate.get(), rightGate.get(), note3Lid.get(), note3Lid2.get()}) stampNow(lid, 1);
    item_portalKeyPlaced->usable = false;
    note3->usable = true;
}

void useItems() {
    // The knife is not removed here, because it is needed again as the crank of leverWheel, where
    // it is used up. The stamp drops the handle, which update makes usable once it is past
    // halfway.
    if (usedOn(item(Items::Knife), knifeLianaArea)) {
        stampNow(handleBridgeLeft, 1);
        knifeLianaArea->visible = false;
    }
    if (usedOn(item(Items::Liana), lianaPlace)) {
        item_lianaPlaced->visible = true;
        removeUsedItem();
    }
    if (usedOn(item(Items::Knife), leverWheel)) {
        removeUsedItem();
        knifePlaced->visible = true;
        knifePlaced->usable = false;
    }
    if (usedOn(item(Items::Handle), handleBridgeLeftBottom)) {
        removeUsedItem();
        handleLeftPlaced->visible = true;
    }
    placeGear();
    openNoteLid();
}

void tap() {
    followZooms(zooms);
    tapMovingSnake();
    tapStartButtons();
    tapHeads();
    take(knife, Items::Knife, "GetKnife");
    if (noteRock->focused) {
        stampNow(noteRock, 1);
        note2->usable = true;
    }
    take(lianaUp, Items::Liana, "GetLiana");
    take(handleBridgeLeft, Items::Handle, "GetHandle");
    take(item_portalKey, Items::Key, "GetPortalKey");
    take(rotator2, Items::rotator2, "GetGear2");
    take(rotator3, Items::rotator3, "GetGear1");
    placeKey();
    jumpToPortal();
    useItems();
}

// Update
// ---------------------------------------------------------------------------------------------------------------------

// Entering a board's viewpoint makes that board the present one; the moving snake runs only while it is watched.
void noticeCameraChange() {
    if (CameraControls::cameraStack.empty()) return;
    const ElementRef top = getCurrentCamera();
    if (top == state.lastFrameCamera) return;
    state.lastFrameCamera = top;
    // A camera that belongs to no board leaves the index alone, so the last board entered stays
    // the present one while the player looks elsewhere.
    for (int k = 0; k < 4; ++k)
        if (top == boardCameras[k]) state.currentContextIndex = k;
    for (const ElementRef segment : state.lastSnake) segment->paused = top != camTopPuzzleRight;
}

void openBoardDoor(int board, ElementRef door, ElementRef camera, const Handle<ParticleSystem>& sand, const char* quest,
                   ElementRef zoomBeyond) {
    if (!state.contexts[board].isFinished) return;
    // This runs every frame once the board is solved. The frame in which stampNow starts the door
    // gives the camera, sand and quest; later frames take the other branch, which shows the zoom
    // only after the door has stopped moving, so the player cannot walk through it half open.
    if (stampNow(door, 1, 1)) {
        showActionCamera(camera, 0.4f, 0.6f, 0.5f);
        sand->play();
        solveQuest(quest);
    } else if (!isAnimating(door)) {
        zoomBeyond->visible = true;
    }
}

// The board numbers match those of boardCameras. Boards 0 and 1 open doors, while 2 and 3 have
// none and raise pool wheels through bringInWheels.
void updateBoardDoors() {
    openBoardDoor(0, door1, camDoorFirst, state.pParticlesFallingSand3, "SnakePuzzle1", caveEnterZoom);
    openBoardDoor(1, door2, camDoorFour, state.pParticlesFallingSand2, "SnakePuzzle2", topPlatoZoom);
    bringInWheels();
}

bool anyFocused(const Elements& elements) {
    for (const ElementRef each : elements)
        if (each->focused) return true;
    return false;
}

bool standsAt(const Elements& elements, const float* values, int count) {
    // Elements and values are matched by position, so both need at least count entries. The
    // tolerance is 0.01: a column at 0.745 passes for 0.75, one at 0.73 does not.
    for (int i = 0; i < count; ++i)
        if (!closeEnough(elements[i]->current, values[i], 0.01f)) return false;
    return true;
}

void updateColumns() {
    for (const ColumnLever& each : columnLevers) {
        // A held lever is left to dragColumnLevers. Once it is released, the lever runs back to
        // its middle and the column settles on the hotspot picked for it.
        if (each.grip->focused) continue;
        stateTowards(each.lever, 0.5f, 1, true, false);
        moveTowardsHotspot(each.column, *pickHotspot(each.column, hotspot4), LevelTime::deltaTime * 0.5f);
        each.column->commited = each.column->current;
    }
    const Elements columns{columnMove1, columnMove2};
    const bool paired = standsAt(columns, columnPairs[0], 2) || standsAt(columns, columnPairs[1], 2);
    // Both grips must be free, so a column that merely slides past the right height under the
    // finger does not open the door. After that the levers are locked below and the stamp keeps
    // this from running again.
    if (!paired || handleBridgeRight->focused || handleLeftPlaced->focused || wasStamped(doorAutomatic)) return;
    stampNow(doorAutomatic, 0.6f, 0.5f);
    solveQuest("OpenCaveDoor");
    showActionCamera(camCaveInside, 2, 0.25f, 0.5f);
    caveExitZoom->visible = true;
    setUsable({handleBridgeRight, handleLeftPlaced}, false);
}

void updateLids() {
    const bool set = standsAt(handleList, handleSets[0], 3) || standsAt(handleList, handleSets[1], 3);
    // The stamp on doorHandle1 stands for the whole list of lids. The handles have to be released
    // as well, so dragging one through the right position is not enough.
    if (set && !wasStamped(doorHandle1) && !anyFocused(handleList)) {
        for (const ElementRef lid : doorHandleList) stampNow(lid, 1);
        solveQuest("OpenPuzzleLids");
        setUsable({BtnStart4, BtnStart5, BtnStart6}, true);
        showActionCamera(camActionTopSnakes, 2, 0, 0.5f);
    }
    for (const ElementRef handle : handleList)
        if (!handle->focused) moveTowardsHotspot(handle, *pickHotspot(handle, hotspot4), LevelTime::deltaTime);
}

void updateTimers() {
    if (waitForTimer(state.dEnd, 3.2f, true)) finishLevel(camPortalFinish);
    if (waitForTimer(state.dReset, 0.5f, true)) {
        // The board that collided, even if another one has been entered since; after a restore, the present one.
        restartSnakes(state.resetContextIndex >= 0 ? state.resetContextIndex : state.currentContextIndex, true);
        // -1 means that no particular board is waiting, so the next reset without a board of its
        // own falls back to the present one.
        state.resetContextIndex = -1;
    }
}

void update() {
    // The camera check comes first, so that the present board and the pausing of the moving snake
    // are settled before updateSnakes and updateMovingSnake run in the same frame.
    noticeCameraChange();
    updateBoardDoors();
    for (const ElementRef whirlpool : whirlpoolList) stateOffset(whirlpool, LevelTime::deltaTime * 0.1f, true);
    updateSnakes();
    updateColumns();
    if (lianaUp->current > 0.5f) lianaUp->usable = true;
    if (handleBridgeLeft->current > 0.5f) handleBridgeLeft->usable = true;
    if (!leverWheel->focused) {
        state.initialWheelVector = {};
        state.lastMove = 0;
    }
    updateLids();
    updatePool();
    updateTimers();
    updateGears();
    updateMovingSnake();
    // Read from the bridge's position in each frame and not set once by an event, so it also holds
    // when the bridge is already down after a restore.
    if (drawBridgeEnd->current > 0.9f) setUsable({jumpZoomEnd, jumpToPortalZoom}, true);
    // The gate's light is no element, so it follows the placed key, which the save knows.
    for (const ObjectRef light : state.portalLights) light->setActive(item_portalKeyPlaced->visible);
    const float ringTurn = LevelTime::deltaTime * 6;
    // The small turn is multiplied on the right, so each ring turns about its own forward axis
    // however it is tilted in the scene.
    for (const ObjectRef ring : {state.bigCircle, state.smallCircle})
        ring->setLocalRotation(ring->localRotation() * Quaternion::angleAxis(ringTurn, Vector3::forward));
}

}  // namespace

// The order counts. The elements are set up before anything refers to them, and the state is
// cleared before init2 fills it, since clearing it later would lose the gear speeds and the
// snake's segments, and not clearing it would append the portal lights twice on a second start.
void init() {
    objects.initLevel();
    state = State{};
    initItemsAndQuests();
    initBoards();
    init2();
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The block's lengths are init's, the present board one of the four, the gears' speeds within their bounds and the
// moving snake's end within its track.
void block(Archive& archive) {
    unchanged(archive, state.lastSnake);
    archive.index(state.currentContextIndex, 4);
    archive(state.isPoolRotationDone, state.initialWheelVector, state.leverWheelPosition, state.lastMove);
    // The count is checked against the current list before the speeds are read, so a save with
    // another number of gears is not read into these three. The bound of 0.8 below is the clamp in
    // dragGears and has to change with it.
    int gears = state.rotatorDirections.size();
    archive.fixed(gears);
    archive.items(state.rotatorDirections);
    for (const float spin : state.rotatorDirections) archive.require(std::abs(spin) <= 0.8f, "a gear spins too fast");
    archive(state.lastSnakeMax);
    // The values set by tapMovingSnake, 0.05, 0.26, 0.53 and 1, all lie within this range.
    archive.require(between(state.lastSnakeMax, 0, 1), "the moving snake runs off its track");
    archive(state.dEnd, state.dReset);
    for (SnakeContext& context : state.contexts) archive(context);
    if (archive.loading()) state.resetContextIndex = -1;
}

}  // namespace vellaro::Level23
