// The builders' tower. Its model in the forest turns the great spheres. A laser climbs from the basement through a
// hatch on every floor, and raises the portal's stand; the key is behind the board on the roof.
#include <algorithm>

#include "frontend/in_game_widgets.h"
#include "levels/common/teleport_fade.h"
#include "levels/episode4/level129/objects.h"
#include "levels/episode4/level129/piece_puzzle.h"
#include "levels/episode4/level129/wire_panel.h"
#include "platform/core/clock.h"

namespace vellaro::Level129 {
namespace {

using namespace LevelBase129;

enum Items { PortalKey };

const Quests quests{"SolveSpherePuzzle", "OpenDoor",     "SolveBasementPuzzle",       "SolvePuzzle1",
                    "SolvePuzzle2",      "SolvePuzzle3", "SolvePuzzle4-GetPortalKey", "PlacePortalKey"};

// Pieces fill a column from the bottom, so each column here takes a white, then a black, then a
// white.
const PieceRules A1Rules{{3, 4, 5, 6, 7, 8, -1, -1, -1}, {}, {0, 0, 0, 1, 1, 1, 0, 0, 0}};
// Copies its paths from A1Rules, so it must be defined after it.
const PieceRules A2Rules{A1Rules.paths, {}, {0, -1, 0, 1, 0, 1, 0, 1, 0}};
// A sliding white dropped into an empty board at cell 0 falls to 3 and 6, then slides by way of 7
// to 8. If cell 3 is taken, it goes by way of 1 to 2 instead.
const PieceRules A3Rules{
    {3, -1, -1, 6, 7, 8, -1, -1, -1}, {1, 2, -1, -1, -1, -1, 7, 8, -1}, {-1, 0, -1, 0, -1, -1, 1, 0, 0}};
// Four rows. Cell 4 has nowhere to fall, so a piece stops there unless it slides on to 5. No entry
// of either table leads to cell 7.
const PieceRules A4Rules{{3, 4, 5, 6, -1, 8, 9, 10, 11, -1, -1, -1},
                         {1, 2, -1, 4, 5, -1, -1, -1, -1, 10, 11, -1},
                         {0, 1, 1, 0, 0, 1, 0, -1, 1, 0, 0, 1}};

// What the first three boards open.
const struct {
    SceneElement blocker, cinema;
    const char* quest;
} rewards[] = {
    {A1Blocker, camA1Cinematic, "SolvePuzzle1"},
    {A2Blocker, camA2Cinematic, "SolvePuzzle2"},
    {A3Blocker, camA3Cinematic, "SolvePuzzle3"},
};

// From the bottom up, with the length of the beam that ends on each.
const struct {
    SceneElement hatch;
    float length;
} beamStops[] = {{laserHatchL, 17}, {A1Blocker, 33}, {A2Blocker, 54}, {A3Blocker, 72}};
constexpr float wholeBeam = 100;

const SceneElement spheres[] = {miniTowerSphere1, miniTowerSphere2};
// What each sphere frees when it stands upright.
const SceneElement afterSphere[] = {miniTowerSphere2, miniTowerButton};
constexpr Array sphereStarts{45.0f, 180.0f};
constexpr float sphereStep = 20;
// A held sphere glows, so that even a tap shows that it has been taken hold of.
constexpr float sphereGlow = 0.5f, sphereGlowSpeed = 8;

// The iron bars of the mini tower that hold the lower sphere and the button until they are free. Each swings down
// about its hinge, in degrees about the tower's z axis.
const char* const latchNames[] = {"sphereLatch", "buttonLatch"};
constexpr float latchSwing = -90, latchSpeed = 300;

// A tapped triangle dips into the panel for a moment, and shrinks so that a camera straight ahead of it sees it: they
// take the taps of a secret, and make no sound.
constexpr float triangleDip = 0.25f, triangleDipTime = 0.25f, triangleDipScale = 0.8f;

const LevelPortal wayOut{zoomPortal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortalEnd};

const Zoom zooms[] = {
    {zoomTeleporter, camTeleporter, {}, 2},
    {zoomMiniTower, camMiniTower, {}, 2},
    {zoomRidge, camRidge, {viaRidge0}, 2000},
    {zoomTempleEntrance, camTempleEntrance, {}, 2},
    {zoomFloor0, camFloor0, {}, 2},
    {zoomFloor1, camFloor1, {viaFloor1_0, viaFloor1_1, viaFloor1_2, viaFloor1_3, viaFloor1_4}, 2.5f},
    {zoomFloorB, camFloorB, {viaFloorB_0, viaFloorB_1, viaFloorB_2, viaFloorB_3}, 2.5f},
    {zoomPuzzleBig, camPuzzleBig, {}, 3},
    {zoomFloor2, camFloor2, {viaFloor2_0, viaFloor2_1, viaFloor2_2, viaFloor2_3}, 2.5f},
    {zoomA1, camA1, {}, 2},
    {zoomFloor3, camFloor3, {viaFloor3_0, viaFloor3_1, viaFloor3_2, viaFloor3_3}, 2.5f},
    {zoomA2, camA2, {}, 2},
    {zoomFloorTop,
     camFloorTop,
     {viaFloorTop0, viaFloorTop1, viaFloorTop2, viaFloorTop3, viaFloorTop4, viaFloorTop5},
     2.5f},
    {zoomA3, camA3, {}, 2},
    {zoomA4, camA4, {}, 2},
    {zoomPortalStairs, camPortalStairs, {}, 2},
    {zoomPortal, camThroughPortal, {viaThroughPortal}, 1.5f},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camMiniTower, AudioLib::footstepsLeaves},
    {camMain, camTeleporter, AudioLib::footstepsLeaves},
    {camRidge, camTempleEntrance, AudioLib::footstepsLeaves},
    {camTempleEntrance, camFloor0, AudioLib::footstepsLeaves},
    {camFloor0, camFloorB, AudioLib::footstepsStone},
    {camFloorB, camPuzzleBig, AudioLib::footstepsStone},
    {camFloor0, camFloor1, AudioLib::footstepsStone},
    {camFloor1, camA1, AudioLib::footstepsStone},
    {camFloor1, camFloor2, AudioLib::footstepsStone},
    {camFloor2, camA2, AudioLib::footstepsStone},
    {camFloor2, camFloor3, AudioLib::footstepsStone},
    {camFloor3, camA3, AudioLib::footstepsStone},
    {camFloor3, camFloorTop, AudioLib::footstepsStone},
    {camFloorTop, camA4, AudioLib::footstepsStone},
    {camFloorTop, camPortalStairs, AudioLib::footstepsStone},
};

struct State {
    TeleportFade fade;
    ElementRef teleportBacktrackCamera;
    // Euler angles in the world; the player turns z.
    Array<Vector3, 2> sphereRot;
    float lastSphereMoveTime = 0;
    Array<PiecePuzzle, 4> boards;
    WirePanel wires;
} state;

// What only shows what the saved state already says.
struct Looks {
    Array<ObjectRef, 2> latches;
    Array<float, 2> latchAngles;
    List<Vector3> trianglesAtRest, triangleSizes;
    List<float> trianglesTapped;
} looks;

void initSounds() {
    for (const auto& pad : {Teleport1, Teleport2}) pad->soundLoop = looping(AudioLib::portalAmbience, 1, {50, 110});
    doorTriM->soundSlide = looping(AudioLib::stoneSlide, 0.6f, {50, 10000});
    for (const auto& leaf : {laserHatchL, laserHatchR}) leaf->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const auto& reward : rewards) reward.blocker->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {50, 10000});
    for (const auto& part : {portalStandPlatform, portalStandFake, portalStand})
        part->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    miniTowerButton->soundActivate = once(AudioLib::stoneClick);
    bigSphere1->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {10000, 10000});
    A4Frame->soundSlide = looping(AudioLib::stoneSlide);
    A4HiddenDoor->soundSlide = looping(AudioLib::stoneSlide, 0.3f);
    miniTowerSphere1->soundLoop = looping(AudioLib::stoneSlide, 0.4f);
    laserBeam0->soundLoop = looping(AudioLib::laserLoop, 0.3f, {10, 130});
    for (const auto& stone : {stairsDebris0, stairsDebris2}) stone->soundActivate = once(AudioLib::stonePillarDrop);
    stairsDebris1->soundActivate = once(AudioLib::hitStonesDrop);
    initWalks(walks);
}

void initBoards() {
    // These are built into the slider, and must not ride on it.
    for (const SceneList& pieces : {A2BlackList, A2YellowList}) {
        for (const ElementRef piece : pieces) piece->gameObject->setParent(A2->gameObject);
    }
    // No piece reaches the last board's cell 7, which has no object.
    Elements A4Cells = A4PosList.get();
    // Fills the gap in the numbering. PiecePuzzle uses the cell number as the index, so without
    // this entry a piece bound for cell 8 would head for the object of cell 9.
    A4Cells.insert(A4Cells.begin() + 7, A4Pos06.get());

    // The parts go by position and many share a type, so a swapped pair would still compile. The
    // yellow lists serve as the white pieces.
    state.boards[0] = PiecePuzzle({A1Slider, A1sliderHandle, A1Reset, A1SpawnPos, A1ButtonList.get(), A1PosList.get(),
                                   A1ResetPosList.get(), A1YellowList.get(), A1BlackList.get()},
                                  A1Rules);
    state.boards[1] = PiecePuzzle({A2Slider, A2sliderHandle, A2Reset, A2SpawnPos, A2ButtonList.get(), A2PosList.get(),
                                   A2ResetPosList.get(), A2YellowList.get(), A2BlackList.get()},
                                  A2Rules);
    state.boards[2] = PiecePuzzle({A3Slider, A3sliderHandle, A3Reset, A3SpawnPos, A3ButtonList.get(), A3PosList.get(),
                                   A3ResetPosList.get(), A3YellowList.get(), A3BlackList.get()},
                                  A3Rules);
    state.boards[3] = PiecePuzzle({A4Slider, A4sliderHandle, A4Reset, A4SpawnPos, A4ButtonList.get(), A4Cells,
                                   A4ResetPosList.get(), A4YellowList.get(), A4BlackList.get()},
                                  A4Rules);
}

// Must run while the triangles are at rest, because dipTappedTriangles() works out each frame's
// position and size from the ones taken here. Taken during a dip, they would shift the triangles
// for good.
void initLooks() {
    looks = Looks();
    for (int k = 0; k < looks.latches.size(); ++k) looks.latches[k] = miniTower->gameObject->child(latchNames[k]);
    for (const ElementRef triangle : puzleBigTriangleList) {
        looks.trianglesAtRest.push_back(triangle->gameObject->localPosition());
        looks.triangleSizes.push_back(triangle->gameObject->localScale());
        // Puts the last tap just far enough back that no triangle dips at the start: at time 0 the
        // test is 0 < -0.25 + 0.25, which fails.
        looks.trianglesTapped.push_back(-triangleDipTime);
    }
}

void dragDoor(InteractionEventType type) {
    dragBy(type, doorTriM, difference.y * 0.4f);
    // Up to 0.45 the door is only dragged. Past that the quest and the zoom wait for a stamp that
    // is accepted, so that further drags of an open door do not repeat them.
    if (doorTriM->commited <= 0.45f || !stampNow(doorTriM)) return;
    sliderHandle->usable = false;
    zoomFloor0->usable = true;
    solveQuest("OpenDoor");
}

void drag(InteractionEventType type) {
    if (sliderHandle->focused) dragDoor(type);
    for (int k = 0; k < state.sphereRot.size(); ++k) {
        if (!spheres[k]->focused) continue;
        // The sphere follows the finger round its middle, as the screen shows it.
        const float turned = dragRotate(type, spheres[k], false, 360);
        if (turned == 0) continue;
        // The sum may leave the range from 0 to 360 while the sphere is held. settleSphere()
        // brings it back after the release.
        state.sphereRot[k].z += turned;
        state.lastSphereMoveTime = LevelTime::time;
    }
    state.wires.drag(type);
    for (const PiecePuzzle& board : state.boards) board.drag(type);
}

bool stampedAWhileAgo(ElementRef element) { return wasStamped(element) && LevelTime::time > element->stamp + 2; }

// The portal's stamp times the flight into it.
void updatePortal() {
    portalParticles->setActive(portalEnergy->visible);
    // The stamp is renewed in each frame that finds the portal focused, so the 2 seconds count
    // from the last of them.
    if (zoomPortal->focused) zoomPortal->stamp = LevelTime::time;
    if (!stampedAWhileAgo(zoomPortal)) return;
    // Ends the count, so that the level is finished once and not again in every later frame.
    zoomPortal->stamp = idleTimer;
    finishLevel(wayOut.cameraThrough);
    if (zoomPortal->soundLoop.source) zoomPortal->soundLoop.source->mute = true;
}

void updateStand() {
    // The usable flag of the key's place doubles as the sign that the stand has risen. Once the
    // key is in, its own stamp bars a second rise, even if the place is no longer usable.
    if (portalKeyTarget->usable || wasStamped(portalKeyPlaced) || !stampedAWhileAgo(bigSphere1)) return;
    if (!std::ranges::all_of(beamStops, [](const auto& stop) { return stampedAWhileAgo(stop.hatch); })) return;
    if (InGameUI::actionCameraFrame->activeSelf()) return;
    portalKeyTarget->usable = true;
    for (const auto& part : {portalStandFake, portalStandPlatform, portalStand}) stampNow(part, 1, 0.5f);
}

void updateTeleport() {
    state.fade.update();
    state.fade.coverWayBack(isAt(camRidge), isAt(camTeleporter));
    if (isAt(camRidge)) state.teleportBacktrackCamera = camRidge;
}

void settleSphere(int k) {
    float& angle = state.sphereRot[k].z;
    if (angle < 0) {
        angle += 360;
    } else if (angle >= 360) {
        angle -= 360;
    }
    // Adding half a step before truncating rounds to the nearest multiple of 20. An angle of 45
    // gives 55 / 20 = 2.75, hence 2 and a rest at 40, while 50 gives 60 / 20 = 3 and a rest at 60.
    const float rest = sphereStep * std::trunc((std::trunc(angle) + sphereStep / 2) / sphereStep);
    angle = moveTowards(angle, rest, Time::deltaTime * 90);
    // An angle of 355 rests at 360, which is not near 0; the sphere counts as upright only when
    // the next frame has wrapped it to 0. The usable test keeps the second sphere from counting
    // before its turn, and a finished one from counting twice.
    if (!closeEnough(angle, 0, 2) || !spheres[k]->usable) return;
    spheres[k]->usable = false;
    afterSphere[k]->usable = true;
}

void updateSpheres() {
    for (int k = 0; k < state.sphereRot.size(); ++k) {
        if (!spheres[k]->focused) settleSphere(k);
        spheres[k]->gameObject->setEulerAngles(state.sphereRot[k]);
        const float glow = spheres[k]->current;
        stateTowards(spheres[k], spheres[k]->focused ? 1 : 0, sphereGlowSpeed, false, false);
        if (spheres[k]->current != glow) syncHighlightMaterial(spheres[k]);
    }
    // One loop serves both spheres. It is muted rather than stopped once 0.2 seconds pass without
    // a turn.
    if (const auto grinding = miniTowerSphere1->soundLoop.source)
        grinding->mute = LevelTime::time > state.lastSphereMoveTime + 0.2f;
}

void updateLatches() {
    // The first latch goes by the first sphere. The second sphere's usable flag would not do,
    // since it turns false again when that sphere is upright, and the latch would swing shut.
    const bool freed[] = {!miniTowerSphere1->usable, miniTowerButton->usable};
    for (int k = 0; k < looks.latches.size(); ++k) {
        float& angle = looks.latchAngles[k];
        angle = moveTowards(angle, freed[k] ? latchSwing : 0, Time::deltaTime * latchSpeed);
        looks.latches[k]->setLocalEulerAngles({0, 0, angle});
    }
}

void dipTappedTriangles() {
    for (int k = 0; k < puzleBigTriangleList.size(); ++k) {
        const ElementRef triangle = puzleBigTriangleList[k];
        const bool down = triangle->focused || LevelTime::time < looks.trianglesTapped[k] + triangleDipTime;
        triangle->gameObject->setLocalPosition(looks.trianglesAtRest[k] + Vector3{0, 0, down ? triangleDip : 0});
        triangle->gameObject->setLocalScale(looks.triangleSizes[k] * (down ? triangleDipScale : 1));
    }
}

void updateBasement() {
    state.wires.update();
    // The hatch's stamp marks the basement as solved, so the camera and the quest are not set off
    // again while the wires stay lit.
    if (!state.wires.allLit() || wasStamped(laserHatchL)) return;
    for (const auto& leaf : {laserHatchL, laserHatchR}) stampNow(leaf, 1, 1);
    showActionCamera(camPuzzleBigCinema, 1.5f, 0.5f, 0.5f);
    solveQuest("SolveBasementPuzzle");
}

float beamLength() {
    for (const auto& stop : beamStops) {
        // The lowest closed hatch decides, whatever is open above it. With laserHatchL open and
        // A1Blocker shut the beam is 33 long, even if A2Blocker has opened already.
        if (atStart(stop.hatch)) return stop.length;
    }
    return wholeBeam;
}

void updateLaser() {
    laserBeam0->gameObject->setLocalScale({beamLength(), 100, 100});
    // The panel is right beside the laser, and takes a while to solve.
    const float reach = isAt(camPuzzleBig) ? 20 : 120;
    // The reach changes by 100 a second, so going from 120 to 20 takes one second and the hum does
    // not jump as the player steps up to the panel.
    if (const auto hum = laserBeam0->soundLoop.source)
        hum->maxDistance = moveTowards(hum->maxDistance, reach, Time::deltaTime * 100);
}

void updateBoards() {
    for (PiecePuzzle& board : state.boards) board.update();
    for (int k = 0; k < std::ssize(rewards); ++k) {
        // The pattern must be tested first, since stampNow() itself sets the blocker moving. When
        // the stamp is refused, the camera and the quest are left alone, so a pattern that stays
        // on its board is not rewarded in every frame. One index serves both tables, so rewards
        // must keep the order of the boards.
        if (!state.boards[k].showsPattern() || !stampNow(rewards[k].blocker, 1, 1)) continue;
        showActionCamera(rewards[k].cinema, 1.5f, 0.5f, 0.5f);
        solveQuest(rewards[k].quest);
    }
    if (state.boards[3].showsPattern() && stampNow(A4Frame, 0.7f)) {
        stampNow(A4HiddenDoor, 1, 1);
        // Set only together with the stamp. If it were set in every frame that shows the pattern,
        // the key would become usable again after it was taken.
        portalKeyPickUp->usable = true;
    }
}

// The spheres come before the latches, so a latch begins to swing in the same frame that frees
// what it holds. The laser comes before the boards and so sees the blockers as they were before
// this frame's rewards.
void update() {
    updatePortal();
    updateStand();
    updateTeleport();
    updateSpheres();
    updateLatches();
    updateBasement();
    dipTappedTriangles();
    updateLaser();
    updateBoards();
}

void turnBigSpheres() {
    stampNow(miniTowerButton, 5);
    // updateStand() waits for this stamp, so the portal's stand needs the sphere puzzle as well as
    // the four hatches.
    stampNow(bigSphere1, 0.5f, 1);
    stampNow(bigSphere2, 0.5f, 1.5f);
    stampNow(bigSphere3, 0.5f, 2);
    showActionCamera(camMiniTowerCinema, 2.5f, 0.5f, 0.5f);
    solveQuest("SolveSpherePuzzle");
}

void clearOneStone() {
    for (const ElementRef stone : stairsDebrisList) {
        // The first stone that accepts a stamp ends the loop, so one tap clears no more than one
        // stone.
        if (stampNow(stone, 2)) break;
    }
    note2->usable = wasStamped(stairsDebris2);
    // The target and the note take turns: taps go to the target until stairsDebris2 has its stamp,
    // and to the note from then on.
    note2Target->usable = !note2->usable;
}

void tap() {
    followZooms(zooms);
    if (portalKeyPickUp->focused) {
        takeItem(PortalKey);
        solveQuest("SolvePuzzle4-GetPortalKey");
    }
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    if (zoomRidge->focused) state.fade.start();
    if (miniTowerButton->focused) turnBigSpheres();
    if (note2Target->focused) clearOneStone();
    if (const int k = focusedIndex(puzleBigTriangleList); k >= 0) looks.trianglesTapped[k] = LevelTime::time;
    state.wires.tap();
    for (PiecePuzzle& board : state.boards) board.tap();
}

}  // namespace

// The objects come first, since the later steps read and change them. The state is replaced before
// initBoards() and the wires fill it, as the other order would throw their work away.
void init() {
    objects.initLevel();
    state = State();
    initQuests(quests);
    for (const auto& camera : {camMain, camFloor1, camFloor2, camFloor3, camFloorB})
        camera->cameraType = CameraType::LookX50;
    camFloor0->cameraType = CameraType::LookX100;
    pushCamera(camMain);
    initItems({{"PortalKey", portalKeyPickUp, portalKeyPose}});
    wayOut.init();
    initSounds();
    initBoards();
    state.wires.init();

    setUsable({portalKeyPickUp, zoomFloor0, miniTowerSphere2, miniTowerButton, portalKeyTarget, note2, note3}, false);
    miniTowerButton->animateMaterialTo = 0.8f;
    for (int k = 0; k < state.sphereRot.size(); ++k) {
        state.sphereRot[k] = spheres[k]->gameObject->eulerAngles();
        state.sphereRot[k].z = sphereStarts[k];
        spheres[k]->animateMaterialTo = sphereGlow;
    }
    initLooks();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The order of the calls is the order of the record, so moving one changes the layout. The looks
// stay out, because the updates derive them again from flags and taps.
void block(Archive& archive) {
    archive(state.fade.teleportTime, state.fade.teleportBacktrack, state.teleportBacktrackCamera);
    archive.items(state.sphereRot);
    for (PiecePuzzle& board : state.boards) archive(board);
    archive(state.wires);
}

}  // namespace vellaro::Level129
