// The three timed button puzzles: the left temple's wall clock, the right temple's two arrows and the gate door's
// turning hint. Each picks one place at a time and puts out that place's beam; the button of that place, touched while
// it is up, raises the place's riser for good. With every riser up the buttons die and the reward opens.
//
// The right temple also hides the third note: holding one arrow's stone parts the two arrows, and the left one near the
// top with the right one in the first quarter lifts the note's lid.
#include "levels/common/particles.h"
#include "levels/episode2/level30/script.h"

namespace vellaro::Level30 {
namespace {

// A riser counts as up, and a button as down, past this; a button is up below `buttonUp`.
constexpr float raised = 0.9f, buttonUp = 0.1f;
// The buttons go in and spring back at this rate.
constexpr float buttonSpeed = 2;
// The clock hand goes round in 40 s, the arrows in about 33.
constexpr float clockRate = 0.025f, arrowRate = 0.03f;
// The door's hint: its centre rises and sinks, and between the two the hint turns end to end in about 17 s.
constexpr float hintCentreRise = 0.45f, hintCentreSink = 0.7f, hintTurn = 0.06f;

// The right temple's action view by the button view that the player stands at; any other view shows the third handle.
const struct {
    SceneElement from, action;
} rightTempleActions[] = {
    {cam1Puzzle2, camPuz2Action1},
    {cam3Puzzle2, camPuz2Action2},
    {cam4Puzzle2, camPuz2Action3},
    {cam6Puzzle2, camPuz2Action4},
};

// The hint's place at its nearest snap point: turning towards 1 it shows places 0, 2 and 5, turning back 5, 4, 3, 1.
constexpr int hintPlaceForward[] = {0, 0, 2, 2, 2, 5};
constexpr int hintPlaceBackward[] = {1, 1, 3, 3, 4, 5};

template <class Risers>
int raisedCount(const Risers& risers) {
    int count = 0;
    for (const ElementRef riser : risers) count += riser->current > raised ? 1 : 0;
    return count;
}

// The last snap point stands for a whole turn, which is the first place.
int placeOf(ElementRef indicator, const Hotspots& hotspots) {
    const int index = pickHotspotIndex(indicator, hotspots);
    return index == hotspots.size() - 1 ? 0 : index;
}

// Shows every beam of the row but the picked place's.
void showAllBut(const Row& lasers, int place) {
    for (const ElementRef laser : lasers) laser->visible = true;
    lasers[place]->visible = false;
}

void raiseWhenTouched(const Row& buttons, const Row& risers, int place) {
    if (buttons[place]->focused && buttons[place]->current < buttonUp) stampNow(risers[place], 1);
}

template <class Buttons>
void springBack(const Buttons& buttons) {
    for (const ElementRef button : buttons) {
        if (button->current > raised) stampNow(button, -buttonSpeed);
    }
}

// The action view of the left temple's end is the one beside the button view that the player stands at; the way back
// from a button view is open while the last riser rises, and from elsewhere the first view shows it.
ElementRef leftTempleAction() {
    for (int i = 0; i < puzzle1cameras.size(); ++i) {
        if (isAt(puzzle1cameras[i])) return camPuz1ActionList[i];
    }
    return camPuz1ActionList[0];
}

void updateLeftTemple() {
    const int clockPosition = placeOf(arrowPuzzle1, hotspots6);
    const bool solved = ClockPuzzle(LeftTempleLasers, LeftTempleButtons, LeftTempleRisers, clockPosition, 6);
    if (solved && !wasStamped(wallClock)) {
        for (const ElementRef button : LeftTempleButtons) {
            button->usable = false;
            stampNow(button, buttonSpeed);
        }
        stampNow(wallClock, 1);
        showActionCamera(leftTempleAction(), 1.5f, 0, 0.5f);
        return;
    }
    stateOffset(arrowPuzzle1, LevelTime::deltaTime * clockRate, true);
}

ElementRef rightTempleAction() {
    for (const auto& [from, action] : rightTempleActions) {
        if (isAt(from)) return action;
    }
    return camItemRightTemple;
}

void updateRightTemple() {
    const int iL = placeOf(arrowHinftLeft, hotspots4), iR = placeOf(arrowHintRight, hotspots4);
    showAllBut(RightTempleLasersLeft, iL);
    showAllBut(RightTempleLasersRight, iR);
    raiseWhenTouched(RightTempleButtonsLeft, RightTempleRisersLeft, iL);
    raiseWhenTouched(RightTempleButtonsRight, RightTempleRisersRight, iR);
    springBack(rTButtonList);
    if (raisedCount(rTRiserList) != rTRiserList.size()) return;
    stampNow(circle2DoorLeft, 1);
    if (!stampNow(circle2DoorRight, 1)) return;
    setUsable(rTButtonList, false);
    showActionCamera(rightTempleAction(), 1.5f, 0, 0.5f);
}

// A held arrow stands; let go, it takes its partner's place, and both turn on together.
void turnArrow(ElementRef collider, bool& used, ElementRef arrow, ElementRef partner) {
    if (collider->focused) {
        used = true;
        return;
    }
    if (used) {
        used = false;
        stateSet(arrow, partner->commited, true);
    }
    stateOffset(arrow, LevelTime::deltaTime * arrowRate, true);
}

void updateArrows() {
    turnArrow(arrowHintLeftCollider, state.leftHintUsed, arrowHinftLeft, arrowHintRight);
    turnArrow(arrowHintRightCollider, state.rightHintUsed, arrowHintRight, arrowHinftLeft);
}

// The centre rises, the hint turns to its end, the centre sinks, and the hint turns back the other way.
void turnHint() {
    const float way = state.direction ? 1 : -1;
    const float end = state.direction ? 1 : 0;
    stampNow(rotatingHintCenter, hintCentreRise);
    if (rotatingHintCenter->current == 1) stampNow(rotatingHint, way * hintTurn);
    if (rotatingHint->current != end) return;
    stampNow(rotatingHintCenter, -hintCentreSink);
    if (rotatingHintCenter->current == 0) state.direction = !state.direction;
}

void updatePortalDoor() {
    const int h = pickHotspotIndex(rotatingHint, hotspots5);
    const int p = state.direction ? hintPlaceForward[h] : hintPlaceBackward[h];
    for (int j = 0; j < PortalDoorLasers.size(); ++j) {
        PortalDoorLasers[j]->visible = j != p;
        stampNow(rhList[j], j == p ? 2 : -2);
    }
    raiseWhenTouched(PortalDoorButtons, PortalDoorRisers, p);
    springBack(portalButtonList);
    const int risen = raisedCount(PortalDoorRisers);
    if (risen < PortalDoorRisers.size()) turnHint();
    if (risen != PortalDoorRisers.size() || !stampNow(door, 0.7f, 0.5f)) return;
    for (const ElementRef button : PortalDoorButtons) button->usable = false;
    unstamp(rotatingHint);
    showActionCamera(camCenterDoor, 1.5f, 0.5f, 0.5f);
    portalDoorZoom->visible = true;
    effects.pParticlesSand3->play();
    solveQuest("SolvePortalDoorPuzzle");
}

}  // namespace

bool ClockPuzzle(const Row& lasers, const Row& buttons, const Row& risers, int clockPosition, int numb) {
    showAllBut(lasers, clockPosition);
    if (!lasers[clockPosition]->visible) raiseWhenTouched(buttons, risers, clockPosition);
    springBack(buttons);
    return raisedCount(risers) == numb;
}

// A tap presses a button in, or lets one that is in come back out.
void tapButtons() {
    for (const SceneList* row : {&lTButtonList, &rTButtonList, &portalButtonList}) {
        for (const ElementRef button : *row) {
            if (button->focused) stampNow(button, button->current < 0.5f ? buttonSpeed : -buttonSpeed);
        }
    }
}

void updateTemples() {
    updateLeftTemple();
    updateRightTemple();
    updateArrows();
    updatePortalDoor();
}

void updateHiddenNote() {
    if (wasStamped(note3Lid)) return;
    const bool leftNearTop = std::abs(arrowHinftLeft->current - 0.5f) > 0.375f;
    const bool rightInFirstQuarter = arrowHintRight->current > 0.125f && arrowHintRight->current < 0.375f;
    if (!leftNearTop || !rightInFirstQuarter) return;
    stampNow(note3Lid, 1);
    showActionCamera(caminsideRight, 0.7f, 0, 0.5f);
    note3->usable = true;
}

}  // namespace vellaro::Level30
