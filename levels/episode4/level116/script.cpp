// The third level, a fishing village. A plank leads into the house, whose table hides the portal key. The boards of
// triangles give the key that raises the bridge to the beach, and the sliders in the hut there the key to the dock.
#include "frontend/menu/main_menu_v4.h"
#include "levels/common/buried_leaf.h"
#include "levels/common/key_place.h"
#include "levels/episode4/level116/objects.h"
#include "levels/episode4/level116/triangles.h"

namespace vellaro::Level116 {
namespace {

using namespace LevelBase116;

// The scene has a `Plank` too: a spare one, which stays where it lies.
enum Items { KeyBridge, KeyDock, Plank, PortalKey, Shovel, LeafSymbol };

// solveQuest and the tables of pickups and crossings refer to quests by these same strings, so a
// renamed one must change in each place.
const Quests quests{"GetPlank",
                    "PlacePlank",
                    "GetPortalKey",
                    "SolveBridgePuzzleOne",
                    "SolveBridgePuzzleTwo-GetBridgeKey",
                    "PlaceBridgeKey",
                    "SolveDockPuzzle-GetDockKey",
                    "PlaceDockKey",
                    "PlacePortalKey"};

constexpr int sliderSteps = 3;
// In steps of a third, by slider: the first must stand at 3/3, the second at 0, the third at 2/3
// and the last at 1/3.
constexpr Array slidersPuzzleCorrect{3, 0, 2, 1};
// Built from sliderSteps, so that a released slider comes to rest on the same thirds that
// updateSliders compares.
const Hotspots hotspots3 = regularHotspots(sliderSteps);

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};
BuriedLeaf buriedLeaf{{SpadeInventory, SSHeap, SSSymbol_1, Shovel, LeafSymbol, MainMenuV4::CUSTOM_DATA_LEAF_1}};

const Zoom zooms[] = {
    {BeachZoom, camBeach, {camViaBeach1, camViaBeach2}, 4},
    {BridgeKeyZoom, camBridgeKey, {}, 3},
    {BridgeZoom, camBridge, {camViaBridge1, camViaBridge2}, 3},
    {DockZoom, camDockKey, {camViaBeach3}, 3},
    {HutZoom, camHut, {camViaHut1}, 3},
    {PlankHouseZoom, camPlankHouse, {camViaHouse1}, 3},
    {TableZoom, cam_Table, {}, 3},
    {PortalZoom, camPortal, {}, 3},
    {PontoonZoom, camTrianglePath, {camViaPontoon0, camViaPontoon1, camViaPontoon2}, 3},
    {Puzzle1Zoom, camPuzzle1, {}, 3},
    {Puzzle2Zoom, camPuzzle2, {}, 3},
    {SliderZoom, camSlider, {}, 3},
    {Triangle1Zoom, camTriangle1, {}, 3},
    {Triangle2Zoom, camTriangle2, {}, 3},
    {zoom01, cam_02, {cam_01}, 3},
};

const ClipVariants& stone = AudioLib::footstepsStone;
const Walk walks[] = {
    {{}, camMain, stone},
    {camMain, cam_01, stone},
    {camMain, cam_02, stone},
    {cam_01, cam_02, stone},
    {cam_02, camPlankHouse, stone},
    {camPlankHouse, cam_Table, stone},
    {cam_02, camTrianglePath, stone},
    {cam_02, camBridge, stone},
    {camBridge, camBridgeKey, stone},
    {camTrianglePath, camTriangle1, stone},
    {camTrianglePath, camTriangle2, stone},
    {camBridgeKey, camBeach, stone},
    {camBridge, camBeach, stone},
    {camBeach, camHut, stone},
    {camHut, camSlider, stone},
    {camHut, camPuzzle2, stone},
    {camHut, camPuzzle1, stone},
    {camBeach, camDockKey, stone},
    {camDockKey, camPortal, stone},
    {camPortal, camThroughPortal, stone},
};

const Pickup pickups[] = {
    {portalKeyPickUp, PortalKey, "GetPortalKey"},
    {BridgeKeyPickUp, KeyBridge, "SolveBridgePuzzleTwo-GetBridgeKey"},
    {DockKeyPickUp, KeyDock, "SolveDockPuzzle-GetDockKey"},
    {plankPickUp, Plank, "GetPlank"},
};

// Either key opens either crossing, and stays in it.
struct Crossing {
    KeyPlace keyhole;
    SceneElement pedestal, span, zoomBeyond;
    const char* quest;
};
// A crossing shares its index with keyPlacedCurrent, which is archived, so swapping the rows would
// give each saved key to the other crossing.
const Array<Crossing, 2> crossings{{
    {{keyBase, keyPlaced}, BridgeKeyPedestal, Bridge_movable, BeachZoom, "PlaceBridgeKey"},
    {{DockKeyBase, DockKeyPlaced}, DockKeyholePedestal, DockMovable, PortalZoom, "PlaceDockKey"},
}};

// Which key is in each crossing.
Array<int, 2> keyPlacedCurrent;

void initInventory() {
    const ItemTransformOffset keyPose{0, 0, 0, -193, -6, -33, 16};
    // The rows stand in the order of Items; keep the two lists in step when an item is added.
    initItems({
        {"KeyBridge", BridgeKeyPickUp, keyPose},
        {"KeyDock", DockKeyPickUp, keyPose},
        {"Plank", plankPickUp, {0, 0, 0, 145, 77, 7, 5.5f}},
        {"PortalKey", portalKeyPickUp, {0, 0, 0, -48, -112, 23, 12.5f}},
        {"Shovel", SpadeInventory, {0, 0, 0, -48, -112, 23, 2}},
        {"LeafSymbol", SSSymbol_1, {0, 0, 0, -48, -112, 23, 4}},
    });
}

void initSounds() {
    rockNote2a->soundActivate = once(AudioLib::shakeBranch);
    plankPlaced->soundActivate = once(AudioLib::plank);
    for (const Crossing& crossing : crossings) {
        crossing.keyhole.shownKey->soundActivate = once(AudioLib::stoneClick);
        crossing.span->soundSlide = looping(AudioLib::hugeStoneSlide, 0.7f, {900, 1000});
    }
    tableTopSpinner->soundSlide = looping(AudioLib::stoneSlide, 0.3f);
    door2->soundSlide = looping(AudioLib::hugeStoneSlide, 0.6f, {50, 1000});
    for (const auto& cover : {puzzle2ref, puzzle2}) cover->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    KeyFountainPedastal->soundSlide = looping(AudioLib::rockSlide_04_V3);
    for (const ElementRef slider : puzzle3sliderList) slider->soundSlide = looping(AudioLib::rockSlide_07_V3);
    SSHeap->soundActivate = once(AudioLib::shakeBranch, 1, {50, 1000});
    initWalks(walks);
}

void drag(InteractionEventType type) {
    if (tableTopSpinner->focused) dragRotate(type, tableTopSpinner, true, -1);
    if (const int k = focusedIndex(puzzle3sliderList); k >= 0) dragBy(type, puzzle3sliderList[k], difference.x * -0.3f);
}

void updateTable() {
    snapWhenReleased(tableTopSpinner, hotspots8, 0.5f);
    // Worked out anew on each update, so the key is locked again when the spinner is turned away
    // from its start.
    portalKeyPickUp->usable = atStart(tableTopSpinner);
}

void updateSliders() {
    bool allRight = true;
    // The loop runs to its end even after a wrong slider, because it also snaps the released ones.
    for (int k = 0; k < puzzle3sliderList.size(); ++k) {
        snapWhenReleased(puzzle3sliderList[k], hotspots3, 0.5f);
        // A slider at 2/3 gives 3 * 0.667, about 2, and the tolerance of 0.01 absorbs the
        // rounding.
        allRight &= closeEnough(sliderSteps * puzzle3sliderList[k]->current, slidersPuzzleCorrect[k], 0.01f);
    }
    // The stamp is tried only when all sliders are right, and its result decides whether the
    // camera shot and the dock key follow.
    if (!allRight || !stampNow(KeyFountainPedastal, -1, 0.5f)) return;
    showActionCamera(camSliderCinema, 2, 0, 0.5f);
    DockKeyPickUp->usable = true;
}

void update() {
    wayOut.update();
    updateTable();
    Triangles::update();
    updateSliders();
    buriedLeaf.update();
}

void tapPickups() {
    takePickups(pickups);
    if (plankPickUp->focused) zoom01->usable = true;
}

void layPlank() {
    removeUsedItem();
    plankPlaced->visible = true;
    TableZoom->usable = true;
    solveQuest("PlacePlank");
}

// A crossing that shows a key ignores further taps, so its key cannot be taken back. The quest
// belongs to the crossing and not to the key: the dock key laid in the first crossing still solves
// "PlaceBridgeKey".
void tapKeyhole(const Crossing& crossing, int& held) {
    if (crossing.keyhole.shownKey->visible) return;
    // The keyhole is known to be empty here, hence noKey as what it holds. The result goes through
    // the reference into keyPlacedCurrent, and a tap that lays no key leaves noKey there and ends
    // below.
    held = crossing.keyhole.afterTap(noKey, {KeyBridge, KeyDock});
    if (held == noKey) return;
    crossing.zoomBeyond->usable = true;
    stampNow(crossing.span);
    stampNow(crossing.pedestal);
    solveQuest(crossing.quest);
}

void tap() {
    followZooms(zooms);
    tapPickups();
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    // The test for the plank must stand first, or a tap anywhere would stamp plankPlaced.
    if (usedOn(Plank, plankTarget) && stampNow(plankPlaced)) layPlank();
    for (int k = 0; k < crossings.size(); ++k) tapKeyhole(crossings[k], keyPlacedCurrent[k]);
    buriedLeaf.tap();
    Triangles::tap();
    if (rockNote2a->focused && stampNow(rockNote2a, 2)) note2->usable = true;
}

}  // namespace

void init() {
    objects.initLevel();
    // This array lives at namespace scope and outlasts a visit to the level, so a new start has to
    // clear it.
    keyPlacedCurrent = {};
    initQuests(quests);
    camHut->cameraType = CameraType::LookX100;
    for (const auto& camera : {cam_01, cam_02, camPuzzle1, camPuzzle2}) camera->cameraType = CameraType::LookX50;
    pushCamera(camMain);
    initInventory();
    wayOut.init();
    initSounds();

    setVisible({keyPlaced, DockKeyPlaced, plankPlaced}, false);
    // Each is unlocked elsewhere: the bridge key and note3 by Triangles::update, the dock key by
    // updateSliders, the portal key by updateTable, and note2 by a tap on rockNote2a.
    setUsable({BridgeKeyPickUp, DockKeyPickUp, portalKeyPickUp, note2, note3}, false);
    // These hold the player to the order of the level: zoom01 opens when the plank is taken,
    // TableZoom when it is laid, and BeachZoom and PortalZoom when a key goes into the first and
    // the second crossing.
    setUsable({PortalZoom, zoom01, TableZoom, BeachZoom}, false);
    // Begins at 1 because the stamp in updateSliders has the direction -1 and runs it back from
    // there.
    stateSet(KeyFountainPedastal, 1, false);
    setElementAxis(tableTopSpinner, Vector3::forward, RepeatMode::Repeat);
    // Any place but the start will do: it keeps the portal key locked until the player turns the
    // spinner home.
    stateSet(tableTopSpinner, 0.4f, false);
    Triangles::init();
    buriedLeaf.init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The order of these calls is the layout of the saved data, so a change of order would misread
// existing saves.
void block(Archive& archive) {
    Triangles::block(archive);
    archive.range(keyPlacedCurrent, noKey, 2);
}

}  // namespace vellaro::Level116
