// The fourth level, a temple in a garden. A handle lifts it out of the ground one floor at a time, as far as the keys
// on its panel allow. Each floor's amphorae give what the next one needs, and the lowest has the portal.
#include "levels/common/key_place.h"
#include "levels/episode4/level113/amphorae.h"
#include "levels/episode4/level113/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level113 {
namespace {

using namespace LevelBase113;

// The entries given to initItems stand in this same order.
enum Items { Key1, Key2, PortalKey };

// Quests are solved by these exact strings, in this file and in Amphorae::tapBottom, so a changed
// name must be changed in both places.
const Quests quests{"SolveTopPuzzle-GetKey1",
                    "PlaceKey1",
                    "SolveMiddleLeftPuzzle-GetKey2",
                    "SolveMiddleRightPuzzle-GetPortalKey",
                    "PlaceKey2",
                    "SolveBottomPuzzle",
                    "PlacePortalKey"};

// The handle's value at which each floor's door is level with the garden.
constexpr float topStop = 1, middleStop = 0.5f, bottomStop = 0;

// This becomes the trees' max, and dragTree stops taking drags just below it, at 0.49.
constexpr float treeTurned = 0.5f;
constexpr Reach acrossTheGarden{50, 1000};

// The bottom puzzle makes portalKeyTarget usable, and until then it is switched off by
// Amphorae::init.
const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal, 2};

// Several of these are switched on and off elsewhere: the three temple doors by settleTemple,
// zoomTemple3 by settleDoor, and zoomTemple2amphoraR by the amphorae when the left row is solved.
const Zoom zooms[] = {
    {zoomTemple1Door, cam_zoomTemple1Door, {}, 2},
    {zoomTemple1, cam_zoomTemple1, {}, 2},
    {zoomTemple2Door, cam_zoomTemple2Door, {}, 2},
    {zoomTemple2, cam_zoomTemple2, {}, 2},
    {zoomTemple2amphoraL, cam_zoomTemple2amphoraL, {}, 2},
    {zoomTemple2amphoraR, cam_zoomTemple2amphoraR, {}, 2},
    {zoomTemple3Door, cam_zoomTemple3Door, {}, 2},
    {zoomTemple3, cam_zoomTemple3, {camVia_zoomTemple3}, 2},
    {zoomPortal, cam_zoomPortal, {}, 2},
    {zoomPanel, cam_zoomPanel, {}, 2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, cam_zoomPanel, AudioLib::footstepsLeaves},
    {camMain, cam_zoomTemple1Door, AudioLib::footstepsLeaves},
    {cam_zoomTemple1Door, cam_zoomTemple1, AudioLib::footstepsStone},
    {cam_zoomPanel, cam_zoomTemple1Door, AudioLib::footstepsStone},
    {cam_zoomPanel, cam_zoomTemple2Door, AudioLib::footstepsStone},
    {cam_zoomTemple2Door, cam_zoomTemple2, AudioLib::footstepsStone},
    {cam_zoomTemple2, cam_zoomTemple2amphoraL, AudioLib::footstepsStone},
    {cam_zoomTemple2, cam_zoomTemple2amphoraR, AudioLib::footstepsStone},
    {cam_zoomPanel, cam_zoomTemple3Door, AudioLib::footstepsLeaves},
    {cam_zoomTemple3Door, cam_zoomTemple3, AudioLib::footstepsStone},
    {cam_zoomTemple3, cam_zoomPortal, AudioLib::footstepsStone},
    {cam_zoomPortal, camThroughPortal, AudioLib::footstepsStone},
};

// Three on the panel, then one on each of the old trees.
constexpr int panelPlaces = 3;
// Entry n goes with keyPlacedCurrent[n], and lowestOpenStop depends on the order: places 0 and 1
// together open the bottom floor, and place 2 opens the middle one.
const Array<KeyPlace, 5> keyPlaces{{
    {keyTarget00, keyPlaced00},
    {keyTarget01, keyPlaced01},
    {keyTarget02, keyPlaced02},
    {keyTarget03, keyPlaced03},
    {keyTarget04, keyPlaced04},
}};
// A place holds noKey, 1 for Key1 or 2 for Key2. These are not the values of Items, where Key1 is
// 0.
Array<int, 5> keyPlacedCurrent;

void initKeyPlaces() {
    keyPlacedCurrent = {};
    for (int n = 0; n < keyPlaces.size(); ++n) {
        const ElementRef key = keyPlaces[n].shownKey;
        // A key seen in its place is hidden at the start. The tap code later reads visibility on
        // the two trees to learn whether both are filled.
        key->visible = false;
        key->soundActivate = once(AudioLib::gateStoneInsert, 1, n < panelPlaces ? Reach{} : acrossTheGarden);
    }
    for (const auto& lock : {PanelLock1, PanelLock2}) lock->min = 0.05f;
}

void initSounds() {
    note3Area->soundSlide = looping(AudioLib::stoneCaseSlide, 1, acrossTheGarden);
    for (const auto& heavy : {handle00, temple3Door}) heavy->soundSlide = looping(AudioLib::earthquake, 0.6f);
    templeMove->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    for (const auto& tree : {treeLeft, treeRight}) tree->soundSlide = looping(AudioLib::woodDrag, 1, acrossTheGarden);
    gardenNote2->soundSlide = looping(AudioLib::shakeBranch);
    initWalks(walks);
}

// It matters whether a place is filled, not with which key. With a key in place 2 alone the result
// is 0.5; with places 0 and 1 filled it is 0, whatever place 2 holds.
float lowestOpenStop() {
    if (keyPlacedCurrent[0] != noKey && keyPlacedCurrent[1] != noKey) return bottomStop;
    return keyPlacedCurrent[2] != noKey ? middleStop : topStop;
}

// The handle and the temple share one value, and setting them together keeps them in step.
void setTemple(float value) {
    for (const auto& part : {handle00, templeMove}) stateSet(part, value, true);
}

// A step that would reach or pass the lowest open stop is dropped, not shortened. With the stop at
// 0.5 and the handle at 0.6, a change of -0.04 gives 0.56 and is taken, while -0.12 would give
// 0.48 and is ignored. The last stretch to the stop is left to settleTemple after the handle is
// let go.
void dragHandle() {
    const float value = handle00->current + differenceFrame.y * 0.4f;
    if (value > lowestOpenStop()) setTemple(value);
}

// The trees give once the middle floor is solved, and then stay with their keyholes to the front.
void dragTree(InteractionEventType type, ElementRef tree) {
    // The portal key's pick-up becomes usable when the right row's stand opens, so it tells here
    // that the middle floor is solved.
    if (tree->focused && tree->current < 0.49f && portalKeyPickUp->usable) dragBy(type, tree, difference.x * -0.1f);
}

void drag(InteractionEventType type) {
    if (handle00->focused) dragHandle();
    Amphorae::drag(type);
    if (temple3DoorHandle->focused) dragBy(type, temple3Door, difference.y * 0.3f);
    for (const auto& tree : {treeLeft, treeRight}) dragTree(type, tree);
}

void settleTemple() {
    // The stop is chosen once and used for both parts, so that the handle's own movement cannot
    // change it in between.
    const Hotspot stop = *pickHotspot(handle00, hotspots2);
    for (const auto& part : {handle00, templeMove}) moveTowardsHotspot(part, stop, Time::deltaTime);
    // The doors go by the chosen stop, not by where the temple is now, so a door can be used while
    // the temple is still gliding to it. The stops are 0.5 apart, so at most one door matches.
    zoomTemple1Door->usable = closeEnough(stop.position, topStop, 0.01f);
    zoomTemple2Door->usable = closeEnough(stop.position, middleStop, 0.01f);
    zoomTemple3Door->usable = closeEnough(stop.position, bottomStop, 0.01f);
}

// Once let go, the door finishes by itself: from 0.6 it opens fully, and from 0.5 or less it falls
// shut. The way in is usable as soon as the door is past half.
void settleDoor() {
    const bool opening = temple3Door->current > 0.5f;
    stateTowards(temple3Door, opening ? 1 : 0, 1, true, false);
    zoomTemple3->usable = opening;
}

void update() {
    // The handle settles when nobody holds it; otherwise this would work against dragHandle. The
    // same goes for the temple door below.
    if (!handle00->focused) settleTemple();
    Amphorae::update();
    if (!temple3DoorHandle->focused) settleDoor();
    wayOut.update();
    // A lock is driven back once its floor is open. With the middle floor open, 0.5 releases the
    // first lock and leaves the second; at 0 both are released.
    stampNow(PanelLock1, lowestOpenStop() <= middleStop ? -1 : 1);
    stampNow(PanelLock2, lowestOpenStop() <= bottomStop ? -1 : 1);
}

void tapPrize(ElementRef prize, Items item, std::string_view quest) {
    if (!prize->focused) return;
    takeItem(item);
    solveQuest(quest);
}

void tapKeyPlaces() {
    for (int n = 0; n < keyPlaces.size(); ++n) {
        const int before = keyPlacedCurrent[n];
        // Key1 and Key2 are offered here, while the portal key has its own place in wayOut.
        const int held = keyPlacedCurrent[n] = keyPlaces[n].afterTap(before, {Key1, Key2});
        // A quest is solved when an empty place on the panel becomes filled. Keys put on the
        // trees, places 3 and 4, solve none.
        if (before == noKey && held != noKey && n < panelPlaces) solveQuest(held == 1 ? "PlaceKey1" : "PlaceKey2");
    }
}

void tap() {
    followZooms(zooms);
    tapPrize(key00PickUp, Key1, "SolveTopPuzzle-GetKey1");
    tapPrize(keyPickUp01, Key2, "SolveMiddleLeftPuzzle-GetKey2");
    tapPrize(portalKeyPickUp, PortalKey, "SolveMiddleRightPuzzle-GetPortalKey");
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    tapKeyPlaces();
    Amphorae::tap();
    if (gardenNote2->focused && stampNow(gardenNote2, 2)) note2->usable = true;
    // Both trees must show a key at the same time. This stands after tapKeyPlaces so that a key
    // placed by this very tap counts.
    if (keyPlaced03->visible && keyPlaced04->visible && stampNow(note3Area)) note3->usable = true;
}

}  // namespace

void init() {
    // The steps below set properties on the level's elements and build on this one.
    objects.initLevel();
    initQuests(quests);
    const ItemTransformOffset keyPose{0, 0, 0, 165, -11, -36, 20};
    initItems({{"Key1", key00PickUp, keyPose},
               {"Key2", keyPickUp01, keyPose},
               {"PortalKey", portalKeyPickUp, {0, 0, 0, -30, 40, -72, 7.5f}}});
    wayOut.init();
    camMain->cameraType = CameraType::LookX50;
    cam_zoomTemple2->cameraType = CameraType::LookX150;
    cam_zoomTemple3->cameraType = CameraType::LookX250;
    pushCamera(camMain);
    initSounds();

    initKeyPlaces();
    // The temple starts at the top stop, the one that is open without any key.
    setTemple(topStop);
    Amphorae::init();
    setUsable({note2, note3}, false);
    for (const auto& tree : {treeLeft, treeRight}) {
        tree->dragPriority = true;
        tree->max = treeTurned;
    }
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    using namespace Amphorae;
    archive.index(state.topPuzzleCurrent, sectionSteps);
    archive.index(state.middleLeftPuzzleCurrent, quarters);
    archive.index(state.middleRightPuzzleCurrent, quarters);
    // The upper end is included, since six broken amphorae is the solved state.
    archive.range(state.bottomPuzzleCurrent, 0, breakables);
    archive.range(keyPlacedCurrent, noKey, 2);
    // The phase is kept so that a reset under way can go on in updateReset from the step it had
    // reached.
    archive.range(state.resetPuzzleBottomPhase, 0, static_cast<int>(ResetPhase::Unscreening));
}

}  // namespace vellaro::Level113
