// The lake of the four temples. Two sliding triangles open the gate on the shore, and a bridge runs out to a turning
// platform in the middle of the water; once the player is on it, the way back is shut. A lever on the platform turns
// it among six rests, and at four of them a bridge runs out to a temple. Three temples hold fork boards, whose two
// tokens move together, each along its own track; a solved board rises and gives a stone piece. The three pieces mend
// the track of the maze in the second temple, whose token opens the door before the portal key. The first temple's
// two slide puzzles open its inner doors, behind which the portal waits. The maze's token, taken back to its start
// once the key is out, opens a little door on the third note.
#include <algorithm>
#include <map>

#include "levels/common/saved_arrays.h"
#include "levels/episode1/level82/forks.h"
#include "levels/episode1/level82/objects.h"
#include "levels/episode1/level82/slides.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace vellaro::Level82 {
namespace {

using namespace LevelBase82;

enum Items { ItemPiece1, ItemPiece2, ItemPiece3, PortalKey };

const Quests quests{"SolveDoor1",       "Part1",   "Part2", "Part3", "PortalKey", "SolvePortalLeft",
                    "SolvePortalRight", "PlaceKey"};

// Here the key sinks in at the common speed, in a second, not at the temples' double one.
const LevelPortal wayOut = [] {
    LevelPortal sands = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, portalKeyPlaced, camThroughPortal);
    sands.keySpeed = 1;
    return sands;
}();

// The platform's six rests, a sixth of a turn apart; the first and the last are the same.
const Hotspots hotspot7 = regularHotspots(6);

// The rests at which a bridge runs out to the platform, and the temples they lead to.
struct Landing {
    int rest;
    SceneElement bridge, view;
};
const Landing landings[] = {
    {1, bridge1, camTemple1},
    {2, bridge3, camTemple3},
    {4, bridge4, camTemple4},
    {5, bridge2, camTemple2},
};

// The lever turns at most this far either way from its rest at 0, and drives the platform while it stands in a zone.
constexpr float leverReach = 0.15f;
constexpr float platformDrive = 0.2f;

// The pieces of the boards, each taken once its board has risen.
const Pickup pieces[] = {
    {item_piece1, ItemPiece1, "Part2", p3Base, 0.75f},
    {item_piece2, ItemPiece2, "Part3", p1Base, 0.75f},
    {item_piece3, ItemPiece3, "Part1", p2Base, 0.75f},
};

// The gaps of the maze's track, and the stone that fills each.
struct MazeGap {
    SceneElement place, piece;
    Items fits;
    // Where the token stops while the gap is open.
    float stop;
};
const MazeGap gaps[] = {
    {pDragPlace1, pDragPiece1, ItemPiece1, 0.077f},
    {pDragPlace2, pDragPiece2, ItemPiece2, 0.285f},
    {pDragPlace3, pDragPiece3, ItemPiece3, 0.81f},
};

// The maze's track on the screen, leg by leg from its start: down, right, up, right, down and left.
struct MazeLeg {
    float from;
    bool alongX;
    float rate;
};
const MazeLeg legs[] = {
    {0, false, 0.07f},      {0.128f, true, -0.07f}, {0.235f, false, -0.07f},
    {0.335f, true, -0.07f}, {0.475f, false, 0.07f}, {0.74f, true, 0.07f},
};

const SlidePiece squares[] = {
    {square1, squarePlaced1, 0.25f, 0.275f, true, 1},
    {square2, squarePlaced2, 0.25f, 0.15f, true, 1},
    {square3, squarePlaced3, 0.617f, 0.6f, false, 1},
};
const SlidePiece circles[] = {
    {circle1, circlePlaced1, 0.5f, 0.6f, true, 1},
    {circle2, circlePlaced2, 0.5f, 0.38f, false, 1},
    {circle3, circlePlaced3, 0, 0.48f, false, -1},
    {circle4, circlePlaced4, 0.63f, 0.22f, true, -1},
};

// The ways through the level that a tap takes, each with what must hold first.
struct Way {
    SceneElement target, camera;
    SceneElement via = {};
    float speed = 1;
    bool (*open)() = nullptr;
};

int platformRest() { return pickHotspotIndex(platform, hotspot7); }

template <int rest>
bool facing() {
    return platformRest() == rest;
}

struct State {
    bool enteringPlatform = false;
    float dCameraTransition = idleTimer;
    bool slidePuzzle1Solved = false, slidePuzzle2Solved = false;
    // The bridges that have run out from the platform, each once.
    Elements extendedBridges;
    float lastPlayDistanceUp = 0, lastPlayDistanceDown = 0;
    std::array<TrackPlace, sideCount> places;
    // The depth of the way back once the player is on the platform; 0 before.
    int lockIndex = 0;
};
State state;

bool bothSlidesSolved() { return state.slidePuzzle1Solved && state.slidePuzzle2Solved; }

const Way ways[] = {
    {bridgeZoom, camTemple1, {}, 2, facing<1>},
    {bridgeZoom, camTemple3, {}, 2, facing<2>},
    {temple3LadderZoom, camTemple3Ladder, camTemple3LadderVia1, 1.4f},
    {bridgeZoom, camTemple4, {}, 2, facing<4>},
    {temple4LadderZoom, camTemple4Ladder, camTemple4LadderVia1, 1.4f},
    {bridgeZoom, camTemple2, {}, 2, facing<5>},
    {temple1InsideZoom, camTemple1Inside},
    {temple1DoorZoom, camTemple1Door},
    {temple1LZoom, camTemple1L},
    {temple1RZoom, camTemple1R},
    {pSquareZoom, camPSquare},
    {pCircleZoom, camPCircle},
    {portalZoom, camPortal, {}, 1, bothSlidesSolved},
    {p2Zoom, camP2},
    {p3Zoom, camP3},
    {temple2InsideZoom, camTemple2Inside},
    {temple2DoorZoom, camTemple2Door},
    {temple2LZoom, camTemple2L},
    {p1Zoom, camP1},
    {pDragZoom, camPDrag},
    {potRoomZoom, camPotRoom, camPotRoomVia1},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::stoneWalk},
    {camMain, camPTriangle, AudioLib::stoneWalk},
    {camPTriangle, camMid, AudioLib::stoneWalk},
    {camMid, camTemple2, AudioLib::stoneWalk},
    {camTemple2, camTemple2L, AudioLib::stoneWalk},
    {camTemple2L, camP1, AudioLib::stoneWalk},
    {camTemple2, camPotRoom, AudioLib::stoneWalk},
    {camTemple2, camTemple2Door, AudioLib::stoneWalk},
    {camTemple2Door, camPDrag, AudioLib::stoneWalk},
    {camMid, camTemple4, AudioLib::stoneWalk},
    {camTemple4, camP3, AudioLib::stoneWalk},
    {camMid, camTemple3, AudioLib::stoneWalk},
    {camTemple3, camP2, AudioLib::stoneWalk},
    {camMid, camTemple1, AudioLib::stoneWalk},
    {camTemple1, camTemple1L, AudioLib::stoneWalk},
    {camTemple1L, camPSquare, AudioLib::stoneWalk},
    {camTemple1, camTemple1R, AudioLib::stoneWalk},
    {camTemple1R, camPCircle, AudioLib::stoneWalk},
    {camTemple1, camTemple1Door, AudioLib::stoneWalk},
    {camTemple1Door, camPortal, AudioLib::stoneWalk},
    {camPortal, camThroughPortal, AudioLib::stoneWalk},
    {camTemple3, camTemple3Ladder, AudioLib::stoneWalk},
    {camTemple3Ladder, camP2, AudioLib::stoneWalk},
    {camTemple4, camTemple4Ladder, AudioLib::stoneWalk},
    {camTemple4Ladder, camP3, AudioLib::stoneWalk},
    {camTemple2, camTemple2Inside, AudioLib::stoneWalk},
    {camTemple2Inside, camTemple2L, AudioLib::stoneWalk},
    {camTemple2Inside, camPDrag, AudioLib::stoneWalk},
    {camTemple2Inside, camPotRoom, AudioLib::stoneWalk},
    {camTemple1, camTemple1Inside, AudioLib::stoneWalk},
    {camTemple1Inside, camTemple1Door, AudioLib::stoneWalk},
    {camTemple1Inside, camTemple1L, AudioLib::stoneWalk},
    {camTemple1Inside, camTemple1R, AudioLib::stoneWalk},
};

void initSounds() {
    const Reach reach{50, 70};
    for (const SceneElement element :
         {triangle1, triangle2, square1, square2, square3, circle1, circle2, circle3, circle4, pDragToken}) {
        element->soundSlide = once(AudioLib::rockSlide_04_V3, 1, reach);
    }
    pTriangleDoor->soundSlide = once(AudioLib::rockSlide_05_V3, 1, reach);
    platform->soundSlide = once(AudioLib::weirdMotor, 1, reach);
    for (const ElementRef bridge : bridgeList) bridge->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {50, 1000});
    for (const SceneElement base : {squareBase, circleBase})
        base->soundSlide = once(AudioLib::rockSlide_07_V3, 1, reach);
    temple1DoorR->soundSlide = once(AudioLib::rockSlide_05_V3, 1, reach);
    for (const SceneElement token : {p1TokenDown, p1TokenUp, p2TokenDown, p2TokenUp, p3TokenDown, p3TokenUp}) {
        token->soundCustom = once(AudioLib::rockSlide_04_V3, 1, reach);
    }
    pDragDoor->soundSlide = once(AudioLib::rockSlide_03_V3, 1, reach);
    for (const ElementRef piece : pDragPieceList) piece->soundActivate = once(AudioLib::useSmall_01_V3, 1, reach);
    for (const SceneElement base : {p1Base, p2Base, p3Base})
        base->soundSlide = once(AudioLib::rockSlide_05_V3, 1, reach);
}

// Drags ---------------------------------------------------------------------------------------------------------------

// The maze's token follows its track leg by leg; an open gap stops it.
void dragMaze(InteractionEventType type) {
    if (!isAt(camPDrag) || !pDragToken->focused) return;
    const float value = pDragToken->current;
    const MazeLeg* leg = &legs[0];
    for (const MazeLeg& each : legs) {
        if (value >= each.from) leg = &each;
    }
    const Vector3 dragged = differenceFrame;
    stateOffset(pDragToken, leg->rate * (leg->alongX ? dragged.x : dragged.y), true);
    for (const MazeGap& gap : gaps) {
        if (gap.piece->visible) continue;
        if (pDragToken->current > gap.stop) stateSet(pDragToken, gap.stop, true);
        break;
    }
    if (type != DragEnd) return;
    // Back at the start once the key's door has opened: the little door of the third note.
    if (pDragToken->current < 0.05f && wasStamped(pDragDoor)) {
        note3->usable = true;
        stampNow(note3Door, 1);
    }
    if (pDragToken->current > 0.95f) {
        stampNow(pDragDoor, 1);
        solveQuest("PortalKey");
    }
}

// Each triangle slides into the gate's sign, one upwards and one to the left; both in, the gate opens and the first
// bridge runs out.
void dragTriangles(InteractionEventType type) {
    if (!isAt(camPTriangle)) return;
    const Vector3 dragged = differenceFrame;
    const std::pair<SceneElement, float> triangles[] = {{triangle1, -0.5f * dragged.y}, {triangle2, 0.5f * dragged.x}};
    for (const auto& [triangle, change] : triangles) {
        if (!triangle->focused || !triangle->usable) continue;
        stateOffset(triangle, change, true);
        if (triangle->current > 0.95f) {
            stampNow(triangle, 1);
            triangle->usable = false;
        }
    }
    if (type != DragEnd || wasStamped(pTriangleDoor)) return;
    if (triangle1->current > 0.95f && triangle2->current > 0.95f) {
        stampNow(pTriangleDoor, 1);
        solveQuest("SolveDoor1");
        stampNow(bridge0, 1.3f, 0.8f);
    }
}

void dragSlides(InteractionEventType type) {
    if (isAt(camPSquare) && !state.slidePuzzle1Solved && slidePuzzle(squareBase, squares, type)) {
        state.slidePuzzle1Solved = true;
        solveQuest("SolvePortalLeft");
        showActionCamera(camTemple1DoorAction, 1.8f, 0.25f, 0.5f);
    }
    if (isAt(camPCircle) && !state.slidePuzzle2Solved && slidePuzzle(circleBase, circles, type)) {
        state.slidePuzzle2Solved = true;
        solveQuest("SolvePortalRight");
        showActionCamera(camTemple1DoorAction, 1.8f, 0.25f, 0.5f);
    }
}

// The lever is turned by circling the finger around its hub, a little way either side of its rest.
void dragLever(InteractionEventType type) {
    if (!isAt(camMid)) return;
    if (!handleGrab->focused || !handleGrab->usable) {
        moveTowardsHotspot(platform, *pickHotspot(platform, hotspot7), Time::deltaTime);
        return;
    }
    Log::info("empHandle current: {}", empHandle->current);
    const float turned = dragRotate(type, empHandle, false, 1, 20);
    stateOffset(empHandle, -1.2f * turned, true);
    const float value = empHandle->current;
    if (value > leverReach && value < 0.8f) stateSet(empHandle, leverReach, true);
    if (value >= 0.8f && value < 1 - leverReach) stateSet(empHandle, 1 - leverReach, true);
}

void drag(InteractionEventType type) {
    dragMaze(type);
    dragTriangles(type);
    dragSlides(type);
    dragLever(type);
    dragFork(type, state.places, state.lastPlayDistanceUp, state.lastPlayDistanceDown);
}

// Taps
// -----------------------------------------------------------------------------------------------------------------

// Onto the platform, once the first bridge has come to rest. The gate shuts behind, and the bridge goes back.
void stepOntoPlatform() {
    if (!midZoom->focused || !runEnded(bridge0)) return;
    state.enteringPlatform = true;
    stampTimer(state.dCameraTransition);
    pushCamera(camMid, {.via = camMidViaList, .speed = 1.25f});
    limitCameraStackFromHere();
    state.lockIndex = cameraStackLockIndex;
    stampNow(pTriangleDoor, -1, 1);
    stampNow(bridge0, -1, 1.8f);
}

void fitMazePieces() {
    if (!isAt(camPDrag)) return;
    for (const MazeGap& gap : gaps) {
        if (!usingItem(gap.fits) || !gap.place->focused) continue;
        removeUsedItem();
        gap.piece->visible = true;
        gap.place->usable = false;
    }
}

void followWays() {
    for (const Way& way : ways) {
        if (!way.target->focused || (way.open && !way.open())) continue;
        pushCamera(way.camera, {.via = way.via ? Elements{way.via} : Elements{}, .speed = way.speed});
    }
}

void tap() {
    takePickups(pieces);
    if (wayOut.tap(PortalKey)) solveQuest("PlaceKey");
    if (pTriangleZoom->focused) pushCamera(camPTriangle, {.speed = 2});
    stepOntoPlatform();
    fitMazePieces();
    if (item_portalKey->focused && pDragDoor->current > 0.5f) takeItem(PortalKey);
    followWays();
}

// Frames
// ----------------------------------------------------------------------------------------------------------------

void keepLock() {
    const int lock = std::max(state.lockIndex, 1);
    if (cameraStackLockIndex != lock) cameraStackLockIndex = lock;
}

void settleSlideBases() {
    for (const SceneElement base : {squareBase, circleBase}) {
        if (!base->focused) moveTowardsHotspot(base, *pickHotspot(base, hotspotPuzzle8), 0.3f * Time::deltaTime);
    }
}

// Let go, the lever springs back to its rest; while it stands over in either zone, the platform turns.
void driveLever() {
    if (isAt(camMid) && !handleGrab->focused) {
        stateTowards(empHandle, empHandle->current > 0.5f ? 1 : 0, 1, true, false);
        if (empHandle->current >= 1) stateSet(empHandle, 0, true);
    }
    const float lever = empHandle->current;
    if (between(lever, 0.05f, leverReach)) stateOffset(platform, platformDrive * Time::deltaTime, true);
    if (between(lever, 1 - leverReach, 0.95f)) stateOffset(platform, -platformDrive * Time::deltaTime, true);
    if (state.enteringPlatform && waitForTimer(state.dCameraTransition, 4, true)) {
        Log::info("Here");
        handleGrab->usable = true;
    }
}

void openTempleDoors() {
    if (state.slidePuzzle1Solved != state.slidePuzzle2Solved && temple1DoorL->current < 0.1f &&
        temple1DoorR->current < 0.1f) {
        for (const SceneElement door : {temple1DoorL, temple1DoorR}) stateTowards(door, 0.1f, 0.1f, true, false);
    }
    if (bothSlidesSolved() && temple1DoorL->current <= 0.95f && temple1DoorR->current <= 0.95f) {
        for (const SceneElement door : {temple1DoorL, temple1DoorR}) stateTowards(door, 1, 0.4f, true, false);
    }
}

// Grabbing the lever pulls every bridge back; let go, the platform settles on its nearest rest, and the bridge of that
// rest runs out to it.
void updateBridges() {
    if (!isAt(camMid)) return;
    if (handleGrab->focused) {
        for (const ElementRef bridge : state.extendedBridges) stampNow(bridge, -1);
        return;
    }
    stateTowards(handle, 0, 1, true, false);
    const int rest = platformRest();
    moveTowardsHotspot(platform, *pickHotspot(platform, hotspot7), 0.3f * Time::deltaTime);
    for (const Landing& landing : landings) {
        if (landing.rest != rest || isAnimating(landing.bridge)) continue;
        if (stampNow(landing.bridge, 1) && !contains(state.extendedBridges, landing.bridge.get())) {
            state.extendedBridges.push_back(landing.bridge);
        }
    }
}

void update() {
    keepLock();
    quietForkTokens(state.lastPlayDistanceUp, state.lastPlayDistanceDown);
    settleSlideBases();
    driveLever();
    openTempleDoors();
    updateBridges();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    initItems({{"ItemPiece1", item_piece1, {0, 0, 0, -40, 270, 0, 26}},
               {"ItemPiece2", item_piece2, {0, 0, 0, -40, 270, 0, 20}},
               {"ItemPiece3", item_piece3, {0, 0, 0, -40, 270, 0, 26}},
               {"PortalKey", item_portalKey, {0, 0, 0, -133.5f, -216.6f, 35.15f, 22}}});
    resetForks(state.places);
    for (const SceneElement view : {camTemple1Inside, camTemple2Inside}) view->cameraType = CameraType::LookX100;
    pushCamera(camMain);
    setElementAxis(platform, Vector3::forward, RepeatMode::Repeat);
    setElementAxis(handle, Vector3::up, RepeatMode::Repeat);
    setElementAxis(empHandle, Vector3::forward, RepeatMode::Repeat);
    setElementAxis(squareBase, Vector3::right, RepeatMode::Repeat);
    setElementAxis(circleBase, Vector3::right, RepeatMode::Repeat);
    setVisible(squarePlacedList, false);
    setVisible(circlePlacedList, false);
    wayOut.init();
    // Here the gate carries the portal's hum, from the start; the open portal adds no second one.
    portal->soundLoop = {};
    setVisible(pDragPieceList, false);
    note3->usable = false;
    initSounds();
    registerPortalSounds(portalGate, portalKeyPlaced, portalEnergy);
    initWalks(walks);
    handleGrab->usable = false;
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The bridges come back each once and only bridges; every token stands on one point or one line of its track, and a
// release puts it where it stands.
void block(Archive& archive) {
    archive(state.enteringPlatform);
    timeOrNone(archive, state.dCameraTransition);
    archive(state.slidePuzzle1Solved, state.slidePuzzle2Solved);
    archive.growing(state.extendedBridges, 64);
    for (const ElementRef bridge : state.extendedBridges) {
        archive.require(contains(bridgeList.get(), bridge), "a bridge of the platform is no bridge");
    }
    if (archive.loading()) {
        Elements once;
        for (const ElementRef bridge : state.extendedBridges) {
            if (!contains(once, bridge)) once.push_back(bridge);
        }
        state.extendedBridges = once;
    }
    archive(state.lastPlayDistanceUp, state.lastPlayDistanceDown);
    for (int side = 0; side < sideCount; ++side) {
        TrackPlace& place = state.places[side];
        archive(place.iPoint, place.iLine);
        archive.require(placeFits(place, track(side)), "a token is off its track");
        if (archive.loading()) closestFromPlace(place, track(side));
    }
    archive.range(state.lockIndex, 0, 64);
}

}  // namespace vellaro::Level82
