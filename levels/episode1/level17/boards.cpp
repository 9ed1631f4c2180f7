#include "levels/episode1/level17/boards.h"

#include "levels/common/knight_board.h"
#include "levels/common/saved_arrays.h"

namespace vellaro::Level17 {

namespace {

Elements elementsOf(std::span<const SceneElement> table) {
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
    for (int j = 1; j < hints.size(); ++j) hints[j]->visible = false;
    for (const ElementRef piece : pieces)
        if (piece) piece->visible = piece == current;
    putOut();
    light(start);
}

bool Board::tap() {
    int tapped = -1;
    const int target = KnightBoard::tap(glows, pieces, tapped, targets, hints);
    bool done = false;
    if (target != -1) {
        hints[target]->visible = false;
        if (target < hints.size() - 1) {
            hints[target + 1]->visible = true;
            inactive[target]->visible = false;
        } else {
            putOut();
            done = true;
        }
    }
    if (tapped == -1) return done;
    current->visible = false;
    current = pieces[tapped];
    current->visible = true;
    if (!done) light(tapped + 1);
    return done;
}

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
