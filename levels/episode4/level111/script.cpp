// The first level: a door, a lever, a dial that raises a bridge, a panel of twelve buttons, and the portal.
#include "levels/episode4/level111/objects.h"
#include "levels/episode4/level111/tutorial.h"

namespace vellaro::Level111 {
namespace {

using namespace LevelBase111;

// The value is the item's place in the list given to initItems, so a further item has to be added
// to both in the same order.
enum Items { PortalKey };

// solveQuest is given these same strings further down, so a quest must be renamed in both places.
const Quests quests{"OpenDoor", "PullHandle", "RaiseBridge", "SolveButtonsPuzzle", "GetPortalKey-PlacePortalKey"};

using Pattern = Array<int, 12>;
// A 1 is a pressed button. This one opens the way to the portal: the first three and the last
// three pressed, or just the six between them.
constexpr Pattern buttonsCorrect{1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1};
// This one uncovers the third note: all pressed but entries 4 and 7, or those two alone.
constexpr Pattern buttonsCorrectNote{1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1};

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};

// What is tapped, the camera that it leads to, and the cameras passed on the way. All zooms are
// listed from the start; the usable flags of their targets hold back the later ones.
const Zoom zooms[] = {
    {zoomDoor1, camDoor1, {}, 2},     {zoomDoor2, camDoor2, {camBridge3}, 2},
    {zoomPuzzle1, camPuzzle1, {}, 2}, {zoomPuzzle2, camPuzzle2, {camBridge, camBridge2}, 2},
    {zoomPuzzle2R, camPuzzle2R},      {zoomPuzzle2L, camPuzzle2L},
    {zoomPortal, camPortal, {}, 2},
};

// From which camera to which, and the sound of the steps between. The empty start belongs to the
// arrival at camMain.
const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camDoor1, AudioLib::footstepsLeaves},
    {camDoor1, camPuzzle1, AudioLib::footstepsLeaves},
    {camPuzzle1, camPuzzle2, AudioLib::footstepsStone},
    {camPuzzle2, camPuzzle2L, AudioLib::footstepsStone},
    {camPuzzle2, camPuzzle2R, AudioLib::footstepsStone},
    {camPuzzle2, camDoor2, AudioLib::footstepsStone},
    {camDoor2, camPortal, AudioLib::footstepsStone},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

Tutorial tutorial;

void initSounds() {
    firstDoor->soundSlide = once(AudioLib::rockSlide_05_V3);
    note3Door->soundSlide = once(AudioLib::rockSlide_04_V3);
    handle->soundSlide = looping(AudioLib::lever, 0.6f);
    disc->soundSlide = looping(AudioLib::gear, 0.6f);
    Bridge->soundSlide = looping(AudioLib::hugeStoneSlide, 0.6f, everywhere);
    portalDoor->soundSlide = once(AudioLib::rockSlide_05_V3, 1, everywhere);
    puzzle1Pillar->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    for (const ElementRef button : buttonList) button->soundActivate = once(AudioLib::stoneClick);
    initWalks(walks);
}

// Let go of nearly half open, the door goes the rest of the way by itself.
void dragDoor(InteractionEventType type) {
    dragBy(type, firstDoor, difference.y * -0.4f);
    // The stamp comes last in the test, so a door short of 0.45 gets none. On a door already
    // stamped stampNow gives false, and the steps below run once.
    if (firstDoor->commited <= 0.45f || !stampNow(firstDoor)) return;
    handleDoor->usable = false;
    zoomPuzzle1->usable = true;
    solveQuest("OpenDoor");
    tutorial.doorOpened();
}

// The door needs no stamp test here because its handle goes out of use on opening. Lever and dial
// are locked by the stamps of what they set off.
void drag(InteractionEventType type) {
    if (handleDoor->focused) dragDoor(type);
    if (handle->focused && !wasStamped(puzzle1Pillar)) dragBy(type, handle, difference.x * -1.4f);
    if (disc->focused && !wasStamped(Bridge)) dragRotate(type, disc);
}

// The lever lifts the pillar, and the dial on it, out of the ground.
void updateLever() {
    snapWhenReleased(handle, hotspots1, 0.5f);
    // This reads current, not commited, so the lever fires while it is still held, as soon as it
    // passes 0.9.
    if (handle->current <= 0.9f || wasStamped(puzzle1Pillar)) return;
    stampNow(puzzle1Pillar, 1, 0.5f);
    // Thrown for good, it leaves the way over the bridge to the taps.
    setUsable({handle, handleFw}, false);
    disc->usable = true;
    showActionCamera(getCurrentCamera(), 1, 0, 0.5f);
    solveQuest("PullHandle");
    tutorial.leverPulled();
}

void raiseBridge() {
    stampNow(puzzle1Pillar, -1, 0.5f);
    stampNow(Bridge, 0.5f, 0.5f);
    disc->usable = false;
    zoomPuzzle2->usable = true;
    showActionCamera(getCurrentCamera(), 2, 0, 0.5f);
    solveQuest("RaiseBridge");
}

// The dial has two rests that raise the bridge, half a turn apart.
void updateDial() {
    if (disc->focused || wasStamped(Bridge)) return;
    // The snap comes before the test because a tolerance of 0.01 is meant for a dial at rest on a
    // hotspot, not for one dropped anywhere.
    snapToHotspot(disc, hotspots8, 0.5f);
    if (closeEnough(disc->commited, 0, 0.01f) || closeEnough(disc->commited, 0.5f, 0.01f)) raiseBridge();
}

// The pattern's opposite will do as well, and a button that is on its way counts for either.
bool panelShows(const Pattern& pattern) {
    bool same = true, opposite = true;
    for (int i = 0; i < pattern.size(); ++i) {
        // A button at 0.5 is neither on nor off, so it rules out neither reading. With all twelve
        // at 0, buttonsCorrect fails both ways: entry 0 spoils the pattern and entry 3 its
        // opposite.
        const bool on = buttonList[i]->commited > 0.9f, off = buttonList[i]->commited < 0.1f;
        if (pattern[i] ? off : on) same = false;
        if (pattern[i] ? on : off) opposite = false;
    }
    return same || opposite;
}

// The two patterns are independent and may be found in either order, since the buttons stay in use
// after the first.
void updatePanel() {
    if (panelShows(buttonsCorrect) && !wasStamped(portalDoor)) {
        stampNow(portalDoor, 1, 1);
        zoomDoor2->usable = true;
        showActionCamera(camPuzzle2RCinema, 1.5f, 0.5f, 0.5f);
        solveQuest("SolveButtonsPuzzle");
    }
    if (panelShows(buttonsCorrectNote) && !wasStamped(note3Door)) {
        stampNow(note3Door, 1, 0.5f);
        note3->usable = true;
    }
}

// The tutorial comes last so that its hands go by what the lever has done in this same frame.
void update() {
    wayOut.update();
    updateLever();
    updateDial();
    updatePanel();
    tutorial.update(usingItem(PortalKey));
}

void tap() {
    followZooms(zooms);
    if (portalKeyPickUp->focused) takeItem(PortalKey);
    if (wayOut.placeKey(PortalKey)) solveQuest("GetPortalKey-PlacePortalKey");
    for (const ElementRef button : buttonList) {
        if (button->focused) toggle(button, 4);
    }
}

}  // namespace

void init() {
    // This has to come first, as the rest of the function reaches into the scene through the
    // handles.
    objects.initLevel();
    initQuests(quests);
    camPuzzle2->cameraType = CameraType::LookX100;
    pushCamera(camMain);
    initItems({{"PortalKey", portalKeyPickUp, portalKeyPose}});
    wayOut.init();
    initSounds();

    setUsable({zoomPuzzle1, zoomPuzzle2, zoomDoor2, disc, note3}, false);
    // 0.1 is away from both 0 and 0.5, so the dial does not raise the bridge by itself at the
    // start.
    stateSet(disc, 0.1f, true);
    setElementAxis(disc, Vector3::up, RepeatMode::Repeat);
    for (const ElementRef button : buttonList) button->animateMaterialTo = 1;
    tutorial.init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The two times are enough, for the strengths of the hands are worked out afresh in each update.
void block(Archive& archive) { archive(tutorial.itemInInventoryTime, tutorial.itemSelectedTime); }

}  // namespace vellaro::Level111
