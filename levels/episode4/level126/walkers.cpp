/*
 * Moves a figure from cell to cell in three puzzles that share the same rules and differ in their
 * tables. A tap on a direction button changes the position and the cell's count at once; update()
 * then lets the figure and the markers follow, and releases the buttons on arrival. Until they are
 * back, further taps are ignored. The rewards form a chain: the first two puzzles name the buttons
 * of the next one, and the third names the library plate. Counts and positions are the state that
 * goes to the archive.
 */
#include "levels/episode4/level126/walkers.h"

#include <algorithm>

#include "levels/episode4/level126/garden_puzzle.h"
#include "levels/episode4/level126/objects.h"

namespace vellaro::Level126::Walkers {
namespace {

using namespace LevelBase126;

// It comes after those of the four directions.
constexpr int resetButton = 4;

// One count per cell, without the exit. Cell 0, where the walker stands, starts full. The nine
// counts here add up to 6 of 18, so twelve steps fill the cells and a thirteenth leaves.
const List<int> pacmanPuzzleStart1{2, 0, 1, 0, 0, 1, 0, 1, 1};
const List<int> pacmanPuzzleStart2{3, 1, 2, 2, 2, 0, 2, 1, 2, 1, 2, 1, 1, 1, 2, 1};
const List<int> pacmanPuzzleStart3{3, 1, 1, 1, 2, 1, 2, 1, 1, 1, 2, 0, 2, 2, 1, 1, 2, 2, 0, 1};

// The last cell of each is the exit.
const Paths pacmanPuzzlePaths1{{-1, -1, -1, 1}, {-1, 0, 4, 2},  {-1, 1, -1, -1}, {-1, -1, 6, 4}, {1, 3, -1, 5},
                               {-1, 4, 8, -1},  {3, -1, -1, 7}, {-1, 6, -1, 8},  {5, 7, 9, -1},  {-1, -1, -1, -1}};
// Rows are cells and columns are directions. Ways between cells run both ways, column 0 against 2
// and column 1 against 3: cell 0 leads to 4 by column 2, and 4 back to 0 by column 0. The exit has
// no way back.
const Paths pacmanPuzzlePaths2{{-1, -1, 4, 1},   {-1, 0, 5, 2},   {-1, 1, 6, -1},  {-1, -1, 7, -1}, {0, -1, 8, -1},
                               {1, -1, 9, 6},    {2, 5, -1, -1},  {3, -1, 11, -1}, {4, -1, 12, -1}, {5, -1, 13, 10},
                               {-1, 9, 14, 11},  {7, 10, 15, -1}, {8, -1, -1, 13}, {9, 12, -1, -1}, {10, -1, -1, 15},
                               {11, 14, 16, -1}, {-1, -1, -1, -1}};
const Paths pacmanPuzzlePaths3{{-1, -1, 4, 1},   {-1, 0, 5, 2},    {-1, 1, -1, 3},   {-1, 2, 7, -1},   {0, -1, 8, 5},
                               {1, 4, 9, -1},    {-1, -1, 10, 7},  {3, 6, 11, -1},   {4, -1, 12, 9},   {5, 8, 13, -1},
                               {6, -1, -1, 11},  {7, 10, 15, -1},  {8, -1, 16, -1},  {9, -1, -1, 14},  {-1, 13, 18, -1},
                               {11, -1, -1, -1}, {12, -1, -1, 17}, {-1, 16, -1, 18}, {14, 17, -1, 19}, {-1, 18, 20, -1},
                               {-1, -1, -1, -1}};

struct Walker {
    const List<int>& start;
    const Paths& paths;
    int full;
    SceneElement figure;
    SceneList places, markers, buttons;
    Reward reward;

    List<int> counters = {};
    int position = 0;

    // Cells are numbered from 0, so the count of cells is the number of the exit: nine cells make
    // it 9.
    int exitCell() const { return start.size(); }

    void reset() {
        counters = start;
        position = 0;
    }

    void step(int direction) {
        const int next = paths[position][direction];
        // The exit has no counter, so it must be ruled out before counters is read, or the index
        // would run past the end.
        if (next == wall || (next != exitCell() && counters[next] >= full)) return;
        position = next;
        if (next != exitCell()) ++counters[next];
    }

    // Leaving too early doesn't solve the puzzle, and as the exit's row leads nowhere, the player
    // then has to reset.
    bool solved() const { return position == exitCell() && std::ranges::count(counters, full) == counters.size(); }

    void tap() {
        if (!std::ranges::all_of(buttons, atStart)) return;
        for (int direction = 0; direction < directionCount; ++direction) {
            if (press(buttons[direction])) step(direction);
        }
        if (solved()) reward.grantOnce();
        // Comes after the test for the solution. A reset touches the counts and the position, not
        // the reward.
        if (press(buttons[resetButton])) reset();
    }

    void update() const {
        // A marker shows its cell's share: one step of three gives a third.
        for (int cell = 0; cell < counters.size(); ++cell)
            stateTowards(markers[cell], static_cast<float>(counters[cell]) / static_cast<float>(full), 1, true, false);
        if (glide(figure, places[position])) std::ranges::for_each(buttons, release);
    }
};

Walker walkers[] = {
    {pacmanPuzzleStart1,
     pacmanPuzzlePaths1,
     2,
     Pacman1,
     Pacman1Loc_List,
     Pacman1Flake_List,
     Pacman1Button_List,
     {PuzzleLockB2,
      camPuzzleB1Cinema,
      "SolveRightPuzzle1",
      {Pacman2Button_0, Pacman2Button_1, Pacman2Button_2, Pacman2Button_3, Pacman2Button_4}}},
    {pacmanPuzzleStart2,
     pacmanPuzzlePaths2,
     3,
     Pacman2,
     Pacman2Loc_List,
     Pacman2Flake_List,
     Pacman2Button_List,
     {PuzzleLockB3,
      camPuzzleB2Cinema,
      "SolveRightPuzzle2",
      {Pacman3Button_0, Pacman3Button_1, Pacman3Button_2, Pacman3Button_3, Pacman3Button_4}}},
    {pacmanPuzzleStart3,
     pacmanPuzzlePaths3,
     3,
     Pacman3,
     Pacman3Loc_List,
     Pacman3Flake_List,
     Pacman3Button_List,
     {PuzzlePlateB3, {}, {}, {LibraryPlatePickUp}}},
};

}  // namespace

void init() {
    for (Walker& walker : walkers) {
        walker.reset();
        walker.reward.init();
    }
}

void tap() {
    for (Walker& walker : walkers) walker.tap();
}

void update() {
    for (const Walker& walker : walkers) walker.update();
}

void block(Archive& archive) {
    for (Walker& walker : walkers) archive.range(walker.counters, 0, walker.full);
    // The exit is a valid position, so the upper bound is exitCell() itself and not the cell
    // before it.
    for (Walker& walker : walkers) archive.range(walker.position, 0, walker.exitCell());
}

}  // namespace vellaro::Level126::Walkers
