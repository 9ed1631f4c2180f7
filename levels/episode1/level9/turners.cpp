// The stones of level 9 that turn a step a tap and are read where they rest: the six dials of the box, the three
// locks of the lever door and the four rings before the main door. Each frame a turner moves towards the rest that
// its tap gave it, half a turn a second, and is at rest again once it stands on one.
#include <algorithm>
#include <cmath>

#include "levels/common/turn_rest.h"
#include "levels/episode1/level9/script.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace vellaro::Level9 {
namespace {

constexpr float turnSpeed = 0.5f;

// Where the rings stand for the third note: firstPuzzleSmall, firstPuzzleBig, secondPuzzleSmall, secondPuzzleBig.
constexpr Array<float, ringCount> secretRings{0.125f, 0.375f, 0.75f, 0.25f};

float step() { return turnSpeed * LevelTime::deltaTime; }

// A whole turn looks like none, and counts again from the bottom of the range.
void wrapHome(ElementRef turner) {
    if (turner->current == 1) stateSet(turner, 0, true);
}

void checkIfBoxPuzzleSolved() {
    for (int i = 0; i < dialCount; ++i) {
        if (state.boxPuzzle[i]->current != state.boxPuzzleCorrectMask[i]) return;
    }
    solveQuest("OpenBoxDoor");
    boxPuzzleZoomInside->usable = true;
    stampNow(boxPuzzleDoor, 1, 0);
}

// Lock Two at three sixths, One and Three at five: read to two places, as a sixth is never exact.
void checkIfLeverDoorOpens() {
    if (wasStamped(secondDoorLeftWing)) return;
    const auto atFiveSixths = [](ElementRef lock) { return roundHalfEven(lock->current, 2) == 0.83; };
    if (lockSecondDoorTwo->current != 0.5f || !atFiveSixths(lockSecondDoorOne) || !atFiveSixths(lockSecondDoorThree))
        return;
    RightSideZoom->usable = true;
    if (!stampNow(secondDoorLeftWing, 1, 0.5f)) return;
    showActionCamera(camBoxPuzzleHints, 2.5f, 0.5f, 0.5f);
    solveQuest("OpenLeverDoor");
}

void checkIfRotationPuzzleIsSolved() {
    const auto home = [](ElementRef ring) { return ring->current == 0; };
    if (std::ranges::all_of(state.rotationPuzzle, home) && stampNow(mainDoorRightWing, 0.5f, 0.5f)) {
        showActionCamera(camSteps, 3, 0.5f, 0.5f);
        chestZoom->usable = true;
        stampNow(mainDoorLock1, 1, 0);
        stampNow(mainDoorLock2, 1, 0);
        solveQuest("SolveRings");
    }
    if (!state.rotationQuestSolved[0] && home(firstPuzzleSmallRotation) && home(firstPuzzleBigRotation))
        state.rotationQuestSolved[0] = true;
    if (!state.rotationQuestSolved[1] && home(secondPuzzleSmallRotation) && home(secondPuzzleBigRotation))
        state.rotationQuestSolved[1] = true;
}

void checkTheSecret() {
    for (int i = 0; i < ringCount; ++i) {
        if (state.rotationPuzzle[i]->current != secretRings[i]) return;
    }
    showActionCamera(camBoxPuzzleInside, 2, 0.25f, 0.5f);
    stampNow(flap, 1, 0.5f);
    note3->usable = true;
}

}  // namespace

// On a rest, the next one up; between two, as a turner saved in mid-turn comes back, on to the next rest in its way.
// (The rest nearest to its committed value is the one it left, and it would never move off the spot.)
Hotspot getNextRotationHotspot4(ElementRef turner, bool forward) {
    const float value = turner->current;
    const Hotspots& rests = state.rests4;
    for (int i = 0; i < 4; ++i) {
        if (forward && value == rests[i].position) return rests[i + 1];
        if (!forward && value == rests[i + 1].position) return rests[i];
    }
    // The great monolith turns both ways, so the rest in its new way can be the one it left, and a turn aimed at its
    // committed value does not move. Where it stands now is where the turn starts from.
    stateSet(turner, value, true);
    return nextRestOnward(turner, rests, forward ? 1 : -1);
}

Hotspot getNextRotationHotspot6(ElementRef turner) {
    const auto rounded = static_cast<float>(roundHalfEven(turner->current, 2));
    constexpr Array<float, 6> sixths{0, 0.17f, 0.33f, 0.5f, 0.67f, 0.83f};
    for (int i = 0; i < 6; ++i) {
        if (approximately(rounded, sixths[i])) return state.rests6[i + 1];
    }
    return nextRestOnward(turner, state.rests6);
}

Hotspot getNextRotationHotspot8(ElementRef turner) {
    const auto rounded = static_cast<float>(roundHalfEven(turner->current, 3));
    for (int i = 0; i < 8; ++i) {
        if (approximately(rounded, state.rests8[i].position)) return state.rests8[i + 1];
    }
    return nextRestOnward(turner, state.rests8);
}

void initTurners() {
    state.boxPuzzle = {rotationPuzzleOne,  rotationPuzzleTwo,  rotationPuzzleThree,
                       rotationPuzzleFour, rotationPuzzleFive, rotationPuzzleSix};
    for (const ElementRef dial : state.boxPuzzle) setElementAxis(dial, Vector3::forward, RepeatMode::Repeat);
    state.rotationPuzzle = {firstPuzzleSmallRotation, firstPuzzleBigRotation, secondPuzzleSmallRotation,
                            secondPuzzleBigRotation};
    // Every ring starts an eighth to five eighths round, never home.
    for (const ElementRef ring : state.rotationPuzzle) {
        setElementAxis(ring, Vector3::forward, RepeatMode::Repeat);
        stateSet(ring, state.rests8[Random::game.range(1, 6)].position, true);
    }
    state.secondDoorLocks = {lockSecondDoorTwo, lockSecondDoorOne, lockSecondDoorThree};
}

void tapTurners() {
    if (!wasStamped(secondDoorLeftWing)) {
        for (int i = 0; i < lockCount; ++i) {
            if (state.secondDoorLocks[i]->focused && !state.secondDoorLocksNextHotspots[i])
                state.secondDoorLocksNextHotspots[i] = getNextRotationHotspot6(state.secondDoorLocks[i]);
        }
    }
    for (int i = 0; i < dialCount; ++i) {
        if (state.boxPuzzle[i]->focused && !state.boxPuzzleNextHotspots[i])
            state.boxPuzzleNextHotspots[i] = getNextRotationHotspot4(state.boxPuzzle[i], true);
    }
    for (int i = 0; i < ringCount; ++i) {
        if (state.rotationPuzzle[i]->focused && !state.rotationPuzzleNextHotspots[i])
            state.rotationPuzzleNextHotspots[i] = getNextRotationHotspot8(state.rotationPuzzle[i]);
    }
}

// A lock has arrived once it stands still for a frame.
void turnLocks() {
    for (int i = 0; i < lockCount; ++i) {
        Aim& target = state.secondDoorLocksNextHotspots[i];
        if (!target) continue;
        const ElementRef lock = state.secondDoorLocks[i];
        moveTowardsHotspot(lock, *target, step());
        if (lock->current == state.secondDoorLocksLastFrameCurrent[i]) {
            wrapHome(lock);
            target.reset();
        }
        state.secondDoorLocksLastFrameCurrent[i] = lock->current;
    }
    checkIfLeverDoorOpens();
}

// A ring has arrived once it stands still for a frame, or at once when it comes home.
void turnRings() {
    for (int i = 0; i < ringCount; ++i) {
        Aim& target = state.rotationPuzzleNextHotspots[i];
        if (!target) continue;
        const ElementRef ring = state.rotationPuzzle[i];
        moveTowardsHotspot(ring, *target, step());
        if (ring->current == state.rotationPuzzleLastFrameCurrent[i] || ring->current == 0) {
            wrapHome(ring);
            target.reset();
        }
        state.rotationPuzzleLastFrameCurrent[i] = ring->current;
    }
}

// The dials turn only until the box has opened.
void updateBox() {
    if (wasStamped(boxPuzzleDoor)) return;
    for (int i = 0; i < dialCount; ++i) {
        Aim& target = state.boxPuzzleNextHotspots[i];
        const ElementRef dial = state.boxPuzzle[i];
        if (target) moveTowardsHotspot(dial, *target, step());
        if (std::fmod(dial->current * 100, 25.0f) == 0) {
            wrapHome(dial);
            target.reset();
        }
    }
    checkIfBoxPuzzleSolved();
}

void updateRings() {
    if (!wasStamped(mainDoorRightWing)) checkIfRotationPuzzleIsSolved();
    if (!wasStamped(flap)) checkTheSecret();
}

}  // namespace vellaro::Level9
