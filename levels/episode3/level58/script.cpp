// The ice temple of lasers. A mirror board opens the first door; on the platform behind it the first temple holds two
// more, which free the laser key. The key wakes the right laser gun, whose beam, turned by its lever, melts the frozen
// stairs and feeds the first of three turning columns; set right, the columns pass the beam on to the laser door.
// Beyond it two boards side by side raise the bridge to the left gun, whose beam grows the ice bridge to the turning
// column, where four boards in a chain bring out the bridge to the portal. In the second temple three slider panels
// open its door, uncover the last panel and free the portal key.
//
// Both beams held on the ice tree for a moment burst it, and the way behind it leads to the third note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/episode3/level58/script.h"

namespace vellaro::Level58 {
namespace {

using namespace LevelBase58;

enum Items { Key1, Key };

const Quests quests{"SolveLaser1",
                    "SolveLaser2",
                    "SolveLaser3AndGetKey",
                    "UseKeyAndMeltIce",
                    "OpenLaserDoor",
                    "SolveLaser3DLeft",
                    "SolveLaser3DRight",
                    "OpenLaserBridge",
                    "SolveMove1",
                    "SolveMove2",
                    "SolveMove3AndGetPortalKey",
                    "SolveLaser6",
                    "SolveLaser7",
                    "SolveLaser8",
                    "SolveLaser9",
                    "UsePortalKey"};

const GatePortal wayOut{portalGate, zadnji, portalKey, pKeyPlaced, camFinish, Key, "UsePortalKey", true};

// The setters rest on quarter turns.
const Hotspots hotspot4 = regularHotspots(4);

// How long the right beam must lie on the frozen stairs in all, and both beams on the tree at once.
constexpr float iceStairsMeltAfter = 0.9f;
constexpr float treeBurstsAfter = 0.7f;
// The tree's parts shrink by this much of their local scale a second once it has burst.
constexpr float treeShrinkRate = 55;
constexpr float treeBurstFrom = 0.1f;
constexpr float firstPlatformAfter = 0.5f, lastBridgeAfter = 1.1f, slipBackFor = 0.4f;

const Zoom zooms[] = {
    {startLeftZoom, leftVia1, {camMainVia}, 1},
    {startRightZoomUp, rightFrozenStairs, {rightVia2}, 2},
    {startForwardZoom, middleVia1, {}, 1.2f},
    {startLeftUpZoom, camDoor1, {leftVia2}, 2.1f},
    {startRightZoom, rightVia1, {camRightVia}, 1},
    {startMiddleZoom, middleVia3, {bridgeVia}, 2.4f},
    {firstPlatformLeftZoom, camTempleFront, {camPlatform2Via0, camPlatform2Via1}, 2},
    {firstPlatformRightZoom, camLaser1, {camPlatformLaserVia, camPlatformLaserVia2}, 2},
    {templeInZoom, camTempleInside, {}, 1},
    {templeInLeftZoom, camTemplePuzzle1, {}, 1},
    {templeInRightZoom, camTemple1Action1, {}, 1},
    {templeInItemZoom, camTempleItem, {}, 1},
    {column1Zoom, camLaser1Column, {}, 2.1f},
    {column1MoveForwardZoom, camLaserBetwenColumns, {}, 2.1f},
    {columnBetwenZoom, camLaserBetwenColumns, {}, 2.1f},
    {column2Zoom, camLaser2Column, {}, 2.1f},
    {temple2Zoom, camTemple2Door, {}, 2.1f},
    {column3DCloseZoom, cam3DMain, {}, 2.1f},
    {column3DLeftZoom, camColumnLeft, {}, 2.1f},
    {column3DRightZoom, camColumnRight, {}, 2.1f},
    {temple2LeftZoom, camEasy1, {}, 1},
    {temple2RightZoom, camEasy2, {}, 1},
    {temple2PortalKeyZoom, camPortalKey, {}, 1},
    {firstPlatformZoom, camPlatform1, {}, 1},
};

// Zooms that lead on only once the stamp that opens their way has been given.
const GatedZoom gatedZooms[] = {
    {{goOverBridgeZoom, camLaser2, {camLaser2Via}, 2.1f}, bridgeLaser2},
    {{portalColumnZoom, camColumnRotating, {middleVia4}, 2.1f}, bridgeLastPuzzle},
    {{portalZoom, camPortal, {}, 1}, bridgePortal},
    {{temple2InZoom, camInsideTemple2, {}, 1}, doorTemple2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::rockWalk},
    {camMain, leftVia1, AudioLib::rockWalk},
    {leftVia1, camDoor1, AudioLib::snowWalk},
    {camDoor1, camPlatform1, AudioLib::snowWalk},
    {camPlatform1, camTempleFront, AudioLib::snowWalk},
    {camTempleFront, camTempleInside, AudioLib::rockWalk},
    {camTempleInside, camTemplePuzzle1, AudioLib::rockWalk},
    {camTempleInside, camTemple1Action1, AudioLib::rockWalk},
    {camTempleInside, camTempleItem, AudioLib::rockWalk},
    {camPlatform1, camLaser1, AudioLib::snowRockWalk},
    {camMain, rightVia1, AudioLib::rockWalk},
    {rightVia1, rightFrozenStairs, AudioLib::snowWalk},
    {rightFrozenStairs, frozenStairsUp, AudioLib::snowWalk},
    {frozenStairsUp, camLaserBetwenColumns, AudioLib::snowWalk},
    {camLaserBetwenColumns, camLaser2Column, AudioLib::snowWalk},
    {frozenStairsUp, camLaser1Column, AudioLib::snowWalk},
    {camLaser1Column, camLaserBetwenColumns, AudioLib::snowWalk},
    {camLaserBetwenColumns, camTemple2Door, AudioLib::snowWalk},
    {camLaser2Column, camLaser3Column, AudioLib::snowWalk},
    {camLaser3Column, cam3DVia1, AudioLib::snowWalk},
    {camTemple2Door, camInsideTemple2, AudioLib::rockWalk},
    {camInsideTemple2, camEasy1, AudioLib::rockWalk},
    {camInsideTemple2, camEasy2, AudioLib::rockWalk},
    {camInsideTemple2, camPortalKey, AudioLib::rockWalk},
    {camLaserBetwenColumns, camLaser3Column, AudioLib::snowWalk},
    {camLaser3Column, camLaser2Look, AudioLib::rockWalk},
    {camLaser2Look, cam3DMain, AudioLib::snowWalk},
    {cam3DMain, camColumnLeft, AudioLib::snowWalk},
    {cam3DMain, camColumnRight, AudioLib::snowWalk},
    {camLaser2Look, camLaser2, AudioLib::rockWalk},
    {camMain, middleVia1, AudioLib::rockWalk},
    {middleVia1, middleVia3, AudioLib::snowWalk},
    {middleVia3, camColumnRotating, AudioLib::rockWalk},
    {camColumnRotating, camPortal, AudioLib::rockWalk},
    {camPortal, camFinish, AudioLib::snowWalk},
    {cam3DMain, camLaser2, AudioLib::rockWalk},
    {camChooseNote, camSecretNote, AudioLib::snowWalk},
    {camLaser2Column, camChooseNote, AudioLib::snowWalk},
};

// Each mirror board is played from its own viewpoint; walking away from it drops the mirror in hand.
struct BoardView {
    LaserReflectionPuzzle State::*puzzle;
    SceneElement camera;
};
const BoardView boardViews[] = {
    {&State::laserPuzzle1, camDoor1},          {&State::laserPuzzle2, camTemplePuzzle1},
    {&State::laserPuzzle3, camTemple1Action1}, {&State::laserPuzzle4, camColumnLeft},
    {&State::laserPuzzle5, camColumnRight},    {&State::laserPuzzle6, camColumnRotating},
    {&State::laserPuzzle7, camColumnRotating}, {&State::laserPuzzle8, camColumnRotating},
    {&State::laserPuzzle9, camColumnRotating},
};

Handle<ParticleSystem> pParticlesSnowDrop, pShockWave;

void initSounds() {
    const Reach far1000{Sound::DEFAULT_MIN_DISTANCE, 1000};
    const Sound heavySlide = once(AudioLib::rockSlide_05_V3), lightSlide = once(AudioLib::rockSlide_04_V3),
                smallSlide = once(AudioLib::rockSlide_03_V3), farSlide = once(AudioLib::rockSlide_05_V3, 1, far1000),
                lamp = once(AudioLib::buttonActivate);
    explode1->soundActivate = once(AudioLib::iceExplosion, 1, far1000);
    door1->soundSlide = heavySlide;
    doorTemple->soundSlide = heavySlide;
    handleDoor1->soundSlide = lightSlide;
    laserHider->soundSlide = heavySlide;
    for (const ElementRef ice : {p3Ice1, p5Ice1, p7Ice1, p7Ice1_1}) ice->soundCustom = once(AudioLib::iceCracks);
    keyLaser1Placed->soundActivate = once(AudioLib::useSmall_01_V3);
    keyLaser1Placed->soundSlide = smallSlide;
    leverLaser1->soundSlide = heavySlide;
    laserBeamRight->soundLoop = once(AudioLib::laserLoop, 0.2f);
    laserDoor->soundSlide = farSlide;
    bridgeLaser2->soundSlide = farSlide;
    leverLaser2->soundSlide = heavySlide;
    laserBeamLeft->soundLoop = once(AudioLib::laserLoop, 0.2f);
    iceStairs->soundActivate = once(AudioLib::iceMelting, 1, far1000);
    iceStairs->soundCustom = once(AudioLib::iceWalkSlide);
    for (const ElementRef setter : laserSetterList) setter->soundSlide = lightSlide;
    doorTemple2->soundSlide = heavySlide;
    for (const ElementRef light : {easyColor1, easyColor2, easyColor2_1, easyColor2_2, easyColor2_3})
        light->soundActivate = lamp;
    easy2Mover->soundSlide = smallSlide;
    for (const ElementRef light : easyColor3_List) light->soundActivate = lamp;
    easy3Mover2->soundSlide = smallSlide;
    easy3Mover->soundSlide = smallSlide;
    portalGate1->soundSlide = lightSlide;
    temple2Hider->soundSlide = heavySlide;
    bridgeLastPuzzle->soundSlide = farSlide;
    bridgePortal->soundSlide = farSlide;
    wayOut.init();
}

// Taps ---------------------------------------------------------------------------------------------------------------

void climbFrozenStairs() {
    if (!stairsRightIceZoom->focused) return;
    if (wasStamped(iceStairs)) return pushCamera(frozenStairsUp, {.via = {rightSlipBack}});
    pushCamera(rightSlipBack, {.speed = 2});
    // A push that another one queued before it is refused, and then there is nothing to slide back from.
    const bool sliding =
        isAt(rightSlipBack) || (!cameraSignalPush.empty() && cameraSignalPush.back()->reference == rightSlipBack.get());
    if (!sliding) return;
    stampTimer(state.dRemoveSlipCamera);
    AudioPlayer::play(iceStairs->soundCustom);
}

// Past the third column the way forks once the tree has burst: to the note behind it, or on to the column. From the
// fork both zooms lead on to the column, so that it is never out of reach.
void passTheTree() {
    if (!column3Zoom->focused && !column2MoveForwardZoom->focused) return;
    const bool burst = explode1->current > treeBurstFrom;
    pushCamera(burst && !isAt(camChooseNote) ? camChooseNote : camLaser3Column, {.speed = 2.1f});
}

void goBeyondTheColumns() {
    if (secretNoteZoom->focused && explode1->current > treeBurstFrom) pushCamera(camSecretNote, {.speed = 2});
    if (column3DZoom->focused) {
        if (wasStamped(laserDoor)) {
            pushCamera(camLaser2Look, {.via = {camViaDovrak, cam3DVia1}, .speed = 2});
        } else {
            pushCamera(cam3DVia1, {.speed = 2.1f});
        }
    }
    followZooms(gatedZooms);
}

// The keys lie behind doors that must have begun to open.
const Pickup pickups[] = {{item_Key1, Key1, "SolveLaser3AndGetKey", handleDoor1},
                          {item_portalKey, Key, "SolveMove3AndGetPortalKey", portalGate2}};
const ItemPlace laserLock{keyLaser1Placement, keyLaser1Placed, Key1};

void takeKeys() {
    takePickups(pickups);
    if (laserLock.put()) stampNow(keyLaser1Placed);
    if (wayOut.tap()) state.portalGateUsable = true;
}

void tap() {
    followZooms(zooms);
    climbFrozenStairs();
    passTheTree();
    goBeyondTheColumns();
    takeKeys();
}

// Drags --------------------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    if (doorTemple->focused) {
        stateOffset(doorTemple, difference.y * 0.6f, commit);
        // Let go of past this, the door swings open by itself and stays so.
        if (commit && doorTemple->current > 0.6f) {
            stampNow(doorTemple);
            doorTemple->usable = false;
        }
    }
    // A lever turns its gun with it.
    for (const auto& [lever, gun] : {std::pair{leverLaser1, laser1Rotator}, std::pair{leverLaser2, laser2Rotator}}) {
        if (!lever->focused) continue;
        stateOffset(lever, difference.x * -0.6f, commit);
        stateOffset(gun, difference.x * -0.6f, commit);
    }
    for (const ElementRef setter : laserSetterList) {
        if (setter->focused) stateOffset(setter, difference.x * 0.2f, commit);
    }
}

// Every frame --------------------------------------------------------------------------------------------------------

bool isTreePart(ElementRef hit) { return hit && contains(explodeList.get(), hit); }

void updateTree(float dt) {
    if (wasStamped(explode1)) {
        for (const ElementRef part : explodeList) {
            const Vector3 scale = part->gameObject->localScale() - Vector3::one * treeShrinkRate * dt;
            part->gameObject->setLocalScale(
                {std::clamp(scale.x, 0.f, 100.f), std::clamp(scale.y, 0.f, 100.f), std::clamp(scale.z, 0.f, 100.f)});
        }
        return;
    }
    if (!isTreePart(laserBeamLeft->laserHit) || !isTreePart(laserBeamRight->laserHit)) {
        state.secretTreeHitAmount = 0;
        return;
    }
    state.secretTreeHitAmount += dt;
    if (state.secretTreeHitAmount < treeBurstsAfter) return;
    for (const ElementRef part : explodeList) {
        stampNow(part, 0.7f);
        pShockWave->play();
        shakeCamera(0.5f);
    }
}

// The first frame lights the column beams and the right gun's and puts them out again, whatever the scene shows.
void startLasers() {
    const ElementRef beams[] = {laserBeamColumn3, laserBeamColumn2, laserBeamColumn1, laserBeamRight};
    if (!state.lasersTurnedOnAtStart) {
        for (const ElementRef beam : beams) beam->visible = true;
        state.lasersTurnedOnAtStart = true;
    }
    if (!state.lasersWereOnForOneFrame) {
        for (const ElementRef beam : beams) beam->visible = false;
        state.lasersWereOnForOneFrame = true;
    }
}

void updateTempleBoards() {
    if (state.laserPuzzle1.isFinished && !wasStamped(door1)) {
        stampNow(door1, 1, 0.5f);
        stampTimer(state.dStampDoor1);
        solveQuest("SolveLaser1");
    }
    if (waitForTimer(state.dStampDoor1, firstPlatformAfter, true)) {
        state.laserPuzzle1.deleteLines();
        firstPlatformZoom->usable = true;
    }
    if (state.laserPuzzle2.isFinished && !wasStamped(laserHider)) {
        showActionCamera(camTemple1Action1, 1.5f, 0.5f, 1);
        stampNow(laserHider, 1, 1.2f);
        state.laserPuzzle3.enablePuzzle(true, true);
        state.laserPuzzle2.enablePuzzle(false, false);
        solveQuest("SolveLaser2");
    }
    if (state.laserPuzzle3.isFinished && !wasStamped(handleDoor1)) {
        showActionCamera(camTempleAction2, 1.5f, 0.5f, 0.5f);
        stampNow(handleDoor1, 1, 1);
        stampNow(handleDoor2, 1, 1);
        state.laserPuzzle3.enablePuzzle(false, false);
    }
}

void meltStairs(float dt) {
    if (laserBeamRight->laserHit != iceStairs.get() || wasStamped(iceStairs)) return;
    state.iceStairsHitAmount += dt;
    if (state.iceStairsHitAmount <= iceStairsMeltAfter) return;
    showActionCamera(rightFrozenStairs, 2.7f, 0.3f, 0.5f);
    stampNow(iceStairs, 0.5f, 0.8f);
    solveQuest("UseKeyAndMeltIce");
}

// Each column passes the beam on only at some of its quarter turns, and the last opens the door only at one.
void updateColumns(float dt) {
    for (const ElementRef setter : laserSetterList) {
        if (!setter->focused) moveTowardsHotspot(setter, *pickHotspot(setter, hotspot4), dt);
    }
    const float turn1 = laserSetter1->current, turn2 = laserSetter2->current, turn3 = laserSetter3->current;
    laserBeamColumn1->visible = (turn1 > 0.66f || turn1 < 0.13f) && laserBeamRight->laserHit == laserSetter1.get();
    laserBeamColumn2->visible =
        0.42f < turn2 && turn2 < 0.87f && laserBeamColumn1->visible && laserBeamColumn1->laserHit == laserSetter2.get();
    laserBeamColumn3->visible =
        0.16f < turn3 && turn3 < 0.6f && laserBeamColumn2->visible && laserBeamColumn2->laserHit == laserSetter3.get();
    const bool held = std::ranges::any_of(laserSetterList, [](ElementRef setter) { return setter->focused; });
    if (!laserBeamColumn3->visible || std::abs(turn3 - 0.25f) >= 0.01f || held || wasStamped(laserDoor)) return;
    stampNow(laserDoor, 1, 0.5f);
    pParticlesSnowDrop->play();
    solveQuest("OpenLaserDoor");
}

// The right board of the court plays only while the left one stays solved.
void updateCourtBoards() {
    if (wasStamped(bridgeLaser2)) return;
    if (state.laserPuzzle4.isFinished && !state.questSolvedLaser4) {
        state.questSolvedLaser4 = true;
        solveQuest("SolveLaser3DLeft");
    }
    state.laserPuzzle5.enablePuzzle(state.laserPuzzle4.isFinished, true);
    if (!state.laserPuzzle5.isFinished) return;
    showActionCamera(camLaser2Action, 1.4f, 0.3f, 0.5f);
    stampNow(bridgeLaser2, 1, 0.5f);
    state.laserPuzzle4.enablePuzzle(false, false);
    state.laserPuzzle5.enablePuzzle(false, false);
    solveQuest("SolveLaser3DRight");
}

void growIceBridge(float dt) {
    const ElementRef hit = laserBeamLeft->laserHit;
    if ((hit != bridgeHitter.get() && hit != bridgeReciver.get()) || wasStamped(bridgeLastPuzzle)) return;
    stateTowards(bridgeReciver, bridgeReciver->current + dt, 1, true, false);
    if (bridgeReciver->current <= 0.9f) return;
    showActionCamera(camBigIceAction, 1.5f, 0.3f, 0.5f);
    stampNow(bridgeLastPuzzle, 1, 0.6f);
    solveQuest("OpenLaserBridge");
}

// The four boards of the turning column, each played only while the one before it stays solved.
void updateColumnBoards() {
    const struct {
        LaserReflectionPuzzle& puzzle;
        bool& solvedOnce;
        const char* quest;
    } chain[] = {
        {state.laserPuzzle6, state.questSolvedLaser6, "SolveLaser6"},
        {state.laserPuzzle7, state.questSolvedLaser7, "SolveLaser7"},
        {state.laserPuzzle8, state.questSolvedLaser8, "SolveLaser8"},
    };
    for (const auto& board : chain) {
        if (!board.puzzle.isFinished || board.solvedOnce) continue;
        board.solvedOnce = true;
        solveQuest(board.quest);
    }
    state.laserPuzzle7.enablePuzzle(state.laserPuzzle6.isFinished, true);
    state.laserPuzzle8.enablePuzzle(state.laserPuzzle7.isFinished, true);
    state.laserPuzzle9.enablePuzzle(state.laserPuzzle8.isFinished, true);
    if (state.laserPuzzle9.isFinished && p9Swap1->usable) {
        stampTimer(state.dLastBridge);
        setUsable(p9SwapList, false);
        showActionCamera(camColumnRotatingAction, 2.5f, 1, 0.5f);
        solveQuest("SolveLaser9");
    }
    if (waitForTimer(state.dLastBridge, lastBridgeAfter, true)) {
        rotationSafeArea->usable = false;
        stampNow(bridgePortal, 1, 0.6f);
        stampNow(empLast3DPuzzle, 1, 0.6f);
        for (LaserReflectionPuzzle* board :
             {&state.laserPuzzle6, &state.laserPuzzle7, &state.laserPuzzle8, &state.laserPuzzle9})
            board->deleteLines();
    }
}

void updatePanels() {
    if (state.dragPuzzle1.isSolved() && !wasStamped(doorTemple2)) {
        state.dragPuzzle1.usable = false;
        stampNow(doorTemple2);
        solveQuest("SolveMove1");
    }
    if (state.dragPuzzle2.isSolved() && !wasStamped(temple2Hider)) {
        state.dragPuzzle2.usable = false;
        stampNow(temple2Hider, 1, 0.6f);
        showActionCamera(camEasyAction, 1.5f, 0.5f, 0.5f);
        solveQuest("SolveMove2");
    }
    if (state.dragPuzzle3.isSolved() && !wasStamped(portalGate2)) {
        state.dragPuzzle3.usable = false;
        stampNow(portalGate1, 1, 0.6f);
        stampNow(portalGate2, 1, 0.6f);
        showActionCamera(camActionPKey, 1.5f, 0.5f, 0.5f);
    }
}

void update() {
    const float dt = LevelTime::deltaTime;
    if (runEnded(keyLaser1Placed)) laserBeamRight->visible = true;
    updateTree(dt);
    startLasers();
    for (const BoardView& board : boardViews) {
        if (getCurrentCamera() != board.camera.get()) (state.*board.puzzle).resetSelected();
    }
    updateTempleBoards();
    meltStairs(dt);
    updateColumns(dt);
    updateCourtBoards();
    growIceBridge(dt);
    updateColumnBoards();
    if (waitForTimer(state.dRemoveSlipCamera, slipBackFor, true)) popCamera();
    updatePanels();
    wayOut.update();
    invalidateLaserCache();
}

void forwardToPuzzles(InteractionEventType type) {
    for (LaserReflectionPuzzle* board :
         {&state.laserPuzzle1, &state.laserPuzzle2, &state.laserPuzzle3, &state.laserPuzzle4, &state.laserPuzzle5,
          &state.laserPuzzle6, &state.laserPuzzle7, &state.laserPuzzle8, &state.laserPuzzle9})
        board->process(type);
    for (DragMovePuzzle* panel : {&state.dragPuzzle1, &state.dragPuzzle2, &state.dragPuzzle3}) panel->process(type);
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests, quests);
    state = {};
    initLaserPuzzles();
    initDragPuzzles();
    initItems({{"Key1", item_Key1, {0, 0, 0, -73.3f, -109.7f, 101.3f, 21}},
               {"Key", item_portalKey, {0, 0, 0, -20.366f, 134.627f, 42.53f, 18}}});

    firstPlatformZoom->usable = false;
    keyLaser1Placed->visible = false;
    pParticlesSnowDrop = stoppedParticles("V3SnowDrop");
    pShockWave = stoppedParticles("ShockWave");

    laserBeamRight->laserMaxLength = 500;
    laserBeamLeft->laserMaxLength = 500;
    for (int i = 0; i < laserSetterList.size(); ++i) {
        setElementAxis(laserSetterList[i], {0, 0, 1}, RepeatMode::Repeat);
        laserBeamColumnList[i]->laserMaxLength = 300;
    }

    camMain->cameraType = CameraType::LookX50;
    camPlatform1->cameraType = CameraType::LookX100;
    for (const ElementRef look : {camTempleInside, camLaserBetwenColumns, camLaser2Look, camInsideTemple2})
        look->cameraType = CameraType::LookX50;
    camChooseNote->cameraType = CameraType::LookX100;
    camColumnRotating->cameraType = CameraType::LookCraneHorizontal;
    camColumnRotating->cameraCrane = empCamColumnCrane;

    pushCamera(camMain);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    forwardToPuzzles(type);
    route(type, drag, tap, update);
}

void block(Archive& archive) {
    archive(state.laserPuzzle1, state.laserPuzzle2, state.laserPuzzle3, state.laserPuzzle4, state.laserPuzzle5,
            state.laserPuzzle6, state.laserPuzzle7, state.laserPuzzle8, state.laserPuzzle9);
    archive(state.dragPuzzle1, state.dragPuzzle2, state.dragPuzzle3);
    // Never set in play, so they come back as they went.
    archive.fixed(state.cameraRotateAnimationShown, state.dEnableBackButton);
    archive(state.dStampDoor1, state.dLastBridge);
    // Neither count goes on past the frame that reaches its mark.
    archive.range(state.iceStairsHitAmount, 0, 1);
    archive.range(state.secretTreeHitAmount, 0, 1);
    archive(state.dRemoveSlipCamera);
    for (const float timer : {state.dStampDoor1, state.dLastBridge, state.dRemoveSlipCamera})
        archive.require(timer == -1 || timer >= 0, "a wait began before the level did");
    archive(state.lasersTurnedOnAtStart, state.lasersWereOnForOneFrame, state.portalGateUsable);
    archive(state.questSolvedLaser4, state.questSolvedLaser6, state.questSolvedLaser7, state.questSolvedLaser8);
    archive.require(state.lasersTurnedOnAtStart || !state.lasersWereOnForOneFrame, "the lasers went out before on");
}

}  // namespace vellaro::Level58
