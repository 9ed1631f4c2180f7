/*
 * Runs three tile panels from one class, each described by a Design. The logical layout, a slot
 * and two turns per tile, changes at once on a tap: Pieces::tap() exchanges slots and press()
 * flips tiles. update() then turns the visible tiles towards that layout and tests the layout
 * itself for the solution. init() must run first, since it fills the layout and moves the tiles to
 * their starting slots.
 */
#include "levels/episode4/level122/block_puzzles.h"

#include <algorithm>

#include "levels/episode4/level122/objects.h"
#include "levels/episode4/level122/pieces.h"
#include "platform/core/clock.h"

namespace vellaro::Level122::BlockPuzzles {
namespace {

using namespace LevelBase122;

constexpr int halfTurn = 180;
constexpr float degreesPerSecond = 270;
constexpr int anywhere = -1;

// Each tile's slot, and its turns about x and z in degrees.
struct Layout {
    List<int> pos, rotX, rotZ;
};

// Tiles 1 and 3 are fillers and may lie anywhere. The two solutions differ only in the x turn of
// tile 2.
const Layout B1PuzzleCorrect[] = {
    {{0, -1, 2, -1}, {0, -1, 0, -1}, {0, -1, 0, -1}},
    {{0, -1, 2, -1}, {0, -1, 180, -1}, {0, -1, 0, -1}},
};
// Tiles 2 and 3 may trade places: whichever lies in slot 2 needs 180 about both axes, and the one
// in slot 3 needs 0. Tile 1 may have either z turn.
const Layout B2PuzzleCorrect[] = {
    {{-1, 1, 2, 3}, {-1, 0, 180, 0}, {-1, 0, 180, 0}},
    {{-1, 1, 2, 3}, {-1, 0, 180, 0}, {-1, 180, 180, 0}},
    {{-1, 1, 3, 2}, {-1, 0, 0, 180}, {-1, 0, 0, 180}},
    {{-1, 1, 3, 2}, {-1, 0, 0, 180}, {-1, 180, 0, 180}},
};
// By slot, for its four leaves are alike.
constexpr Array B3PuzzleCorrectRotX{0, -1, 180, 0, 180, 0};
// The -1 belongs to the slot of the blank tile, whose turns fitsB3() does not compare.
constexpr Array B3PuzzleCorrectRotZ{0, -1, 180, 0, 0, 180};

bool fits(const Layout& now, const Layout& wanted) {
    for (int tile = 0; tile < now.pos.size(); ++tile) {
        // Skips the turns as well, so the -1 entries among them are never compared with a real
        // angle.
        if (wanted.pos[tile] == anywhere) continue;
        if (now.pos[tile] != wanted.pos[tile] || now.rotX[tile] != wanted.rotX[tile] ||
            now.rotZ[tile] != wanted.rotZ[tile])
            return false;
    }
    return true;
}

// Taking the table as a template argument gives each table a plain function, which fits the
// pointer in Design::solved. A lambda that captured the table would not.
template <const auto& solutions>
bool fitsOneOf(const Layout& now) {
    return std::ranges::any_of(solutions, [&](const Layout& wanted) { return fits(now, wanted); });
}

// Tile 0 is a blossom, the same from left and right; tile 1 is blank.
bool fitsB3(const Layout& now) {
    // With slots 0 and 1 settled here, the other tiles must share slots 2 to 5, because the slots
    // form a permutation.
    if (now.pos[0] != 0 || now.rotX[0] != B3PuzzleCorrectRotX[0] || now.pos[1] != 1) return false;
    for (int tile = 2; tile < now.pos.size(); ++tile) {
        const int slot = now.pos[tile];
        if (now.rotX[tile] != B3PuzzleCorrectRotX[slot] || now.rotZ[tile] != B3PuzzleCorrectRotZ[slot]) return false;
    }
    return true;
}

enum class Axis { X, Z };

struct FlipButton {
    SceneElement button;
    List<int> slots;
    Axis axis;
};

struct Design {
    const SceneList& tiles;
    // By tile; Pieces::filler marks a tile that cannot be picked first.
    List<int> kinds;
    Layout start;
    // How each tile is set in its panel. At 90 degrees its own x and z have changed roles.
    List<int> rotY;
    // The slots name places on the panel, so a button flips whatever tiles lie there at that
    // moment.
    List<FlipButton> flips;
    bool (*solved)(const Layout&);
    SceneElement pot, reward;
};

class BlockPuzzle {
public:
    explicit BlockPuzzle(Design design) : design_(std::move(design)) {}

    // Takes the slot positions from where the tiles stand now, so they must still be in list
    // order. All positions are read before any tile moves; otherwise a tile could be sent to a
    // place already overwritten. In the first panel tile 0 starts in slot 2, where tile 2 stood.
    void init() {
        values_ = design_.kinds;
        current_ = design_.start;
        Pieces::init(design_.tiles, values_);
        List<Vector3> slots;
        for (const ElementRef tile : design_.tiles) slots.push_back(tile->gameObject->position());
        for (int k = 0; k < slots.size(); ++k) design_.tiles[k]->gameObject->setPosition(slots[current_.pos[k]]);
        for (const FlipButton& flip : design_.flips) {
            flip.button->soundActivate = once(AudioLib::stoneClick);
            flip.button->animateMaterialTo = 1.8f;
        }
        design_.pot->soundSlide = looping(AudioLib::stoneSlideInOut);
        design_.reward->usable = false;
    }

    void tap() {
        Pieces::tap(design_.tiles, values_, current_.pos);
        for (const FlipButton& flip : design_.flips) {
            // A button that is still moving is not at its start and ignores the tap.
            if (flip.button->focused && atStart(flip.button)) press(flip);
        }
    }

    void update() {
        for (int k = 0; k < design_.tiles.size(); ++k) turnTowardsPlace(k);
        // stampNow() comes second, so the pot is stamped only once the layout fits.
        if (design_.solved(current_) && stampNow(design_.pot)) design_.reward->usable = true;
        for (const FlipButton& flip : design_.flips) {
            // Sends a pressed button back, since tap() accepts it only at its start.
            if (atEnd(flip.button)) stampNow(flip.button, -5);
        }
    }

    void block(Archive& archive) {
        archive.range(values_, Pieces::filler, 0);
        // press() looks up a tile for each slot, so no slot may be missing or doubled.
        archive.permutation(current_.pos);
        for (List<int>* turns : {&current_.rotX, &current_.rotZ}) {
            archive(*turns);
            // Flipping is 180 minus the turn, which would leave a tile at 90 stuck there.
            for (const int turn : *turns) archive.require(turn == 0 || turn == halfTurn, "a tile stands on its edge");
        }
    }

private:
    void press(const FlipButton& flip) {
        stampNow(flip.button, 3);
        for (const int slot : flip.slots) {
            const int tile = indexOf(current_.pos, slot);
            // A flip about X changes rotX for a tile set at 0 and rotZ for one set at 90; a flip
            // about Z does the reverse.
            const bool aboutX = (flip.axis == Axis::X) == (design_.rotY[tile] == 0);
            int& turn = aboutX ? current_.rotX[tile] : current_.rotZ[tile];
            turn = halfTurn - turn;
        }
    }

    void turnTowardsPlace(int tile) const {
        const ObjectRef object = design_.tiles[tile]->gameObject;
        // Run on each update, this makes the tile follow its layout; a half turn takes two thirds
        // of a second.
        const Quaternion goal = Quaternion::euler(current_.rotX[tile], design_.rotY[tile], current_.rotZ[tile]);
        object->setLocalRotation(rotateTowards(object->localRotation(), goal, degreesPerSecond * Time::deltaTime));
    }

    Design design_;
    List<int> values_;
    Layout current_;
};

BlockPuzzle puzzles[] = {
    BlockPuzzle({.tiles = B1Tile_List,
                 .kinds = {0, -1, 0, -1},
                 .start = {{2, 0, 1, 3}, {180, 0, 0, 0}, {0, 0, 0, 0}},
                 .rotY = {0, 0, 0, 0},
                 .flips = {{B1flipHorizontal, {1, 3}, Axis::X}},
                 .solved = fitsOneOf<B1PuzzleCorrect>,
                 .pot = B1pot,
                 .reward = keyPickup02}),
    BlockPuzzle({.tiles = B2Tile_List,
                 .kinds = {-1, 0, 0, 0},
                 .start = {{3, 2, 1, 0}, {0, 180, 0, 180}, {0, 0, 180, 0}},
                 .rotY = {0, 0, 0, 0},
                 .flips = {{B2flipHorizontal, {2, 3}, Axis::X}, {B2flipVertical, {1, 3}, Axis::Z}},
                 .solved = fitsOneOf<B2PuzzleCorrect>,
                 .pot = B2pot,
                 .reward = keyPickup03}),
    BlockPuzzle({.tiles = B3Tile_List,
                 .kinds = {0, -1, 0, 0, 0, 0},
                 .start = {{3, 2, 4, 5, 1, 0}, {180, 0, 180, 0, 180, 180}, {0, 0, 0, 180, 0, 180}},
                 .rotY = {0, 90, 90, 90, 90, 90},
                 .flips = {{B3flipHorizontal, {2, 3}, Axis::X}, {B3flipVertical, {1, 3, 5}, Axis::Z}},
                 .solved = fitsB3,
                 .pot = B3pot,
                 .reward = keyLeafPickup1}),
};

}  // namespace

void init() {
    for (BlockPuzzle& puzzle : puzzles) puzzle.init();
}

void tap() {
    for (BlockPuzzle& puzzle : puzzles) puzzle.tap();
}

void update() {
    for (BlockPuzzle& puzzle : puzzles) puzzle.update();
}

void block(Archive& archive) {
    // The panels follow each other in the order of the array, so reordering it would change the
    // layout of a save.
    for (BlockPuzzle& puzzle : puzzles) puzzle.block(archive);
}

}  // namespace vellaro::Level122::BlockPuzzles
