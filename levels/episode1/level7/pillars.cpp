// The turning stones of level 7: pillars that turn a quarter a tap, the four pieces of the fourth pillar, the two
// pillars of ten buttons that are pressed in their order, the third bridge that each solved pillar of the second
// island raises a step, and the four pillars of the fourth island that raise the stairs when they stand as one of three
// patterns.
#include <cmath>

#include "levels/common/turn_rest.h"
#include "levels/episode1/level7/script.h"

namespace vellaro::Level7 {
namespace {

// A quarter takes half a second.
constexpr float turnSpeed = 0.5f;

// How the four pillars of the fourth island may stand: pillarOne, pillarTwo, pillarSeven, pillarEight.
using Angles = Array<float, 4>;
constexpr Array<Angles, 3> acceptedAngles{{
    {0, 0.5f, 0.75f, 0.25f},
    {0.5f, 0, 0.75f, 0.25f},
    {0.5f, 0.25f, 0, 0.75f},
}};

// Where the pillars stand in `state.pillars`.
enum PillarIndex { One, Two, Three, Seven, Eight };

// Exactly on a quarter. A turn lands there exactly, so nothing on its way passes for one.
bool resting(ElementRef stone) { return std::fmod(stone->current * 100, 25.0f) == 0; }

// Back to 0 from 1, which looks the same, so that the next turn starts again from the bottom of the range.
void rest(ElementRef stone, std::optional<Hotspot>& target) {
    if (!resting(stone)) return;
    if (stone->current == 1) stone->current = 0;
    target.reset();
}

void checkIfIslandTwoSolved() {
    if (state.pillar4Solved && state.pillar5Solved && state.pillar6Solved) bridgeThreeZoom->usable = true;
}

void checkIfPillarsSolved() {
    const Angles standing{pillarOne->current, pillarTwo->current, pillarSeven->current, pillarEight->current};
    bool matches = false;
    for (const Angles& angles : acceptedAngles) matches = matches || standing == angles;
    if (!matches) return;
    stopShake();
    showActionCamera(camActionStairs, 2.5f, 0, 0.5f);
    islandFourStairsZoom->usable = true;
    stampNow(stairs, 1, 0);
    solveQuest("OpenLadder");
}

// One tap on the button at place `buttonIndex`, from 1. True when it was the last one of its sequence. A wrong button
// lifts again every button that is in, and the sequence starts over; the wrong one does not count as its first.
bool handleSequenceButton(int buttonIndex, const Elements& buttons, int& currentButton) {
    if (std::abs(difference.x) > 0.5f) return false;
    if (buttonIndex == currentButton) {
        stampNow(buttons[buttonIndex - 1], 1, 0);
        if (buttonIndex == buttons.size()) return true;
        ++currentButton;
        return false;
    }
    for (const ElementRef button : buttons) {
        if (button->current >= 0.1f) stampNow(button, -1, 0);
    }
    currentButton = 1;
    return false;
}

struct Sequence {
    const Elements& buttons;
    int& currentButton;
    bool& solved;
    const char* quest;
};

void tapSequence(const Sequence& sequence) {
    if (sequence.solved) return;
    for (int p = 1; p <= sequence.buttons.size(); ++p) {
        if (!sequence.buttons[p - 1]->focused) continue;
        if (!handleSequenceButton(p, sequence.buttons, sequence.currentButton)) continue;
        sequence.solved = true;
        showActionCamera(camActionBridgeIslandTwo, 2, 0, 0.5f);
        checkIfIslandTwoSolved();
        solveQuest(sequence.quest);
    }
}

void rotatePillarFour() {
    if (state.pillar4Solved) return;
    bool allAtZero = true;
    for (int k = 0; k < state.pillarFourPieces.size(); ++k) {
        const ElementRef piece = state.pillarFourPieces[k];
        std::optional<Hotspot>& target = state.pillarFourNextHotspots[k];
        if (target) moveTowardsHotspot(piece, *target, turnSpeed * LevelTime::deltaTime);
        rest(piece, target);
        allAtZero = allAtZero && piece->current == 0;
    }
    if (!allAtZero) return;
    showActionCamera(camActionBridgeIslandTwo, 2, 0, 0.5f);
    for (const ElementRef piece : state.pillarFourPieces) piece->usable = false;
    state.pillar4Solved = true;
    checkIfIslandTwoSolved();
    solveQuest("SolvePillar4");
}

}  // namespace

void initPillars() {
    state.pillarHotspots = regularHotspots(4);
    state.pillars = {{{pillarOne}, {pillarTwo}, {pillarThree}, {pillarSeven}, {pillarEight}}};
    state.pillarFourPieces = {pillarFourPieceOne, pillarFourPieceTwo, pillarFourPieceThree, pillarFourPieceFour};
    state.pillarFourNextHotspots = {};
    state.pillarSixbuttons = pillarSixButtonList;
    state.pillarFivebuttons = pillarFiveButtonList;
}

// Exactly on a quarter, the next one up; anywhere else, as a turner saved in mid-turn comes back, on to the next
// quarter in the way it turns. (The nearest to its committed value would be the quarter it left, and it would never
// move off the spot.)
Hotspot getNextPillarHotspot(ElementRef pillar) {
    const float value = pillar->current;
    const Hotspots& rests = state.pillarHotspots;
    for (int i = 0; i < 4; ++i) {
        if (value == rests[i].position) return rests[i + 1];
    }
    return nextRestOnward(pillar, rests);
}

void tapPillars() {
    for (int i = 0; i < state.pillars.size(); ++i) {
        Turner& pillar = state.pillars[i];
        if (!pillar.element->focused || pillar.target) continue;
        if (i == One && !state.didParticle) {
            pParticlesSand->play();
            state.didParticle = true;
        }
        if (i == Eight && !state.didParticle1) {
            pParticlesSand1->play();
            state.didParticle1 = true;
        }
        pillar.target = getNextPillarHotspot(pillar.element);
    }
    for (int k = 0; k < state.pillarFourPieces.size(); ++k) {
        const ElementRef piece = state.pillarFourPieces[k];
        if (piece->focused && !state.pillarFourNextHotspots[k] && std::abs(difference.x) < 0.5f)
            state.pillarFourNextHotspots[k] = getNextPillarHotspot(piece);
    }
    tapSequence({state.pillarSixbuttons, state.currentPillarSixButton, state.pillar6Solved, "SolvePillar6"});
    tapSequence({state.pillarFivebuttons, state.currentPillarFiveButton, state.pillar5Solved, "SolvePillar5"});
}

void rotatePillars() {
    bool shaking = false;
    for (int i = 0; i < state.pillars.size(); ++i) {
        Turner& pillar = state.pillars[i];
        if (pillar.target) {
            moveTowardsHotspot(pillar.element, *pillar.target, turnSpeed * LevelTime::deltaTime);
            // The pillars of the fourth island grind in the earth; the one of the first turns on its plinth.
            shaking = shaking || i != Three;
        }
        rest(pillar.element, pillar.target);
    }
    rotatePillarFour();
    if (shaking) shakeCamera(0.1f);
    if (!wasStamped(stairs)) checkIfPillarsSolved();
}

// A step for each solved pillar of the second island, the last step the longest.
void raiseBridgeThree() {
    const int solved = state.pillar4Solved + state.pillar5Solved + state.pillar6Solved;
    constexpr Array<float, 4> heights{0, 0.25f, 0.5f, 1};
    stateTowards(bridgeThree, heights[solved], 0.5f, true, false);
}

}  // namespace vellaro::Level7
