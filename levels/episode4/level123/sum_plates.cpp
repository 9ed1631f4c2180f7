/*
 * Runs three boards of numbered plates that trade places until the chosen rows and columns add up.
 * A board keeps only the cell of each plate; update works out the sums from that in every frame,
 * sets the symbols and gives the reward. Taps pick a plate and then a partner through the one
 * shared swap, which updateSwap moves along before the boards are looked at. init must run before
 * the rest, as it ties the boards to their plans.
 */
#include <algorithm>

#include "levels/common/square_swap.h"
#include "levels/episode4/level123/puzzles.h"
#include "levels/episode4/level123/reward.h"

namespace vellaro::Level123::SumPlates {
namespace {

using namespace LevelBase123;

// A row or a column: what it must add up to, and the symbol that says when it does.
struct Line {
    int sum = -1, symbol = -1;
};
// A sum of -1 marks a line without a goal. Plate values are never negative, so no real sum can be
// mistaken for it.
constexpr Line anySum;

struct Plan {
    const SceneList &plates, &symbols;
    // The number on each plate, 0 for a blank one, and the cell that it starts on. Cells count row by row.
    List<int> values, start;
    List<Line> columns, rows;
    Reward reward;
};

const Plan plans[] = {
    {SuPlate1_List,
     Sudoku1Symbol_List,
     {1, 0, 2, 2},
     {1, 0, 2, 3},
     {{3, 0}, anySum},
     {anySum, {4, 1}},
     {Sudoku2_Base, camSudoku1Cinema, "SolveLeftPuzzle1"}},
    {SuPlate2_List,
     Sudoku2Symbol_List,
     {1, 2, 0, 1, 1, 1, 3, 0, 0},
     {0, 2, 3, 1, 4, 8, 7, 6, 5},
     {{5, 2}, {3, 0}, anySum},
     {anySum, {3, 1}, anySum},
     {Sudoku3_Base, camSudoku2Cinema, "SolveLeftPuzzle2"}},
    {SuPlate3_List,
     Sudoku3Symbol_List,
     {1, 2, 2, 2, 0, 1, 0, 1, 0, 0, 1, 2},
     {0, 8, 2, 7, 4, 11, 6, 3, 1, 10, 9, 5},
     {{3, 0}, {4, 1}, {5, 2}},
     {{5, 3}, {3, 4}, anySum, {3, 5}},
     {Sudoku2Panel, camSudoku3Cinema, nullptr, ElevatorKeyPickUp}},
};

// One selection serves all three boards.
SquareSwap swap;

struct Board {
    const Plan* plan = nullptr;
    // The cell of each plate.
    List<int> current;
    List<int> columnSum, rowSum;

    void init(const Plan& of) {
        *this = {&of, of.start, List<int>(of.columns.size()), List<int>(of.rows.size())};
        // Plate k marks cell k by where it stands now, so all positions are read before the first
        // plate moves. On the first board, plate 0 then goes to cell 1 and plate 1 to cell 0.
        List<Vector3> cells;
        for (const ElementRef plate : of.plates) cells.push_back(plate->gameObject->position());
        for (int i = 0; i < current.size(); ++i) {
            of.plates[i]->gameObject->setPosition(cells[current[i]]);
            of.plates[i]->soundSlide = looping(AudioLib::stoneSlideInOut, 0.3f);
            if (of.values[i] != 0) of.plates[i]->animateMaterialTo = -0.8f;
        }
        for (const ElementRef symbol : of.symbols) symbol->animateMaterialTo = -2;
    }

    void tap() {
        const int tapped = focusedIndex(plan->plates);
        if (tapped < 0 || plan->reward.given() || swap.running()) return;
        const ElementRef plate = plan->plates[tapped];
        // A blank plate cannot be picked first, but it can be the partner. If the picked plate
        // belongs to another board, it is not found here and the tap changes nothing.
        if (!swap.pick.piece) {
            if (plan->values[tapped] != 0) swap.take(plate);
        } else if (plate == swap.pick.piece) {
            swap.pick.drop();
        } else if (const int picked = indexOf(plan->plates, swap.pick.piece); picked >= 0) {
            swap.start(plate);
            // The cells are exchanged as the slide begins, so the sums and symbols already follow
            // the outcome while the plates are still moving.
            std::swap(current[picked], current[tapped]);
        }
    }

    // Lights the symbols of the lines that add up, and gives whether all do.
    bool show(const List<Line>& lines, const List<int>& sums) const {
        bool allRight = true;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].sum == anySum.sum) continue;
            const bool right = sums[i] == lines[i].sum;
            stampNow(plan->symbols[lines[i].symbol], right ? 3 : -3);
            allRight &= right;
        }
        return allRight;
    }

    void update() {
        std::ranges::fill(columnSum, 0);
        std::ranges::fill(rowSum, 0);
        for (int i = 0; i < current.size(); ++i) {
            // The length of columnSum is also the width of the board. With three columns, cell 7
            // lies in column 7 % 3 = 1 and row 7 / 3 = 2.
            columnSum[current[i] % columnSum.size()] += plan->values[i];
            rowSum[current[i] / columnSum.size()] += plan->values[i];
        }
        // Both calls stand outside the condition below, since && would skip the rows, and with
        // them their symbols, whenever a column is wrong. The reward waits until no plate is
        // picked, and so until a running swap is over.
        const bool columnsRight = show(plan->columns, columnSum), rowsRight = show(plan->rows, rowSum);
        if (columnsRight && rowsRight && !plan->reward.given() && !swap.pick.piece) plan->reward.give();
    }
};

Array<Board, 3> boards;

// The boards face -x, and the plates bow out from them by different amounts, so as to pass each other.
void updateSwap() {
    if (!swap.running()) return swap.pick.dropWhenAway();
    if (swap.advance()) return swap.finish();
    for (const auto& [plate, bow] : {std::pair{swap.pick.piece, 2.0f}, {swap.partner, 1.0f}}) {
        plate->gameObject->setPosition(plate->gameObject->position() + Vector3::left * (bow * swap.lift()));
    }
}

}  // namespace

void init() {
    swap = {};
    for (int i = 0; i < boards.size(); ++i) boards[i].init(plans[i]);
}

void tap() {
    for (Board& board : boards) board.tap();
}

void update() {
    updateSwap();
    for (Board& board : boards) board.update();
}

void block(Archive& archive) {
    swap.block(archive);
    const auto holdsTheSwap = [](const Plan& plan) {
        return contains(plan.plates, swap.pick.piece) && (!swap.partner || contains(plan.plates, swap.partner));
    };
    // Picked plate and partner must share a board, because tap only exchanges cells within one.
    archive.require(!swap.pick.piece || std::ranges::any_of(plans, holdsTheSwap),
                    "a swap is not of one board's plates");
    for (Board& board : boards) archive.permutation(board.current);
    for (Board& board : boards) archive(board.columnSum, board.rowSum);
}

}  // namespace vellaro::Level123::SumPlates
