// A temple in the sand behind a moat. A keypad of twenty-five stones before it lowers the outer bridge and opens the
// double door; a checkerboard on the same stones opens a flap in the pottery. Inside, five weights gathered from the
// wings go on the twelve places of a table: one set of places raises the upper bridge to the portal, another opens the
// lid over its key. In the right wing four buttons, pressed one after another, raise a pillar whose three sections,
// turned a quarter at a time by three levers, open the right bridge.
#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode1/level5/objects.h"
#include "levels/episode1/level5/pillar.h"
#include "levels/episode1/level5/weights.h"

namespace vellaro::Level5 {
namespace {

using namespace LevelBase5;

const Quests quests{"OpenBridge",  "OpenDoor",  "GetScrewHallway", "GetScrewWater", "GetScrewDevice",
                    "GetScrewTop", "PressKey1", "PressKey2",       "PressKey3",     "PressKey4",
                    "SolveSlider", "GetScrew5", "ComboBridge",     "ComboKey",      "PlaceKey"};

const ItemTransformOffset weightInSlot{-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26};
const ItemTransformOffset keyInSlot{0, 0, 0, 165.1f, 127.2f, 42.8f, 25};

// A mask has one entry for each stone of the keypad, row by row: 1 pressed in, 0 out, 2 either, even on its way.
using Mask = Array<int, 25>;
constexpr Mask doorMask{0, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 2, 1, 1, 1, 2, 2, 1, 1, 0, 2, 0, 1};
constexpr Mask bridgeMask{0, 2, 2, 2, 0, 0, 2, 0, 2, 2, 0, 2, 0, 1, 1, 2, 2, 1, 1, 1, 2, 0, 1, 0, 1};
constexpr Mask checkerboard{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
constexpr Mask otherCheckerboard{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

const Zoom zooms[] = {
    {machine3Zoom, camMachine3},
    {camEnterZoom, camEnter},  // only once the door and the bridge are open: see tap()
    {camPotteryZoom, camPottery},
    {tableZoom, camTable},
    {camRightSideZoom, camRightSide},
    {camLeftTunnelZoom, camLeftTunnel},
    {camLeftOutZoom, camLeftOut},
    {camStairsZoom, camStairs},
    {camLeftOutMachineZoom, camLeftOutMachine},
    {camChestZoom, camChest},
    {camOutRightSideZoom, camOutRightSide},
    {camUpZoom, camUp, {camUpVia1, camUpVia2}},
    {camTopZoom, camTop, {camTopVia}},
    {camB4Zoom, camB4, {}, 0.8f},
    {bridgeZoom, camBridge},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandStoneWalk},
    {camMain, camMachine3, AudioLib::sandStoneRun},
    {camMain, camBridge, AudioLib::sandStoneWalk},
    {camBridge, camEnter, AudioLib::stoneRun},
    {camEnter, camPottery, AudioLib::stoneWalk},
    {camEnter, camStairs, AudioLib::stoneRun},
    {camStairs, camLeftTunnel, AudioLib::stoneWalk},
    {camLeftTunnel, camLeftOut, AudioLib::stoneRun},
    {camLeftOut, camLeftOutMachine, AudioLib::stoneWalk},
    {camEnter, camTable, AudioLib::stoneRun},
    {camEnter, camRightSide, AudioLib::stoneRun},
    {camRightSide, camUp, AudioLib::stoneRun},
    {camRightSide, camB4, AudioLib::stoneWalk},
    {camUp, camTop, AudioLib::stoneRun},
    {camRightSide, camOutRightSide, AudioLib::stoneRun},
    {camTop, camChest, AudioLib::stoneRun},
};

// What the level keeps beyond its elements.
struct State {
    Mask doorMask = Level5::doorMask;
    Mask bridgeMask = Level5::bridgeMask;
    Mask secretMask1 = checkerboard;
    Mask secretMask2 = otherCheckerboard;
    Weights weights;
    RightWing rightWing;
};
State state;

// The sand that the outer bridge shakes loose as it comes down. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSand;

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    for (const ElementRef stone : gList) stone->soundActivate = once(AudioLib::stoneClick);
    doorRight->soundSlide = looping(AudioLib::hugeStoneSlide);
    bridgeOutside->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef button : bList) button->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    rotatingPillar->soundActivate = once(AudioLib::stoneBlockWater, 1, {70, 130});
    for (const ElementRef lever : {leverOne, leverTwo, leverThree}) lever->soundSlide = looping(AudioLib::lever, 0.6f);
    rightBridge_DoorR->soundSlide = looping(AudioLib::hugeStoneSlide);
    leverFive->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const ElementRef weight : item_bpList) weight->soundActivate = once(AudioLib::stoneScrew);
    upBridge->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {50, 120});
    keyCoverLid->soundSlide = looping(AudioLib::stoneCaseSlide);
    note2coverLid->soundSlide = looping(AudioLib::stoneSlide);
    note2Lever->soundSlide = looping(AudioLib::stoneSlide);
    flap->soundSlide = once(AudioLib::stoneCaseSlide, 0.5f);
    initWalks(walks);
}

// Still moving, a stone counts only where the mask takes either.
bool keypadShows(const Mask& mask) {
    for (int i = 0; i < mask.size(); ++i) {
        const float value = gList[i]->current;
        if (mask[i] == 1 && value <= 0.9f) return false;
        if (mask[i] == 0 && value >= 0.1f) return false;
    }
    return true;
}

void openDoor() {
    if (wasStamped(doorLeft) || !keypadShows(state.doorMask)) return;
    showActionCamera(camActionDoor, 1.5f, 0, 0.5f);
    stampNow(doorLeft, 1, 0.5f);
    stampNow(doorRight, 1, 0.5f);
    stampNow(doorLeftLock, 1, 0.5f);
    if (stampNow(doorRightLock, 1, 0.5f)) solveQuest("OpenDoor");
}

void lowerOuterBridge() {
    if (wasStamped(bridgeOutside) || !keypadShows(state.bridgeMask)) return;
    showActionCamera(camActionBridge, 1.5f, 0, 0.5f);
    if (!stampNow(bridgeOutside, 1, 0.5f)) return;
    solveQuest("OpenBridge");
    pParticlesSand->play();
}

void openFlap() {
    if (wasStamped(flap) || !(keypadShows(state.secretMask1) || keypadShows(state.secretMask2))) return;
    showActionCamera(camPottery, 2, 0.5f, 0.5f);
    if (stampNow(flap, 1, 0.5f)) note3->usable = true;
}

// Pulled down past halfway, the lever drops the rest of the way and stays.
void drag(InteractionEventType type) {
    if (!leverFive->focused) return;
    dragBy(type, leverFive, 0.5f * difference.y);
    if (leverFive->commited > 0.45f && stampNow(leverFive)) leverFive->usable = false;
}

void tap() {
    for (const Zoom& zoom : zooms) {
        if (!zoom.target->focused) continue;
        // The hall is reached over the outer bridge and through the double door.
        if (zoom.target == camEnterZoom && !(wasStamped(doorLeftLock) && wasStamped(bridgeOutside))) continue;
        zoom.fly();
    }
    for (const ElementRef stone : gList) {
        if (stone->focused) toggle(stone, 2);
    }
    if (note2Lever->focused && stampNow(note2Lever)) {
        stampNow(note2coverLid, 1, 0.95f);
        note2->usable = true;
    }
    if (wayOut.tap(Key)) solveQuest("PlaceKey");
    state.weights.tap();
    if (item_chestKeyPickup->focused) takeItem(Key);
    state.rightWing.tap();
    state.weights.tryCombinations();
}

void update() {
    state.rightWing.update();
    openDoor();
    lowerOuterBridge();
    openFlap();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"bp1", item_bp1, weightInSlot},
               {"bp2", item_bp2, weightInSlot},
               {"bp3", item_bp3, weightInSlot},
               {"bp4", item_bp4, weightInSlot},
               {"bp5", item_bp5, weightInSlot},
               {"Key", item_chestKeyPickup, keyInSlot}});
    initQuests(quests);
    state = {};
    camEnter->cameraType = CameraType::LookX100;
    setUsable({camChestZoom, camOutRightSideZoom, b2, b3, b4, item_chestKeyPickup, note3}, false);
    for (const ElementRef stone : gList) stone->animateMaterialTo = 1;
    wayOut.init();
    note2->usable = false;
    initSounds();
    pParticlesSand = stoppedParticles("PParticlesSand");
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    for (Mask* mask : {&state.doorMask, &state.bridgeMask, &state.secretMask1, &state.secretMask2})
        counted(archive, *mask, 0, 2);
    state.weights.placedRecord(archive);
    counted(archive, state.weights.bridgeCombination, 0, 11);
    counted(archive, state.weights.keyCombination, 0, 11);
    int length = state.rightWing.pressed.size();
    archive.fixed(length);
    archive.items(state.rightWing.pressed);
}

}  // namespace vellaro::Level5
