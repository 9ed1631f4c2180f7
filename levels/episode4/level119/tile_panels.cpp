/*
 * Runs three sliding-light puzzles of 4 by 4 tiles, in which numbered tiles throw light on cells
 * and prisms show how much each cell gets. A tap picks a numbered tile, and a second tap on the
 * same panel swaps it with another. While the swap plays, the panels wait; then they count the
 * lights, turn the prisms and compare the tiles with the solution. A solved panel stamps its door
 * and frees its pistons. One swap object serves all the panels, so only one tile can be picked at
 * a time.
 */
#include "levels/episode4/level119/tile_panels.h"

#include <numeric>

#include "levels/common/square_swap.h"
#include "levels/episode4/level119/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level119::TilePanels {
namespace {

using namespace LevelBase119;

constexpr int side = 4, cellCount = side * side;
constexpr int blank = 0;
constexpr float tileHighlight = -0.8f, prismSpeed = 2;
using Grid = Array<int, cellCount>;

// The tiles' values by tile, and the values that solve a panel by cell. Tile n begins on cell n.
constexpr Grid squarePuzzleValues1{0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Compared by value and not by tile: the two 1s, tiles 1 and 6, may take cells 3 and 11 either way
// round.
constexpr Grid squarePuzzleCorrect1{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
constexpr Grid squarePuzzleValues2{0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0};
constexpr Grid squarePuzzleCorrect2{2, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0};
constexpr Grid squarePuzzleValues3{2, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 2};
constexpr Grid squarePuzzleCorrect3{1, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 2, 1, 0};

SquareSwap swap;

void uncoverPistons(ElementRef slab, ElementRef table, ElementRef cinema, const Elements& pistons) {
    for (const ElementRef& part : {slab, table}) stampNow(part, 1, 1.5f);
    showActionCamera(cinema, 2, 0.5f, 0.5f);
    setUsable(pistons, true);
}

void openLow() { uncoverPistons(TableLowSlab, TableLowMiddle, camLowCinema, PistonLow_List); }

void openMid() { uncoverPistons(TableMidSlab, TableMidMiddle, camMidCinema, PistonMid_List); }

void openHigh() {
    stampNow(TempleHighDoor, 1, 1);
    showActionCamera(camHighSquaresCinema, 1.5f, 0.5f, 0.5f);
    HighRoomZoom->usable = true;
    setUsable(PistonHigh_List, true);
}

struct Panel {
    const Grid &values, &correct;
    SceneList tiles, prisms;
    Vector3 prismAxis;
    // Must be more than the panel's numbered tiles. With 3 faces and two such tiles the value ends
    // at 2/3; a full turn would look the same as no light.
    int prismFaces;
    std::string_view quest;
    // `open` stamps the door, which then stands for the panel being solved.
    void (*open)();
    SceneElement door;
    // Set for the high panel, whose prisms also uncover the third note, so its tiles must still
    // move once the door is open.
    bool playableWhenSolved = false;

    // The cell of each tile, and the lights on each cell.
    Grid current = {}, lights = {};

    void init() {
        std::iota(current.begin(), current.end(), 0);
        lights = {};
        for (int i = 0; i < cellCount; ++i) {
            tiles[i]->soundSlide = looping(AudioLib::stoneSlideInOut, 0.3f);
            if (values[i] != blank) tiles[i]->animateMaterialTo = tileHighlight;
            setElementAxis(prisms[i], prismAxis, RepeatMode::Repeat);
        }
    }

    // A blank tile cannot be picked first but can be the partner. If the picked tile is on another
    // panel, the tap does nothing here.
    void tap() {
        const int tapped = focusedIndex(tiles);
        if (tapped < 0 || swap.running() || (wasStamped(door) && !playableWhenSolved)) return;
        const int picked = indexOf(tiles, swap.pick.piece);
        if (picked == tapped) {
            swap.pick.drop();
        } else if (picked >= 0) {
            swap.start(tiles[tapped]);
            // The cells change at once, before the tiles arrive. With tile 1 picked and tile 3
            // tapped at the start, current[1] becomes 3 and current[3] becomes 1.
            std::swap(current[tapped], current[picked]);
        } else if (!swap.pick.piece && values[tapped] != blank) {
            swap.take(tiles[tapped]);
        }
    }

    void countLights() {
        lights = {};
        for (int tile = 0; tile < cellCount; ++tile) {
            const int reach = values[tile], cell = current[tile], row = cell / side, column = cell % side;
            if (reach == blank) continue;
            // A tile lights only the cells exactly `reach` away, not those between. The edge tests
            // stop a light from wrapping: a 1 on cell 3 lights cells 2 and 7, but not 4, which
            // begins the next row.
            if (column - reach >= 0) ++lights[cell - reach];
            if (column + reach < side) ++lights[cell + reach];
            if (row - reach >= 0) ++lights[cell - reach * side];
            if (row + reach < side) ++lights[cell + reach * side];
        }
    }

    // Behind a numbered tile nobody sees a prism turn.
    void turnPrisms() const {
        for (int tile = 0; tile < cellCount; ++tile) {
            const int cell = current[tile];
            const float goal = static_cast<float>(lights[cell]) / static_cast<float>(prismFaces);
            float& shown = prisms[cell]->current;
            shown = values[tile] == blank ? moveTowards(shown, goal, prismSpeed * Time::deltaTime) : goal;
        }
    }

    bool solved() const {
        for (int tile = 0; tile < cellCount; ++tile) {
            if (values[tile] != correct[current[tile]]) return false;
        }
        return true;
    }

    void update() {
        if (swap.running()) return;
        countLights();
        turnPrisms();
        // Lights and prisms are brought up to date before this, so they go on working on a solved
        // panel. open() stamps the door, which keeps this from running twice.
        if (swap.pick.piece || wasStamped(door) || !solved()) return;
        solveQuest(quest);
        open();
    }
};

Panel panels[] = {
    {squarePuzzleValues1, squarePuzzleCorrect1, SquareLow_List, PrismLow_List, Vector3::forward, 3,
     "SolveSquarePuzzle1", openLow, TableLowSlab},
    {squarePuzzleValues2, squarePuzzleCorrect2, SquareMid_List, PrismMid_List, Vector3::back, 4, "SolveSquarePuzzle2",
     openMid, TableMidSlab},
    {squarePuzzleValues3, squarePuzzleCorrect3, SquareHigh_List, PrismHigh_List, Vector3::back, 7, "SolveSquarePuzzle3",
     openHigh, TempleHighDoor, true},
};

// A tile's own up points into the wall.
void holdOut(ElementRef tile, float distance) {
    const ObjectRef object = tile->gameObject;
    object->setPosition(object->position() - object->up() * distance);
}

void updateSwap() {
    if (!swap.running()) return swap.pick.dropWhenAway();
    if (swap.advance()) return swap.finish();
    // The picked tile is held out twice as far as its partner, so the two pass without cutting
    // through each other.
    holdOut(swap.pick.piece, 2 * swap.lift());
    holdOut(swap.partner, swap.lift());
}

bool swapIsOnOnePanel() {
    if (!swap.pick.piece) return true;
    for (const Panel& panel : panels) {
        if (contains(panel.tiles, swap.pick.piece)) return !swap.partner || contains(panel.tiles, swap.partner);
    }
    return false;
}

}  // namespace

void init() {
    swap = {};
    for (Panel& panel : panels) panel.init();
}

void tap() {
    for (Panel& panel : panels) panel.tap();
}

void update() {
    updateSwap();
    for (Panel& panel : panels) panel.update();
}

void block(Archive& archive) {
    swap.block(archive);
    // Must follow swap.block(), which handles the very swap that is checked. The order of all
    // these calls is the layout of the saved data.
    archive.require(swapIsOnOnePanel(), "a swap is not between the tiles of a panel");
    for (Panel& panel : panels) archive.permutation(panel.current);
    for (Panel& panel : panels) archive.index(panel.lights, panel.prismFaces);
}

}  // namespace vellaro::Level119::TilePanels
