// The two rings of pipe segments and the two balls' puzzles of four parts. A tap turns a segment or a part on to its
// next sixth of a turn, at a full turn a second; what has not yet stopped takes no tap. The first ring is right when
// every segment stands at 0, the second when every segment does or, for its straight pipes, stands half a turn round;
// a ball's puzzle is right when its four parts stand at one angle, whichever.
#include <algorithm>
#include <string_view>

#include "levels/common/turn_rest.h"
#include "levels/episode1/level8/script.h"

namespace vellaro::Level8 {
namespace {

// Seven positions, 0 to 1 by sixths: the last is the first again, a turn later.
const Hotspots hotspots6 = regularHotspots(6);

using Starts = List<float>;
// Where each segment and part stands when the level begins; 0.33, 0.66 and 0.83 lie a little short of a sixth.
const Starts firstRingStarts{0.5f, 0.33f, 0.5f, 0.66f, 0.83f, 0.66f, 0.33f};
const Starts secondRingStarts{0.5f,  0.33f, 0.5f,  0.66f, 0.83f, 0.66f, 0.33f, 0.5f,  0.33f, 0.5f,
                              0.66f, 0.83f, 0.66f, 0.33f, 0.33f, 0.5f,  0.66f, 0.83f, 0.66f, 0.33f};
const Starts ballPuzzleStarts{0.5f, 0.33f, 0.5f, 0.66f};

void prepare(const Elements& turners, Vector3 axis, const Starts& starts) {
    for (int i = 0; i < turners.size(); ++i) {
        setElementAxis(turners[i], axis, RepeatMode::Repeat);
        ElementRef turner = turners[i];
        turner->current = turner->target = turner->commited = starts[i];
    }
}

// The straight pipes of the second ring are right either way round: their names end as these do.
bool checkIfSecondRotElementInGoodPlace(ElementRef element) {
    const std::string_view name = element->name;
    const bool straight = name.ends_with("8") || name.ends_with("9") || name.ends_with("17") || name.ends_with("1");
    return straight ? element->current == 0 || element->current == 0.5f : element->current == 0;
}

void laserOffSound() { AudioPlayer::play2D(Sound(AudioLib::laserTurnOff, 0.7f)); }

// A ball's puzzle, while its beam is off: right once all its parts stand where its first does.
void turnBallPuzzle(const Elements& parts, ElementRef beam, float& timer, ElementRef camera, const char* quest) {
    if (beam->visible) return;
    for (const ElementRef part : parts) turnOnward(part);
    const bool solved = std::ranges::all_of(
        parts, [&](ElementRef part) { return closeEnough(part->current, parts[0]->current, 0.01f); });
    if (!solved || timerActive(timer)) return;
    stampTimer(timer);
    setUsable(parts, false);
    showActionCamera(camera, 2, 0, 0.5f);
    solveQuest(quest);
}

}  // namespace

void initTurners() {
    state.firstRot = gateFirstRot_List;
    prepare(state.firstRot, Vector3::up, firstRingStarts);
    state.secondRot = gateSecondRot_List;
    prepare(state.secondRot, Vector3::right, secondRingStarts);
    state.p1 = p1cList;
    state.p2 = p2cList;
    prepare(state.p1, Vector3::forward, ballPuzzleStarts);
    prepare(state.p2, Vector3::forward, ballPuzzleStarts);
}

void tapTurners() {
    for (const Elements* group : {&state.firstRot, &state.secondRot, &state.p1, &state.p2}) {
        for (const ElementRef turner : *group) {
            if (turner->focused && turner->usable && turner->current == turner->target)
                aimAtNextRest(turner, hotspots6);
        }
    }
}

// On Update only, while the first ring's beams burn.
void turnFirstRing() {
    if (!r1l1->visible) return;
    bool solved = true;
    for (const ElementRef segment : state.firstRot) {
        turnOnward(segment);
        if (segment->current != 0) solved = false;
    }
    if (!solved || timerActive(state.dFirstGate)) return;
    stampTimer(state.dFirstGate);
    showActionCamera(camActionFirstRing, 2, 0, 0.5f);
    stepsSecondRingZoom->usable = true;
    solveQuest("SolvePipes1");
}

// On every event, from the first ring's end until the second ring's beams go out.
void turnSecondRing() {
    if (r1l1->visible || !r2l1->visible) return;
    bool solved = true;
    for (const ElementRef segment : state.secondRot) {
        turnOnward(segment);
        if (solved && !checkIfSecondRotElementInGoodPlace(segment)) solved = false;
    }
    if (!solved || timerActive(state.dSecondGate)) return;
    stampTimer(state.dSecondGate);
    showActionCamera(camActionSecondRing, 2, 0, 0.5f);
    finalRingZoom->usable = true;
    solveQuest("SolvePipes2");
}

void turnBallPuzzles() {
    turnBallPuzzle(state.p1, smallBallLaserLeft, state.dLeftLaser, camLeftBall, "LeftRotationLaser");
    turnBallPuzzle(state.p2, smallBallLaserRight, state.dRightLaser, camRightBall, "RightRotationLaser");
}

// A second after a ring is right its beams go out, and a second after a ball's puzzle is, its beam comes on.
void fireRingAndBallTimers() {
    if (waitForTimer(state.dFirstGate, 1, true)) {
        setVisible({r1l1, r1l2, r1l3, r1l4}, false);
        laserOffSound();
    }
    if (waitForTimer(state.dSecondGate, 1, true)) {
        setVisible({r2l1, r2l2, r2l3, r2l4}, false);
        laserOffSound();
    }
    if (waitForTimer(state.dRightLaser, 1, true)) smallBallLaserRight->visible = true;
    if (waitForTimer(state.dLeftLaser, 1, true)) smallBallLaserLeft->visible = true;
}

}  // namespace vellaro::Level8
