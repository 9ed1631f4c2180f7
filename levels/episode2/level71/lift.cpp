// The lift and its dial. A handle drives the platform up or down while it is held over; let go, the platform settles at
// the nearest of its stops and the handle springs back to the middle. Each stop has a way out to its floor. The dial
// takes codes of four places, each lit on a row of the display; three quarters of a second after the fourth the code
// is tried, and a second and a half later the display goes dark but for what was dialled since.
#include <algorithm>

#include "levels/episode2/level71/script.h"
#include "platform/core/clock.h"

namespace vellaro::Level71 {
namespace {

// The stops: the vault, the ground, the middle floor and the top.
const Hotspots hotspot4 = regularHotspots(3);
constexpr int vault = 0, ground = 1, middle = 2, top = 3;

// How far the handle stands over before the platform moves, and how fast it goes.
constexpr float handleRest = 0.5f, handleDead = 0.05f;
constexpr float liftSpeed = 0.5f, settleSpeed = 0.4f;
// How near to a place the dial must be let go, how long the code waits to be tried, and the display after it.
constexpr float dialTolerance = 0.05f;
constexpr float checkDelay = 0.75f, displayTime = 1.5f;

// Each stop's way out, and what it needs besides.
struct Exit {
    SceneElement zone;
    int stop;
    SceneElement camera;
    SceneElement needsStamp = {};
};
const Exit exits[] = {
    {down0Zoom, vault, camPortal}, {down1Zoom, ground, camHint}, {downSZoom, ground, camSecret, note3Hider},
    {mid1Zoom, middle, camHint2},  {mid3Zoom, top, camHint3},
};

// What each code opens, once, with the view that shows it opening.
struct Opening {
    const Code& code;
    SceneElement hider, actionView;
    float duration, actionDelay, transition, delay;
};
const Opening openings[] = {
    {phoneSolution1, elevator1HiderDoor, camActionEl1, 1.5f, 0, 0.8f, 0},
    {phoneSolution2, elevator2HiderDoor, camActionEl2, 1.5f, 0, 0.8f, 0},
    {phoneSolution3, hiderLeverElevator, camActionEl3, 1.5f, 0, 0.8f, 0.5f},
    {phoneSolutionSecret, note3Hider, camSecretAction, 2, 0.25f, 0.5f, 0.5f},
};

const List<const SceneList*> phoneHints{&phone1_List, &phone2_List, &phone3_List, &phone4_List};

float engineClock() { return static_cast<float>(Time::now()); }

bool matches(const Code& code) {
    const List<int>& dialled = state.selectedPhoneHints;
    return dialled.size() == codeLength && std::equal(code.begin(), code.end(), dialled.begin());
}

// The place that the dial was let go at, or -1 between them.
int dialledPlace() {
    for (int p = 0; p < dialPlaces; ++p) {
        if (closeEnough(elevatorRotator->current, hintPositions[p], dialTolerance)) return p;
    }
    return -1;
}

void dial(int place) {
    const ElementRef lamp = (*phoneHints[state.selectedPhoneHints.size()])[phoneHintIndexes[place]];
    lamp->visible = true;
    unstamp(lamp);
    stampNow(lamp, 1.5f);
    state.selectedPhoneHints.push_back(place);
    if (state.selectedPhoneHints.size() == codeLength) stampTimer(state.dDoPhone);
}

}  // namespace

void initLift() {
    stateSet(handle, handleRest, true);
    boundsSet(elevatorGo, hotspot4[ground].position, 1);
    stateSet(elevatorGo, hotspot4[ground].position, true);
    setElementAxis(elevatorRotator, Vector3::forward, RepeatMode::Repeat, notANumber, notANumber);
    for (const SceneList* row : phoneHints) {
        for (const ElementRef lamp : *row) {
            lamp->visible = false;
            lamp->animateMaterialTo = -1;
        }
    }
}

// Dragging to the left raises the handle, and the handle raises the platform.
void dragLift(InteractionEventType type) {
    if (leverElevator->focused) stateOffset(handle, difference.x * -2, type == DragEnd);
}

void dragDial(InteractionEventType type) {
    if (!elevatorDownZoom->focused || getCurrentCamera() != camElevator2) return;
    const float r = dragRotate(type, elevatorRotator, false, 1, 20);
    // Clockwise turns it on.
    stateOffset(elevatorRotator, -r, true);
    if (type != DragEnd || state.selectedPhoneHints.size() >= codeLength) return;
    if (const int place = dialledPlace(); place >= 0) dial(place);
}

// Pulled, the secret lever frees the platform to go down to the vault, and sends it there.
void dragSecretLever(InteractionEventType type) {
    if (!leverSecret->focused || !leverSecret->usable || !wasStamped(hiderLeverElevator)) return;
    stateOffset(leverSecret, differenceFrame.x * 1.1f, true);
    if (type != DragEnd || leverSecret->current <= 0.95f) return;
    boundsSet(elevatorGo, 0, 1);
    stampNow(elevatorGo, -0.5f);
    leverSecret->usable = false;
    solveQuest("SecretBasement");
}

void leaveLift() {
    const int stop = pickHotspotIndex(elevatorGo, hotspot4);
    for (const Exit& exit : exits) {
        if (!exit.zone->focused || stop != exit.stop) continue;
        if (exit.needsStamp && !wasStamped(exit.needsStamp)) continue;
        pushCamera(exit.camera, {.speed = 2});
    }
}

void driveLift() {
    const float dt = Time::deltaTime;
    if (leverElevator->focused) {
        if (handle->current > handleRest + handleDead) {
            stateOffset(elevatorGo, dt * liftSpeed, true);
        } else if (handle->current < handleRest - handleDead) {
            stateOffset(elevatorGo, -dt * liftSpeed, true);
        }
    } else {
        stateTowards(handle, handleRest, 1.5f, true, false);
        moveTowardsHotspot(elevatorGo, *pickHotspot(elevatorGo, hotspot4), dt * settleSpeed);
    }
    // The run down to the vault ends there.
    if (std::abs(elevatorGo->current) < 0.01f) unstamp(elevatorGo);
}

// Let go, the dial runs back to its rest the shorter way, faster as it goes.
void springDial() {
    if (elevatorDownZoom->focused) return;
    const float c = elevatorRotator->current, speed = Time::deltaTime * 100;
    if (c >= 0.5f) {
        stateTowards(elevatorRotator, 1, speed, true, false);
    } else if (c > 0) {
        stateTowards(elevatorRotator, 0, speed, true, false);
    }
}

// What was dialled since the check stays lit.
void resetDisplay() {
    if (state.phoneStampReset || engineClock() <= state.phoneStampDelay + displayTime) return;
    for (int i = 0; i < codeLength; ++i) {
        const int kept = i < state.selectedPhoneHints.size() ? phoneHintIndexes[state.selectedPhoneHints[i]] : -1;
        const Elements& row = *phoneHints[i];
        for (int j = 0; j < row.size(); ++j) {
            if (j != kept) row[j]->visible = false;
        }
    }
    state.phoneStampReset = true;
}

void checkCode() {
    if (!waitForTimer(state.dDoPhone, checkDelay, true)) return;
    for (const SceneList* row : phoneHints) {
        for (const ElementRef lamp : *row) {
            if (lamp->visible && !isAnimating(lamp)) stampNow(lamp, -2);
        }
    }
    for (const Opening& opening : openings) {
        if (!matches(opening.code) || wasStamped(opening.hider)) continue;
        showActionCamera(opening.actionView, opening.duration, opening.actionDelay, opening.transition);
        stampNow(opening.hider, 1, opening.delay);
    }
    state.phoneStampReset = false;
    state.phoneStampDelay = engineClock();
    state.selectedPhoneHints.clear();
}

}  // namespace vellaro::Level71
