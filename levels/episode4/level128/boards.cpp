/*
 * Holds the layouts of the six boards and runs the selection and swap they share. The wave boards
 * are given the swap when they are tapped, while the slider boards receive it, with their own
 * selected tile, when they are built. Each update first attaches the slider tiles if a start or
 * load asks for it, then moves the swap on. Since there is one swap for both kinds, the picked
 * tile itself decides which rules advance it.
 */
#include "levels/episode4/level128/boards.h"

#include <algorithm>
#include <utility>

#include "levels/episode4/level128/objects.h"

namespace vellaro::Level128 {
namespace {

using namespace LevelBase128;

constexpr float sliderStepRate = 4;

// Entry i of paths lists the places linked to place i, and every link is written at both ends: in
// the second layout 5 lists 7, and 7 lists 5. Values and paths have one entry for each place.
const SliderBoard::Layout leftLayouts[boardsPerIsland] = {
    {.tiles = SliderTileA_List,
     .board = PuzzleA1,
     .handle = SliderHandleA,
     .values = {-1, -1, -1, 0, 1, 2, 3, -1, -1},
     .correct = {3, 1, 2},
     .paths = {{1}, {0, 2}, {1}, {4}, {3}, {6}, {5}, {8}, {7}},
     .stops = {3, 5, 7}},
    {.tiles = SliderTileB_List,
     .board = PuzzleA2,
     .handle = SliderHandleB,
     .values = {-1, -1, -1, -1, 1, 0, 0, 2, 3},
     .correct = {2, 1, 3},
     .paths = {{1}, {0, 2}, {1}, {5}, {6}, {3, 6, 7}, {4, 5, 8}, {5}, {6}},
     .stops = {3, 5, 7}},
    {.tiles = SliderTileC_List,
     .board = PuzzleA3,
     .handle = SliderHandleC,
     .values = {-1, -1, -1, -1, 0, 0, 1, -1, 2, 0, 3, 4, 0},
     .correct = {4, 1, 2, 3},
     .paths = {{1}, {0, 2}, {1, 3}, {2}, {5}, {4, 6}, {5, 9}, {}, {9}, {6, 8, 12}, {11}, {10, 12}, {9, 11}},
     .stops = {4, 7, 10}},
};

// The blockers come first, then the square, so values and correct have side * side + blockersCount
// entries: 5, 10 and 19.
const WaveBoard::Layout rightLayouts[boardsPerIsland] = {
    {.tiles = WaveTileA_List,
     .buttons = WaveButtonA_List,
     .side = 2,
     .blockersCount = 1,
     .values = {-1, 0, 1, 0, 2},
     .correct = {-1, 1, 2, -1, -1}},
    {.tiles = WaveTileB_List,
     .buttons = WaveButtonB_List,
     .side = 3,
     .blockersCount = 1,
     .values = {-1, 0, 0, 1, 0, 0, 2, 0, 0, 3},
     .correct = {-1, -1, -1, -1, -1, -1, -1, 1, 3, 2}},
    {.tiles = WaveTileC_List,
     .buttons = WaveButtonC_List,
     .side = 4,
     .blockersCount = 3,
     .values = {-1, -1, -1, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0},
     .correct = {-1, -1, -1, -1, -1, -1, 3, -1, -1, 2, -1, -1, 4, -1, -1, 1, -1, -1, -1}},
};

bool isTileOf(const auto& layouts, ElementRef tile) {
    return std::ranges::any_of(layouts, [&](const auto& layout) { return contains(layout.tiles, tile); });
}

}  // namespace

Boards::Boards()
    : right{{WaveBoard(rightLayouts[0]), WaveBoard(rightLayouts[1]), WaveBoard(rightLayouts[2])}},
      left{{{leftLayouts[0], swap, leftPuzzleSwap},
            {leftLayouts[1], swap, leftPuzzleSwap},
            {leftLayouts[2], swap, leftPuzzleSwap}}} {}

void Boards::init() {
    swap = {};
    leftPuzzleSwap = {};
    setupPuzzleParents = true;
    for (WaveBoard& board : right) board.init();
    for (SliderBoard& board : left) board.init();
}

void Boards::attachTilesIfDue() {
    // The flag is cleared as it is read, so the tiles are attached once for each start or load.
    if (!std::exchange(setupPuzzleParents, false)) return;
    for (const SliderBoard& board : left) board.attachTiles();
}

void Boards::updateSelection() {
    if (!swap.running()) {
        swap.pick.dropWhenAway();
    } else if (isTileOf(rightLayouts, swap.pick.piece)) {
        advanceWaveSwap(swap);
    } else if (swap.advance(sliderStepRate)) {
        swap.finish();
    }

    // A tile that is on its way finishes its walk, wherever the player goes.
    if (std::ranges::any_of(left, &SliderBoard::walking)) return;
    // The slider tile keeps no viewpoint of its own, so it borrows the one in the shared pick for
    // this test. The result is written back, as only the local copy is changed.
    Pick selection{leftPuzzleSwap, swap.pick.camera};
    selection.dropWhenAway();
    leftPuzzleSwap = selection.piece;
}

void Boards::record(Archive& archive) {
    swap.block(archive);
    // An empty piece or partner is accepted, as nothing may be picked. Anything else must be a
    // tile of one of the six boards.
    for (const ElementRef tile : {swap.pick.piece, swap.partner})
        archive.require(!tile || isTileOf(rightLayouts, tile) || isTileOf(leftLayouts, tile),
                        "what is swapped is no tile");
    for (WaveBoard& board : right) board.recordPlaces(archive);
    for (WaveBoard& board : right) board.recordTiles(archive);
    archive(leftPuzzleSwap);
    archive.require(!leftPuzzleSwap || isTileOf(leftLayouts, leftPuzzleSwap), "what is selected is no tile");
    for (SliderBoard& board : left) board.recordTiles(archive);
    for (SliderBoard& board : left) board.recordPath(archive);

    if (!archive.loading()) return;
    // Restored tiles are let go here and attached again by the next update.
    setupPuzzleParents = true;
    for (const SliderBoard& board : left) board.detachTiles();
}

}  // namespace vellaro::Level128
