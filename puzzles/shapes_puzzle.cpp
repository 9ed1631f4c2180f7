/*
 * Switches tiles at a tap and lets the lamps answer on each update until the puzzle is solved. An
 * update counts the tiles that are on in every column and row, sends the lamps towards their goals
 * and then judges both the counts and the lamps. A tap only starts a tile's change; the counts
 * follow when its value crosses the threshold.
 */
#include "puzzles/shapes_puzzle.h"

#include <algorithm>

#include "puzzles/common/buttons.h"

namespace vellaro {
namespace {

constexpr float highlight = -1;
constexpr float tileSpeed = 6, lampSpeed = 5;
constexpr float tileOnAbove = 0.9f, lampOnFrom = 0.95f;
constexpr float lampOn = 1, lampDimmed = 0.5f, lampOff = -1;

void updateNeededAnimations(const ShapesPuzzle::Lamps& side, const List<int>& sums) {
    forEachCell(side, [&](Cell lamp) {
        const int tilesOn = sums[lamp.row];
        // With three lamps and two tiles on, the first two lamps go to 1 and the last to -1; with
        // four tiles on, all three go to 0.5, which is too low to count as lit.
        const float goal = tilesOn > side[lamp.row].size() ? lampDimmed : lamp.column < tilesOn ? lampOn : lampOff;
        LevelBase::stateTowards(at(side, lamp), goal, lampSpeed, true, false);
        LevelBase::syncHighlightMaterial(at(side, lamp));
    });
}

// Asked lamp by lamp, so a line without lamps has no say.
bool isSatisfied(const ShapesPuzzle::Lamps& side, const List<int>& sums) {
    return everyCell(side, [&](Cell lamp) {
        return sums[lamp.row] == side[lamp.row].size() && at(side, lamp)->current >= lampOnFrom;
    });
}

}  // namespace

ShapesPuzzle::ShapesPuzzle(Grid<ElementRef> tiles)
    : grid(std::move(tiles)), columnSums(grid.width()), rowSums(grid.height()) {
    setHighlights(flattened(grid), highlight);
}

void ShapesPuzzle::registerSolution(Lamps top, Lamps bot, Lamps left, Lamps right) {
    // Has to come before the moves, which take the lamps out of the arguments.
    for (const Lamps* side : {&top, &bot, &left, &right}) setHighlights(flattened(*side), highlight);
    neededTop = std::move(top);
    neededBot = std::move(bot);
    neededLeft = std::move(left);
    neededRight = std::move(right);
}

void ShapesPuzzle::process(InteractionEventType type) {
    if (solved) return;
    if (type == InteractionEventType::Up) {
        if (const Cell tile = focusedCell(grid); tile != noCell) stampToOtherEnd(at(grid, tile), tileSpeed);
    }
    if (type == InteractionEventType::Update) update();
}

void ShapesPuzzle::countTiles() {
    std::ranges::fill(columnSums, 0);
    std::ranges::fill(rowSums, 0);
    forEachCell(grid, [this](Cell cell) {
        if (at(grid, cell)->current <= tileOnAbove) return;
        ++columnSums[cell.column];
        ++rowSums[cell.row];
    });
}

void ShapesPuzzle::update() {
    countTiles();
    // The row of a lamp is the number of its line, which for the bottom and top sides is a column
    // of the grid, hence the pairing.
    const struct {
        const Lamps& lamps;
        const List<int>& sums;
    } sides[] = {{neededBot, columnSums}, {neededTop, columnSums}, {neededLeft, rowSums}, {neededRight, rowSums}};

    for (const auto& side : sides) updateNeededAnimations(side.lamps, side.sums);
    solved = std::ranges::all_of(sides, [](const auto& side) { return isSatisfied(side.lamps, side.sums); });
}

void ShapesPuzzle::record(Archive& archive) {
    archive.fixed(grid);
    for (Lamps* side : {&neededTop, &neededBot, &neededLeft, &neededRight}) {
        if (!archive.savedAsNone(*side)) archive.fixed(*side);
    }
    archive(solved, columnSums, rowSums);
}

}  // namespace vellaro
