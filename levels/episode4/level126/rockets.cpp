/*
 * Runs three puzzles in which a figure is steered over a grid with a ration of moves and turns. A
 * tap changes the course at once: the cell, the heading and what is left. update() then lets the
 * figure and the dials catch up frame by frame, and lets the buttons up when the figure has. Since
 * a tap needs all three buttons up, the next one waits for the figure. Only the course is saved
 * here.
 */
#include "levels/episode4/level126/rockets.h"

#include "levels/episode4/level126/garden_puzzle.h"
#include "levels/episode4/level126/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level126::Rockets {
namespace {

using namespace LevelBase126;

constexpr float degreesPerSecond = 180;

const Paths rocketPuzzlePaths1{{-1, -1, 3, 1}, {-1, 0, -1, 2},  {-1, 1, 5, -1}, {0, -1, -1, -1}, {-1, -1, 7, 5},
                               {2, 4, 8, -1},  {-1, -1, -1, 7}, {4, 6, -1, 8},  {5, 7, -1, -1}};
// From cell 7 to cell 1 both sides take four moves, but the left side needs seven turns, and the
// ration is five.
const Paths rocketPuzzlePaths2{{-1, -1, 3, 1}, {-1, 0, -1, 2}, {-1, 1, 5, -1}, {0, -1, 6, -1}, {-1, -1, 7, -1},
                               {2, -1, 8, -1}, {3, -1, -1, 7}, {4, 6, -1, 8},  {5, 7, -1, -1}};
const Paths rocketPuzzlePaths3{{-1, -1, 3, 1}, {-1, 0, -1, 2}, {-1, 1, 5, -1}, {0, -1, 6, 4}, {-1, 3, -1, -1},
                               {2, -1, 8, -1}, {3, -1, -1, 7}, {4, 6, -1, 8},  {5, 7, -1, -1}};

struct Course {
    int cell, heading, movesLeft, turnsLeft;
};

// A dial has a mark for each of the ration, and one for none left.
void showUsed(ElementRef dial, int ration, int left) {
    // With a ration of 6 and 4 left this is 2/7, and with none left 6/7, so it never comes to 1.
    stateTowards(dial, static_cast<float>(ration - left) / static_cast<float>(ration + 1), 1, true, false);
}

struct Rocket {
    Course start;
    int endCell;
    const Paths& paths;
    SceneList places;
    SceneElement figure, turnButton, goButton, resetButton, goDial, turnDial;
    Reward reward;

    Course now = {};

    void turn() {
        if (now.turnsLeft <= 0) return;
        // Turns go one way only, from up to left, down and right, so a quarter the other way costs
        // three.
        now.heading = (now.heading + 1) % directionCount;
        --now.turnsLeft;
    }

    void go() {
        const int next = paths[now.cell][now.heading];
        // Running into a wall costs no move.
        if (next == wall || now.movesLeft <= 0) return;
        now.cell = next;
        --now.movesLeft;
    }

    void tap() {
        if (!atStart(turnButton) || !atStart(goButton) || !atStart(resetButton)) return;
        if (press(turnButton)) turn();
        if (press(goButton)) go();
        if (press(resetButton)) now = start;
        // The cell counts, not the figure, so the reward comes before the figure has glided there.
        // A later reset does not take it back.
        if (now.cell == endCell) reward.grantOnce();
    }

    // One frame's turn towards the heading. True when the figure as good as had it already.
    bool swing() const {
        const Quaternion from = figure->gameObject->localRotation();
        const Quaternion to = Quaternion::euler(90.0f * static_cast<float>(now.heading), 0, 0);
        figure->gameObject->setLocalRotation(rotateTowards(from, to, degreesPerSecond * Time::deltaTime));
        return from == to || angleBetween(from, to) < 1;
    }

    void update() const {
        const bool arrived = glide(figure, places[now.cell]), aligned = swing();
        if (arrived) release(goButton);
        if (aligned) release(turnButton);
        // A reset can change both cell and heading, so its button waits for both.
        if (arrived && aligned) release(resetButton);
        showUsed(goDial, start.movesLeft, now.movesLeft);
        showUsed(turnDial, start.turnsLeft, now.turnsLeft);
    }
};

// The first figure starts on cell 6 facing right with 6 moves and 2 turns, which is just enough:
// right to 7 and 8, a turn, up to 5 and 2, a turn, left to 1 and 0.
Rocket rockets[] = {
    {{6, 3, 6, 2},
     0,
     rocketPuzzlePaths1,
     FishALoc_List,
     FishA1,
     RotateButtonA1,
     GoButtonA1,
     ResetButtonA1,
     GoCountA1,
     RotCountA1,
     {PuzzleLockA2, camPuzzleA1Cinema, "SolveLeftPuzzle1", {GoButtonA2, ResetButtonA2, RotateButtonA2}}},
    {{7, 0, 4, 5},
     1,
     rocketPuzzlePaths2,
     FishA2Loc_List,
     FishA2,
     RotateButtonA2,
     GoButtonA2,
     ResetButtonA2,
     GoCountA2,
     RotCountA2,
     {PuzzleLockA3, camPuzzleA2Cinema, "SolveLeftPuzzle2", {GoButtonA3, ResetButtonA3, RotateButtonA3}}},
    {{0, 3, 3, 4},
     7,
     rocketPuzzlePaths3,
     FishA3Loc_List,
     FishA3,
     RotateButtonA3,
     GoButtonA3,
     ResetButtonA3,
     GoCountA3,
     RotCountA3,
     {PuzzlePlateA3, {}, {}, {LibraryPlate2PickUp}}},
};

}  // namespace

void init() {
    for (Rocket& rocket : rockets) {
        rocket.now = rocket.start;
        rocket.reward.init();
        for (const auto& dial : {rocket.goDial, rocket.turnDial})
            setElementAxis(dial, Vector3::back, RepeatMode::Repeat);
    }
}

void tap() {
    for (Rocket& rocket : rockets) rocket.tap();
}

void update() {
    for (const Rocket& rocket : rockets) rocket.update();
}

void block(Archive& archive) {
    for (Rocket& rocket : rockets) {
        archive.index(rocket.now.cell, rocket.paths.size());
        archive.index(rocket.now.heading, directionCount);
        // More left than the ration would give showUsed() a negative share.
        archive.range(rocket.now.movesLeft, 0, rocket.start.movesLeft);
        archive.range(rocket.now.turnsLeft, 0, rocket.start.turnsLeft);
    }
}

}  // namespace vellaro::Level126::Rockets
