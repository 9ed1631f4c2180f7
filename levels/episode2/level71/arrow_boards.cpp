// The three arrow boards. Each button bears an arrow, and one the start and one the end. Only a lit button, or the
// start, may be pressed: a press puts the board back to its start and lights every lamp along its arrow to the edge,
// its own included. Pressing the lit end opens the board's hider; a press on a dark button only starts the board anew.
#include "levels/episode2/level71/script.h"

namespace vellaro::Level71 {
namespace {

using namespace ArrowDirection;
constexpr int U = Up, D = Down, L = Left, R = Right, E = End, S = Start;

// Row by row.
constexpr int puzzle1[] = {
    R,     D, D,  //
    R,     D, R,  //
    S | U, L, E,
};
constexpr int puzzle2[] = {
    L,     R, D, L,  //
    R,     D, U, D,  //
    D,     L, E, U,  //
    S | U, U, L, U,
};
constexpr int puzzle3[] = {
    D, D, D, R, L,  //
    E, R, R, R, D,  //
    R, L, D, U, R,  //
    D, U, U, L, L,  //
    R, L, U, L, S | L,
};

struct Board {
    const SceneList& buttons;
    const SceneList& lamps;
    std::span<const int> directions;
    int size;
    // What the solved board opens, a little after the press, and what that solves.
    SceneElement reward;
    const char* quest = nullptr;
};
const Board boards[] = {
    {p1bList, p1hList, puzzle1, 3, item1Hider},
    {p2bList, p2hList, puzzle2, 4, item3Hider},
    {p3bList, p3hList, puzzle3, 5, item2Hider, "Puzzle4"},
};

bool has(int cell, int flag) { return (cell & flag) != 0; }

// Lamps go out at 2 a second, and each fully pressed button that rises clicks once.
void resetBoard(const Elements& arrows, const Elements& hints, std::span<const int> directions, int pressed) {
    for (int j = 0; j < arrows.size(); ++j) {
        if (!has(directions[j], Start)) stampNow(hints[j], -2);
        if (stampNow(arrows[j], -1) && arrows[j]->current == 1) AudioPlayer::play(arrows[pressed]->soundCustom);
    }
}

// From the cell to the board's edge along each of its arrows.
void lightAlong(const Elements& hints, int cell, int flags, int size) {
    const int length = hints.size();
    if (has(flags, Up)) {
        for (int c = cell; c >= 0; c -= size) stampNow(hints[c]);
    }
    if (has(flags, Right)) {
        for (int c = cell; c < length; ++c) {
            stampNow(hints[c]);
            if ((c + 1) % size == 0) break;
        }
    }
    if (has(flags, Down)) {
        for (int c = cell; c < length; c += size) stampNow(hints[c]);
    }
    if (has(flags, Left)) {
        for (int c = cell; c >= 0; --c) {
            stampNow(hints[c]);
            if (c % size == 0) break;
        }
    }
}

}  // namespace

void initArrowBoards() {
    for (const Board& board : boards) {
        for (int k = 0; k < board.lamps.size(); ++k) {
            board.lamps[k]->animateMaterialTo = -1;
            if (has(board.directions[k], Start)) stampNow(board.lamps[k]);
        }
    }
}

bool handleArrowPuzzle(const Elements& arrows, const Elements& hints, std::span<const int> directions, int size) {
    for (int a = 0; a < arrows.size(); ++a) {
        if (!arrows[a]->focused) continue;
        resetBoard(arrows, hints, directions, a);
        // The lamp as it stood before this tap: the runs just stamped move only from the next frame.
        if (!has(directions[a], Start) && hints[a]->current <= 0.5f) continue;
        stampNow(arrows[a], 2);
        AudioPlayer::play(arrows[a]->soundCustom);
        lightAlong(hints, a, directions[a], size);
        if (has(directions[a], End)) return true;
    }
    return false;
}

// A solved board is never pressed again: its buttons and lamps stay as they were.
void tapArrowBoards() {
    for (const Board& board : boards) {
        if (wasStamped(board.reward)) continue;
        if (!handleArrowPuzzle(board.buttons, board.lamps, board.directions, board.size)) continue;
        stampNow(board.reward, 1, 0.5f);
        if (board.quest) solveQuest(board.quest);
    }
}

}  // namespace vellaro::Level71
