// A plaza with three stone rings under two beams, between two temples and below the terrace of the gate. The first
// handle lies free; the left temple's wall clock gives the second once its six buttons have been pressed each in its
// turn, and the right temple, climbed into up two columns, gives the third once its eight have. On the hub in the
// rings' middle the handles turn the rings, and the lever raises the two statues that stand on the second and third.
// With all three rings turned to the key's eighth the hatch opens on the gate's key; turned to the door's eighth they
// make a stair up to the terrace, where the door's six buttons open the way to the gate.
//
// Holding one arrow of the right temple so that the two part lifts the lid over the third note.
#include "levels/episode2/level30/script.h"
#include "levels/common/particles.h"
#include "platform/core/input.h"
#include "platform/scene/mesh.h"

namespace vellaro::Level30 {
namespace {

const Quests quests{"GetHandle1",  "PlaceHandle1", "GetHandle2",   "PlaceHandle2", "RaiseStatue2",
                    "GetHandle3",  "PlaceHandle3", "RaiseStatue3", "GetPortalKey", "SolvePortalDoorPuzzle",
                    "UsePortalKey"};

// The gate behind the terrace's door: its key goes in where the finger is let go, and either face goes through.
const GatePortal wayOut = throughEitherFace(
    {Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, PortalKey, "UsePortalKey");

const Zoom zooms[] = {
    {startZoom, camCenter},
    {backStartZoom, camMain},
    {portalPieceZoom, camPortalPiece, {camPortalPieceVia}},
    {templeLeftZoom, camInsideLeft},
    {rotatorZoom, camCenter, {camBackMidVia1, camBackMidVia2}, 0.5f},
    {templeHintZoom, camHint1},
    {puzzle1areas[0], puzzle1cameras[0]},
    {puzzle1areas[1], puzzle1cameras[1]},
    {puzzle1areas[2], puzzle1cameras[2]},
    {puzzle1areas[3], puzzle1cameras[3]},
    {puzzle1areas[4], puzzle1cameras[4]},
    {puzzle1areas[5], puzzle1cameras[5]},
    {templeRightItemZoom, camItemRightTemple},
    {puzzle2areas[0], puzzle2cameras[0]},
    {puzzle2areas[1], puzzle2cameras[1]},
    {puzzle2areas[2], puzzle2cameras[2]},
    {puzzle2areas[3], puzzle2cameras[3]},
    {portalDoorZoom, camPortal},
    {portalPuzzleareas[0], camPortalPuzzle1},
    {portalPuzzleareas[1], camPortalPuzzle2},
    {portalPuzzleareas[2], camPortalPuzzle3},
    {portalPuzzleareas[3], camPortalPuzzle4},
    {portalPuzzleareas[4], camPortalPuzzle5},
    {portalPuzzleareas[5], camPortalPuzzle6},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::stoneWalk},
    {camMain, camCenter, AudioLib::stoneGrassRun},
    {camCenter, camLever, AudioLib::stoneGrassWalk},
    {camCenter, camPortalPiece, AudioLib::stoneGrassWalk},
    {camMain, camLever, AudioLib::stoneGrassRun},
    {camCenter, camInsideLeft, AudioLib::stoneRun},
    {camInsideLeft, cam4Puzzle1, AudioLib::stoneWalk},
    {camInsideLeft, cam1Puzzle1, AudioLib::stoneWalk},
    {cam4Puzzle1, cam1Puzzle1, AudioLib::stoneWalk},
    {cam4Puzzle1, cam2Puzzle1, AudioLib::stoneWalk},
    {camInsideLeft, cam2Puzzle1, AudioLib::stoneWalk},
    {camInsideLeft, cam6Puzzle1, AudioLib::stoneWalk},
    {camInsideLeft, cam3Puzzle1, AudioLib::stoneWalk},
    {cam6Puzzle1, cam3Puzzle1, AudioLib::stoneWalk},
    {cam6Puzzle1, cam2Puzzle1, AudioLib::stoneWalk},
    {camInsideLeft, camHint1, AudioLib::stoneWalk},
    {camCenter, caminsideRight, AudioLib::stoneWalk},
    {caminsideRight, cam4Puzzle2, AudioLib::stoneWalk},
    {cam4Puzzle2, cam1Puzzle2, AudioLib::stoneWalk},
    {caminsideRight, cam6Puzzle2, AudioLib::stoneWalk},
    {cam6Puzzle2, cam3Puzzle2, AudioLib::stoneWalk},
    {caminsideRight, cam3Puzzle2, AudioLib::stoneWalk},
    {camCenter, camCenterDoor, AudioLib::stoneWalk},
    {caminsideRight, camItemRightTemple, AudioLib::stoneWalk},
    {camCenterDoor, camPortalPuzzle1, AudioLib::grassWalk},
    {camCenterDoor, camPortalPuzzle2, AudioLib::stoneWalk},
    {camCenterDoor, camPortalPuzzle3, AudioLib::grassWalk},
    {camCenterDoor, camPortalPuzzle4, AudioLib::grassWalk},
    {camCenterDoor, camPortalPuzzle5, AudioLib::grassWalk},
    {camCenterDoor, camPortalPuzzle6, AudioLib::stoneWalk},
    {camCenterDoor, camPortal, AudioLib::stoneWalk},
};

// The three handles, each freed by its own puzzle, all go onto the hub.
const struct {
    SceneElement pickup;
    Items item;
    const char* getQuest;
    SceneElement freedBy;
    SceneElement placed;
    const char* placeQuest;
} handles[] = {
    {item_rotatingHandle1, Circle1, "GetHandle1", {}, rotator1Placeholder, "PlaceHandle1"},
    {item_rotatingHandle2, Circle2, "GetHandle2", wallClock, rotator2Placeholder, "PlaceHandle2"},
    {item_rotatingHandle3, Circle3, "GetHandle3", circle2DoorRight, rotator3Placeholder, "PlaceHandle3"},
};

// The lever is reached straight from the plaza's entrance, and from the hub round by the lever's own path.
void tapHandleZoom() {
    if (!handleZoom->focused) return;
    if (isAt(camMain)) return pushCamera(camLever);
    pushCamera(camLever, {.via = {camHelpLever1, camHelpLever2}, .speed = 0.5f});
}

void takeHandles() {
    for (const auto& each : handles) {
        if (!each.pickup->focused || (each.freedBy && !wasStamped(each.freedBy))) continue;
        solveQuest(each.getQuest);
        takeItem(each.item);
    }
    for (const auto& each : handles) {
        if (!usedOn(each.item, centerPlacer)) continue;
        each.placed->visible = true;
        solveQuest(each.placeQuest);
        removeUsedItem();
    }
}

void takePortalKey() {
    if (!item_portalKey->focused || !wasStamped(keyDoor)) return;
    solveQuest("GetPortalKey");
    takeItem(PortalKey);
}

void tap() {
    if (wayOut.tap()) {
        Portal->usable = true;
        portalKeyHit->visible = false;
    }
    takePortalKey();
    takeHandles();
    tapButtons();
    followZooms(zooms);
    tapHandleZoom();
    tapClimb();
}

// Keys that raise every riser of a puzzle, for trying the level out: I the left temple's, O the right temple's, P the
// door's.
void developerKeys() {
    const struct {
        char key;
        std::initializer_list<const Row*> rows;
    } keys[] = {{'I', {&LeftTempleRisers}},
                {'O', {&RightTempleRisersLeft, &RightTempleRisersRight}},
                {'P', {&PortalDoorRisers}}};
    for (const auto& [key, rows] : keys) {
        if (!Input::keyPressed(Input::Key{key})) continue;
        for (const Row* row : rows) {
            for (const ElementRef riser : *row) stampNow(riser, 1);
        }
    }
}

void update() {
    updateLasers();
    developerKeys();
    updateClimbZoom();
    updateCircles();
    updateTemples();
    updateColumns();
    updateHatchAndCovers();
    updateHiddenNote();
    wayOut.update();
}

void initSounds() {
    const Reach near{50, 70}, far{50, 200};
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide, 1, near);
    handle->soundSlide = once(AudioLib::lever, 1, near);
    rotator1Placeholder->soundActivate = once(AudioLib::stoneClickShort, 1, near);
    for (const ElementRef circle : {firstCircle.get(), secondCircle.get(), circle3.get()})
        circle->soundSlide = once(AudioLib::moveLogsWater, 0.3f, near);
    for (const ElementRef rotator : {rotator1Placeholder.get(), rotator2Placeholder.get(), rotator3Placeholder.get()})
        rotator->soundSlide = once(AudioLib::stoneSlide, 1, near);
    for (const ElementRef button : lTButtonList) button->soundActivate = once(AudioLib::stoneClick, 1, near);
    for (const ElementRef riser : lTRiserList) riser->soundSlide = once(AudioLib::stoneSlide, 1, near);
    wallClock->soundSlide = once(AudioLib::stoneCaseSlide, 1, near);
    column2->soundSlide = once(AudioLib::hugeStoneSlide, 1, near);
    for (const ElementRef button : {rTButton1.get(), rTButton2.get(), rTButton7.get(), rTButton8.get(),
                                    rTButton11.get(), rTButton12.get(), rTButton5.get(), rTButton6.get()})
        button->soundActivate = once(AudioLib::stoneClick, 1, near);
    for (const ElementRef riser : rTRiserList) riser->soundSlide = once(AudioLib::stoneSlide, 1, near);
    for (const ElementRef cover : {topCover1.get(), topCover2.get()})
        cover->soundSlide = once(AudioLib::hugeStoneSlide, 1, far);
    for (const ElementRef button : portalButtonList) button->soundActivate = once(AudioLib::stoneClick, 1, near);
    for (const ElementRef blocker : portalBlockerList) blocker->soundSlide = once(AudioLib::stoneSlide, 1, near);
    door->soundSlide = once(AudioLib::hugeStoneSlide, 1, near);
    keyDoor->soundSlide = once(AudioLib::stoneCaseSlide, 1, far);
}

void hideAtStart() {
    for (const ElementRef hidden : {LaserCentersecond.get(), rotator1Placeholder.get(), rotator2Placeholder.get(),
                                    rotator3Placeholder.get(), portalDoorZoom.get()})
        hidden->visible = false;
    setUsable({Portal, note3}, false);
    // The beams' invisible stops keep their colliders.
    for (const ElementRef block : blockList) block->gameObject->get<MeshRenderer>()->setEnabled(false);
}

void findEffects() {
    effects.pParticlesSand1 = stoppedParticles("FallingSand2");
    effects.pParticlesSand2 = stoppedParticles("FallingSand2 (1)");
    effects.pParticlesSand3 = stoppedParticles("FallingSand2 (2)");
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Circle1", item_rotatingHandle1, {0, 0, 0, -61.5f, -156, -139, 14}},
               {"Circle2", item_rotatingHandle2, {0, 0, 0, -125.89f, 10.4f, 0, 22}},
               {"Circle3", item_rotatingHandle3, {0, 0, 0, -56.7f, -170, 1.2f, 30}},
               {"PortalKey", item_portalKey, {0, 0, 0, -1.936f, -17.655f, -75.703f, 17.6f}}});
    initQuests(quests);
    // A new play starts with both handles free to turn, the hint turning up, no arrow held and no beam's last hit.
    state = {};
    initCircles();
    for (const SceneList* buttons : {&lTButtonList, &rTButtonList, &portalButtonList}) {
        for (const ElementRef button : *buttons) button->animateMaterialTo = 2;
    }
    for (const ElementRef light : rhList) light->animateMaterialTo = -1;
    cameraDistanceThreshold = 100;
    for (const ElementRef look : {camInsideLeft.get(), caminsideRight.get(), camCenterDoor.get()})
        look->cameraType = CameraType::LookX100;
    camMain->cameraType = CameraType::LookX50;
    wayOut.init();
    hideAtStart();
    findEffects();
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, dragCircles, tap, update); }

// A handle's limits are four flags; a beam's last target is one that it can meet.
void block(Archive& archive) {
    int limits = state.canRotate.size();
    archive.fixed(limits);
    archive.items(state.canRotate);
    archive(state.direction);
    const Elements targets = beamTargets();
    archive.optionalMember(state.lastFrameLaserFirstHit, targets);
    archive.optionalMember(state.lastFrameLaserSecondHit, targets);
    archive(state.leftHintUsed, state.rightHintUsed);
}

}  // namespace vellaro::Level30
