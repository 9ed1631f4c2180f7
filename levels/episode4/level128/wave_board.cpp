/*
 * Shifts numbered tiles by button and moves blockers by hand. current_ holds the cell of each tile
 * and changes at once, while update() lets the objects glide after it to startPositions_. Empty
 * cells have tiles too, so a move is an exchange and current_ stays a permutation. A blocker takes
 * two taps and goes through the shared swap, whose frames advanceWaveSwap() draws. init() must run
 * while the tiles stand in their starting places, since it reads the cell positions from them.
 */
#include "levels/episode4/level128/wave_board.h"

#include <algorithm>

#include "levels/common/level.h"
#include "platform/core/clock.h"

namespace vellaro::Level128 {
namespace {

using namespace LevelScript;

// Left, up, down, right.
constexpr Array rightPuzzleButtonOffsetX{-1, 0, 0, 1};
constexpr Array rightPuzzleButtonOffsetY{0, -1, 1, 0};

constexpr float buttonSpeed = 5, buttonHighlight = 0.8f;
// Local units a second.
constexpr float glideSpeed = 0.2f;

void liftOut(ElementRef tile, float height) {
    GameObject& object = *tile->gameObject;
    object.setPosition(object.position() + object.right() * height);
}

}  // namespace

void WaveBoard::init() {
    current_.clear();
    startPositions_.clear();
    for (int k = 0; k < layout_.tiles.size(); ++k) {
        current_.push_back(k);
        startPositions_.push_back(layout_.tiles[k]->gameObject->localPosition());
        if (layout_.values[k] == blocker) layout_.tiles[k]->animateMaterialTo = pickedHighlight;
    }
    for (const ElementRef button : layout_.buttons) {
        button->soundActivate = once(AudioLib::stoneClick);
        button->animateMaterialTo = buttonHighlight;
    }
}

void WaveBoard::tap(SquareSwap& swap) {
    // A pushed button must come all the way back before another tap counts, even a tap on a
    // blocker.
    if (swap.partner || !std::ranges::all_of(layout_.buttons, atStart)) return;
    if (const int button = focusedIndex(layout_.buttons); button >= 0) push(button);
    if (const int tile = focusedIndex(layout_.tiles); tile >= 0) tapTile(tile, swap);
}

// From the leading edge backwards, so that a line of tiles advances together and none moves twice.
void WaveBoard::push(int button) {
    stampNow(layout_.buttons[button], buttonSpeed);
    const int side = layout_.side, cells = side * side;
    const int dx = rightPuzzleButtonOffsetX[button], dy = rightPuzzleButtonOffsetY[button];
    for (int n = 0; n < cells; ++n) {
        // In a row of 1, 2, empty that is pushed right, 2 enters the last cell first and 1 then
        // takes the cell that 2 left, which gives empty, 1, 2. In the other order 1 would stay
        // stuck behind 2.
        const int from = dx + dy < 0 ? n : cells - 1 - n;
        const int column = from % side + dx, row = from / side + dy;
        if (column < 0 || column >= side || row < 0 || row >= side) continue;
        const int pushed = indexOf(current_, layout_.blockersCount + from);
        const int ahead = indexOf(current_, layout_.blockersCount + row * side + column);
        if (layout_.values[ahead] == empty && layout_.values[pushed] != blocker)
            std::swap(current_[pushed], current_[ahead]);
    }
}

void WaveBoard::tapTile(int tile, SquareSwap& swap) {
    const int picked = indexOf(layout_.tiles, swap.pick.piece);
    if (!swap.pick.piece) {
        if (layout_.values[tile] == blocker) swap.take(layout_.tiles[tile]);
    } else if (picked == tile) {
        swap.pick.drop();
    } else if (picked >= 0 && layout_.values[tile] <= empty) {
        // Blocker is -1 and empty is 0, so a picked blocker trades places with either, but not
        // with a numbered tile.
        swap.start(layout_.tiles[tile]);
        std::swap(current_[picked], current_[tile]);
    }
}

void WaveBoard::update() const {
    for (int k = 0; k < current_.size(); ++k) {
        GameObject& tile = *layout_.tiles[k]->gameObject;
        tile.setLocalPosition(
            moveTowards(tile.localPosition(), startPositions_[current_[k]], glideSpeed * Time::deltaTime));
    }
    for (const ElementRef button : layout_.buttons) {
        if (atEnd(button)) stampNow(button, -buttonSpeed);
    }
}

bool WaveBoard::solved() const {
    for (int k = 0; k < current_.size(); ++k) {
        const int wanted = layout_.correct[current_[k]];
        // The table goes by cell, not by tile. Blocker and anything are both -1, so an entry of -1
        // accepts a blocker as well as any other tile.
        if (wanted != anything && wanted != layout_.values[k]) return false;
    }
    return true;
}

void advanceWaveSwap(SquareSwap& swap) {
    if (swap.advance()) return swap.finish();
    liftOut(swap.pick.piece, 2 * swap.lift());
    liftOut(swap.partner, swap.lift());
}

}  // namespace vellaro::Level128
