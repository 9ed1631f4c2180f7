#include "levels/episode4/level131/plate_maze.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace vellaro::Level131 {
namespace {

// Clockwise, so that turning a plate adds to them.
enum Side { Top, Right, Bottom, Left, sideCount };
constexpr int noSide = -1;
constexpr Array rowStep{-1, 0, 1, 0}, columnStep{0, 1, 0, -1};

constexpr float degreesPerSecond = 270;

// The side by which a piece is left when it is entered by that one.
int wayOn(int piece, int turns, int entered) {
    if (piece == PlateMaze::Blocker) return noSide;
    const int one = (Bottom + turns) % sideCount;
    const int other = ((piece == PlateMaze::Corner ? Right : Top) + turns) % sideCount;
    if (entered == one) return other;
    return entered == other ? one : noSide;
}

}  // namespace

void PlateMaze::init() {
    board.init(layout_.startCells);
    turns_ = layout_.startTurns;
    for (int plate = 0; plate < turns_.size(); ++plate) {
        if (layout_.pieces[plate] == Blocker) board.tiles[plate]->animateMaterialTo = 0;
    }
}

// A blocker cannot be picked, though a picked plate may take its place.
void PlateMaze::tap(SquareSwap& swap) {
    const int plate = focusedIndex(board.tiles);
    if (plate >= 0 && (swap.pick.piece || layout_.pieces[plate] != Blocker)) board.tap(swap);
}

void PlateMaze::land(ElementRef tile) {
    const int plate = indexOf(board.tiles, tile);
    if (plate >= 0 && contains(layout_.turningCells, board.cells[plate]))
        turns_[plate] = (turns_[plate] + 1) % sideCount;
}

void PlateMaze::turnPlates() const {
    for (int plate = 0; plate < turns_.size(); ++plate) {
        GameObject& object = *board.tiles[plate]->gameObject;
        const Quaternion goal =
            Quaternion::euler(layout_.angles(layout_.pieces[plate], 90 * static_cast<float>(turns_[plate])));
        object.setLocalRotation(rotateTowards(object.localRotation(), goal, degreesPerSecond * Time::deltaTime));
    }
}

// Every piece joins just two sides, so a walk that comes in from the edge cannot go round in a circle.
bool PlateMaze::leadsThrough(Channel channel) const {
    const int rows = turns_.size() / layout_.columns;
    int row = rows - 1, column = channel.entry, entered = Bottom;
    while (row >= 0) {
        if (row == rows || column < 0 || column == layout_.columns) return false;
        const int plate = board.tileOn(row * layout_.columns + column);
        const int left = wayOn(layout_.pieces[plate], turns_[plate], entered);
        if (left == noSide) return false;
        row += rowStep[left];
        column += columnStep[left];
        entered = (left + 2) % sideCount;
    }
    return column == channel.exit;
}

bool PlateMaze::solved() const {
    return std::ranges::all_of(layout_.channels, [&](Channel channel) { return leadsThrough(channel); });
}

void PlateMaze::block(Archive& archive) {
    archive.permutation(board.cells);
    archive.index(turns_, sideCount);
}

}  // namespace vellaro::Level131
