// The water gates. A pattern on the wheel of stone buttons opens a gate: its canal fills under three logs and its
// waterfall starts. Two logs of each crossing float out of line and must be pushed into it, one after the other.
#include "levels/common/particles.h"
#include "levels/episode2/level29/script.h"

namespace vellaro::Level29 {
namespace {

constexpr int wheelSize = 24;
const Mask correctMask = pressedOnly(wheelSize, {12, 17, 22});
const Mask correctMask2 = pressedOnly(wheelSize, {10, 11, 12});
const Mask correctMask3 = pressedOnly(wheelSize, {12, 13, 14});
const Mask correctMaskLeft = pressedOnly(wheelSize, {12, 14, 17, 18, 19});
const Mask correctMaskLeft2 = pressedOnly(wheelSize, {11, 12, 16, 21, 22});
const Mask correctMaskLeft3 = pressedOnly(wheelSize, {3, 4, 8, 12, 13});

// The water rises this long after its gate opens, and the first spray of the fall settles this long after.
constexpr float waterDelay = 1.9f;
constexpr float sprayTime = 3.5f;

// A log is in line while its committed value lies strictly within its window.
struct Window {
    float low, high;
    bool holds(float value) const { return low < value && value < high; }
};
constexpr Window inLine{0.35f, 0.65f};
// The left crossing's last log lies a little wider.
constexpr Window inLineLeftLast{0.30f, 0.65f};

struct Side {
    List<const Mask*> masks;
    const char* quest;
    SceneElement water, actionView;
    Array<Handle<ParticleSystem>, 2> Effects::*falls;
    float State::*timer;
    SceneElement waterfall;
    // Usable once the gate is open.
    SceneElement firstLog;
    SceneElement secondLog, thirdLog, secondLogZoom, thirdLogZoom;
    // The way the finger pushes each log forward: -1 for a push to the left on the screen.
    float secondFactor, thirdFactor;
    Window thirdWindow;
    const char* trunksQuest;
};

const Side right{{&correctMask, &correctMask2, &correctMask3},
                 "SolveRightPuzzle",
                 waterRight,
                 camRightLogsAction,
                 &Effects::pParticlesWaterfallRight,
                 &State::waterfallRightSlowdownTimer,
                 waterfallGO1,
                 firstLogRZoom,
                 logRight2,
                 logRight3,
                 secondLogRZoom,
                 thirdLogRZoom,
                 -0.1f,
                 0.1f,
                 inLine,
                 "MoveTrunksRight"};
const Side left{{&correctMaskLeft, &correctMaskLeft2, &correctMaskLeft3},
                "SolveLeftPuzzle",
                waterLeft,
                camLeftLogsAction,
                &Effects::pParticlesWaterfallLeft,
                &State::waterfallLeftSlowdownTimer,
                waterfallGO2,
                firstLogZoom,
                logLeft2,
                logLeft3,
                secondLogZoom,
                thirdLogZoom,
                0.1f,
                -0.1f,
                inLineLeftLast,
                "MoveTrunksLeft"};

bool gateOpen(const Side& side) { return side.firstLog->usable; }

// The fall's loop comes from its spout from now on; the engine keeps it playing.
void startFallSound(const Side& side) {
    side.waterfall->soundLoop = Sound(AudioLib::waterfallLoop, false, 30, 140, 1);
    AudioPlayer::create3DSource(side.waterfall->soundLoop, *side.waterfall->gameObject);
}

void updateGate(const Side& side) {
    if (!checkButtonsTemplate(bList, side.masks) || !stampNow(side.water, 1, waterDelay)) return;
    solveQuest(side.quest);
    showActionCamera(side.actionView, 2, 0, 0.5f);
    for (const Handle<ParticleSystem>& fall : effects.*side.falls) fall->play();
    stampTimer(state.*side.timer);
    for (const ElementRef button : bList) stampNow(button, -2);
    side.firstLog->usable = true;
    AudioPlayer::play2D(once(AudioLib::waterfallDrop));
    startFallSound(side);
}

void updateLogs(const Side& side) {
    if (!gateOpen(side) || (!side.secondLog->usable && !side.thirdLog->usable)) return;
    if (inLine.holds(side.secondLog->commited)) {
        side.secondLogZoom->visible = true;
        side.secondLog->usable = false;
    }
    if (side.thirdWindow.holds(side.thirdLog->commited)) {
        side.thirdLogZoom->visible = true;
        side.thirdLog->usable = false;
        solveQuest(side.trunksQuest);
    }
}

// Only the spray slows to its lasting pace; the mist keeps its own.
void updateWaterfall(const Side& side) {
    if (waitForTimer(state.*side.timer, sprayTime, true)) (effects.*side.falls)[0]->simulationSpeed = 1;
}

void dragLog(InteractionEventType type, const Side& side, ElementRef log, float factor) {
    if (log->focused && gateOpen(side)) dragBy(type, log, difference.x * factor);
}

void restartWaterfall(const Side& side) {
    if (!wasStamped(side.water)) return;
    for (const Handle<ParticleSystem>& fall : effects.*side.falls) fall->play();
    // A spray that was still settling when the level was saved settles when its timer ends.
    if (!timerActive(state.*side.timer)) (effects.*side.falls)[0]->simulationSpeed = 1;
    startFallSound(side);
}

}  // namespace

void dragLogs(InteractionEventType type) {
    dragLog(type, left, logLeft2, left.secondFactor);
    dragLog(type, left, logLeft3, left.thirdFactor);
    dragLog(type, right, logRight2, right.secondFactor);
    dragLog(type, right, logRight3, right.thirdFactor);
}

void resetWheel(ElementRef top) {
    if (top == camTearPuzzle) return;
    for (const ElementRef button : bList) stampNow(button, -2);
}

void updateRightGate() { updateGate(right); }
void updateRightLogs() { updateLogs(right); }
void updateRightWaterfall() { updateWaterfall(right); }
void updateLeftLogs() { updateLogs(left); }
void updateLeftGate() { updateGate(left); }
void updateLeftWaterfall() { updateWaterfall(left); }

void restartWaterfalls() {
    restartWaterfall(right);
    restartWaterfall(left);
}

}  // namespace vellaro::Level29
