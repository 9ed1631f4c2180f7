// The button puzzles on the snakes. Three boards of four drums, each solved when its drums rest at a whole turn: every
// button turns two drums a quarter, forward or back. The first board rides on the second snake; solving it slides the
// third snake and the second board out to their place, the second does the same with the fourth snake and the third
// board, and the third raises the riser with the snake board. There eight buttons move two snakes a step each along
// six rests, a lock holds one snake still, and the snakes at their right rests open the doors before the portal key.
#include <algorithm>
#include <cmath>
#include <span>

#include "levels/episode2/level24/script.h"

namespace vellaro::Level24 {
namespace {

// Rotator M of a board is item M - 1 of its list.
const RotButton firstPuzzle[] = {
    {puzzle1Button1, puzzle1Rotator1, puzzle1Rotator3, true},
    {puzzle1Button2, puzzle1Rotator2, puzzle1Rotator4, true},
    {puzzle1Button3, puzzle1Rotator2, puzzle1Rotator1, true},
    {puzzle1Button4, puzzle1Rotator3, puzzle1Rotator4, true},
    {puzzle1Button5, puzzle1Rotator2, puzzle1Rotator4, false},
    {puzzle1Button6, puzzle1Rotator1, puzzle1Rotator3, false},
    {puzzle1Button7, puzzle1Rotator3, puzzle1Rotator4, false},
    {puzzle1Button8, puzzle1Rotator2, puzzle1Rotator1, false},
};
const RotButton secondPuzzle[] = {
    {puzzle2Button1, puzzle2Rotator1, puzzle2Rotator3, true},
    {puzzle2Button2, puzzle2Rotator1, puzzle2Rotator2, true},
    {puzzle2Button3, puzzle2Rotator3, puzzle2Rotator4, true},
    {puzzle2Button4, puzzle2Rotator2, puzzle2Rotator4, false},
    {puzzle2Button5, puzzle2Rotator1, puzzle2Rotator3, false},
    {puzzle2Button6, puzzle2Rotator3, puzzle2Rotator4, false},
    {puzzle2Button7, puzzle2Rotator1, puzzle2Rotator2, false},
};
const RotButton thirdPuzzle[] = {
    {puzzle3Button1, puzzle3Rotator1, puzzle3Rotator4, false},
    {puzzle3Button2, puzzle3Rotator1, puzzle3Rotator3, true},
    {puzzle3Button3, puzzle3Rotator2, puzzle3Rotator4, true},
    {puzzle3Button4, puzzle3Rotator1, puzzle3Rotator2, true},
    {puzzle3Button5, puzzle3Rotator3, puzzle3Rotator4, true},
    {puzzle3Button6, puzzle3Rotator1, puzzle3Rotator4, true},
    {puzzle3Button7, puzzle3Rotator2, puzzle3Rotator4, false},
    {puzzle3Button8, puzzle3Rotator1, puzzle3Rotator3, false},
    {puzzle3Button9, puzzle3Rotator3, puzzle3Rotator4, false},
    {puzzle3Button10, puzzle3Rotator1, puzzle3Rotator2, false},
    {puzzle3Button11, puzzle3Rotator2, puzzle3Rotator3, true},
};
const RotButton lastPuzzleButtons[] = {
    {lastPuzzleButton1, snake2, snake3, true},  {lastPuzzleButton2, snake1, snake4, true},
    {lastPuzzleButton3, snake1, snake2, true},  {lastPuzzleButton4, snake3, snake4, true},
    {lastPuzzleButton5, snake1, snake4, false}, {lastPuzzleButton6, snake2, snake3, false},
    {lastPuzzleButton7, snake3, snake4, false}, {lastPuzzleButton8, snake1, snake2, false},
};

// Each board is solved with all four drums at a whole turn.
const List<List<int>> rotator1Solutions{{0, 0, 0, 0}}, rotator2Solutions{{0, 0, 0, 0}}, rotator3Solutions{{0, 0, 0, 0}};
constexpr float lastSnakePuzzleSolution[] = {0, 0.2f, 0.8f, 1};

// A drum's targets are quarters; its value 1 is a whole turn.
Hotspot quarter(float position) { return hotspots4[roundToInt(position * 4)]; }

const float firstStarts[] = {0.25f, 0.5f, 0.25f, 0.5f}, secondStarts[] = {0, 0.25f, 0.5f, 0.75f},
            thirdStarts[] = {0.5f, 0.75f, 0.25f, 0};

// A board, the viewpoint it is worked from, what shows that it takes presses, and what solving it does.
struct Board {
    std::span<const RotButton> buttons;
    const SceneList* rotators;
    Array<Hotspot, 4> State::*targets;
    const List<List<int>>* solutions;
    SceneElement view, open, firstButton, actionView, laser;
    const char* quest;
    // The snake that brings the next board out, while the riser is down.
    SceneElement nextSnake;
};
const Board boards[] = {
    {firstPuzzle,
     &puzzle1RotatorList,
     &State::firstPuzzleNextHotspots,
     &rotator1Solutions,
     camPuzzle1,
     {},
     puzzle1Button1,
     camActionPuzzle1,
     laserSnake2,
     "RotatorPuzzle1",
     snake3},
    {secondPuzzle, &puzzle2RotatorList, &State::secondPuzzleNextHotspots, &rotator2Solutions, camPuzzle2, laserSnake2,
     puzzle2Button1, camActionPuzzle2, laserSnake3, "RotatorPuzzle2", snake4},
    {thirdPuzzle,
     &puzzle3RotatorList,
     &State::thirdPuzzleNextHotspots,
     &rotator3Solutions,
     camPuzzle3,
     laserSnake3,
     {},
     {},
     {},
     "RotatorPuzzle3",
     {}},
};

// The number that ends a drum's or a snake's name: its place in the targets, from 1.
int numberOf(ElementRef element) { return element->shortName().back() - '0'; }

bool anyAnimating(std::span<const RotButton> buttons) {
    for (const RotButton& each : buttons) {
        if (isAnimating(each.button)) return true;
    }
    return false;
}

// A press sends the button to its other end: in, or back out.
void press(ElementRef button) { stampNow(button, button->current < 0.5f ? 2 : -2); }

void moveSnakes(const RotButton& button) {
    const ElementRef snakes[] = {button.rot1, button.rot2};
    for (const ElementRef snake : snakes) {
        const int from = pickHotspotIndex(snake, hotspots5);
        const int to = button.up ? std::min(from + 1, 5) : std::max(from - 1, 0);
        if (to == from || numberOf(snake) - 1 == state.currentLockedSnakeIndex) continue;
        state.lastPuzzleNextHotspots[numberOf(snake) - 1] = hotspots5[to];
    }
    showActionCamera(camSnakesAction, 1, 0, 0.5f);
}

// The snakes' targets at their right rests open both doors; the snakes may still be on their way.
void checkSnakes() {
    for (int k = 0; k < 4; ++k) {
        if (!closeEnough(state.lastPuzzleNextHotspots[k].position, lastSnakePuzzleSolution[k], 0.001f)) return;
    }
    if (wasStamped(rdoor1)) return;
    stampNow(rdoor1, 1, 2.2f);
    stampNow(rdoor2, 1, 2.2f);
    item_PortalKey->usable = true;
    for (const ElementRef locker : puzzleLastLockerList) stampNow(locker, -2);
    setUsable(lastPuzzleButtonList, false);
    setUsable(lockList, false);
}

Elements elementsOf(std::span<const RotButton> buttons) {
    Elements list;
    for (const RotButton& each : buttons) list.push_back(each.button);
    return list;
}

void solveBoard(const Board& board) {
    if (!checkRotatorSolution(*board.rotators, *board.solutions)) return;
    if (board.firstButton) {
        if (stampNow(board.firstButton, 1, 0)) {
            setUsable(elementsOf(board.buttons), false);
            showActionCamera(board.actionView, 1.5f, 0, 0.5f);
            board.laser->visible = true;
            solveQuest(board.quest);
        }
        if (!wasStamped(Riser)) moveTowardsHotspot(board.nextSnake, hotspots5[1], 0.2f * LevelTime::deltaTime);
        return;
    }
    if (!stampNow(Riser, 1, 0)) return;
    setUsable(elementsOf(board.buttons), false);
    fourthPuzzleZoom->visible = true;
    showActionCamera(camActionLastPuzzle, 1.5f, 0, 0.5f);
    solveQuest(board.quest);
    for (int k = 0; k < snakeList.size(); ++k) state.lastPuzzleNextHotspots[k] = *pickHotspot(snakeList[k], hotspots5);
}

}  // namespace

void initPuzzles() {
    for (int k = 0; k < 4; ++k) {
        state.firstPuzzleNextHotspots[k] = quarter(firstStarts[k]);
        state.secondPuzzleNextHotspots[k] = quarter(secondStarts[k]);
        state.thirdPuzzleNextHotspots[k] = quarter(thirdStarts[k]);
    }
    const float snakeStarts[] = {0.75f, 0.5f, 0, 1};
    for (int k = 0; k < 4; ++k) state.lastPuzzleNextHotspots[k] = quarter(snakeStarts[k]);
    state.currentLockedSnakeIndex = -1;
    const float snakeValues[] = {0.2f, 0.2f, 0, 0};
    for (int k = 0; k < snakeList.size(); ++k) stateSet(snakeList[k], snakeValues[k], true);
    for (const Board& board : boards) {
        for (int k = 0; k < board.rotators->size(); ++k) {
            const ElementRef rotator = (*board.rotators)[k];
            setElementAxis(rotator, Vector3::right, RepeatMode::Repeat);
            stateSet(rotator, (state.*board.targets)[k].position, true);
        }
    }
}

Hotspot setNextHotspot4(Hotspot currentHotspot, bool increment) {
    const float p = currentHotspot.position;
    const auto near = [p](float position) { return closeEnough(p, position, 0.01f); };
    if (near(0) || near(1)) return hotspots4[increment ? 1 : 3];
    if (near(0.25f)) return hotspots4[increment ? 2 : 0];
    if (near(0.5f)) return hotspots4[increment ? 3 : 1];
    if (near(0.75f)) return hotspots4[increment ? 0 : 2];
    return hotspots4[0];
}

void handleRotationButton(const RotButton& button, Array<Hotspot, 4>& nextHotspots) {
    for (const ElementRef rotator : {button.rot1.get(), button.rot2.get()}) {
        Hotspot& target = nextHotspots[numberOf(rotator) - 1];
        target = setNextHotspot4(target, button.up);
    }
}

void rotateRotators(const Elements& rotators, const Array<Hotspot, 4>& targetHotspots) {
    for (int i = 0; i < rotators.size(); ++i) {
        const ElementRef rotator = rotators[i];
        const float target = targetHotspots[i].position;
        float d = target - rotator->current;
        if (std::abs(d) <= 0.001f) {
            stateSet(rotator, target, true);
            continue;
        }
        // The shorter way round.
        if (std::abs(d) >= 0.5f) d += d > 0 ? -1 : 1;
        const float most = 0.5f * LevelTime::deltaTime;
        const float turned = rotator->current + std::clamp(d, -most, most);
        stateSet(rotator, turned - std::floor(turned), true);
    }
}

bool checkRotatorSolution(const Elements& rotators, const List<List<int>>& correctPositions) {
    for (const List<int>& row : correctPositions) {
        bool same = true;
        for (int j = 0; j < rotators.size(); ++j) same = same && selectedHotspot(rotators[j], hotspots4) % 4 == row[j];
        if (same) return true;
    }
    return false;
}

void tapLocks() {
    const int k = focusedIndex(lockList);
    if (k < 0) return;
    if (k == state.currentLockedSnakeIndex) {
        stampNow(puzzleLastLockerList[k], -2);
        state.currentLockedSnakeIndex = -1;
        return;
    }
    stampNow(puzzleLastLockerList[k], 2);
    if (state.currentLockedSnakeIndex >= 0) stampNow(puzzleLastLockerList[state.currentLockedSnakeIndex], -2);
    state.currentLockedSnakeIndex = k;
}

void tapPuzzleButtons(ElementRef topCamera) {
    for (const Board& board : boards) {
        if (topCamera != board.view || (board.open && !board.open->visible)) continue;
        for (const RotButton& each : board.buttons) {
            if (!each.button->focused || anyAnimating(board.buttons)) continue;
            press(each.button);
            handleRotationButton(each, state.*board.targets);
        }
    }
    if (topCamera != camFourthPuzzle || !wasStamped(Riser)) return;
    for (const RotButton& each : lastPuzzleButtons) {
        if (!each.button->focused || anyAnimating(lastPuzzleButtons)) continue;
        press(each.button);
        moveSnakes(each);
    }
    checkSnakes();
}

void updatePuzzles() {
    if (wasStamped(Riser)) {
        for (int k = 0; k < snakeList.size(); ++k)
            moveTowardsHotspot(snakeList[k], state.lastPuzzleNextHotspots[k], 0.5f * LevelTime::deltaTime);
    }
    for (const Board& board : boards) solveBoard(board);
    invalidateLaserCache();
}

void aimAtRestoredValues() {
    for (const Board& board : boards) {
        for (int k = 0; k < board.rotators->size(); ++k) {
            const float value = (*board.rotators)[k]->current;
            (state.*board.targets)[k] = quarter(value - std::floor(value) >= 0.875f ? 0 : value);
        }
    }
    if (!wasStamped(Riser)) return;
    for (int k = 0; k < snakeList.size(); ++k)
        state.lastPuzzleNextHotspots[k] = hotspots5[roundToInt(snakeList[k]->current * 5)];
}

}  // namespace vellaro::Level24
