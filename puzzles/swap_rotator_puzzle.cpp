/*
 * Keeps the tiles in their first order in swaps and changes only their x and y, so an index goes
 * on naming the same tile. Taps set goals: partners, heights and rotator indexes. Update events
 * glide tiles and rotators towards them, and updateTile carries out an exchange once both tiles
 * have risen. refreshTargetPos turns a tile's cell and height into its target and must follow a
 * change of either. The colour test reads cells and indexes rather than poses, so isSolved pairs
 * it with a test for motion.
 */
#include "puzzles/swap_rotator_puzzle.h"

#include <algorithm>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/level_flow.h"
#include "puzzles/common/motion.h"

namespace vellaro {
namespace {

using ColorRotator = SwapRotatorPuzzle::ColorRotator;

enum Edge { Up, Down, Left, Right };
constexpr float tileSpeed = 12;
constexpr int colorCount = 2;

Grid<ColorRotator> makeRotators(const Grid<ElementRef>& elements, const Grid<SwapRotatorPuzzle::FaceColors>& colors) {
    return mapCells(elements, [&](Cell cell) {
        at(elements, cell)->repeatMode = RepeatMode::Repeat;
        return ColorRotator{at(colors, cell), at(elements, cell)};
    });
}

template <class Puzzle, class Visit>
void forEachRotator(Puzzle& puzzle, Visit visit) {
    for (auto* rotators : {&puzzle.horizontalRotators, &puzzle.verticalRotators}) {
        for (auto& row : *rotators) std::ranges::for_each(row, visit);
    }
}

}  // namespace

SwapRotatorPuzzle::SwapRotatorPuzzle(const Grid<ElementRef>& swapElements, Grid<Vector3> positions,
                                     const Grid<ElementRef>& horizontalElements,
                                     const Grid<ElementRef>& verticalElements, const Grid<EdgeColors>& swapColors,
                                     const Grid<FaceColors>& horizontalRotatorColors,
                                     const Grid<FaceColors>& verticalRotatorColors, Hotspots rotatorHotspots)
    : width(swapElements.width()),
      height(swapElements.height()),
      swapPositions(std::move(positions)),
      horizontalRotators(makeRotators(horizontalElements, horizontalRotatorColors)),
      verticalRotators(makeRotators(verticalElements, verticalRotatorColors)),
      hotspots(std::move(rotatorHotspots)) {
    forEachCell(swapElements, [&](Cell cell) {
        const ElementRef element = at(swapElements, cell);
        element->soundCustom = Sound(AudioLib::useSmall_01_V3);
        swaps.push_back({.element = element, .x = cell.column, .y = cell.row, .colors = at(swapColors, cell)});
        refreshTargetPos(swaps.back());
    });
}

// swapIndexes must name each tile once; one left out would keep its old cell. A 2 at row 1, column
// 0 puts tile 2 at x 0, y 1. Tiles jump to their places, while rotators get a new index and turn
// to it in later frames.
void SwapRotatorPuzzle::setState(const Grid<int>& swapIndexes, const Grid<int>& horizontalRotatorCurrentHotspots,
                                 const Grid<int>& verticalRotatorCurrentHotspots) {
    forEachCell(swapIndexes, [&](Cell cell) {
        Swap& tile = swaps[at(swapIndexes, cell)];
        tile.x = cell.column;
        tile.y = cell.row;
        // Comes before the refresh, which compares position and target; the other way round, a
        // tile that changes cells would be marked as moving.
        tile.element->gameObject->setPosition(at(swapPositions, cell));
        refreshTargetPos(tile);
    });
    const auto point = [](Grid<ColorRotator>& rotators, const Grid<int>& indexes) {
        forEachCell(rotators, [&](Cell cell) { at(rotators, cell).currentHotspotIndex = at(indexes, cell); });
    };
    point(horizontalRotators, horizontalRotatorCurrentHotspots);
    point(verticalRotators, verticalRotatorCurrentHotspots);
}

void SwapRotatorPuzzle::process(InteractionEventType type) {
    if (type == InteractionEventType::Up && usable) {
        for (int i = 0; i < swaps.size(); ++i) {
            if (swaps[i].element->focused && !swaps[i].isAnimating) tapTile(i);
        }
        forEachRotator(*this, [](ColorRotator& rotator) {
            if (rotator.element->focused) rotator.currentHotspotIndex = 1 - rotator.currentHotspotIndex;
        });
    }
    if (type == InteractionEventType::Update) {
        for (Swap& tile : swaps) updateTile(tile);
        forEachRotator(*this, [this](const ColorRotator& rotator) {
            LevelBase::moveTowardsHotspot(rotator.element, hotspots[rotator.currentHotspotIndex], LevelTime::deltaTime);
            rotator.element->commited = rotator.element->current;
        });
    }
}

void SwapRotatorPuzzle::tapTile(int index) {
    Swap& tile = swaps[index];
    // Clearing the choice at once ends it whichever branch follows; only the first one sets it
    // again. Tapping tile 3 and then tile 5 leaves currentSwap at -1, with 3 waiting at height 1
    // and 5 at height 2, naming 3 as its partner.
    const int first = std::exchange(currentSwap, -1);
    if (first < 0) {
        currentSwap = index;
        tile.waitingForSwap = true;
        setFloatLevel(tile, 1);
    } else if (first != index) {
        tile.swapSwap = first;
        setFloatLevel(tile, 2);
    } else {
        if (tile.swapSwap >= 0) return;
        tile.waitingForSwap = false;
        setFloatLevel(tile, 0);
    }
    AudioPlayer::play(tile.element->soundCustom);
}

void SwapRotatorPuzzle::setFloatLevel(Swap& tile, float level) {
    tile.floatLevel = level;
    refreshTargetPos(tile);
}

void SwapRotatorPuzzle::refreshTargetPos(Swap& tile) {
    tile.targetPos = swapPositions[tile.y][tile.x] + tile.element->gameObject->forward() * tile.floatLevel;
    tile.isAnimating = positionOf(tile.element) != tile.targetPos;
}

void SwapRotatorPuzzle::updateTile(Swap& tile) {
    tile.isAnimating = !glideExactly(tile.element, tile.targetPos, tileSpeed);
    if (tile.swapSwap >= 0) {
        Swap& partner = swaps[tile.swapSwap];
        // Nothing is exchanged until both tiles have risen, so that they cross at different
        // heights.
        if (tile.isAnimating || partner.isAnimating) return;
        std::swap(tile.x, partner.x);
        std::swap(tile.y, partner.y);
        // The new targets mark both tiles as moving again, which keeps them from being lowered
        // before they have crossed.
        refreshTargetPos(tile);
        refreshTargetPos(partner);
        partner.waitingForSwap = false;
        tile.swapSwap = -1;
    }
    // The first tile of a pair stays up until the exchange clears waitingForSwap. After crossing,
    // each tile comes down on its own arrival.
    if (!tile.waitingForSwap && tile.isFloating() && !tile.isAnimating) setFloatLevel(tile, 0);
}

// A tile's upper edge touches the down face of the rotator above it, and so on round the tile. The
// border tests come first because no rotator lies outside: with a width of 3, the rotator columns
// are 0 and 1, so x 0 has none to its left and x 2 none to its right.
bool SwapRotatorPuzzle::matchesRotators(const Swap& tile) const {
    const int x = tile.x, y = tile.y;
    return (y == 0 || tile.colors[Up] == verticalRotators[y - 1][x].getDownColor()) &&
           (y == height - 1 || tile.colors[Down] == verticalRotators[y][x].getUpColor()) &&
           (x == 0 || tile.colors[Left] == horizontalRotators[y][x - 1].getRightColor()) &&
           (x == width - 1 || tile.colors[Right] == horizontalRotators[y][x].getLeftColor());
}

bool SwapRotatorPuzzle::IsLogicSolved() const {
    return std::ranges::all_of(swaps, [this](const Swap& tile) { return !tile.isFloating() && matchesRotators(tile); });
}

bool SwapRotatorPuzzle::IsSomethingAnimating() const {
    bool moving = std::ranges::any_of(swaps, [](const Swap& tile) { return tile.isAnimating || tile.isFloating(); });
    // Only a rotator that turns down to its hotspot counts.
    forEachRotator(*this, [&](const ColorRotator& rotator) {
        // With the hotspot at 0.5, a value of 0.52 still counts as moving and 0.505 does not.
        if (rotator.element->current - hotspots[rotator.currentHotspotIndex].position > 0.01f) moving = true;
    });
    return moving;
}

int SwapRotatorPuzzle::tileOf(ElementRef element) const {
    const auto tile = std::ranges::find(swaps, element, &Swap::element);
    return tile == swaps.end() ? -1 : static_cast<int>(tile - swaps.begin());
}

// A tile's record begins with its element, by which loading finds `index`, and ends with the whole record of its
// partner. That one may have a partner too, but no chain is longer than there are tiles.
void SwapRotatorPuzzle::recordTile(Archive& archive, int& index, int depth) {
    // On loading, the index passed in may be -1 or out of date; the element that is read decides
    // which tile is meant.
    ElementRef element = swaps.has(index) ? swaps[index].element : ElementRef{};
    archive(element);
    index = tileOf(element);
    archive.require(index >= 0, "a tile is not of this puzzle");

    Swap& tile = swaps[index];
    archive(tile.targetPos, tile.waitingForSwap, tile.floatLevel);
    archive.require(tile.floatLevel == 0 || tile.floatLevel == 1 || tile.floatLevel == 2,
                    "a tile floats off its levels");
    archive.index(tile.x, width);
    archive.index(tile.y, height);
    archive.index(tile.colors, colorCount);

    // With 4 tiles, depths 0 to 3 are allowed, and the tile at depth 3 may not bring a partner.
    // Loading overwrites hasPartner, so the limit is checked again before the call nests.
    const bool chainMayGoOn = depth + 1 < swaps.size();
    bool hasPartner = tile.swapSwap >= 0 && chainMayGoOn;
    archive(hasPartner);
    archive.require(!hasPartner || chainMayGoOn, "partner tiles nest too deep");
    // Passed by reference: on loading, the nested call sets it to the index of the tile that it
    // has read.
    int partner = hasPartner ? tile.swapSwap : -1;
    if (hasPartner) recordTile(archive, partner, depth + 1);
    archive.require(partner != index, "a tile is its own partner");
    if (!archive.loading()) return;
    tile.swapSwap = partner;
    // Its pose is restored after this record; the next frame finds out whether it has arrived.
    tile.isAnimating = true;
}

void SwapRotatorPuzzle::ColorRotator::record(Archive& archive) {
    archive.index(colors, colorCount);
    archive.fixed(element);
    // Held to 0 and 1, since it picks one face and 1 minus it picks the opposite one.
    archive.index(currentHotspotIndex, 2);
}

void SwapRotatorPuzzle::record(Archive& archive) {
    archive(usable);
    // Handled ahead of the tiles, whose x and y are bounded by them.
    archive.fixed(width, height);
    int tileCount = swaps.size();
    archive.range(tileCount, 0, swaps.size());
    for (int i = 0; i < tileCount; ++i) {
        int index = i;
        recordTile(archive, index, 0);
        archive.require(index == i, "the tiles are out of order");
    }
    archive(swapPositions, horizontalRotators, verticalRotators);

    bool hasCurrent = currentSwap >= 0;
    archive(hasCurrent);
    // The waiting tile is stored as a second whole record, from which loading finds its index.
    if (hasCurrent) recordTile(archive, currentSwap, 0);
    if (!hasCurrent) currentSwap = -1;

    // Done last, because a nested or repeated record can write a tile's cell again. The count
    // includes the tile itself, so 1 means that it is alone there.
    for (const Swap& tile : swaps) {
        const auto sharesCell = [&](const Swap& other) { return other.x == tile.x && other.y == tile.y; };
        archive.require(std::ranges::count_if(swaps, sharesCell) == 1, "two tiles share a cell");
    }
}

}  // namespace vellaro
