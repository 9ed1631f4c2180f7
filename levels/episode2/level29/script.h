// Level 29's state, shared by its script and its three play areas: the water gates and their logs, the two temples,
// and the zipline with the lift.
#pragma once

#include "levels/episode2/level29/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level29 {

using namespace LevelBase29;

// The level's items by their numbers.
namespace Items {
enum Id : int { Handle, Zipline, PortalKey };
}

// A panel's pattern: 1 for each button that must be pressed in, 0 for each that must be out, in the panel's order.
using Mask = List<int>;

// Where the lift stands at each of its four floors. The floors' taps show when it stands exactly there.
inline constexpr float floorPositions[] = {0, 0.33f, 0.66f, 1};
inline constexpr int floorCount = 4;

// The lift's timer after the ride: idle, then running from the ride's start, then done for good.
inline constexpr float liftTimerDone = -2;

struct State {
    // From the ride's start to the lift's view.
    float liftTimer = idleTimer;
    // From a gate's opening to its waterfall's first spray settling.
    float waterfallRightSlowdownTimer = idleTimer, waterfallLeftSlowdownTimer = idleTimer;
    // The floor that the panel chose last, 0 to 3.
    int floor = 0;
    // A save has just come back: the waterfalls of the open gates run again from the next frame.
    bool restored = false;
    // Back never leaves the lift, nor the ride to it.
    BackLock liftLock;
};
inline State state;

// The scene's effects, found by name at each start.
struct Effects {
    Array<Handle<ParticleSystem>, 2> pParticlesWaterfallLeft, pParticlesWaterfallRight;
};
inline Effects effects;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// Whether every button of the panel stands as the mask says: in past 0.9 or out below 0.1. One in motion fails.
bool IsCorrect(const Elements& buttons, const Mask& correctList);
// Whether one of the masks holds.
bool checkButtonsTemplate(const Elements& buttons, const List<const Mask*>& masks);
// A mask of `count` buttons with those numbered (from 1) in `pressed` pressed in.
Mask pressedOnly(int count, std::initializer_list<int> pressed);

// The water gates (water.cpp).
void dragLogs(InteractionEventType type);
// Leaving the wheel's view lets its buttons pop out.
void resetWheel(ElementRef top);
void updateRightGate();
void updateRightLogs();
void updateRightWaterfall();
void updateLeftLogs();
void updateLeftGate();
void updateLeftWaterfall();
// After a restore: the falls of the open gates run again, with their sound, but no view or splash is replayed.
void restartWaterfalls();

// The temples (temples.cpp).
void dragTemplePieces(InteractionEventType type);
// What the temples' pedestals raise, taken once they have risen.
void takeHandle();
void takeZipline();
// One frame of one of the left temple's pieces, which turns while the control stands in one of its two windows.
void Rotator(ElementRef first, float value1, float value2);
void updateLeftTemple(ElementRef top);
void updateRightTemple();

// The zipline and the lift (lift.cpp).
void dragLever(InteractionEventType type);
void dragCranks(InteractionEventType type);
void fitHandle();
void ride();
void hangSlider();
void developerRide();
void lockLift(ElementRef top);
void updateLever();
void updateCranks();
void showHangingPoint();
void updateLiftTimer();
void showFloorTaps();
void updateLift();
void updateSecretPattern();
// Hides every floor's tap, then shows this one, if any.
void LiftArea(ElementRef floor);
// Pops every button of the panel out and brings the view back to the lift.
void ResetLiftButtons();

}  // namespace vellaro::Level29
