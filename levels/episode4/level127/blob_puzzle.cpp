/*
 * Runs a board on which a numbered tile changes places with an empty one and then draws blobs to
 * itself. A tap picks a tile or starts the swap, advanceSwap() carries it on frame by frame, and
 * at its end the blobs get new targets, to which moveBlobs() takes them. A reset sends the blobs
 * home at once, while advanceReset() brings back the tiles and restores their numbers last. The
 * swap object is shared, so the piece in hand may belong to another board.
 */
#include "levels/episode4/level127/blob_puzzle.h"

#include <algorithm>
#include <numeric>

#include "platform/core/clock.h"

namespace vellaro::Level127 {
namespace {

using namespace LevelScript;

constexpr float nearness = 0.01f;
constexpr float buttonSpeed = 5;
// In the board's own units.
constexpr float blobSpeed = 0.1f, pickedLift = 0.02f, partnerLift = 0.01f;
// In the world's.
constexpr float homingSpeed = 20;

void shift(ElementRef element, Vector3 by) {
    element->gameObject->setLocalPosition(element->gameObject->localPosition() + by);
}

}  // namespace

void BlobPuzzle::init() {
    restoreTiles();
    releaseBlobs();
    resetting_ = false;
    board_.resetButton->animateMaterialTo = 0.8f;
    for (int tile = 0; tile < board_.tiles.size(); ++tile) {
        board_.tiles[tile]->soundActivate = once(AudioLib::stoneClickShort);
        if (board_.startValues[tile] != empty) board_.tiles[tile]->animateMaterialTo = pickedHighlight;
    }
}

void BlobPuzzle::restoreTiles() {
    values_ = board_.startValues;
    places_.resize(static_cast<size_t>(values_.size()));
    // Each tile starts on the place of its own number.
    std::iota(places_.begin(), places_.end(), 0);
}

void BlobPuzzle::releaseBlobs() {
    blobTargets_.clear();
    for (const ElementRef start : board_.blobStarts) blobTargets_.push_back(start->gameObject->localPosition());
}

// There is no flag for a taken blob: it is free while its target is its start. A tile that takes
// blobs must therefore rest farther than nearness from their starts.
bool BlobPuzzle::untaken(int blob) const {
    return distance(blobTargets_[blob], board_.blobStarts[blob]->gameObject->localPosition()) < nearness;
}

void BlobPuzzle::tapTile(int tile) {
    if (!swap_.pick.piece) {
        // Empty and used tiles have negative numbers, so a tile that has moved can't be picked
        // again.
        if (values_[tile] >= 0) swap_.take(board_.tiles[tile]);
        return;
    }
    const int picked = indexOf(board_.tiles, swap_.pick.piece);
    if (picked == tile) return swap_.pick.drop();
    if (picked < 0 || values_[tile] != empty) return;
    swap_.start(board_.tiles[tile]);
    // The places change as the swap starts, the numbers when it ends. If tiles 2 and 5 are at
    // home, places_[2] becomes 5 and places_[5] becomes 2.
    std::swap(places_[tile], places_[picked]);
}

void BlobPuzzle::tap() {
    if (swap_.running()) return;
    if (const int tile = focusedIndex(board_.tiles); tile >= 0 && !resetting_) tapTile(tile);
    if (board_.resetButton->focused && closeEnough(board_.resetButton->current, 0, nearness)) {
        stampNow(board_.resetButton, buttonSpeed);
        resetting_ = true;
        releaseBlobs();
    }
}

void BlobPuzzle::takeBlobs(int tile) {
    int room = values_[tile];
    // A tile with the number 2 on a place linked to blobs 4, 1 and 7 skips 4 if it is taken, and
    // gets 1 and 7. If too few are free, it takes what there is.
    for (const int blob : board_.placeBlobs[places_[tile]]) {
        if (room <= 0 || !untaken(blob)) continue;
        blobTargets_[blob] = board_.tiles[tile]->gameObject->localPosition();
        --room;
    }
}

void BlobPuzzle::advanceSwap() {
    if (!swap_.advance()) {
        shift(swap_.pick.piece, board_.outwards * (pickedLift * swap_.lift()));
        shift(swap_.partner, board_.outwards * (partnerLift * swap_.lift()));
        return;
    }
    const int picked = indexOf(board_.tiles, swap_.pick.piece);
    // Must come before the numbers are overwritten, since takeBlobs() reads the tile's number as
    // its room. The empty tile is marked used as well, so the place left behind can't be filled
    // again.
    takeBlobs(picked);
    values_[picked] = values_[indexOf(board_.tiles, swap_.partner)] = used;
    swap_.finish();
}

void BlobPuzzle::moveBlobs() const {
    for (int k = 0; k < blobTargets_.size(); ++k) {
        GameObject& blob = *board_.blobs[k]->gameObject;
        blob.setLocalPosition(moveTowards(blob.localPosition(), blobTargets_[k], Time::deltaTime * blobSpeed));
    }
}

bool BlobPuzzle::solved() const {
    for (int blob = 0; blob < blobTargets_.size(); ++blob) {
        if (untaken(blob)) return false;
    }
    // A number that is still zero or more belongs to a tile that hasn't moved, even if no blob is
    // left for it.
    return !resetting_ && std::ranges::all_of(values_, [](int value) { return value < 0; });
}

void BlobPuzzle::advanceReset() {
    // The tiles wait until the button is fully pressed.
    if (!resetting_ || !closeEnough(board_.resetButton->current, 1, nearness)) return;
    bool allHome = true;
    for (int k = 0; k < board_.tiles.size(); ++k) {
        GameObject& tile = *board_.tiles[k]->gameObject;
        const Vector3 home = board_.homes[k]->gameObject->position();
        // Measured before this frame's move, so the reset ends on the frame after the last tile
        // arrives.
        allHome &= distance(tile.position(), home) < nearness;
        tile.setPosition(moveTowards(tile.position(), home, Time::deltaTime * homingSpeed));
    }
    if (!allHome) return;
    stampNow(board_.resetButton, -buttonSpeed);
    resetting_ = false;
    restoreTiles();
}

void BlobPuzzle::block(Archive& archive) {
    archive.range(values_, used, std::ranges::max(board_.startValues));
    archive.permutation(places_);
    archive(resetting_, blobTargets_);
    // Both tiles of a running swap are on this board, or neither is.
    if (swap_.running()) archive.require(owns(swap_.pick.piece) == owns(swap_.partner), "a swap spans two boards");
}

}  // namespace vellaro::Level127
