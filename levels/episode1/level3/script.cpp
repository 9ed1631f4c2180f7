// The temple of the four levers. Four handles beside the great door each have a notch that lifts the door a little;
// with all four in theirs it opens. Inside, a ladder mends the broken stair, a wall of twenty-five stones opens the
// gallery's first door when it shows the knights' letter, and the cog that holds a small wall door shut turns the lock
// of the second. Behind it lie the key and the portal. Set the four handles another way, and a flap by the portal opens
// on the third note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode1/level3/objects.h"
#include "platform/core/log.h"

namespace vellaro::Level3 {
namespace {

using namespace LevelBase3;

enum Items { BrokenStair, DoorKey, Key };

const Quests quests{"AdjustLevers", "CrossBridge", "SolveKeyPad", "GetKey", "UseKey"};

const LevelPortal wayOut =
    LevelPortal::ofTheSands(portal, portalEnergy, portalPlacement, chestKeyPlaced, camThroughPortal);

// A handle and how far it slides for a unit of the finger. The order is that of the door's table of notches.
struct Lever {
    SceneElement handle;
    float rate;
};
const Lever levers[] = {
    {leftOneHandle, 0.21f},
    {rightOneHandle, 0.21f},
    {rightTwoHandle, 0.23f},
    {leftTwoHandle, 0.25f},
};
constexpr int leverCount = 4;

// The handles' notches: top, three between, bottom.
const Hotspots& handleHotspots = hotspots4;

// The handles set for the flap of the third note, in the levers' order: both "one" handles at the top, both "two"
// handles at the bottom.
constexpr Array<float, leverCount> secretPositions{0, 0, 1, 1};

// How far the door opens for each handle in its notch, until all four are.
constexpr float doorStepPerLever = 0.0625f;

// The stones of the wall, row by row from the top left, five to a row.
constexpr int rowLength = 5;
constexpr int buttonCount = 25;

const Zoom zooms[] = {
    {rightZoom, camRight, {camRightVia}},
    {leftZoom, camLeft, {camLeftVia}},
    {forwardZoom, camForward},
    {buttonsZoom, camButtons},
    {inZoom, camIn},
    {stairOneZoom, camStairOne},
    {stairThreeZoom, camStairThree},
    {holeZoom, camHole},
    {doorZoom1, camDoorOne},
    {puzzleZoom, camPuzzle},
    {doorZoom2, camDoorTwo},
    {doorZoom3, camDoorThree},
    {leftSlider, camLeftSlider},
    {rightSlider, camRightSlider},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::stoneWalk},
    {camMain, camForward, AudioLib::sandRun},
    {camMain, camLeftSlider, AudioLib::sandRun},
    {camMain, camRightSlider, AudioLib::sandRun},
    {camMain, camLeft, AudioLib::sandRun},
    {camMain, camRight, AudioLib::sandRun},
    {camForward, camIn, AudioLib::stoneRun},
    {camRightSlider, camIn, AudioLib::stoneRun},
    {camIn, camButtons, AudioLib::sandRun},
    {camIn, camStairOne, AudioLib::stoneRun},
    {camStairOne, camStairTwo, AudioLib::stoneWalk},
    {camStairTwo, camStairThree, AudioLib::stoneWalk},
    {camStairThree, camHole, AudioLib::sandRun},
    {camStairThree, camDoorOne, AudioLib::sandRun},
    {camDoorOne, camPuzzle, AudioLib::sandWalk},
    {camDoorOne, camDoorTwo, AudioLib::sandWalk},
    {camDoorTwo, camDoorThree, AudioLib::sandRun},
};

// What the level keeps beyond its elements: the answers, which a save carries with it. A mask lists the stones that
// stand out; all the others are pressed in.
struct State {
    Array<float, leverCount> correctMainDoorPositions{0.25f, 0.5f, 0.75f, 0.75f};
    // The knights' letter: both outer columns and the middle row.
    Array<int, 13> correctPuzzleIndexes{0, 4, 5, 9, 10, 11, 12, 13, 14, 15, 19, 20, 24};
    // Its opposite.
    Array<int, 12> correctPuzzleIndexesAlt{1, 2, 3, 6, 7, 8, 16, 17, 18, 21, 22, 23};
};
State state;

// The sand that the gallery's first door shakes down. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSand;

void initSounds() {
    chestKeyPlaced->soundActivate = once(AudioLib::gateStoneInsert);
    for (const Lever& lever : levers) lever.handle->soundSlide = looping(AudioLib::stoneSlide);
    repairedStair->soundActivate = once(AudioLib::putWoodenLadder);
    // The stones of odd places click a moment later, so that a tap that moves two is heard as two.
    for (int i = 0; i < d1sList.size(); ++i) {
        const bool odd = i % 2 == 1;
        d1sList[i]->soundActivate = {AudioLib::stoneClick, odd ? 0.2f : 0.0f, odd ? 0.4f : 0.2f};
    }
    door->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {150, 151});
    wallDoor->soundSlide = looping(AudioLib::stoneCaseSlide);
    doorOne->soundSlide = looping(AudioLib::hugeStoneSlide);
    doorTwo->soundSlide = looping(AudioLib::hugeStoneSlide);
    doorKeyPlaced->soundActivate = once(AudioLib::stoneScrew);
    noteRock->soundActivate = once(AudioLib::stoneDrop);
    flap->soundActivate = once(AudioLib::stoneCaseSlide, 0.5f);
}

// The levers --------------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    for (const Lever& lever : levers) {
        if (lever.handle->focused) dragBy(type, lever.handle, lever.rate * difference.y);
    }
}

// Saved in the middle of a drag, a handle comes back away from the notch that it still counts as resting in. It is
// taken to stand where it shows, so that it glides into the nearest notch and the door counts it by where it is.
void settleStrayHandle(ElementRef handle) {
    if (handle->current == handle->commited) return;
    const bool restsOnNotch =
        std::ranges::any_of(handleHotspots, [&](const Hotspot& notch) { return handle->commited == notch.position; });
    if (restsOnNotch) stateSet(handle, handle->current, true);
}

// A handle counts once it has come to rest in a notch; the door follows how many are right.
int handlesInTheirNotches() {
    int count = 0;
    for (int i = 0; i < leverCount; ++i) {
        const ElementRef handle = levers[i].handle;
        if (!handle->focused) {
            settleStrayHandle(handle);
            snapToHotspot(handle, handleHotspots, 0.5f);
        }
        if (handle->commited == state.correctMainDoorPositions[i]) ++count;
    }
    return count;
}

void updateDoor(int rightOnes) {
    if (rightOnes == leverCount) {
        if (!stampNow(door)) return;
        inZoom->usable = true;
        showActionCamera(camMain, 1.5f, 0, 0.5f);
        solveQuest("AdjustLevers", {"CrossBridge", "SolveKeyPad"});
        return;
    }
    if (wasStamped(door)) return;
    if (rightOnes > 0) {
        stateTowards(door, doorStepPerLever * static_cast<float>(rightOnes), 0.2f, true, false);
    } else {
        stateTowards(door, 0, 1, true, false);
    }
}

void updateSecret() {
    for (int i = 0; i < leverCount; ++i) {
        if (levers[i].handle->commited != secretPositions[i]) return;
    }
    if (wasStamped(flap)) return;
    showActionCamera(camDoorThree, 2, 0, 0.5f);
    stampNow(flap, 1, 0.5f);
    note3->usable = true;
}

// The wall of stones ------------------------------------------------------------------------------------------------

// A tap moves the stone and the one to its left, each to its other end; a stone of the first column moves alone.
void tapButtons() {
    if (wasStamped(doorOne)) return;
    for (int i = 0; i < d1sList.size(); ++i) {
        if (!d1sList[i]->focused) continue;
        toggle(d1sList[i], 2);
        if (i % rowLength != 0) toggle(d1sList[i - 1], 2);
    }
}

// Every stone at rest at one end: those of the mask out, the others in. A stone still moving matches nothing.
template <int count>
bool checkIfButtonsAreSolved(const Array<int, count>& mask) {
    for (int i = 0; i < d1sList.size(); ++i) {
        const float value = d1sList[i]->current;
        if (value != 0 && value != 1) return false;
        if (contains(mask, i) ? value == 1 : value == 0) return false;
    }
    return true;
}

void updateButtons() {
    if (wasStamped(doorOne)) return;
    if (!checkIfButtonsAreSolved(state.correctPuzzleIndexes) && !checkIfButtonsAreSolved(state.correctPuzzleIndexesAlt))
        return;
    showActionCamera(camPuzzleAction, 2, 0, 0.5f);
    if (!stampNow(doorOne, 1, 0.75f)) return;
    solveQuest("SolveKeyPad", {"GetKey"});
    pParticlesSand->play();
}

// Items
// ----------------------------------------------------------------------------------------------------------------

// The cog holds the small wall door shut: taken, the door slides open; put back, it shuts again.
void tapCog() {
    if (!item_Cog->focused) return;
    takeItem(DoorKey);
    stampNow(wallDoor, 1);
    keyPlacement1->usable = true;
}

void putCogBack() {
    if (!usedOn(DoorKey, keyPlacement1)) return;
    removeUsedItem();
    stampNow(wallDoor, -1);
    item_Cog->visible = true;
    keyPlacement1->usable = false;
}

void mendStair() {
    if (!usedOn(BrokenStair, repairArea)) return;
    removeUsedItem();
    repairedStair->visible = true;
    repairArea->visible = false;
    solveQuest("CrossBridge");
}

// The second door's lock turns only once the first door has let the cog through to it.
void turnSecondLock() {
    if (!usedOn(DoorKey, keyPlacement2) || !wasStamped(doorOne)) return;
    removeUsedItem();
    doorKeyPlaced->visible = true;
    doorZoom3->visible = true;
    stampNow(doorTwo, 1);
}

// The entry points
// -----------------------------------------------------------------------------------------------------

void tap() {
    if (noteRock->focused && stampNow(noteRock)) {
        noteRock->usable = false;
        note2->usable = true;
    }
    followZooms(zooms);
    // Over the gap only once the ladder bridges it.
    if (stairTwoZoom->focused && repairedStair->visible) pushCamera(camStairTwo);
    if (item_Key->focused) {
        solveQuest("GetKey", {"UseKey"});
        takeItem(Key);
    }
    if (wayOut.tap(Key)) solveQuest("UseKey");
    tapButtons();
    if (item_Ladders->focused) takeItem(BrokenStair);
    tapCog();
    putCogBack();
    mendStair();
    turnSecondLock();
}

void update() {
    wayOut.update();
    updateDoor(handlesInTheirNotches());
    updateSecret();
    updateButtons();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"BrokenStair", item_Ladders, {0.11f, -0.37f, 0, -31, -24.3f, -142.7f, 6}},
               {"DoorKey", item_Cog, {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}},
               {"Key", item_Key, {0, 0, 0, -40.221f, 21.802f, -171.73f, 25}}});
    initQuests(quests, {"AdjustLevers"});
    // The ladder lies broken in two on the sand, but is carried whole.
    itemAltObjects[BrokenStair] = item_LadderInventory;
    state = {};

    doorZoom3->visible = false;
    inZoom->usable = false;
    doorKeyPlaced->visible = false;
    keyPlacement1->usable = false;
    repairedStair->visible = false;
    Log::info("{}", wayOut.particles);
    wayOut.init();
    for (const ElementRef button : d1sList) button->animateMaterialTo = 1;
    // The first handle starts in its notch, so the door stands a little open from the start.
    moveTowardsHotspot(leftOneHandle, handleHotspots[1], 1000);
    setUsable({note2, note3}, false);
    initSounds();
    pParticlesSand = stoppedParticles("PParticlesSand");
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The answers come back as they were saved, each at its length and within its range, the handles' on their notches.
void block(Archive& archive) {
    counted(archive, state.correctMainDoorPositions, 0, 1);
    archive.require(std::ranges::all_of(state.correctMainDoorPositions,
                                        [](float position) {
                                            return std::ranges::any_of(handleHotspots, [&](const Hotspot& notch) {
                                                return position == notch.position;
                                            });
                                        }),
                    "a lever's answer is off its notches");
    counted(archive, state.correctPuzzleIndexes, 0, buttonCount - 1);
    counted(archive, state.correctPuzzleIndexesAlt, 0, buttonCount - 1);
}

}  // namespace vellaro::Level3
