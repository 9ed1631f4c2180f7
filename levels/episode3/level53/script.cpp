// A snowy path through a field of bones. Three stands of stones must each be joined by threads of light into their
// rings; a solved stand opens the little door of its handle, and the handle drags the bones off the next stretch of the
// path. Before the temple three columns are set to the heights that its wall shows, and the door opens on a heap of
// bones that hides the portal key. Joining every stone of the second or third stand to every other uncovers a note.
#include "levels/episode3/level53/objects.h"
#include "platform/core/clock.h"
#include "puzzles/button_connect_puzzle.h"

namespace vellaro::Level53 {
namespace {

using namespace LevelBase53;

enum Items { PortalKey };

const Quests quests{"FinishPuzzle1AndMoveBones",
                    "FinishPuzzle2AndMoveBones",
                    "FinishPuzzle3AndMoveBones",
                    "OpenPortalGate",
                    "GetKey",
                    "UseKey"};

// The stops of the columns, and the one that each of them must take.
const Hotspots hotspot4 = regularHotspots(4);
constexpr Array columnCorrect{4, 2, 3};
constexpr float columnSpeed = 2;

// The secret: every stone of the second stand joined to every other, or of the third.
constexpr int allLinks2 = 8 * 7 / 2, allLinks3 = 11 * 10 / 2;

// A stand's threads, by the numbers of its stones. Each solution is a ring; the third stand's is two that share a
// stone.
using Link = std::pair<int, int>;
const List<Link> ring{{1, 2}, {2, 3}, {3, 4}, {4, 1}};
const List<Link> twoRings{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 9}, {9, 10}, {10, 11}, {11, 1}};

// What a run that the handle starts does: to which end, and how long after the pull.
struct Run {
    SceneElement element;
    float direction, delay;
};

// All that the level keeps of its own.
ButtonConnectPuzzle buttonConnectPuzzle1, buttonConnectPuzzle2, buttonConnectPuzzle3;

// Stand by stand: its puzzle, its stones and reset, the rings to join, its door and handle, what the handle moves,
// where the eye goes meanwhile, the way that it opens and what that solves.
struct Stand {
    ButtonConnectPuzzle& puzzle;
    const SceneList& buttons;
    SceneElement reset;
    const List<Link>& solution;
    SceneElement hintDoor, handle;
    List<Run> runs;
    SceneElement actionCamera, wayOn;
    const char* quest;
};

// The first stand's bones are pushed aside from where they lie; the later ones lie across the path at 1 and fall back.
const Stand stands[] = {
    {buttonConnectPuzzle1,
     p1bList,
     p1Reset,
     ring,
     p1hintDoor,
     p1handle,
     {{bone11, 1, 0.5f}, {bone12, 1, 0.5f}, {snowRov1, 1, 0.6f}, {snowRov2, 1, 0.6f}},
     camP1Action,
     obstacle2Zoom,
     "FinishPuzzle1AndMoveBones"},
    {buttonConnectPuzzle2,
     p2bList,
     p2Reset,
     ring,
     p2hintDoor,
     p2handle,
     {{bone21, -1, 0.5f}, {bone22, -1, 0.5f}},
     camP2Action,
     obstacle3Zoom,
     "FinishPuzzle2AndMoveBones"},
    {buttonConnectPuzzle3,
     p3bList,
     p3Reset,
     twoRings,
     p3hintDoor,
     p3handle,
     {{bone31, -1, 0.5f}, {bone32, -1, 0.5f}},
     camP3Action,
     templeOutsideZoom,
     "FinishPuzzle3AndMoveBones"},
};

const Zoom zooms[] = {
    {mawZoom, camMaw, {camMawVia1}, 1},
    {p1Zoom, camP1, {camP1Via1}, 0.5f},
    {obstacle2Zoom, camObstacle2, {camObstacle2Via1, camObstacle2Via2}, 1.2f},
    {p2Zoom, camP2, {}, 1},
    {obstacle3Zoom, camObstacle3, {}, 1.4f},
    {p3Zoom, camP3, {}, 1.1f},
    {templeOutsideZoom, camTempleOutside, {camTempleOutsideVia1}, 1.6f},
    {bonePuzzleZoom, camBonePuzzle, {}, 1},
};
const Zoom intoTemple{templeInsideZoom, camTempleInside, {}, 1.6f};
const Zoom laterZooms[] = {
    {portalZoom, camPortal, {}, 1.7f},         {column1MoveZoom, camMover1, {}, 1.5f},
    {column1MidZoom, camBone1, {}, 1.5f},      {column2MoveZoom, camMover2, {}, 1.5f},
    {column2MidZoom, camBone2, {}, 1.5f},      {column3MoveZoom, camMover3, {}, 1.5f},
    {column3MidZoom, camTempleDoor, {}, 1.5f},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::snowWalkDeep},
    {camMain, camMaw, AudioLib::snowWalkDeep},
    {camMaw, camP1, AudioLib::snowWalk},
    {camMaw, camObstacle2, AudioLib::snowWalk},
    {camObstacle2, camP2, AudioLib::snowWalk},
    {camObstacle2, camObstacle3, AudioLib::snowRockWalk},
    {camObstacle3, camP3, AudioLib::snowWalk},
    {camObstacle3, camTempleOutside, AudioLib::snowRockWalk},
    {camTempleOutside, camBonePuzzle, AudioLib::snowWalk},
    {camBonePuzzle, camBone1, AudioLib::snowWalk},
    {camBone1, camBone2, AudioLib::snowWalk},
    {camBone2, camTempleDoor, AudioLib::snowWalk},
    {camBonePuzzle, camMover1, AudioLib::snowWalk},
    {camMover1, camMover2, AudioLib::snowWalk},
    {camMover2, camMover3, AudioLib::snowWalk},
    {camMover3, camTempleInside, AudioLib::snowWalk},
    {camMover2, camTempleDoor, AudioLib::snowWalk},
    {camMover1, camBone2, AudioLib::snowWalk},
    {camTempleDoor, camTempleInside, AudioLib::snowWalk},
    {camTempleInside, camPortal, AudioLib::snowWalk},
};

const Pickup keyPickups[] = {{keyPickup, PortalKey, "GetKey"}};

const GatePortal wayOut{portalGate, zadnji, placeKey, portalKeyPlaced, camPortalFinish, PortalKey, "UseKey"};

ButtonConnectPuzzle build(const Stand& stand) {
    Grid<ElementRef> correctButtonPairs;
    for (const auto& [from, to] : stand.solution)
        correctButtonPairs.push_back({stand.buttons[from - 1], stand.buttons[to - 1]});
    return {stand.buttons, std::move(correctButtonPairs), stand.reset};
}

void initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const Stand& stand : stands) {
        stand.reset->soundActivate = once(AudioLib::rockDragShort);
        stand.hintDoor->soundSlide = once(AudioLib::rockSlide_04_V3);
        stand.handle->soundSlide = once(AudioLib::rockSlide_04_V3);
        for (const ElementRef button : stand.buttons) button->soundCustom = once(AudioLib::rockDragShort);
    }
    // The later bones are heard from further down the path.
    bone11->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const auto& far : {bone22, bone31}) far->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {50, 500});
    for (const ElementRef column : columnList) column->soundSlide = once(AudioLib::rockSlide_05_V3);
    templeDoor->soundActivate = once(AudioLib::doorLarge_01_V3, 1, {50, 500});
    explode1->soundActivate = once(AudioLib::branch);
}

// The stands ------------------------------------------------------------------------------------------------------

// A handle can be taken once the door before it has opened; pulled past three quarters, it drags the bones away.
void dragHandle(InteractionEventType type, const Stand& stand) {
    if (!stand.handle->focused || !runEnded(stand.hintDoor)) return;
    dragBy(type, stand.handle, -0.5f * difference.x);
    if (stand.handle->commited <= 0.75f || wasStamped(stand.handle)) return;
    stampNow(stand.handle);
    for (const Run& run : stand.runs) stampNow(run.element, run.direction, run.delay);
    showActionCamera(stand.actionCamera, 2, 0, 0.5f);
    stand.handle->usable = false;
    stand.wayOn->usable = true;
    solveQuest(stand.quest);
}

// A door stays open whatever is done to its stand afterwards.
void updateStands() {
    const bool allLinked = buttonConnectPuzzle2.connectedPairCount() == allLinks2 ||
                           buttonConnectPuzzle3.connectedPairCount() == allLinks3;
    if (allLinked && stampNow(note3Hider)) {
        showActionCamera(camTempleDoor, 2, 0, 0.5f);
        note3->usable = true;
    }
    for (const Stand& stand : stands) {
        if (stand.puzzle.isSolved()) stampNow(stand.hintDoor);
    }
}

// The columns ------------------------------------------------------------------------------------------------------

// One under the finger is not in place; let go, it settles on the nearest stop.
bool columnInPlace(int i) {
    const ElementRef column = columnList[i];
    if (column->focused) return false;
    const int stop = pickHotspotIndex(column, hotspot4);
    moveTowardsHotspot(column, hotspot4[stop], columnSpeed * LevelTime::deltaTime);
    return stop == columnCorrect[i] && !isAnimating(column);
}

void updateColumns() {
    bool allInPlace = true;
    for (int i = 0; i < columnList.size(); ++i) allInPlace = columnInPlace(i) && allInPlace;
    if (!allInPlace || wasStamped(templeDoor)) return;
    showActionCamera(camTempleDoorAction, 1.5f, 0.25f, 0.5f);
    stampNow(templeDoor, 1, 0.5f);
    solveQuest("OpenPortalGate");
}

// The key ----------------------------------------------------------------------------------------------------------

void burstBones() {
    for (const auto& bone : {explode3, explode2, explode1}) stampNow(bone);
    explodeBones->visible = false;
}

// The entry points -------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    for (const Stand& stand : stands) dragHandle(type, stand);
    for (const ElementRef column : columnList) {
        if (column->focused) dragBy(type, column, -0.3f * difference.y);
    }
}

void tap() {
    followZooms(zooms);
    if (templeInsideZoom->focused && wasStamped(templeDoor)) intoTemple.fly();
    followZooms(laterZooms);
    takePickups(keyPickups);
    if (explodeBones->focused) burstBones();
    wayOut.tap();
}

void update() {
    updateStands();
    updateColumns();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    for (const auto& view : {camMaw, camObstacle2, camObstacle3}) view->cameraType = CameraType::LookX50;
    initItems({{"PortalKey", item_portalKey, {0, 0, 0, 35.8f, -111.7f, -97.8f, 22.5f}}});
    for (const Stand& stand : stands) stand.puzzle = build(stand);
    setUsable({obstacle2Zoom, obstacle3Zoom, templeOutsideZoom, note3}, false);
    for (const auto& bone : {bone21, bone22, bone31, bone32}) stateSet(bone, 1, true);
    pushCamera(camMain);
    initSounds();
    wayOut.init();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    for (const Stand& stand : stands) stand.puzzle.process(type);
    route(type, drag, tap, update);
}

void block(Archive& archive) { archive(buttonConnectPuzzle1, buttonConnectPuzzle2, buttonConnectPuzzle3); }

}  // namespace vellaro::Level53
