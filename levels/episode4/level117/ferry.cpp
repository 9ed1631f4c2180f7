/*
 * Runs a tile puzzle on a plate with two faces, a lever that turns the plate over, and a second
 * lever that starts the ride once the picture is right. squarePuzzleCurrent, the slot of each
 * tile, decides which tiles can be tapped, what they are parented to and whether the picture is
 * solved. tap picks tiles and starts swaps, while update carries swaps and turns forward. The two
 * exclude each other: a turn waits for a running swap, and tap ignores the tiles until the plate
 * rests.
 */
#include "levels/episode4/level117/ferry.h"

#include <utility>

#include "levels/common/square_swap.h"
#include "levels/episode4/level117/lever.h"
#include "levels/episode4/level117/objects.h"

namespace vellaro::Level117::Ferry {
namespace {

using namespace LevelBase117;

constexpr int tileCount = 10;
using Slots = Array<int, tileCount>;

// Either picture may end up on either face.
constexpr Slots squarePuzzleCorrect{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Tile k belongs in slot 9 - k here, so tile 0 lies in slot 9, on the back.
constexpr Slots squarePuzzleCorrectAlt{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
// The tiles of value 0 are blank.
constexpr Slots squarePuzzleValues{1, 1, 1, 1, 0, 0, 1, 1, 1, 1};

constexpr Vector3 swapLift{0, 0.6f, -0.6f};
constexpr float rideSpeed = 0.1f;

struct State {
    // The slot that each tile lies in.
    Slots squarePuzzleCurrent{2, 0, 1, 7, 4, 5, 9, 3, 8, 6};
    SquareSwap swap;
    // When the plate began to turn over; 0 while it rests.
    float boatFlipTime = 0;
    Quaternion boatFlipStartRotation, boatFlipFinalRotation;
    // Unlike the pair above, this is not swapped after a turn, so the angle from it tells which
    // face is up.
    Quaternion boatFlipRotationAtStart;
    bool setupPuzzleParents = true;
} state;

// Slots 0 to 3 are the front and 6 to 9 the back. Slots 4 and 5 are on neither: they stay put when
// the plate turns and can be used from both sides, which is how a tile gets from one face to the
// other.
bool onFront(int slot) { return slot < 4; }
bool onBack(int slot) { return slot > 5; }
bool solved() { return wasStamped(BoatPanel); }

void offerTiles(bool turnedOver) {
    for (int k = 0; k < tileCount; ++k) {
        const int slot = state.squarePuzzleCurrent[k];
        BoatTile_List[k]->usable = turnedOver ? !onFront(slot) : !onBack(slot);
    }
}

// The scene has tile k in slot k.
void shuffleTiles() {
    // All poses are copied before a tile moves. Tile 1 goes to slot 0, whose pose is that of tile
    // 0, and tile 0 has already left for slot 2 by then.
    Array<Vector3, tileCount> positions;
    Array<Quaternion, tileCount> rotations;
    for (int k = 0; k < tileCount; ++k) {
        positions[k] = BoatTile_List[k]->gameObject->position();
        rotations[k] = BoatTile_List[k]->gameObject->rotation();
    }
    for (int k = 0; k < tileCount; ++k) {
        const ElementRef tile = BoatTile_List[k];
        tile->gameObject->setPosition(positions[state.squarePuzzleCurrent[k]]);
        tile->gameObject->setRotation(rotations[state.squarePuzzleCurrent[k]]);
        if (squarePuzzleValues[k] != 0) tile->animateMaterialTo = pickedHighlight;
    }
    // This has to follow the loop, which overwrites the rotations.
    for (const auto& tile : {BoatTile_3, BoatTile_7})
        tile->gameObject->setRotation(tile->gameObject->rotation() * Quaternion::euler(0, 180, 0));
}

// What lies on the plate must turn over with it.
void parentTiles() {
    for (int k = 0; k < tileCount; ++k) {
        const int slot = state.squarePuzzleCurrent[k];
        const SceneElement& holder = onFront(slot) || onBack(slot) ? BoatPuzzleFlipPanel : BoatPanel;
        BoatTile_List[k]->gameObject->setParent(holder->gameObject);
    }
}

void updateRideLever() {
    if (BoatCtrlLever->focused || wasStamped(Empty)) return;
    snapToHotspot(BoatCtrlLever, hotspots1, 1);
    // init puts the lever at 1 and locks it, so it can reach its start only after the puzzle is
    // solved and the player has pulled and released it.
    if (!atStart(BoatCtrlLever)) return;
    for (const auto& carrier : {Empty, EmptyCinema}) stampNow(carrier, rideSpeed);
    pushCamera(camBoatCinema);
    limitCameraStackFromHere();
}

void updateFlipLever() {
    // During a swap the tiles already have each other's parents but are still on their way, so the
    // lever has to wait until the partner is gone.
    if (solved() || !leverPulled(BoatFlipLever) || state.swap.partner) return;
    state.boatFlipTime = LevelTime::time;
    BoatFlipLever->usable = false;
    state.swap.pick.drop();
    setUsable(BoatTile_List, false);
}

void updateTurnOver() {
    if (state.boatFlipTime == 0) return;
    GameObject& plate = *BoatPuzzleFlipPanel->gameObject;
    const float elapsed = LevelTime::time - state.boatFlipTime;
    // The clamp makes the last frame land exactly on the final rotation: an elapsed 1.03 counts as
    // 1. The check for the end therefore comes after this line.
    plate.setRotation(lerp(state.boatFlipStartRotation, state.boatFlipFinalRotation, clamp01(elapsed)));
    if (elapsed <= 1) return;

    // After the first turn the plate is half a turn from where it began, and the back is offered;
    // after the second the angle is about 0, and the front is.
    offerTiles(angleBetween(state.boatFlipRotationAtStart, plate.rotation()) > 10);
    state.boatFlipTime = 0;
    // With the ends exchanged, the next pull turns the plate back.
    std::swap(state.boatFlipStartRotation, state.boatFlipFinalRotation);
    BoatFlipLever->usable = true;
}

// The two pass each other on arcs of different height.
void glide(SquareSwap& swap) {
    if (swap.advance()) return swap.finish();
    GameObject &picked = *swap.pick.piece->gameObject, &partner = *swap.partner->gameObject;
    picked.setPosition(picked.position() + swapLift * swap.lift());
    partner.setPosition(partner.position() + swapLift * swap.lift() / 2);
}

bool tilesLieAs(const Slots& order) {
    for (int k = 0; k < tileCount; ++k) {
        // Blank tiles are passed over, so tiles 4 and 5 may lie either way round in the two slots
        // left.
        if (squarePuzzleValues[k] != 0 && state.squarePuzzleCurrent[k] != order[k]) return false;
    }
    return true;
}

void checkPictures() {
    // The slots change as a swap starts, so without the test for a held piece the picture would
    // count before its last tiles had arrived.
    if (solved() || state.swap.pick.piece) return;
    if (!tilesLieAs(squarePuzzleCorrect) && !tilesLieAs(squarePuzzleCorrectAlt)) return;
    solveQuest("SolveBoatPuzzle");
    stampNow(BoatPanel, 1, 0.5f);
    BoatCtrlLever->usable = true;
}

void swapWith(int index) {
    const ElementRef picked = state.swap.pick.piece, tile = BoatTile_List[index];
    state.swap.start(tile);
    std::swap(state.squarePuzzleCurrent[index], state.squarePuzzleCurrent[indexOf(BoatTile_List.get(), picked)]);
    const ObjectRef holder = picked->gameObject->parent();
    // Parents change along with slots, which keeps the rule of parentTiles: a tile leaving slot 4
    // for the front now turns with the plate.
    picked->gameObject->setParent(tile->gameObject->parent());
    tile->gameObject->setParent(holder);
}

}  // namespace

void init() {
    state = {};
    shuffleTiles();
    offerTiles(false);
    stateSet(BoatCtrlLever, 1, true);
    BoatCtrlLever->usable = false;
    state.boatFlipRotationAtStart = state.boatFlipStartRotation = BoatPuzzleFlipPanel->gameObject->rotation();
    state.boatFlipFinalRotation = state.boatFlipStartRotation * Quaternion::euler(180, 0, 0);
}

void drag(InteractionEventType type) {
    if (BoatCtrlLever->focused && !wasStamped(Empty)) dragBy(type, BoatCtrlLever, difference.y * -0.5f);
    if (BoatFlipLever->focused) dragBy(type, BoatFlipLever, difference.x * -0.5f);
}

void update() {
    // Runs once after init and once after each load, when the slots and poses are in place.
    if (std::exchange(state.setupPuzzleParents, false)) parentTiles();
    updateRideLever();
    updateFlipLever();
    updateTurnOver();
    if (state.swap.running()) {
        glide(state.swap);
    } else {
        state.swap.pick.dropWhenAway();
    }
    checkPictures();
}

void tap() {
    const int index = focusedIndex(BoatTile_List);
    const bool plateAtRest = atStart(BoatFlipLever) && state.boatFlipTime == 0;
    if (index < 0 || solved() || !plateAtRest || state.swap.running()) return;

    if (!state.swap.pick.piece) {
        // A blank tile cannot be picked first, but it can be the one that a picked tile changes
        // places with.
        if (squarePuzzleValues[index] != 0) state.swap.take(BoatTile_List[index]);
    } else if (state.swap.pick.piece == BoatTile_List[index]) {
        state.swap.pick.drop();
    } else {
        swapWith(index);
    }
}

void block(Archive& archive) {
    state.swap.block(archive);
    // swapWith looks the picked tile up in BoatTile_List and uses the index as it comes, so a
    // loaded tile has to be in that list.
    for (const ElementRef& tile : {state.swap.pick.piece, state.swap.partner})
        archive.require(!tile || contains(BoatTile_List.get(), tile), "a swap holds no tile");
    archive.permutation(state.squarePuzzleCurrent);
    archive(state.boatFlipTime, state.boatFlipStartRotation, state.boatFlipFinalRotation);
    if (!archive.loading()) return;

    // Off the plate until their poses are back.
    for (const ElementRef tile : BoatTile_List) tile->gameObject->setParent(BoatPanel->gameObject);
    state.setupPuzzleParents = true;
}

}  // namespace vellaro::Level117::Ferry
