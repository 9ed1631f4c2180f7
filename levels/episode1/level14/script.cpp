// The ruin of the four wind machines. A pickaxe breaks the lower cracked wall, which frees a lever; pulled down, it
// opens the lid over the first machine's rotors. Set to its marks, the first machine moves the stairs up to the second
// terrace; the other three machines, set to theirs, light the big laser. Up top, the ball's three dials turned to zero
// and the submit button raise the ball into the laser's path, and once both stand in place a bridge runs out to the
// portal. A chest of sixteen buttons holds the key; pressed another way, it opens the flap before the third note.
#include <cmath>

#include "engine/camera_stack.h"
#include "engine/pointer.h"
#include "levels/common/mechanisms.h"
#include "levels/common/navigation.h"
#include "levels/common/portal.h"
#include "levels/common/saved_arrays.h"
#include "levels/common/sounds.h"
#include "levels/common/turn_rest.h"
#include "levels/episode1/level14/objects.h"
#include "platform/core/clock.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace vellaro::Level14 {
namespace {

using namespace LevelBase14;

enum Items { PickAxe, Key };

const Quests quests{"GetPickaxe", "GetKey",       "OpenLid1",       "SolveWind1", "BreakWall",
                    "SolveWind2", "BreakPillars", "SolveRotations", "UseKey"};

const LevelPortal wayOut{
    portal, portalEnergy, portalPlacement, chestKeyPlaced, camThroughPortal, 2, "PortalParticlesLevel14", true};

// The seven notches of a dial or rotor, a sixth of a turn apart; the last is the first again.
const Hotspots hotspots7 = regularHotspots(6);

const Zoom zooms[] = {
    {downRightSteps, camDownRightUp},
    {downRightPuzzle, camDownRightPuzzle, {camDownRightPuzzleVia}, 0.6f},
    {machine3Zoom, camMachine3},
    {downLeftUp, camDownLeftUp},
    {middle, camMiddle},
    {middleLeft, camLeftMiddleLever, {camLeftMiddleLeverVia}},
    {machine4Zoom, camMachine4},
    {steps, camStepsUp},
    {topDoor, camDoor},
    {topZoom, camTop, {camTopVia}},
    {machine2Zoom, camMachine2},
    {topMiddle, camTopMiddle, {}, 0.5f},
    {machine1Zoom, camMachine1},
    {topLeft, camTopLeft},
    {leftPuzzle, camLeftPuzzle, {camLeftPuzzleVia}},
    {airPuzzle_1, camAirPuzzle_1},
};

const Walk walks[] = {
    {{}, camDownMiddle, AudioLib::stoneWalk},
    {camDownMiddle, camDownRightUp, AudioLib::stoneRun},
    {camDownMiddle, camMachine3, AudioLib::stoneRun},
    {camDownMiddle, camDownLeftUp, AudioLib::stoneRun},
    {camDownMiddle, camDownRightPuzzle, AudioLib::stoneRun},
    {camDownMiddle, camLeftMiddleLever, AudioLib::stoneRun},
    {camDownMiddle, camMiddle, AudioLib::stoneRun},
    {camMiddle, camAirPuzzle_1, AudioLib::stoneRun},
    {camMiddle, camMiddleAfterSteps, AudioLib::stoneRun},
    {camMiddleAfterSteps, camStepsUp, AudioLib::stoneRun},
    {camMiddleAfterSteps, camMachine4, AudioLib::sandWalk},
    {camStepsUp, camMachine2, AudioLib::sandWalk},
    {camStepsUp, camDoor, AudioLib::sandWalk},
    {camDoor, camTop, AudioLib::sandStoneWalk},
    {camTop, camTopMiddle, AudioLib::sandRun},
    {camTop, camTopLeft, AudioLib::sandStoneRun},
    {camTopLeft, camMachine1, AudioLib::sandWalk},
    {camTopLeft, camLeftPuzzle, AudioLib::sandStoneRun},
    {camMiddle, camChest, AudioLib::stoneWalk},
};

// The chest's two settings, group by group and button by button: 1 is pressed in.
using Pattern = Array<Array<float, 4>, 4>;
constexpr Pattern keyPattern{{{1, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 1, 0}, {0, 1, 0, 0}}};
constexpr Pattern secretPattern{{{1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}}};

// How far a viewpoint circles its puzzle for a unit of the finger, in degrees a second.
constexpr float orbitRate = 40;

// What the level keeps beyond its elements. The arrays never change, but the save carries them.
struct State {
    Array<ElementRef, 3> ball1r;
    Array<ElementRef, 8> laserr;
    // When the later of ball and laser came into place, or idle: the bridge follows it.
    float dShowKeyCamera = idleTimer;
    bool solvedWind2 = false;
};
State state;

const Elements& buttonGroup(int group) {
    static const SceneList* const groups[] = {&k1bList, &k2bList, &k3bList, &k4bList};
    return *groups[group];
}

// Dials and rotors ---------------------------------------------------------------------------------------------------

// A tap turns a dial or rotor a notch on; a second tap while it turns aims it at the same notch again.
void setNextHotspot7(ElementRef element) { aimAtNextRest(element, hotspots7); }

// Two decimals, as the machines' marks are cut.
float twoDecimals(float value) { return static_cast<float>(roundHalfEven(value, 2)); }

bool checkIfRotationCorrect(const Array<ElementRef, 3>& elements) {
    for (const ElementRef element : elements) {
        if (element->current != 0) return false;
    }
    solveQuest("SolveRotations");
    return true;
}

// One of a machine's rotors on notch 0, the other on `mark`.
bool machineOnMarks(ElementRef first, ElementRef second, float mark) {
    const float a = twoDecimals(first->current), b = twoDecimals(second->current);
    const auto onAMark = [&](float value) { return value == 0 || approximately(value, mark); };
    return onAMark(a) && onAMark(b) && a != b;
}

bool checkIfMachine1Correct() { return machineOnMarks(m1r1, m1r2, 0.83f); }

bool checkIfLaserRotationCorrect() {
    for (int machine = 1; machine < 4; ++machine) {
        if (!machineOnMarks(state.laserr[2 * machine], state.laserr[2 * machine + 1], 0.33f)) return false;
    }
    return true;
}

// The chest of buttons -----------------------------------------------------------------------------------------------

bool buttonsRead(const Pattern& pattern) {
    for (int group = 0; group < 4; ++group) {
        for (int button = 0; button < 4; ++button) {
            if (buttonGroup(group)[button]->current != pattern[group][button]) return false;
        }
    }
    return true;
}

void stampKeyIfKeyChestSolved() {
    if (!buttonsRead(keyPattern)) return;
    stampNow(keyLid, 1);
    stampNow(item_chestKeyPickUp, 1);
}

void stampKeyIfSecretSolved() {
    if (!buttonsRead(secretPattern)) return;
    showActionCamera(camLeftMiddleLever, 2, 0.25f, 0.5f);
    stampNow(flap, 1, 0.5f);
    note3->usable = true;
}

// A press counts only where the finger let go about where it came down.
void tapButtons() {
    if (std::abs(difference.x) >= 0.5f) return;
    for (int group = 0; group < 4; ++group) {
        for (const ElementRef button : buttonGroup(group)) {
            if (button->focused) stampNow(button, button->current > 0.9f ? -1 : 1);
        }
    }
}

// The pickaxe --------------------------------------------------------------------------------------------------------

void breakApart(ElementRef whole, const Elements& pieces) {
    for (const ElementRef piece : pieces) stampNow(piece, 1);
    whole->visible = false;
}

void useThePickaxe() {
    if (usedOn(PickAxe, downCrackedWall)) breakApart(downCrackedWall, downCrackedWallList);
    if (usedOn(PickAxe, topCrackedWall)) {
        breakApart(topCrackedWall, topCrackedWallList);
        topZoom->visible = true;
        solveQuest("BreakWall");
    }
    if (usedOn(PickAxe, crackedPillar)) {
        breakApart(crackedPillar, crackedPillarList);
        solveQuest("BreakPillars");
    }
}

// The ball, the laser and the bridge ---------------------------------------------------------------------------------

void tapBall() {
    if (wasStamped(ball)) return;
    for (const ElementRef dial : state.ball1r) {
        if (dial->focused) setNextHotspot7(dial);
    }
    if (!submitBtn->focused || between(submitBtn->current, 0.1f, 0.9f)) return;
    stampNow(submitBtn, submitBtn->current > 0.9f ? -1 : 1);
    if (!checkIfRotationCorrect(state.ball1r) || wasStamped(ball)) return;
    stampNow(ball, 0.5f, 0.5f);
    submitBtn->usable = false;
    showActionCamera(camTopMiddle, 3, 0.25f, 0.5f);
    if (wasStamped(bigBallLaser)) stampTimer(state.dShowKeyCamera);
}

void updateStairs() {
    if (wasStamped(stairs) || !wasStamped(wind1stPuzzleLid) || !checkIfMachine1Correct()) return;
    showActionCamera(camActionStairs, 2, 0.25f, 0.5f);
    stampNow(stairs, 0.5f, 0.5f);
    solveQuest("SolveWind1");
}

void updateLaser() {
    if (wasStamped(bigBallLaser) || !checkIfLaserRotationCorrect()) return;
    showActionCamera(camActionBall, 3, 0, 0.5f);
    stampNow(bigBallLaser, 1);
    if (wasStamped(ball)) stampTimer(state.dShowKeyCamera);
    if (state.solvedWind2) return;
    state.solvedWind2 = true;
    solveQuest("SolveWind2");
}

void updateBridge() {
    if (bigBallLaser->current == 1 && ball->current == 1 && !wasStamped(receiverEyeActive))
        stampNow(receiverEyeActive, 1);
    if (!waitForTimer(state.dShowKeyCamera, 3.5f, true)) return;
    showActionCamera(camActionChest, 2.5f, 0, 0.5f);
    stampNow(portalBridge, 1, 0.75f);
}

// The viewpoint before the lower puzzle circles it with the finger.
void orbitPuzzle() {
    if (cameraStack.empty() || getCurrentCamera() != camDownRightPuzzle) return;
    const ObjectRef view = camDownRightPuzzle->gameObject;
    const Vector3 hub = aroundPuzzle->gameObject->position();
    const Quaternion turn = Quaternion::angleAxis(difference.x * Time::deltaTime * orbitRate, Vector3::up);
    view->setPosition(hub + turn * (view->position() - hub));
    view->setRotation(turn * view->rotation());
}

// The lever under the lower wall pulls down once the wall is broken.
void dragLever(InteractionEventType type) {
    if (!leverSteps->focused || !wasStamped(downCrackedWall1) || wasStamped(leverSteps)) return;
    dragBy(type, downCrackedLever, difference.y);
    if (downCrackedLever->current <= 0.6f || !stampNow(downCrackedLever, 1)) return;
    stampNow(wind1stPuzzleLid, 1, 0.7f);
    stampNow(leverSteps, 1);
    showActionCamera(camActionLever, 2, 0.25f, 0.5f);
    solveQuest("OpenLid1");
}

void initSounds() {
    chestKeyPlaced->soundActivate = once(AudioLib::gateStoneInsert);
    for (const ElementRef dial : ball1rList) dial->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    submitBtn->soundSlide = looping(AudioLib::stoneClickLong);
    for (int group = 0; group < 4; ++group) {
        for (const ElementRef button : buttonGroup(group))
            button->soundSlide = looping(AudioLib::stoneSlide, 1, {1, 12});
    }
    keyLid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.7f);
    stairs->soundSlide = looping(AudioLib::hugeStoneSlide);
    portalBridge->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef rotor : state.laserr) rotor->soundSlide = looping(AudioLib::stoneSlide);
    downCrackedWall1->soundActivate = once(AudioLib::hitStonesDrop, 0.6f);
    downCrackedLever->soundSlide = looping(AudioLib::stoneSlide);
    topCrackedWall6->soundActivate = once(AudioLib::stonePillarsHitCrash, 0.5f);
    crackedPillar1->soundActivate = once(AudioLib::stonePillarsHitCrash2, 0.5f);
    bigBallLaser->soundLoop = looping(AudioLib::laserLoop, 1, {30, 50});
    receiverEyeActive->soundActivate = once(AudioLib::laserTurnOn, 0.7f, {200, 600});
    wind1stPuzzleLid->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {20, 70});
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
}

// The entry points ---------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    orbitPuzzle();
    dragLever(type);
}

void tap() {
    followZooms(zooms);
    if (chest->focused && wasStamped(portalBridge)) pushCamera(camChest);
    if (middleAfterSteps->focused && wasStamped(stairs)) pushCamera(camMiddleAfterSteps);
    if (item_pick->focused) {
        takeItem(PickAxe);
        solveQuest("GetPickaxe");
    }
    if (item_chestKeyPickUp->focused && wasStamped(keyLid)) {
        takeItem(Key);
        solveQuest("GetKey");
    }
    tapButtons();
    if (wayOut.placeKey(Key)) solveQuest("UseKey");
    useThePickaxe();
    tapBall();
    if (wasStamped(bigBallLaser)) return;
    for (const ElementRef rotor : state.laserr) {
        if (rotor->focused) setNextHotspot7(rotor);
    }
}

void update() {
    wayOut.update();
    if (!wasStamped(keyLid)) stampKeyIfKeyChestSolved();
    if (!wasStamped(flap)) stampKeyIfSecretSolved();
    for (const ElementRef dial : state.ball1r) turnOnward(dial);
    for (const ElementRef rotor : state.laserr) turnOnward(rotor);
    updateStairs();
    updateLaser();
    updateBridge();
    for (const auto* sails : {&machine1sList, &machine2sList, &machine3sList, &machine4sList}) {
        for (const ElementRef sail : *sails) stateOffset(sail, 0.2f * Time::deltaTime, true);
    }
}

// Each dial and rotor starts on a notch of its own, never on the first.
void startOffTheMark(ElementRef element, Vector3 axis) {
    setElementAxis(element, axis, RepeatMode::Repeat);
    const float start = hotspots7[Random::game.range(1, hotspots7.size() - 1)].position;
    element->current = element->target = element->commited = start;
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"PickAxe", item_pick, {-0.17f, 0.53f, -0.2567689f, -70.146f, -42.682f, -315.782f, 10}},
               {"Key", item_chestKeyPickUp, {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}}});
    initQuests(quests, quests);

    state = {};
    for (const auto& view : {camTopLeft, camMiddle}) view->cameraType = CameraType::LookX50;
    camDownLeftUp->cameraType = CameraType::LookX100;
    camDownMiddle->cameraType = CameraType::LookX200;
    chestKeyPlaced->visible = false;
    topZoom->visible = false;

    state.ball1r = {ball1r1, ball1r2, ball1r3};
    state.laserr = {m1r1, m1r2, m2r1, m2r2, m3r1, m3r2, m4r1, m4r2};
    for (const ElementRef dial : state.ball1r) startOffTheMark(dial, Vector3::right);
    for (const ElementRef rotor : state.laserr) startOffTheMark(rotor, Vector3::forward);

    for (const auto* sails : {&machine1sList, &machine2sList, &machine3sList, &machine4sList}) {
        for (const ElementRef sail : *sails) sail->repeatMode = RepeatMode::Repeat;
    }
    note3->usable = false;

    wayOut.init();
    for (int group = 0; group < 4; ++group) {
        for (const ElementRef button : buttonGroup(group)) button->animateMaterialTo = 1;
    }
    receiverEyeActive->animateMaterialTo = -1;
    initSounds();
    initWalks(walks);
    pushCamera(camDownMiddle);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The arrays come back as init made them; the timer is a level time or idle.
void block(Archive& archive) {
    unchanged(archive, state.ball1r);
    unchanged(archive, state.laserr);
    timeOrNone(archive, state.dShowKeyCamera);
    archive(state.solvedWind2);
}

}  // namespace vellaro::Level14
