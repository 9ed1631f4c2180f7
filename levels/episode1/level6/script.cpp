// The court of the four machines. Before a walled door between two towers stand four stone machines, each with a handle
// of three rests, three sliders and a weight that turns to show the machine's number. The numbers open, one after
// another: a hint flap and its puller, which shifts the block in front of the second machine; the slots of the door's
// four spinners, and the door once the spinners all point one way; the cover of a missing machine part; and the
// stamper that presses lens material into a lens. Two clamps open the right tower, where a conduit lifts the laser's
// blocker and a lever sets its height; the lens set into the left tower's viewer sends the beam on to the crystal that
// opens the key's compartment. All four machines at three open the cover of the third note.
#include "engine/scene_utils.h"
#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode1/level6/machine.h"
#include "levels/episode1/level6/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level6 {
namespace {

using namespace LevelBase6;

enum Items { Key, Block2x, LensMaterial, Lens };

const Quests quests{"OpenFlap",       "OpenSecondMachine", "OpenRotations",  "SolveRotations",
                    "GetMachinePart", "OpenStamper",       "GetLens",        "StampLens",
                    "OpenRightDoor",  "EnableLaser",       "SetLaserHeight", "OpenLeftDoor",
                    "SetLens",        "OpenKeyContainer",  "GetKey",         "PlaceKey"};

const LevelPortal wayOut =
    LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal, "PortalParticlesLevel6");

const Zoom zooms[] = {
    {machine1Zoom, camMachine1},
    {machine3Zoom, camMachine3},
    {machine4Zoom, camMachine4},
    {frontDoorZoom, camFrontDoor},
    {leftTowerDoorZoom, camLeftTowerDoor},
    {rightTowerDoorZoom, camRightTowerDoor},
    {bottomLeftTower, camLeftTowerInside},
    {climbLeftTower, camLeftTowerTop},
    {insideZoom, camInside},
    {bottomRightTower, camRightTowerInside},
    {climbRightTower, camRightTowerTop},
    {chestZoom, camTreasure},
    {insideLeftZoom, camInsideLeft},
    {insideRightZoom, camInsideRight},
    {leftMachineHintZoom, camLeftMachineHint},
    {conduitZoom, camRightTowerTopConduit},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::stoneWalk},
    {camMain, camMachine3, AudioLib::stoneRun},
    {camMain, camLeftMachineHint, AudioLib::stoneRun},
    {camLeftMachineHint, camMachine2, AudioLib::stoneWalk},
    {camMain, camMachine2, AudioLib::stoneRun},
    {camMain, camFrontDoor, AudioLib::stoneRun},
    {camMain, camInside, AudioLib::stoneRun},
    {camInside, camInsideRight, AudioLib::stoneWalk},
    {camInside, camInsideLeft, AudioLib::stoneWalk},
    {camInside, camMachine1, AudioLib::stoneWalk},
    {camInside, camMachine4, AudioLib::stoneWalk},
    {camInside, camLeftTowerDoor, AudioLib::stoneRun},
    {camInside, camRightTowerDoor, AudioLib::stoneRun},
    {camInside, camTreasure, AudioLib::stoneRun},
    {camRightTowerDoor, camRightTowerInside, AudioLib::stoneWalk},
    {camRightTowerInside, camRightTowerTop, AudioLib::stoneRun},
    {camLeftTowerDoor, camLeftTowerInside, AudioLib::stoneWalk},
    {camLeftTowerInside, camLeftTowerTop, AudioLib::stoneRun},
};

// The rests of the door's spinners, eight to a turn, and of the clamps, at either end.
const Hotspots& spinnerRests = hotspots8;
const Hotspots& clampRests = hotspots1;

// Where the conduit's four sliders let the laser's blocker go.
constexpr Array<float, 4> conduitAnswer{0, 0.5891f, 0.5891f, 0.384f};

// Between these heights the pyramid's beam meets the left tower's viewer.
constexpr float beamLow = 0.61f, beamHigh = 0.74f;

// What the level keeps beyond its elements. The times are of the level clock, which a save brings back, so a door that
// was open when the game was left is open when it comes back.
struct State {
    Machine mn1, mn2, mn3, mn4;
    Elements doorSpinners;
    float openLaserTimestamp = idleTimer;
    float rightDoorTimestamp = idleTimer;
    float buttonTimestamp = idleTimer;
    float smashTimestamp = idleTimer;
    float openButtonTimestamp = idleTimer;
    bool solvedSetLaserHeight = false;
    bool solvedOpenLeftDoor = false;
};
State state;

// The machines' numbers, as this event found them.
Array<int, 4> machineValue;
int machine(int number) { return machineValue[number - 1]; }

// The sand that the right tower's door shakes down, and that the stone by the stair pours when it drops.
Handle<ParticleSystem> pParticlesSand, pParticlesSand1;

float now() { return LevelTime::time; }
float elapsed(float since) { return now() - since; }

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    for (const ElementRef stone : {falling2, falling4, falling3, falling7, falling1})
        stone->soundActivate = Sound(AudioLib::stoneDrop, 0.5f);
    for (const ElementRef stone : {falling5, falling6, falling8})
        stone->soundActivate = Sound(AudioLib::stoneDrop2, 0.5f);
    for (const Elements& sliders : {newMachine1_rList, newMachine2_rList, newMachine3_rList, newMachine4_rList}) {
        for (const ElementRef slider : sliders) slider->soundSlide = looping(AudioLib::stoneSlide);
    }
    for (const ElementRef handle : {newMachine1_l1, newMachine2_l1, newMachine3_l1, newMachine4_l1})
        handle->soundSlide = looping(AudioLib::stoneSlide);
    doorHintRight->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    doorHintLeft->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    hintFlap->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {10, 30});
    firstBlock->soundSlide = looping(AudioLib::hugeStoneSlide);
    slot1->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    slot2->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    for (const ElementRef spinner : {spinnerBottom, spinnerRight, spinnerLeft, spinnerTop})
        spinner->soundSlide = looping(AudioLib::stoneSlide);
    frontDoor->soundSlide = looping(AudioLib::hugeStoneSlide);
    em->soundSlide = looping(AudioLib::stoneCaseSlide, 0.8f);
    stampDoorLeft->soundSlide = looping(AudioLib::stoneCaseSlide);
    button->soundSlide = looping(AudioLib::stoneSlide);
    smasher->soundSlide = Sound(AudioLib::stoneSmasherStamp, 0.6f);
    leftTowerDoors->soundSlide = looping(AudioLib::hugeStoneSlide);
    leftViewer->soundSlide = looping(AudioLib::stoneCaseSlide, 0.7f);
    clamp1->soundSlide = looping(AudioLib::stoneSlide);
    clamp2->soundSlide = looping(AudioLib::stoneSlide);
    rightTowerDoor->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef slider : elementList) slider->soundSlide = looping(AudioLib::stoneSlide);
    laserOrigin->soundLoop = looping(AudioLib::laserLoop, 1, {50, 60});
    laserOrigin->soundActivate = once(AudioLib::laserTurnOn);
    laserPyramid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    lever->soundSlide = looping(AudioLib::stoneCaseSlide);
    leftTop->soundSlide = looping(AudioLib::stoneSlide);
    lensMaterial->soundActivate = once(AudioLib::gateStoneInsert);
    smallMiddle->soundActivate = once(AudioLib::laserDetect, 1, {50, 100});
    lens->soundActivate = once(AudioLib::smallStoneInsert);
    compartment->soundSlide = looping(AudioLib::stoneCaseSlide);
    flap->soundSlide = Sound(AudioLib::stoneCaseSlide, 0.5f);
}

// Drags
// ----------------------------------------------------------------------------------------------------------------

void dragSpinners(InteractionEventType type) {
    if (spinnerTop->focused) dragBy(type, spinnerTop, -0.1f * difference.x);
    if (spinnerRight->focused) dragBy(type, spinnerRight, 0.1f * difference.y);
    if (spinnerBottom->focused) dragBy(type, spinnerBottom, 0.1f * difference.x);
    if (spinnerLeft->focused) dragBy(type, spinnerLeft, -0.1f * difference.y);
}

// A loose stone gives way at the first touch.
void dropStones() {
    for (const ElementRef stone : fallingList) {
        if (!stone->focused) continue;
        stampNow(stone, 2);
        if (stone != falling5) continue;
        pParticlesSand1->play();
        falling5->usable = false;
    }
}

// Let go of where the conduit's marks meet, the four sliders lift the laser's blocker.
void testConduit() {
    for (int i = 0; i < conduitAnswer.size(); ++i) {
        if (!closeEnough(elementList[i]->commited, conduitAnswer[i], 0.03f)) return;
    }
    if (timerActive(state.openLaserTimestamp)) return;
    popCamera();
    conduitZoom->usable = false;
    state.openLaserTimestamp = now();
    solveQuest("EnableLaser");
}

void dragLeftTowerDoors(InteractionEventType type) {
    dragBy(type, leftTowerDoors, 0.5f * difference.y);
    bottomLeftTower->usable = leftTowerDoors->commited > 0.6f;
    if (state.solvedOpenLeftDoor) return;
    state.solvedOpenLeftDoor = true;
    solveQuest("OpenLeftDoor");
}

void drag(InteractionEventType type) {
    dragSpinners(type);
    if (puller1->focused && hintFlap->current > 0.5f) dragBy(type, puller1, 0.5f * difference.y);
    if (leftViewer->focused) dragBy(type, leftViewer, -0.2f * difference.x);
    if (leftTop->focused) dragBy(type, leftTop, 0.2f * difference.x);
    dropStones();
    if (lever->focused || leverExtender->focused) dragBy(type, lever, -0.5f * difference.x);
    for (const ElementRef slider : elementList) {
        if (slider->focused) dragBy(type, slider, 0.5f * difference.y);
    }
    if (type == DragEnd) testConduit();
    if (leftTowerDoors->focused) dragLeftTowerDoors(type);
    if (clamp1->focused) dragBy(type, clamp1, 2.5f * difference.x);
    if (clamp2->focused) dragBy(type, clamp2, -2.5f * difference.x);
}

// Taps
// -------------------------------------------------------------------------------------------------------------------

void takeLens() {
    takeItem(item_lensPickup, Lens, true, true);
    lensPickupExtender->usable = false;
    solveQuest("StampLens");
}

void setLens() {
    removeUsedItem();
    lens->visible = true;
    LevelBase6::reflect->visible = true;
    stateOffset(leftViewer, 0.01f, true);
    lensFrameBrokenPiece->visible = false;
    invalidateLaserCache();
    solveQuest("SetLens");
}

void tap() {
    if (item_chestKeyFloor->focused) {
        takeItem(Key);
        solveQuest("GetKey");
    }
    if (wayOut.tap(Key)) solveQuest("PlaceKey");
    followZooms(zooms);
    if (machine2Zoom->focused && firstBlock->current > 0.9f) pushCamera(camMachine2);
    if (item_lensPickup->focused || lensPickupExtender->focused) takeLens();
    if (item_weightPickup->focused) takeItem(item_weightPickup, Block2x, true, true);
    if (item_lensMaterialPickup->focused) {
        takeItem(item_lensMaterialPickup, LensMaterial, true, true);
        solveQuest("GetLens");
    }
    // A press starts a new stroke, also while one runs.
    if (button->focused) state.buttonTimestamp = now();
    if (ItemPlace{placeMachine1, newMachine1_r2, Block2x}.put()) placeMachine1->usable = false;
    if (usedOn(LensMaterial, placeMaterial) && button->usable) {
        removeUsedItem();
        placeMaterial->usable = false;
        lensMaterial->visible = true;
    }
    if (usedOn(Lens, leftTop)) setLens();
}

// The frame
// ----------------------------------------------------------------------------------------------------------------

// Both clamps let go of nearer their far ends, the right tower's door rises.
void updateClamps() {
    snapWhenReleased(clamp1, clampRests, 0.5f);
    snapWhenReleased(clamp2, clampRests, 0.5f);
    if (clamp1->focused || clamp2->focused || timerActive(state.rightDoorTimestamp)) return;
    if (pickHotspotIndex(clamp1, clampRests) != 1 || pickHotspotIndex(clamp2, clampRests) != 1) return;
    state.rightDoorTimestamp = now();
    setUsable({climbRightTower, bottomRightTower}, true);
    pParticlesSand->play();
    solveQuest("OpenRightDoor");
}

// Gives whether the third machine stands at three, which opens the hint flap and, with the fourth at two, the cover.
bool openByMachines() {
    if (machine(2) == 1 && machine(3) == 1) {
        if (!wasStamped(slot1)) {
            for (const ElementRef slot : {slot1, slot2, slot3, slot4}) stampNow(slot, 1, 0.75f);
            showActionCamera(camFrontDoor, 1.5f, 0, 0.5f);
            solveQuest("OpenRotations");
        }
        return false;
    }
    const bool machine3High = machine(3) == 3;
    if (machine3High && machine(4) == 2 && !wasStamped(coverRight) && stampNow(coverRight, 0.75f)) {
        stampNow(em, 0.5f, 0.25f);
        item_weightPickup->usable = true;
        showActionCamera(camInsideRight, 2, 0, 0.5f);
        solveQuest("GetMachinePart");
    }
    return machine3High;
}

// Held below its middle the lever lowers the pyramid, above it raises it; let go, it springs back to the middle.
void updateLaserHeight() {
    if (lever->focused || leverExtender->focused) {
        const float step = 0.2f * Time::deltaTime;
        stateOffset(laserPyramid, -step * clamp01(1 - 2 * lever->current), true);
        stateOffset(laserPyramid, step * clamp01(2 * (lever->current - 0.5f)), true);
        const float height = laserPyramid->current;
        if (height > beamLow && height < beamHigh && !state.solvedSetLaserHeight) {
            state.solvedSetLaserHeight = true;
            solveQuest("SetLaserHeight");
        }
        return;
    }
    stateOffset(lever, SceneUtils::minMove(0.5f - lever->current, Time::deltaTime), true);
}

void openStamper() {
    if (machine(1) != 2 || machine(2) != 2 || timerActive(state.openButtonTimestamp)) return;
    state.openButtonTimestamp = now();
    button->usable = true;
    showActionCamera(camInsideLeft, 2, 0, 0.5f);
    solveQuest("OpenStamper");
}

void openFlaps(bool machine3High) {
    if (!machine3High) return;
    if (stampNow(hintFlap, 1, 0.75f)) {
        showActionCamera(camActionMachine3, 1.5f, 0.5f, 0.5f);
        solveQuest("OpenFlap");
    }
    if (machine(1) != 3 || machine(2) != 3 || machine(4) != 3 || wasStamped(flap) || !stampNow(flap)) return;
    note3->usable = true;
    showActionCamera(camInsideRight, 2, 0.5f, 0.5f);
}

void updatePuller() {
    if (puller1->commited <= 0.5f) return;
    puller1->usable = false;
    if (!stampNow(puller1)) return;
    leftMachineHintZoom->usable = false;
    stampNow(firstBlock);
    replaceCamera(camMachine2);
    solveQuest("OpenSecondMachine");
}

// The button goes down in half a second, then the smasher comes down on whatever lies under it.
void updateStamper() {
    if (timerActive(state.buttonTimestamp)) {
        const float pressed = 2 * elapsed(state.buttonTimestamp);
        stateSet(button, pressed, true);
        if (pressed > 1) {
            state.buttonTimestamp = idleTimer;
            state.smashTimestamp = now();
        }
    }
    if (!timerActive(state.smashTimestamp)) return;
    const float stroke = elapsed(state.smashTimestamp);
    stateSet(smasher, stroke, true);
    if (stroke > 1) {
        state.smashTimestamp = idleTimer;
    } else if (stroke > 0.3f && lensMaterial->visible) {
        lensMaterial->visible = false;
        item_lensPickup->visible = true;
        lensPickupExtender->usable = true;
    }
}

void updateTimedDoors() {
    if (timerActive(state.openButtonTimestamp)) {
        stateSet(stampDoorLeft, elapsed(state.openButtonTimestamp), true);
        stateSet(stampDoorRight, elapsed(state.openButtonTimestamp), true);
    }
    if (timerActive(state.rightDoorTimestamp)) stateSet(rightTowerDoor, elapsed(state.rightDoorTimestamp), true);
    if (timerActive(state.openLaserTimestamp)) stateSet(blocked, elapsed(state.openLaserTimestamp), true);
}

// The beam goes on through the lens only while the lens is in and the pyramid's beam meets it; the crystal lights while
// the second beam is on it.
void updateLaser() {
    if (smallMiddle->current > 0.75f && stampNow(compartment)) {
        item_chestKeyFloor->usable = true;
        solveQuest("OpenKeyContainer");
    }
    if (blocked->commited <= 0.96f) return;
    laserOrigin->visible = true;
    laserBounce->visible = laserOrigin->laserHit == LevelBase6::reflect && lens->visible;
    stampNow(smallMiddle, laserBounce->laserHit == smallMiddle ? 1 : -1);
}

// Each half of the door's picture lights while its machine shows one, and stays lit once the slots are open.
void updateDoor() {
    stampNow(doorHintLeft, machine(2) == 1 || wasStamped(slot1) ? 1 : -1);
    stampNow(doorHintRight, machine(3) == 1 || wasStamped(slot1) ? 1 : -1);
    for (const ElementRef spinner : state.doorSpinners) snapWhenReleased(spinner, spinnerRests, 0.1f);
    for (const ElementRef spinner : state.doorSpinners) {
        if (selectedHotspot(spinner, spinnerRests) != 2) return;
    }
    if (!stampNow(frontDoor)) return;
    frontDoorZoom->usable = false;
    insideZoom->usable = true;
    solveQuest("SolveRotations");
}

void update() {
    wayOut.update();
    updateClamps();
    const bool machine3High = openByMachines();
    updateLaserHeight();
    openStamper();
    openFlaps(machine3High);
    updatePuller();
    updateStamper();
    updateTimedDoors();
    updateLaser();
    updateDoor();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems(
        {{"Key", item_chestKeyFloor, {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}},
         {"Block2x", item_weightPickup, {0.20882f, 0.66764f, -0.39594f, -155.678f, 142.2f, 39.75999f, 40.83676f}},
         {"LensMaterial", item_lensMaterialPickup, {-0.05f, 0.17f, -0.39f, -37.032f, 173.572f, 123.643f, 7.713497f}},
         {"Lens", item_lensPickup, {0, -0.07f, 0.06f, -33.765f, 310.96f, -382.405f, 19.24f}}});
    initQuests(quests);
    state = {};
    state.mn1 = {newMachine1_l1, newMachine1_r1, newMachine1_r2, newMachine1_r3, newMachine1_weight};
    state.mn2 = {newMachine2_l1, newMachine2_r1, newMachine2_r2, newMachine2_r3, newMachine2_weight};
    state.mn3 = {newMachine3_l1, newMachine3_r1, newMachine3_r2, newMachine3_r3, newMachine3_weight};
    state.mn4 = {newMachine4_l1, newMachine4_r1, newMachine4_r2, newMachine4_r3, newMachine4_weight};
    for (const Machine* machine : {&state.mn1, &state.mn2, &state.mn3, &state.mn4})
        setElementAxis((*machine)[4], Vector3::forward, RepeatMode::Repeat);
    state.doorSpinners = {spinnerTop, spinnerRight, spinnerBottom, spinnerLeft};
    for (const ElementRef spinner : state.doorSpinners) setElementAxis(spinner, Vector3::forward, RepeatMode::Repeat);
    setUsable({insideZoom, item_chestKeyFloor, note3}, false);

    // The spinners start pointing four ways: the right one already points where all must.
    for (int i = 0; i < state.doorSpinners.size(); ++i) currentToHotspot(state.doorSpinners[i], spinnerRests[2 * i]);
    stateSet(element1, 0.77f, true);
    stateSet(element2, 0.9f, true);
    stateSet(element3, 0.2f, true);
    stateSet(element4, 0.05f, true);
    stateSet(leftTop, 0.88f, true);
    setElementAxis(leftTop, Vector3::forward, RepeatMode::Repeat);
    boundsSet(leftTop, 0, 1);

    setUsable({bottomLeftTower, bottomRightTower, item_weightPickup, button, lensPickupExtender, climbRightTower},
              false);
    setVisible({lensMaterial, newMachine1_r2, lens, item_lensPickup}, false);
    stateSet(newMachine3_r3, 1, true);
    camInside->cameraType = CameraType::LookX100;

    setVisible({laserOrigin, laserBounce, LevelBase6::reflect}, false);
    smallMiddle->animateMaterialTo = -1;
    laserBounce->laserMaxLength = 10000;
    laserOrigin->laserMaxLength = 10000;
    leftViewer->invalidateLaser = true;
    leftTop->invalidateLaser = true;

    wayOut.init();
    initSounds();
    initWalks(walks);
    pParticlesSand = stoppedParticles("PParticlesSand");
    pParticlesSand1 = stoppedParticles("PParticlesSand (1)");
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) {
    for (int i = 0; const Machine* machine : {&state.mn1, &state.mn2, &state.mn3, &state.mn4})
        machineValue[i++] = runMachine(*machine, type);
    route(type, drag, tap, update);
}

void block(Archive& archive) {
    for (Machine* machine : {&state.mn1, &state.mn2, &state.mn3, &state.mn4}) unchanged(archive, *machine);
    unchanged(archive, state.doorSpinners);
    for (float* time : {&state.openLaserTimestamp, &state.rightDoorTimestamp, &state.buttonTimestamp,
                        &state.smashTimestamp, &state.openButtonTimestamp})
        timeOrNone(archive, *time);
    archive(state.solvedSetLaserHeight, state.solvedOpenLeftDoor);
}

}  // namespace vellaro::Level6
