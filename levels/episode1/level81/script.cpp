// The three temples of the cubes. A pentagonal piece dug out of two heaps of sand completes the first temple's cube;
// on each cube a ball rolls between markers, steered at every junction by two buttons. The first cube opens the way out
// of its temple; the second opens to give a hexagonal piece, which opens the doors before the third cube; the third
// opens to give the portal key. The key can also light a fuse that blows up a heap of rocks over the third note.
#include <cmath>

#include "levels/common/particles.h"
#include "levels/episode1/level81/cube.h"
#include "levels/episode1/level81/objects.h"
#include "platform/core/clock.h"
#include "platform/scene/mesh.h"

namespace vellaro::Level81 {
namespace {

using namespace LevelBase81;

// The enumerators stand in the same order as the rows that init hands to initItems.
enum Items { Penta, Hex, PortalKey };

// solveQuest refers to these by their exact text, so a renamed quest has to change in both places.
// "SolveCube3andKey" is solved when the key is taken, not when the third ball reaches its goal.
const Quests quests{"TakePenta",        "PlacePenta", "SolveCube1", "SolveCube2", "TakeSixtaandPlaceSixta",
                    "SolveCube3andKey", "PlacePortal"};

const LevelPortal wayOut =
    LevelPortal::ofTheSands(portal, portalEnergy, portalKeyHit, portalKeyPlaced, camThroughPortal);

struct State {
    float p1YTilt = 0, p2YTilt = 0, p3YTilt = 0;
    CubePuzzle cube1, cube2, cube3;
    Elements cube1RotationPoints, cube2RotationPoints, cube3RotationPoints;
    // The first two stands swing from the start; the third begins only after update has set its
    // base moving.
    bool empP1Animating = true, empP2Animating = true, empP3Animating = false;
    // Offset per second. At 0.105 it takes 0.5 / 0.105, about 4.76 seconds, to reach the 0.5 at
    // which burnFuse sets off the charge. The run of empTNTLine at 0.21 takes 1 / 0.21, the same
    // time, so change the two together.
    float textureOffsetSpeed = 0.105f;
    float textureOffset = 0;
    bool hintCheck = false;
    // Where empTNTLine was when last seen running. burnFuse resumes from here if the line is lit
    // but stands still, and block stores it for that reason.
    float fuseCurrent = 0;
};
State state;

Handle<ParticleSystem> dust, sparks;

// The way through the level. A condition of a view is checked by its own function, so that the table reads as a plan.
struct Way {
    SceneElement target, camera;
    List<SceneElement> via = {};
    float speed = 1;
    // Null means that a tap on the target is enough.
    bool (*open)() = nullptr;
};
// p3Zoom is absent because its view depends on the hexagonal piece; followWays handles it after
// the table. The conditions differ in how long they wait: temple1Zoom opens as soon as the inner
// door is stamped, while p1Zoom waits until that same door has passed 0.9.
const Way ways[] = {
    {rightZoom, camRight, {camLRVia1}},
    {temple1DoorZoom, camTemple1Door},
    {temple1Zoom, camTemple1, {}, 1, [] { return wasStamped(temple1DoorIn); }},
    {p1Zoom, camP1, {}, 1, [] { return temple1DoorIn->current > 0.9f; }},
    {fork1Zoom, camFork1, {}, 1, [] { return temp1DoorOut->current > 0.5f; }},
    {rocksZoom, camRocks},
    {secretZoom, camSecret, {}, 1, [] { return note3->current > 0.8f; }},
    {hop1Zoom, camHop1, {camHop1Via1, camHop1Via2}},
    {hop2Zoom, camHop2, {camHop2Via1}},
    {hop3Zoom, camHop3, {camHop3Via1}},
    {temple2Zoom, camTemple2, {camTemple2Via1}},
    {p2Zoom, camP2},
    {fork2Zoom, camFork2, {}, 1, [] { return temple2DoorOut->current > 0.5f; }},
    {fork3Zoom, camFork3},
    {temple3DoorZoom, camTemple3Door, {camTemple3DoorVia1, camTemple3DoorVia2}, 2},
    {temple3Zoom, camTemple3, {}, 1, [] { return wasStamped(temple3DoorIn); }},
    {portalZoom, camPortal},
};

// A row gives the view left, the view entered and the sound of the walk between them; the first
// row has no view to leave. p3Zoom can lead to two views, so camTemple3 has a row for both.
const Walk walks[] = {
    {{}, camMain, AudioLib::sandWalk},
    {camMain, camRight, AudioLib::sandWalk},
    {camRight, camTemple1Door, AudioLib::sandWalk},
    {camTemple1Door, camTemple1, AudioLib::stoneWalk},
    {camTemple1, camP1, AudioLib::stoneWalk},
    {camP1, camFork1, AudioLib::sandWalk},
    {camFork1, camRocks, AudioLib::sandWalk},
    {camFork1, camHop1, AudioLib::sandWalk},
    {camHop1, camHop2, AudioLib::stoneWalk},
    {camHop2, camHop3, AudioLib::stoneWalk},
    {camHop3, camTemple2, AudioLib::stoneWalk},
    {camTemple2, camP2, AudioLib::stoneWalk},
    {camTemple2, camFork2, AudioLib::stoneWalk},
    {camFork2, camFork3, AudioLib::sandWalk},
    {camFork3, camTemple3Door, AudioLib::sandWalk},
    {camTemple3Door, camTemple3, AudioLib::sandWalk},
    {camTemple3, camHexPlace, AudioLib::stoneWalk},
    {camTemple3, camP3, AudioLib::stoneWalk},
    {camFork3, camPortal, AudioLib::sandWalk},
    {camPortal, camThroughPortal, AudioLib::stoneWalk},
};

void initSounds() {
    const Reach reach{50, 70};
    for (const SceneElement heap : {sand1, sand2}) heap->soundActivate = once(AudioLib::rockHit, 1, reach);
    temple1DoorIn->soundSlide = once(AudioLib::rockSlide_05_V3, 1, reach);
    temp1DoorOut->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {50, 1000});
    empTNTLine->soundSlide = once(AudioLib::fuse, 1, reach);
    for (const SceneElement button : {p1b1, p1b2, p2b1, p2b2, p3b1, p3b2}) {
        button->soundActivate = once(AudioLib::rockDragShort, 1, reach);
    }
    for (const SceneElement ball : {p1Token, p2Token, p3Token}) {
        ball->soundCustom = once(AudioLib::rockSlide_04_V3, 1, reach);
    }
    pentaPlaced2->soundActivate = once(AudioLib::useSmall_01_V3, 1, reach);
    empP1Part1->soundActivate = once(AudioLib::sfCube, 1, reach);
    p1Part1->soundActivate = once(AudioLib::rockDebries2, 1, reach);
    temple2DoorOut->soundSlide = once(AudioLib::rockSlide_05_V3, 1, reach);
    p2CubeAnim1->soundActivate = once(AudioLib::sfCube, 1, reach);
    item_hex->soundActivate = once(AudioLib::rockHit2, 1, reach);
    hexPlaced2->soundActivate = once(AudioLib::useSmall_01_V3, 1, reach);
    p3Door1->soundSlide = once(AudioLib::rockSlide_04_V3, 1, reach);
    p3Base->soundSlide = once(AudioLib::rockSlide_05_V3, 1, reach);
    temple3DoorIn->soundSlide = once(AudioLib::rockSlide_05_V3, 1, reach);
    p3CubeAnim1->soundActivate = once(AudioLib::sfCube, 1, reach);
    rock1->soundActivate = once(AudioLib::explosion, 1, {50, 1000});
}

// The cubes --------------------------------------------------------------------------------------------------------

Elements markers(std::initializer_list<int> numbers, const SceneList& list) {
    Elements chosen;
    // The numbers index the list directly. A -1 has no special meaning here, unlike in the rows
    // given to buildCube.
    for (const int n : numbers) chosen.push_back(list[n]);
    return chosen;
}

void buildCubes() {
    // Nine rows make four junctions, hence four entries in the solution. Junction 1 ends row 2 at
    // marker 3: its dead end is row 3, from 3 to 6, and its way on is row 4, from 3 to 9, where
    // junction 2 begins. Both rows after a junction must start with the marker that ended the even
    // row before them. At junction 0 the dead end is {0, 0}, so a wrong button there leads
    // nowhere.
    state.cube1 = buildCube(empP1SList,
                            {{0, 0},
                             {0, 0},
                             {0, 1, 2, 3},
                             {3, 4, 5, 6},
                             {3, 7, 8, 9},
                             {9, 10, 11},
                             {9, 12, 13, 14, 15},
                             {15, 16},
                             {15, 17}},
                            {0, 1, 0, 1});
    // The corners, as places in the same list that the rows above use. Renumbering a marker means
    // changing both.
    state.cube1RotationPoints = markers({1, 5, 8, 10, 13, 14}, empP1SList);
    state.cube2 = buildCube(empP2SList,
                            {{0, 0},
                             {0, 0},
                             {0, 1, 2, 3, 4},
                             {4, 5, 6, 7},
                             {4, 8, 9},
                             {9, 10, 11},
                             {9, 12, 13},
                             {13, 14, 15},
                             {13, 16, 17, 18, 19}},
                            {0, 1, 0, 1});
    state.cube2RotationPoints = markers({1, 3, 6, 8, 10, 12, 14, 18}, empP2SList);
    // The marker between 9 and 10 of the third cube has a letter for its number.
    state.cube3 = buildCube(empP3SList,
                            {{0, 0},
                             {0, 0},
                             {0, 1, 2},
                             {2, 3, 4, 5, 6},
                             {2, 7, 8},
                             {8, 9, -1, 10, 11, 12},
                             {8, 13, 14},
                             {14, 15, 16},
                             {14, 17, 18, 19, 20}},
                            {0, 0, 0, 0}, empP3S9b);
    // The lettered marker is no corner: the ball passes it on the way from 9 to 10, both of which
    // are.
    state.cube3RotationPoints = markers({1, 3, 5, 7, 9, 10, 11, 13, 15, 17, 19}, empP3SList);
}

// Runs once, on the frame on which the ball arrives. The view of the cube is popped before the
// temple's view is pushed, so that the player is left in the temple with the cube closed behind.
void solveCube1() {
    if (canBeRecentered()) popCamera();
    popCamera();
    pushCamera(camTemple1);
    showActionCamera(camTemple1, 2.5f, 0.25f, 0.5f);
    // fork1Zoom opens once this door has passed 0.5.
    stampNow(temp1DoorOut, 0.6f, 1.1f);
    solveQuest("SolveCube1");
    for (const ElementRef part : p1PartList) stampNow(part, 0.3f, 0.9f);
    setUsable({p1b1, p1b2, p1Zoom}, false);
    // swing has been stamping this stand, so the stamp is cleared before the stand is sent back to
    // 0, at ten times the speed of the swing.
    unstamp(empP1);
    stampNow(empP1, -2.5f, 0.4f);
    // Without this, swing would send the stand out again as soon as it got back to 0.
    state.empP1Animating = false;
}

void solveCube2() {
    if (canBeRecentered()) popCamera();
    popCamera();
    pushCamera(camTemple2);
    showActionCamera(camP2Action, 4, 1, 0.5f);
    stampNow(p2CubeAnim2, 1, 1.5f);
    stampNow(p2CubeAnim1, 1, 1.5f);
    // The stamp is also what makes the piece available: tap takes it only when it has been stamped
    // and has stopped moving.
    stampNow(item_hex, 1, 1.7f);
    stampNow(temple2DoorOut, 1, 3);
    solveQuest("SolveCube2");
    setUsable({p2b1, p2b2, p2Zoom}, false);
}

void solveCube3() {
    showActionCamera(camTemple3, 2.5f, 0.25f, 0.5f);
    // Later steps read these two runs: update hides the ball once the first passes 0.3, and tap
    // gives the portal key once the second passes 0.8.
    stampNow(p3CubeAnim1, 1, 1.5f);
    stampNow(p3CubeAnim2, 1, 1.5f);
    // Unlike at the other two cubes, the zoom stays usable and no view is popped.
    setUsable({p3b1, p3b2}, false);
}

// All three cubes receive the event, whatever the view. The solve functions need no guard of their
// own against running twice, because the call returns true on a single frame.
void driveCubes(InteractionEventType type) {
    if (handleCubePuzzleEvo(type, p1Token, p1bList, state.cube1, state.cube1RotationPoints)) solveCube1();
    if (handleCubePuzzleEvo(type, p2Token, p2bList, state.cube2, state.cube2RotationPoints)) solveCube2();
    if (handleCubePuzzleEvo(type, p3Token, p3bList, state.cube3, state.cube3RotationPoints)) solveCube3();
}

// The cube's stand swings to and fro, four seconds each way.
void swing(ElementRef stand) {
    // The exact comparisons rely on a run ending at precisely 0 or 1. Anywhere between, neither
    // line applies and the current run carries on.
    if (stand->current == 0) stampNow(stand, 0.25f);
    if (stand->current == 1) stampNow(stand, -0.25f);
}

// Drags: the inner doors of the first and third temples ----------------------------------------------------------

void drag(InteractionEventType type) {
    for (const SceneElement door : {temple1DoorIn, temple3DoorIn}) {
        if (!door->focused) continue;
        stateOffset(door, difference.y * 0.5f, type == DragEnd);
        // Let go past 0.6, the door finishes by itself and can't be dragged again; short of that
        // it stays usable. The stamp is what temple1Zoom and temple3Zoom test, so they stay shut
        // until a release has gone far enough.
        if (type == DragEnd && door->current > 0.6f) {
            stampNow(door, 1);
            door->usable = false;
        }
    }
}

// Taps -------------------------------------------------------------------------------------------------------------

void followWays() {
    // The loop doesn't stop at the first match, so two open rows with the same target would both
    // push a view.
    for (const Way& way : ways) {
        if (way.target->focused && (!way.open || way.open())) {
            pushCamera(way.camera, {.via = Elements(way.via.begin(), way.via.end()), .speed = way.speed});
        }
    }
    // Until the hexagonal piece is in, the tap leads to the place for it; afterwards to the cube
    // itself.
    if (p3Zoom->focused) pushCamera(hexPlaced1->visible ? camP3 : camHexPlace);
}

void lightFuse() {
    // The stamp on the line keeps a second tap from lighting it again. The key isn't used up, as
    // the portal still needs it.
    if (!usingItem(PortalKey) || !ignite->focused || wasStamped(empTNTLine)) return;
    stampNow(empTNTLine, 0.21f);
    // The player is sent back from the rocks, and the zoom is closed so that the charge doesn't go
    // off in their face.
    popCamera();
    rocksZoom->usable = false;
    sparks->play();
}

// Each tap on the spot moves a heap of sand aside; the third takes the piece under them.
void dig() {
    if (!pentaPickup->focused) return;
    // A heap counts as moved from the moment it is stamped, so the next tap needn't wait for its
    // run to end.
    if (!wasStamped(sand1)) {
        stampNow(sand1, 2.1f);
    } else if (!wasStamped(sand2)) {
        stampNow(sand2, 2.3f);
    } else {
        takeItem(Penta);
        solveQuest("TakePenta");
    }
}

void placePenta() {
    if (!pentaPlace->focused || !usingItem(Penta)) return;
    removeUsedItem();
    setVisible(pentaPlacedList, true);
    solveQuest("PlacePenta");
    for (const ElementRef part : empP1PartList) stampNow(part, 0.5f);
    // init hid the ball and switched off the buttons; the cube can't be played before this point.
    p1Token->visible = true;
    setUsable({p1b1, p1b2}, true);
    pentaPlace->usable = false;
}

void placeHex() {
    if (!hexPlace->focused || !usingItem(Hex)) return;
    // followWays reads the visibility of hexPlaced1 to choose between the two views of p3Zoom.
    setVisible({hexPlaced1, hexPlaced2}, true);
    removeUsedItem();
    // This door starts the next step: past 0.95, update sends up the base of the third cube.
    stampNow(p3Door1, 0.6f);
    stampNow(p3Door2, 0.6f);
    solveQuest("TakeSixtaandPlaceSixta");
    // Leaves camHexPlace, so that the next tap on p3Zoom leads to the cube.
    popCamera();
}

// The key goes into the portal's target; a tap on the placed key, with no key in hand, takes it back out.
void useKeyTarget() {
    // The two cases must stay exclusive. Placing the key empties the hand and shows the placed
    // key, so a separate second test would take the key out again on the same tap.
    if (usingItem(PortalKey) && portalKeyHit->hit) {
        portalKeyPlaced->visible = true;
        stampNow(portalKeyPlaced, 2);
        portalEnergy->visible = true;
        portal->usable = true;
        removeUsedItem();
    } else if (portalKeyPlaced->visible && portalKeyHit->hit) {
        // The item is moved onto the placed key first, with its rotation and scale, so that it is
        // picked up from where the player sees it.
        const ObjectRef placed = portalKeyPlaced->gameObject, key = item_portalKey->gameObject;
        key->setPosition(placed->position());
        key->setRotation(placed->rotation());
        key->setLocalScale(placed->localScale());
        takeItem(PortalKey);
        portalKeyPlaced->visible = false;
        // Clears the old stamp so that the key can be placed and stamped again later.
        unstamp(portalKeyPlaced);
        portalEnergy->visible = false;
        portal->usable = false;
    }
}

void tap() {
    // A tap that goes through the portal does nothing else.
    if (wayOut.tapThrough()) return;
    followWays();
    // Has to come before useKeyTarget, which takes the key out of the hand when it is placed. The
    // flag lets the quest be solved just once, however often the key goes in and out.
    if (usingItem(PortalKey) && portalKeyHit->hit && !state.hintCheck) {
        state.hintCheck = true;
        solveQuest("PlacePortal");
    }
    lightFuse();
    dig();
    if (item_hex->focused && !isAnimating(item_hex) && wasStamped(item_hex)) takeItem(Hex);
    placePenta();
    placeHex();
    // Taking the key solves the quest for the cube as well, which solveCube3 leaves open.
    if (item_portalKey->focused && p3CubeAnim2->current > 0.8f) {
        takeItem(PortalKey);
        solveQuest("SolveCube3andKey");
    }
    useKeyTarget();
}

// The fuse burns along its line for about five seconds; then the charge goes off and the rocks fly.
void burnFuse() {
    // Works only between the lighting of the fuse and the stamp on rock1, so the blast isn't
    // repeated.
    if (!wasStamped(empTNTLine) || wasStamped(rock1)) return;
    if (isAnimating(empTNTLine)) {
        state.fuseCurrent = empTNTLine->current;
    } else {
        // The fuse is lit but its line stands still while the charge is waiting. The line is put
        // back where it was last seen and started again, along with the sparks.
        unstamp(empTNTLine);
        stateSet(empTNTLine, state.fuseCurrent, true);
        stampNow(empTNTLine, 0.21f);
        sparks->play();
    }
    // The offset, not the run of the line, decides when the charge goes off. At 60 frames a second
    // it grows by 0.00175 a frame. The frame that takes it past 0.5 still returns here, and the
    // blast comes on the next.
    if (state.textureOffset <= 0.5f) {
        state.textureOffset += state.textureOffsetSpeed * Time::deltaTime;
        TNTLine->gameObject->get<MeshRenderer>()->material().textureOffset = {state.textureOffset, 0};
        return;
    }
    for (const ElementRef rock : rockList) stampNow(rock, 0.8f);
    // At 0.2 the full run takes five seconds, so secretZoom, which waits for 0.8, opens about four
    // seconds after the blast.
    stampNow(note3, 0.2f);
    setVisible({dynamite, TNTLine}, false);
    sparks->stop();
    dust->play();
    shakeCamera(1);
}

void update() {
    if (state.empP1Animating) swing(empP1);
    // The ball disappears shortly after the cube starts to come apart. The test for visibility
    // comes first, so it is hidden once.
    if (p1Token->visible && p1Part1->current > 0.2f) p1Token->visible = false;
    if (p3Token->visible && p3CubeAnim1->current > 0.3f) p3Token->visible = false;
    if (state.empP2Animating) swing(empP2);
    // The stand waits for its base to stop, or the two movements would overlap.
    if (state.empP3Animating && !isAnimating(p3Base)) swing(empP3);
    burnFuse();
    // The loose pieces give way once the assembled part is nearly in place. The visibility of
    // pentaPlaced1 keeps this from running again.
    if (empP1Part1->current > 0.9f && pentaPlaced1->visible) {
        setVisible(pentaPlacedList, false);
        setVisible(pentaHoldList, false);
    }
    const ElementRef view = getCurrentCamera();
    // Each cube keeps its own tilt, so that coming back to one finds it as it was left.
    if (view == camP1) doPuzzleCamera(state.p1YTilt);
    if (view == camP2) doPuzzleCamera(state.p2YTilt);
    if (view == camP3) doPuzzleCamera(state.p3YTilt);
    // The base is stamped as the flag is set, so from the next frame the test above finds it
    // moving and holds back the swing until it stops.
    if (p3Door1->current > 0.95f) {
        stampNow(p3Base, 1);
        state.empP3Animating = true;
    }
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initItems({{"Penta", item_penta, {0, 0, 0, -58.6f, 252.1f, 28.9f, 46}},
               {"Hex", item_hex, {-0.04f, 0.12f, 0, 64.9f, 75.3f, -106.29f, 36}},
               {"PortalKey", item_portalKey, {0, 0, 0, -32.8f, 34.79f, -157.15f, 23}}});
    dust = stoppedParticles("TNTDust");
    sparks = stoppedParticles("PParticlesLaserHit");
    // As a child of the moving line, the sparks travel along with the burning end.
    GameObject::find("PParticlesLaserHit")->setParent(empTNTLine->gameObject);
    setVisible(pentaPlacedList, false);
    p1Token->visible = false;
    // Must come before buildCubes, whose puzzles and corner markers it would otherwise wipe out.
    state = {};
    setUsable({p1b1, p1b2}, false);
    for (const SceneElement view : {camP1, camP2, camP3}) view->cameraType = CameraType::LookCraneHorizontal;
    camP1->cameraCrane = empP1Center;
    camP2->cameraCrane = empP2Center;
    camP3->cameraCrane = empP3Center;
    camRight->cameraType = CameraType::LookX100;
    for (const SceneElement view : {camTemple2, camFork1, camFork3}) view->cameraType = CameraType::LookX50;
    buildCubes();
    setVisible({hexPlaced1, hexPlaced2}, false);
    pushCamera(camMain);
    wayOut.init();
    // Here the gate carries the portal's hum, from the start; the open portal adds no second one.
    portal->soundLoop = {};
    registerPortalSounds(portalGate, portalKeyPlaced, portalEnergy);
    initSounds();
    initWalks(walks);
}

// The cubes need both taps and frames, so they see the event before route splits it by type.
void processEvent(InteractionEventType type) {
    driveCubes(type);
    route(type, drag, tap, update);
}

// The same calls save and load, so their order is the layout of the stored state: a field added,
// dropped or moved changes what older data means.
void block(Archive& archive) {
    archive(state.p1YTilt, state.p2YTilt, state.p3YTilt);
    archive(state.cube1, state.cube2, state.cube3);
    // The corner markers are the level's own, and come back as they were built.
    archive.fixed(state.cube1RotationPoints, state.cube2RotationPoints, state.cube3RotationPoints);
    archive(state.empP1Animating, state.empP2Animating, state.empP3Animating, state.textureOffsetSpeed,
            state.textureOffset, state.hintCheck, state.fuseCurrent);
}

}  // namespace vellaro::Level81
