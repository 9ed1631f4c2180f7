/*
 * Runs four boards on which tiles are tapped along branching paths. A right tap moves on each
 * branch that waits for that tile, and once all branches are complete the door is stamped and the
 * prize becomes usable. A wrong tap starts a reset that update takes from Waiting through
 * TurningBack to TakingTaps, and taps are ignored until it is over. init sizes the progress lists,
 * so it must come before tap, update and block.
 */
#include "levels/episode4/level124/path_puzzles.h"

#include <algorithm>

#include "levels/episode4/level124/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level124::PathPuzzles {
namespace {

using namespace LevelBase124;

// Each row is one branch, as its tiles in the order of tapping. Branches may share a beginning.
using Branches = List<List<int>>;
const Branches pathPuzzleCorrect1{{1, 4, 7, 8}};
const Branches pathPuzzleCorrect2{{1, 9, 11, 7, 4, 8, 12, 14}};
const Branches pathPuzzleCorrect3{{1, 3, 7, 5, 9, 8, 16, 17}, {1, 3, 7, 5, 9, 11, 10, 2, 14, 15}};
const Branches pathPuzzleCorrect4{{1, 2, 3, 11, 7},     {1, 2, 3, 11, 10},       {1, 5, 13, 9, 6}, {1, 5, 13, 17, 12},
                                  {22, 20, 21, 15, 19}, {22, 20, 16, 18, 14, 4}, {22, 20, 16, 8}};

// The values at which a tile shows its other two faces.
constexpr float rightFace = 0.333f, wrongFace = 0.666f;
constexpr float secondsBeforeReset = 1;

// The numbers are stored in the save and checked there as one range, so they have to stay as they
// are and without gaps.
enum ResetPhase { TurningBack = -2, Waiting = -1, TakingTaps = 0 };

struct Board {
    const SceneList& tiles;
    List<int> startTiles;
    const Branches& branches;
    SceneElement door, prize;

    // How many tiles of each branch have been tapped.
    List<int> progress = {};
    int resetPhase = TakingTaps;
    float resetTime = 0;

    void init();
    void tap();
    void update();

private:
    void clearPath();
    bool advance(int tile);
    bool isTraced() const;
    void turnBack();
};

void Board::clearPath() {
    progress.assign(static_cast<size_t>(branches.size()), 0);
    setUsable(tiles, true);
    // The start tiles are in no branch, so a tap on one would count as wrong.
    for (const int start : startTiles) tiles[start]->usable = false;
}

void Board::init() {
    for (const ElementRef tile : tiles) {
        tile->soundSlide = once(AudioLib::stoneSlideInOut);
        setElementAxis(tile, {0, 0, -1}, RepeatMode::Repeat);
    }
    door->soundSlide = once(AudioLib::rockSlide_04_V3);
    prize->usable = false;
    clearPath();
    resetPhase = TakingTaps;
    resetTime = 0;
}

// False when no branch expects that tile.
bool Board::advance(int tile) {
    bool expected = false;
    for (int k = 0; k < branches.size(); ++k) {
        // A finished branch has no next entry and is passed over. On the third board 1, 3, 7, 5, 9
        // move both branches on together; after that 8 moves only the first and 11 only the
        // second, in whichever order they come.
        if (!branches[k].has(progress[k]) || branches[k][progress[k]] != tile) continue;
        ++progress[k];
        expected = true;
    }
    return expected;
}

bool Board::isTraced() const { return std::ranges::equal(progress, branches, {}, {}, &List<int>::size); }

void Board::tap() {
    const int index = focusedIndex(tiles);
    if (index < 0 || wasStamped(door) || resetPhase != TakingTaps) return;
    const bool right = advance(index);
    const ElementRef tile = tiles[index];
    // The ends 0 and 1 show the same face, so the jump is not seen. A right tile then rolls
    // forward from 0 to 0.333, a wrong one backward from 1 to 0.666.
    tile->current = right ? 0 : 1;
    tile->target = right ? rightFace : wrongFace;
    // A tile counts once between resets. Branches can therefore share one only as part of a common
    // beginning, where a single tap moves them all.
    tile->usable = false;
    if (!right) {
        resetTime = LevelTime::time + secondsBeforeReset;
        resetPhase = Waiting;
    } else if (isTraced()) {
        stampNow(door, 1, 1);
        prize->usable = true;
    }
}

void Board::turnBack() {
    // Each tile rolls back the way it came: 0.333 returns to 0 and 0.666 to 1. Untouched tiles
    // already rest at one of the ends and stay there.
    for (const ElementRef tile : tiles) tile->target = tile->target > 0.5f ? 1 : 0;
    clearPath();
    resetPhase = TurningBack;
}

bool showsFirstFace(ElementRef tile) { return atStart(tile) || atEnd(tile); }

void Board::update() {
    if (resetPhase == Waiting && LevelTime::time > resetTime) {
        turnBack();
    } else if (resetPhase == TurningBack && std::ranges::all_of(tiles.get(), showsFirstFace)) {
        resetPhase = TakingTaps;
    }
    for (const ElementRef tile : tiles) tile->current = moveTowards(tile->current, tile->target, Time::deltaTime);
}

Board boards[] = {
    {A1rotateList, {0}, pathPuzzleCorrect1, A1Door, keyPickup00},
    {A2rotateList, {0}, pathPuzzleCorrect2, A2Door, B2rod1Pickup},
    {A3rotateList, {0}, pathPuzzleCorrect3, A3Door, B3rod0Pickup},
    {A4rotateList, {0, 23}, pathPuzzleCorrect4, A4Door, keyPickup01},
};

}  // namespace

void init() {
    for (Board& board : boards) board.init();
}

void tap() {
    for (Board& board : boards) board.tap();
}

void update() {
    for (Board& board : boards) board.update();
}

void block(Archive& archive) {
    for (Board& board : boards) {
        archive(board.progress);
        // A count equal to the branch's length is valid and means that the branch is complete.
        for (int k = 0; k < board.branches.size(); ++k)
            archive.requireRange(board.progress[k], 0, board.branches[k].size());
    }
    for (Board& board : boards) archive.range(board.resetPhase, TurningBack, TakingTaps);
    for (Board& board : boards) archive(board.resetTime);
}

}  // namespace vellaro::Level124::PathPuzzles
