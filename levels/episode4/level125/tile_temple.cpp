/*
 * Runs three panels of tiles that are swapped in pairs. Taps pick a tile and then its partner; the
 * swap exchanges their places at once and lets them glide over the next frames. When no swap runs,
 * the places are turned into a bit set of lit segments, which is shown on the ring and compared
 * with the answer. The places and the running swap are the whole state and both are saved, while
 * the figure is always worked out anew.
 */
#include <algorithm>
#include <numeric>

#include "levels/episode4/level125/temples.h"

namespace vellaro::Level125 {
namespace {

using namespace LevelBase125;

const Temple temple{3,
                    {Temple::Lock{T3Puzzle2Lock, camT3Puzzle1Cinema, T3Puzzle2Zoom},
                     Temple::Lock{T3Puzzle3Lock, camT3Puzzle2Cinema, T3Puzzle3Zoom}},
                    Temple3Stairs_List,
                    T3CtrlZoom};

constexpr float tileHighlight = -0.8f;
// How far the two tiles of a swap come off their panel.
constexpr Vector3 pickedLift{-0.2f, 0, 0}, partnerLift{-0.1f, 0, 0};

// A bit for each segment of a ring.
using Segments = unsigned;

template <class... Number>
constexpr Segments lit(Number... segment) {
    // lit(0, 4) is 1 | 16 = 17. The leading 0u makes the fold valid for no segments too, which
    // gives 0.
    return (0u | ... | (1u << segment));
}

// A place that does something with the tile in it.
struct Projector {
    // For each tile.
    List<Segments> patterns;
    bool erases = false;
};

struct Panel {
    SceneList tiles, ring;
    // The save has room for more tiles than the larger panels have.
    int savedPlaces;
    // The figure must equal this, so a segment too many fails as well. On the first panel tiles 2
    // and 3 in places 0 and 1, either way round, give 0, 3, 5, 6 and 1, 2, 4, 7, which is all
    // eight.
    Segments correct;
    List<Projector> projectors;

    // A gap is a tile without a pattern. It cannot be picked, only swapped with.
    bool isGap(int tile) const { return projectors[0].patterns[tile] == 0; }
};

const Projector plain{{lit(0, 4), 0, lit(0, 3, 5, 6), lit(1, 2, 4, 7), lit(0, 1, 2, 3), lit(1, 2, 5, 6)}};

// clang-format off
const Panel panels[puzzlesPerTemple] = {
    {T3P1Tile_List, T3P1Solution1_List, 6, lit(0, 1, 2, 3, 4, 5, 6, 7), {plain, plain}},
    {T3P2Tile_List, T3P2Solution1_List, 9, lit(0, 1, 2, 3, 4, 5, 6, 7, 8), {
        {{lit(0, 5, 6), 0, 0, lit(5, 6, 7, 8), lit(3, 8, 4),  lit(3, 8), lit(1, 2, 6, 7)}},
        {{lit(0, 1, 6), 0, 0, lit(0, 1, 2, 3), lit(0, 5, 10), lit(0, 5), lit(1, 2, 6, 7)}},
        {{lit(0, 1, 5), 0, 0, lit(0, 1, 2, 3), lit(3, 8, 11), lit(3, 8), lit(1, 2, 6, 7)}}}},
    {T3P3Tile_List, T3P3Solution1_List, 9, lit(0, 1, 2, 3, 4, 5, 6), {
        {{lit(1, 2, 4, 7), 0, 0, lit(1, 5, 6), lit(4), lit(0, 4),       lit(1, 2, 5, 6)}},
        {{lit(3, 7),       0, 0, lit(1, 2, 6), lit(3), lit(0, 3, 5, 6), lit(1, 2, 5, 6)}},
        {{lit(3, 7),       0, 0, lit(2, 5, 6), lit(7), lit(1, 2, 4, 7), lit(1, 2, 5, 6)}, true}}},
};
// clang-format on

Segments figureOf(const Panel& panel, const List<int>& places) {
    // Erasing is applied last, so the order of the tiles does not matter. On the third panel tile
    // 0 in place 0 and tile 5 in place 1 light 0 to 7, and tile 4 in place 2 takes 7 away, which
    // leaves the answer.
    Segments shown = 0, erased = 0;
    for (int tile = 0; tile < panel.tiles.size(); ++tile) {
        // In the places beyond the projectors a tile adds nothing to the figure.
        if (!panel.projectors.has(places[tile])) continue;
        const Projector& projector = panel.projectors[places[tile]];
        (projector.erases ? erased : shown) |= projector.patterns[tile];
    }
    return shown & ~erased;
}

void lift(ElementRef tile, Vector3 by) { tile->gameObject->setLocalPosition(tile->gameObject->localPosition() + by); }

}  // namespace

void TileTemple::init() {
    *this = {};
    temple.init();
    for (int puzzle = 0; puzzle < puzzlesPerTemple; ++puzzle) {
        const Panel& panel = panels[puzzle];
        List<int>& places = temple3current[puzzle];
        places.resize(static_cast<size_t>(panel.savedPlaces));
        std::iota(places.begin(), places.end(), 0);
        for (int tile = 0; tile < panel.tiles.size(); ++tile) {
            panel.tiles[tile]->soundActivate = once(AudioLib::stoneClickShort);
            if (!panel.isGap(tile)) panel.tiles[tile]->animateMaterialTo = tileHighlight;
        }
    }
}

void TileTemple::tap() {
    for (int puzzle = 0; puzzle < puzzlesPerTemple; ++puzzle) {
        if (const int tile = focusedIndex(panels[puzzle].tiles); tile >= 0 && !swap.running()) tapTile(puzzle, tile);
    }
}

void TileTemple::update() {
    swap.running() ? glide() : swap.pick.dropWhenAway();
    // Asked again because glide() may just have finished the swap. tapTile() has exchanged the
    // places already, so without this the ring would change before the tiles have arrived.
    if (swap.running()) return;
    for (int puzzle = 0; puzzle < puzzlesPerTemple; ++puzzle) {
        const Panel& panel = panels[puzzle];
        const Segments figure = figureOf(panel, temple3current[puzzle]);
        for (int segment = 0; segment < panel.ring.size(); ++segment)
            panel.ring[segment]->visible = figure & lit(segment);
        if (figure == panel.correct) temple.reward(puzzle);
    }
}

void TileTemple::block(Archive& archive) {
    swap.block(archive);
    for (const ElementRef& tile : {swap.pick.piece, swap.partner}) {
        const auto holdsIt = [&](const Panel& panel) { return contains(panel.tiles.get(), tile); };
        archive.require(!tile || std::ranges::any_of(panels, holdsIt), "what is being swapped is no tile");
    }
    // Each place must occur just once, or two tiles would share a projector.
    for (List<int>& places : temple3current) archive.permutation(places);
}

void TileTemple::tapTile(int puzzle, int tile) {
    const Panel& panel = panels[puzzle];
    if (!swap.pick.piece) {
        if (!panel.isGap(tile)) swap.take(panel.tiles[tile]);
        return;
    }
    const int picked = indexOf(panel.tiles.get(), swap.pick.piece);
    // It was picked on another panel.
    if (picked < 0) return;
    if (picked == tile) return swap.pick.drop();
    swap.start(panel.tiles[tile]);
    std::swap(temple3current[puzzle][picked], temple3current[puzzle][tile]);
}

void TileTemple::glide() {
    if (swap.advance()) return swap.finish();
    lift(swap.pick.piece, pickedLift * swap.lift());
    lift(swap.partner, partnerLift * swap.lift());
}

}  // namespace vellaro::Level125
