// Numbered tiles are swapped onto empty places, where each takes up that many of the blobs linked to its place.
// Every tile moves once, and no blob may be left.
#pragma once

#include "levels/common/level.h"
#include "levels/common/square_swap.h"

namespace vellaro::Level127 {

class BlobPuzzle {
public:
    // In place of a tile's number.
    static constexpr int empty = -1, used = -2;

    struct Board {
        // All four have one parent. Place p is the home of tile p.
        SceneList tiles, homes, blobs, blobStarts;
        SceneElement resetButton;
        // The way out of the board, in that parent's space.
        Vector3 outwards;
        List<int> startValues;
        // For each place, the blobs in the order in which they are taken.
        List<List<int>> placeBlobs;
    };

    BlobPuzzle(Board board, SquareSwap& swap) : board_(std::move(board)), swap_(swap) {}

    void init();
    void tap();
    bool owns(ElementRef tile) const { return contains(board_.tiles, tile); }
    // One frame of a swap between two of its tiles.
    void advanceSwap();
    void moveBlobs() const;
    bool solved() const;
    void advanceReset();
    void block(Archive& archive);

private:
    void tapTile(int tile);
    void takeBlobs(int tile);
    bool untaken(int blob) const;
    void releaseBlobs();
    void restoreTiles();

    Board board_;
    SquareSwap& swap_;
    // Both by tile.
    List<int> values_, places_;
    bool resetting_ = false;
    List<Vector3> blobTargets_;
};

}  // namespace vellaro::Level127
