/*
 * Runs one board on which magnets drive each other from cell to cell and a stone is carried by
 * hand. A tap turns a magnet, picks up or drops the stone, or starts an exchange of stone and
 * tile. update does the rest frame by frame: it advances the turns, then moves a running exchange
 * on, watches a picked stone, or looks for a magnet that has to move. The rules read current_,
 * which changes as soon as an exchange starts, while the objects follow through swap_. init must
 * come first, as it sizes current_ and sets the directions.
 */
#include "levels/episode4/level114/magnet_puzzle.h"

#include <numeric>

namespace vellaro::Level114 {

using namespace LevelScript;
using enum MagnetPuzzleTypes;

namespace {

constexpr float swapRate = 1.5f;

void lift(ElementRef piece, float height) {
    const ObjectRef object = piece->gameObject;
    object->setPosition(object->position() + object->forward() * height);
}

}  // namespace

void MagnetPuzzle::init() {
    current_.resize(design_.elements.size());
    std::iota(current_.begin(), current_.end(), 0);
    rotationCurrent_ = design_.rotationStart;
    swap_ = {};

    design_.wall->soundSlide = looping(AudioLib::rockSlide_05_V3, 1, {50, 1000});
    for (int piece = 0; piece < current_.size(); ++piece) {
        const ElementRef element = design_.elements[piece];
        element->soundSlide = once(AudioLib::gear);
        if (design_.types[piece] == Blocker) {
            element->animateMaterialTo = pickedHighlight;
        } else {
            setElementAxis(element, Vector3::forward, RepeatMode::Repeat);
        }
    }
}

void MagnetPuzzle::tap() {
    const int piece = focusedIndex(design_.elements);
    if (piece < 0 || swap_.running()) return;
    const ElementRef element = design_.elements[piece];
    if (isMagnet(piece)) {
        startQuarterTurn(element, rotationCurrent_[piece]);
        swap_.pick.drop();
    } else if (design_.types[piece] == Blocker) {
        swap_.pick.piece ? swap_.pick.drop() : swap_.take(element);
    } else if (swap_.pick.piece) {
        std::swap(current_[piece], current_[indexOf(design_.elements, swap_.pick.piece)]);
        swap_.start(element);
    }
}

bool MagnetPuzzle::update() {
    for (const ElementRef element : design_.elements) advanceQuarterTurn(element);
    if (swap_.running()) {
        advanceSwap();
    } else if (swap_.pick.piece) {
        swap_.pick.dropWhenAway();
    } else {
        applyMagnetRule();
    }
    // stampNow stands last because it leaves its mark on the wall: while a piece is still picked,
    // the stamp must not be spent.
    return current_[design_.markedPiece] == design_.goalCell && !swap_.pick.piece && stampNow(design_.wall);
}

bool MagnetPuzzle::isMagnet(int piece) const {
    return design_.types[piece] == MovableMagnet || design_.types[piece] == StaticMagnet;
}

// The first piece that is no empty tile, or the last tile of the line; -1 where no link leads that way.
int MagnetPuzzle::pieceInSight(int cell, int direction) const {
    int seen = -1;
    while (design_.gridPath[cell][direction] != cell) {
        cell = design_.gridPath[cell][direction];
        seen = pieceOn(cell);
        if (!isEmpty(cell)) break;
    }
    return seen;
}

// The cell that whatever lies in that direction draws or pushes the magnet to; its own when nothing does.
int MagnetPuzzle::drivenTo(int magnet, int direction) const {
    // A magnet at direction 0 with another below it at 0 is drawn down. If the other stands at 2,
    // it is pushed up instead, and at 1 or 3 it stays.
    const int cell = current_[magnet], rotation = rotationCurrent_[magnet];
    const int other = pieceInSight(cell, direction);
    if (other < 0 || !isMagnet(other) || (rotation != direction && rotation != reversed(direction))) return cell;
    if (rotationCurrent_[other] == rotation) return design_.gridPath[cell][direction];
    if (rotationCurrent_[other] == reversed(rotation)) return design_.gridPath[cell][reversed(direction)];
    return cell;
}

// Starts one move at most. Other magnets get their turn when it has ended.
void MagnetPuzzle::applyMagnetRule() {
    for (int magnet = 0; magnet < current_.size(); ++magnet) {
        if (design_.types[magnet] != MovableMagnet) continue;
        for (int direction = 0; direction < directions; ++direction) {
            const int cell = drivenTo(magnet, direction);
            // An undriven magnet gets its own cell back from drivenTo. That cell holds a magnet,
            // so isEmpty refuses it just as it refuses an occupied neighbour.
            if (isEmpty(cell)) return slide(magnet, pieceOn(cell));
        }
    }
}

void MagnetPuzzle::slide(int magnet, int tile) {
    std::swap(current_[magnet], current_[tile]);
    // While the pick is filled, update does not report the board solved, though current_ may
    // already show the goal reached.
    swap_.pick.piece = design_.elements[magnet];
    swap_.partner = design_.elements[tile];
    swap_.partnerFrom = swap_.partner->gameObject->position();
    swap_.pickedFrom = swap_.pick.piece->gameObject->position();
    swap_.time = 0;
}

// Magnets slide along the board; only the stone is carried over it.
void MagnetPuzzle::advanceSwap() {
    if (swap_.advance(swapRate)) return swap_.finish();
    if (design_.types[indexOf(design_.elements, swap_.pick.piece)] != Blocker) return;
    // The tile rises twice as high as the stone, so the two pass at different heights.
    lift(swap_.pick.piece, swap_.lift() / 2);
    lift(swap_.partner, swap_.lift());
}

void MagnetPuzzle::block(Archive& archive) {
    // pieceOn finds a piece by searching this list for its cell, so each cell has to occur exactly
    // once.
    archive.permutation(current_);
    archive.index(rotationCurrent_, directions);
    swap_.block(archive);
    for (const ElementRef piece : {swap_.pick.piece, swap_.partner})
        archive.require(!piece || contains(design_.elements, piece), "a piece is of another board");
}

}  // namespace vellaro::Level114
