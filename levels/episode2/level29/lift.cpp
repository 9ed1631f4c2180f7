// The zipline and the lift. Two cranks wind the cable taut, the right one once its handle is fitted; the slider hung
// on the cable carries the player to the lift, and there is no way back. A pattern of pressed stones on the lift's
// panel sends it to a floor: the lever on the first opens the gate's door at the top, the second keeps the gate's key.
#include "levels/episode2/level29/script.h"
#include "platform/core/input.h"

namespace vellaro::Level29 {
namespace {

constexpr int panelSize = 22;
const Mask correctMaskLift0 = pressedOnly(panelSize, {15, 16, 17});
const Mask correctMaskLift0a = pressedOnly(panelSize, {12, 16, 21});
const Mask correctMaskLift0b = pressedOnly(panelSize, {4, 8, 13});
const Mask correctMaskLift0c = pressedOnly(panelSize, {5, 6, 7});
const Mask correctMaskLift0d = pressedOnly(panelSize, {2, 6, 10});
const Mask correctMaskLift1 = pressedOnly(panelSize, {8, 11, 12, 13, 15, 16});
const Mask correctMaskLift2 = pressedOnly(panelSize, {3, 6, 10, 11, 12});
const Mask correctMaskLift3 = pressedOnly(panelSize, {15, 16, 19, 20});
const Mask correctMaskLift3a = pressedOnly(panelSize, {7, 11, 12, 16});
const Mask correctMaskLift3b = pressedOnly(panelSize, {6, 10, 11, 15});
const Mask secretCorrect = pressedOnly(panelSize, {1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 14, 17, 18, 19, 20, 21, 22});

// The patterns of each floor, the ground first.
const List<const Mask*> floorMasks[floorCount] = {
    {&correctMaskLift0, &correctMaskLift0a, &correctMaskLift0b, &correctMaskLift0c, &correctMaskLift0d},
    {&correctMaskLift1},
    {&correctMaskLift2},
    {&correctMaskLift3, &correctMaskLift3a, &correctMaskLift3b},
};

// A crank is wound once its committed turn passes this.
constexpr float wound = 0.95f;
// The slider runs this fast along the cable, a second after the tap; the lift's view follows after this long.
constexpr float rideSpeed = 0.65f;
constexpr float rideDelay = 1;
constexpr float rideTime = 2.55f;
constexpr float liftSpeed = 0.15f;
// The lever opens the door once past this, and springs back below it.
constexpr float leverOpens = 0.95f;

// The floors' taps, from the first floor up.
const SceneElement floors[] = {floor2Zoom, floor3Zoom, floor4Zoom};

struct Crank {
    SceneElement crank, grip, cable, actionView;
    const char* quest;
};
const Crank cranks[] = {
    {leftZiplineSlider, leftZiplineSliderHandlePosition, ziplineLeft, camZiplineLeftAction, nullptr},
    {rightZiplineSlider, rightZiplineSliderHandlePosition, ziplineRight, camZiplineRightAction, "UseHandle"},
};

void startRide() {
    pushCamera(camZiplineGo);
    stampNow(ziplineSliderPlaceHolder, rideSpeed, rideDelay);
}

}  // namespace

void dragLever(InteractionEventType type) {
    if (handle->focused) dragBy(type, handle, difference.x * 0.5f);
}

void dragCranks(InteractionEventType type) {
    for (const Crank& each : cranks) {
        if (each.grip->focused) dragRotate(type, each.crank, true, -1, 20);
    }
}

void fitHandle() {
    if (!usedOn(Items::Handle, sliderRightHit)) return;
    sliderRightHit->usable = false;
    rightZiplineSlider->usable = true;
    rightZiplineSliderHandlePosition->visible = true;
    removeUsedItem();
}

// The tap that hangs the slider is not yet the ride: hanging comes after this in the same tap.
void ride() {
    if (!ziplineHit->hit || !ziplineSliderPlaceHolder->visible) return;
    startRide();
    solveQuest("UseZipLine");
    AudioPlayer::play2D(once(AudioLib::cableRide));
}

void hangSlider() {
    if (!usedOn(Items::Zipline, ziplineHit)) return;
    ziplineSliderPlaceHolder->visible = true;
    removeUsedItem();
}

// A developer's key rides without the slider.
void developerRide() {
    if (!Input::keyPressed(Input::Key{'P'})) return;
    ziplineSliderPlaceHolder->visible = true;
    startRide();
}

void lockLift(ElementRef top) { state.liftLock.keep(top == camliftMain || top == camZiplineGo); }

void updateLever() {
    if ((handle->focused || wasStamped(handle)) && handle->current > leverOpens && stampNow(handle)) {
        stampNow(doorPortal, 0.6f, 0.5f);
        solveQuest("OpenPortalDoor");
        showActionCamera(camPortalAction, 2, 0, 0.5f);
        handle->usable = false;
        floor4Zoom->visible = true;
    }
    if (!handle->focused && !wasStamped(handle))
        stateOffset(handle, -2 * std::max(0.1f, handle->current) * LevelTime::deltaTime, true);
}

// A wound crank stays wound, and the first time its cable pulls taut.
void updateCranks() {
    for (const Crank& each : cranks) {
        if (each.crank->commited <= wound) continue;
        each.grip->usable = false;
        if (!stampNow(each.crank)) continue;
        stampNow(each.cable);
        showActionCamera(each.actionView, 1.5f, 0, 0.5f);
        if (each.quest) solveQuest(each.quest);
    }
}

void showHangingPoint() {
    if (wasStamped(leftZiplineSlider) && wasStamped(rightZiplineSlider)) ziplineHit->visible = true;
}

void updateLiftTimer() {
    if (state.liftTimer == idleTimer && wasStamped(ziplineSliderPlaceHolder)) stampTimer(state.liftTimer);
    if (!waitForTimer(state.liftTimer, rideTime, true)) return;
    pushCamera(camliftMain);
    state.liftTimer = liftTimerDone;
}

// A floor's tap shows only while the lift stands at that floor, and the gate's only once its door is open.
void showFloorTaps() {
    const float at = lift->current;
    LiftArea({});
    for (int floor = 1; floor < floorCount - 1; ++floor) {
        if (at == floorPositions[floor]) LiftArea(floors[floor - 1]);
    }
    if (at == floorPositions[floorCount - 1]) floor4Zoom->visible = wasStamped(doorPortal);
}

// The ground's patterns clear the panel before they choose; the others choose first. Either way the panel clears and
// the view comes back to the lift while the lift sets off.
void updateLift() {
    if (checkButtonsTemplate(blList, floorMasks[0])) {
        ResetLiftButtons();
        state.floor = 0;
    } else {
        for (int floor = 1; floor < floorCount; ++floor) {
            if (!checkButtonsTemplate(blList, floorMasks[floor])) continue;
            state.floor = floor;
            ResetLiftButtons();
            break;
        }
    }
    stateTowards(lift, floorPositions[state.floor], liftSpeed, true, false);
}

void updateSecretPattern() {
    if (wasStamped(note3Lid) || !IsCorrect(blList, secretCorrect)) return;
    stampNow(note3Lid);
    note3->usable = true;
    showActionCamera(camLiftPuzzle, 0.6f, 0, 0.5f);
    for (const ElementRef button : blList) stampNow(button, -2);
}

void LiftArea(ElementRef floor) {
    for (const ElementRef tap : floors) tap->visible = false;
    if (floor) floor->visible = true;
}

void ResetLiftButtons() {
    for (const ElementRef button : blList) stampNow(button, -2);
    pushCamera(camliftMain);
}

}  // namespace vellaro::Level29
