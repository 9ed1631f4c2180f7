// A ring building in the sand. Two rings of pipes, each behind four laser beams, bar the way in: a tap turns a pipe on
// by a sixth, and once every pipe of a ring runs true its beams go out. On the final ring two small balls each wait
// behind a puzzle of four dials; set alike, a ball's beam comes on, and from its own viewpoint the ball is turned to
// lay the beam on the targets at its side. A left and a right target of one sign, lit together, light the front laser
// of that sign, and with all four burning the portal's keyhole comes out of its pillar. A screw of stone opens the
// shelf, where the portal key lies, and then the portal's cover.
#include "levels/episode1/level8/script.h"
#include "levels/common/saved_arrays.h"
#include "platform/scene/game_object.h"

namespace vellaro::Level8 {
namespace {

const Quests quests{"SolvePipes1", "SolvePipes2", "GetScrew", "LeftRotationLaser", "RightRotationLaser", "LaserSnake",
                    "LaserRocket", "LaserHang",   "GetKey",   "PlaceKey"};

const ItemTransformOffset keyInSlot{0, 0, 0, 165.1f, 127.2f, 42.8f, 25};
const ItemTransformOffset shelfKeyInSlot{-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

const Zoom zooms[] = {
    {firstRingPuzzleZoom, camFirstRingPuzzle},
    {shelfZoom, camShelf},
    {stepsSecondRingZoom, camStepsSecondRing},
    {secondRingPuzzleZoom, camSecondRingPuzzle},
    {finalRingZoom, camFinalRing},
    {finalRingPuzzleLeftZoom, camFinalRingPuzzleLeft},
    {finalRingPuzzleRightZoom, camFinalRingPuzzleRight},
    {rightBallZoom, camRightBall},
    {leftBallZoom, camLeftBall},
    {diamondZoom, camDiamond},
    {portalZoom, camPortal, {camPortalVia}},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandStoneWalk},
    {camMain, camFirstRingPuzzle, AudioLib::sandStoneRun},
    {camMain, camShelf, AudioLib::sandStoneRun},
    {camMain, camStepsSecondRing, AudioLib::sandStoneRun},
    {camStepsSecondRing, camSecondRingPuzzle, AudioLib::stoneWalk},
    {camStepsSecondRing, camFinalRing, AudioLib::stoneRun},
    {camFinalRing, camFinalRingPuzzleRight, AudioLib::stoneWalk},
    {camFinalRing, camFinalRingPuzzleLeft, AudioLib::stoneWalk},
    {camFinalRing, camRightBall, AudioLib::stoneRun},
    {camFinalRing, camLeftBall, AudioLib::stoneRun},
    {camFinalRing, camDiamond, AudioLib::stoneWalk},
    {camDiamond, camPortal, AudioLib::stoneWalk},
};

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    for (const ElementRef segment : gateFirstRot_List) segment->soundSlide = looping(AudioLib::stoneClickLong);
    for (const ElementRef segment : gateSecondRot_List) segment->soundSlide = looping(AudioLib::stoneClickLong);
    r1l1->soundLoop = looping(AudioLib::laserLoop, 0.8f, {70, 80});
    r2l1->soundLoop = looping(AudioLib::laserLoop, 0.8f, {90, 100});
    laserSecond->soundLoop = looping(AudioLib::laserLoop, 0.7f, {100, 110});
    for (const SceneElement laser : {laserFirst, laserThird, laserFourth})
        laser->soundActivate = once(AudioLib::laserTurnOn, 1, {50, 150});
    for (const SceneElement beam : {smallBallLaserLeft, smallBallLaserRight}) {
        beam->soundActivate = once(AudioLib::laserTurnOn, 0.7f);
        beam->soundLoop = looping(AudioLib::laserLoop, 0.8f, {70, 80});
    }
    for (const ElementRef part : p1cList) part->soundSlide = looping(AudioLib::stoneCaseSlide, 0.8f);
    for (const ElementRef part : p2cList) part->soundSlide = looping(AudioLib::stoneCaseSlide, 0.8f);
    for (const SceneElement cover : {shelfCover, portalCover, portalKeyholeCoverCover})
        cover->soundSlide = looping(AudioLib::stoneCaseSlide);
    item_shelfKey->soundActivate = once(AudioLib::stoneScrew);
    for (const ElementRef target : lList) target->soundActivate = once(AudioLib::laserDetect, 1, {50, 250});
    for (const ElementRef target : rList) target->soundActivate = once(AudioLib::laserDetect, 1, {50, 250});
    noteRock->soundActivate = once(AudioLib::stoneDrop);
    flap->soundSlide = once(AudioLib::stoneCaseSlide, 0.6f);
    initWalks(walks);
}

// Whether the cover is still on its way open: a screw taken out before then would leave it open and its keyhole shut.
bool opening(ElementRef cover) { return wasStamped(cover) && cover->direction > 0 && cover->current <= 0.9f; }

// The screw comes out of whichever keyhole holds it, and what it opened closes.
void takeShelfKey() {
    if (!item_shelfKey->focused || opening(shelfCover) || opening(portalCover)) return;
    if (shelfCover->current > 0.9f) {
        stampNow(shelfCover, -1);
        shelfKeyhole->usable = true;
        item_chestKeyFloor->usable = false;
    }
    if (portalCover->current > 0.9f) {
        stampNow(portalCover, -1);
        portalCoverKeyhole->usable = true;
        portalZoom->usable = false;
    }
    if (takeItem(Shelfkey)) solveQuest("GetScrew");
}

// Screwed into a keyhole, the screw stands there, and can be taken out again.
void screwInto(ElementRef keyhole, ElementRef cover) {
    CameraControls::removeUsedItem();
    stampNow(cover, 1);
    GameObject& screw = *item_shelfKey->gameObject;
    const GameObject& hole = *keyhole->gameObject;
    screw.setPosition(hole.position());
    screw.setRotation(hole.rotation());
    screw.setLocalScale(hole.localScale());
    item_shelfKey->usable = item_shelfKey->visible = true;
    keyhole->usable = false;
}

void tap() {
    if (noteRock->focused) stampNow(noteRock, 1);
    followZooms(zooms);
    takeShelfKey();
    if (item_chestKeyFloor->focused) {
        takeItem(Key);
        solveQuest("GetKey");
    }
    if (usedOn(Shelfkey, shelfKeyhole)) {
        screwInto(shelfKeyhole, shelfCover);
        item_chestKeyFloor->usable = true;
    }
    if (usedOn(Shelfkey, portalCoverKeyhole)) {
        screwInto(portalCoverKeyhole, portalCover);
        portalZoom->usable = true;
    }
    if (wayOut.tap(Key)) solveQuest("PlaceKey");
    tapTurners();
}

void update() {
    followBeams();
    matchPairs();
    turnFirstRing();
    wayOut.update();
}

// What every event does after its own rules: the second ring and the balls' puzzles turn on taps and drags as well.
void afterEvery() {
    turnSecondRing();
    turnBallPuzzles();
    fireRingAndBallTimers();
    lightFrontLasers();
    openNoteFlap();
    openKeyhole();
}

// A level time, or -1 for an idle timer.
void timer(Archive& archive, float& time) {
    archive(time);
    archive.require(time == idleTimer || time >= 0, "a timer is out of range");
}

}  // namespace

void init() {
    cameraDistanceThreshold = 80;
    objects.initLevel();
    initItems({{"Key", item_chestKeyFloor, keyInSlot}, {"Shelfkey", item_shelfKey, shelfKeyInSlot}});
    initQuests(quests);
    state = {};
    camMain->cameraType = CameraType::LookX50;
    for (const SceneElement camera : {camSecondRingPuzzle, camStepsSecondRing, camFinalRing})
        camera->cameraType = CameraType::LookX100;
    setUsable({portalCoverKeyhole, item_chestKeyFloor, portalZoom}, false);
    // The third note lies behind the flap, which only the two beams open.
    note3->usable = false;
    setVisible({smallBallLaserRight, smallBallLaserLeft, laserFourth, laserThird, laserFirst}, false);
    setUsable({finalRingZoom, stepsSecondRingZoom}, false);
    initTurners();
    initBeams();
    wayOut.init();
    initSounds();
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) {
    if (type == Update) update();
    if (type == Up) tap();
    afterEvery();
}

void block(Archive& archive) {
    unchanged(archive, state.firstRot);
    unchanged(archive, state.secondRot);
    unchanged(archive, state.p1);
    unchanged(archive, state.p2);
    archive.range(state.leftHit, None, Fourth);
    archive.range(state.rightHit, None, Fourth);
    for (float* t : {&state.dFirstGate, &state.dSecondGate, &state.dLeftLaser, &state.dRightLaser, &state.dFrontLasers,
                     &state.dPortalKeyholeCover})
        timer(archive, *t);
}

}  // namespace vellaro::Level8
