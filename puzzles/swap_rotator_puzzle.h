// Tiles with coloured edges, and a two-coloured rotator on every border between two of them. The player exchanges tiles
// in pairs and flips rotators until every edge has the colour of the rotator's face that it touches.
//
// The scene: a tile rises along its forward axis.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

enum class SwapColors { Mustard, Burgundy };

class SwapRotatorPuzzle : public Recorded<SwapRotatorPuzzle> {
public:
    // Up, down, left, right.
    using EdgeColors = Array<SwapColors, 4>;
    // The up or left face and the other one, as they are at the first hotspot.
    using FaceColors = Array<SwapColors, 2>;

    // A tile. Tiles name each other by their index in `swaps`; -1 is none.
    struct Swap {
        // The second tile of an exchange knows the first.
        int swapSwap = -1;
        ElementRef element;
        Vector3 targetPos;
        // Chosen first, and not exchanged yet.
        bool waitingForSwap = false;
        // How high it is raised: 1 as the first of a pair and 2 as the second, so that they pass each other.
        float floatLevel = 0;
        // Its column and row.
        int x = 0, y = 0;
        EdgeColors colors;
        // It had not reached its target in the last frame, or has been given a new one since.
        bool isAnimating = false;

        bool isFloating() const { return floatLevel != 0; }
    };

    struct ColorRotator {
        FaceColors colors;
        ElementRef element;
        int currentHotspotIndex = 0;

        SwapColors getUpColor() const { return colors[currentHotspotIndex]; }
        SwapColors getDownColor() const { return colors[1 - currentHotspotIndex]; }
        SwapColors getLeftColor() const { return getUpColor(); }
        SwapColors getRightColor() const { return getDownColor(); }
        void record(Archive& archive);
    };

    SwapRotatorPuzzle() = default;
    // A horizontal rotator lies to the right of the cell of the same row and column, a vertical one below it.
    SwapRotatorPuzzle(const Grid<ElementRef>& swapElements, Grid<Vector3> swapPositions,
                      const Grid<ElementRef>& horizontalRotators, const Grid<ElementRef>& verticalRotators,
                      const Grid<EdgeColors>& swapColors, const Grid<FaceColors>& horizontalRotatorColors,
                      const Grid<FaceColors>& verticalRotatorColors, Hotspots rotatorHotspots);

    // Lays out the start: which tile stands in each cell, counted row by row as they were given, and which way each
    // rotator points.
    void setState(const Grid<int>& swapIndexes, const Grid<int>& horizontalRotatorCurrentHotspots,
                  const Grid<int>& verticalRotatorCurrentHotspots);

    void process(InteractionEventType type);
    // Not for good: it holds only while the colours match and nothing moves.
    bool isSolved() const { return IsLogicSolved() && !IsSomethingAnimating(); }
    void record(Archive& archive);

    // Holds back taps, not motion.
    bool usable = true;
    int width = 0, height = 0;
    List<Swap> swaps;
    // The tile that waits for a partner.
    int currentSwap = -1;
    Grid<Vector3> swapPositions;
    Grid<ColorRotator> horizontalRotators, verticalRotators;

private:
    void tapTile(int index);
    void setFloatLevel(Swap& tile, float level);
    void refreshTargetPos(Swap& tile);
    void updateTile(Swap& tile);
    bool matchesRotators(const Swap& tile) const;
    bool IsLogicSolved() const;
    bool IsSomethingAnimating() const;
    int tileOf(ElementRef element) const;
    void recordTile(Archive& archive, int& index, int depth);

    Hotspots hotspots;
};

}  // namespace vellaro
