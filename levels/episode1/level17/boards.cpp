/*
 * Holds one board's elements and passes them to KnightBoard for taps and lighting. setUp has to
 * run first, since tap and record work on the arrays it fills. Finding a cell by its number relies
 * on those arrays keeping an empty element wherever the board has a hole.
 */
#include "levels/episode1/level17/boards.h"

#include "levels/common/knight_board.h"
#include "levels/common/saved_arrays.h"

namespace vellaro::Level17 {

namespace {

Elements elementsOf(std::span<const SceneElement> table) {
    // Holes are pushed too, so cell n stays at index n - 1: with cell 4 missing, cell 5 is still
    // at index 4.
    Elements elements;
    for (const SceneElement& one : table) elements.push_back(one);
    return elements;
}

}  // namespace

void Board::setUp(std::span<const SceneElement> cells, std::span<const SceneElement> lights, int start,
                  std::span<const SceneElement> targetCells, const Elements& hintMarks, const Elements& waitingMarks) {
    pieces = elementsOf(cells);
    glows = elementsOf(lights);
    targets = elementsOf(targetCells);
    hints = hintMarks;
    inactive = waitingMarks;
    current = pieces[start - 1];
    // Starts at 1, which leaves the first target's ring as it is.
    for (int j = 1; j < hints.size(); ++j) hints[j]->visible = false;
    for (const ElementRef piece : pieces)
        if (piece) piece->visible = piece == current;
    putOut();
    light(start);
}

bool Board::tap() { return KnightBoard::tap(current, glows, pieces, targets, hints, inactive); }

void Board::record(Archive& archive) {
    archive.member(current, pieces);
    for (Elements* fixed : {&targets, &hints, &inactive, &pieces, &glows}) unchanged(archive, *fixed);
}

void Board::light(int cell) const { KnightBoard::light(cell, glows, pieces, inactive, targets); }

void Board::putOut() const {
    for (const ElementRef glow : glows)
        if (glow) glow->visible = false;
}

}  // namespace vellaro::Level17
