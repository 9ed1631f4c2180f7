/*
 * Runs a three by three puzzle whose plates steer a walk. Taps pick a plate and swap it with
 * another, the buttons turn the one on the centre cell, and a found plate adds a corridor; all of
 * this is kept in arrays that are indexed by plate, not by cell. update() lets a swap glide and
 * turns plates and shelves to match, while walk() reads the same arrays to follow the corridors
 * from cell to cell and collects the viewpoints that the camera passes.
 */
#include "levels/episode4/level126/library.h"

#include <optional>

#include "levels/episode4/level126/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level126 {
namespace {

using namespace LevelBase126;

constexpr int centreCell = 4;
constexpr float highlightSpeed = 10, buttonSpeed = 5, plateDegreesPerSecond = 360, walkSpeed = 1.5f;
constexpr Vector3 swapLift{0, 0.1f, -0.1f};

struct FoundPlate {
    int plate;
    SceneElement shown, blockage;
};
const Array<FoundPlate, 2> foundPlates{{
    {3, LibraryPlate_Placed1, LibraryLevel_5_block},
    {5, LibraryPlate_Placed2, LibraryLevel_3_block},
}};

// Valid for the two found corridors only: FoundCorner gives entry 0, for plate 3, and
// FoundStraight entry 1, for plate 5. Corner would give -1.
const FoundPlate& foundPlate(int corridor) { return foundPlates[corridor - Library::FoundCorner]; }

// The viewpoints along each plate's corridor: forwards, and backwards.
using Viewpoints = List<SceneElement>;
const Array<Array<Viewpoints, 9>, 2> mazeCameras{{
    {{{},
      {},
      {},
      {camViaLevelD1, camViaLevelD2, camViaLevelD3},
      {},
      {camViaLevelE3},
      {camViaLevelB1, camViaLevelB2, camViaLevelB3},
      {camViaLevelA1, camViaLevelA2, camViaLevelA3},
      {camViaLevelC1, camViaLevelC2, camViaLevelC3}}},
    {{{},
      {},
      {},
      {camViaLevelD4, camViaLevelD5, camViaLevelD6},
      {},
      {camViaLevelE6},
      {camViaLevelB4, camViaLevelB5, camViaLevelB6},
      {camViaLevelA4, camViaLevelA5, camViaLevelA6},
      {camViaLevelC4, camViaLevelC5, camViaLevelC6}}},
}};

// Clockwise, like the turns of a plate.
enum Heading { North, East, South, West, headingCount };
constexpr Array rowSteps{-1, 0, 1, 0}, columnSteps{0, 1, 0, -1};

struct Passage {
    int heading;
    bool backwards;
};

// An unturned corridor is entered northwards. A corner then bends to the east.
std::optional<Passage> passThrough(int corridor, int quarters, int heading) {
    if (corridor == Library::None) return std::nullopt;
    // A corner turned once goes in eastwards and out southwards. Whoever comes northwards meets
    // its far end, as north is opposite to south, and leaves westwards, backwards through the
    // corridor.
    const int in = quarters, out = (quarters + (corridor == Library::FoundStraight ? North : East)) % headingCount;
    const auto opposite = [](int way) { return (way + South) % headingCount; };
    if (heading == in) return Passage{out, false};
    if (heading == opposite(out)) return Passage{opposite(in), true};
    return std::nullopt;
}

struct Destination {
    int row, column;
    SceneElement camera;
    bool skipsLastViewpoint = false;
};
// All but one lie just outside the grid. The hidden room is at row 0, column 2, a cell of the
// grid, so the walk ends there whatever plate lies on it.
const Destination destinations[] = {
    {-1, 1, camGardenC},     {0, 2, camHiddenRoom}, {1, 3, camGardenB1},
    {2, 3, camNote3R, true}, {1, -1, camGardenA},   {2, -1, camNote3L, true},
};

const Destination* destinationAt(int row, int column) {
    for (const Destination& place : destinations) {
        if (place.row == row && place.column == column) return &place;
    }
    return nullptr;
}

}  // namespace

void Library::init() {
    *this = {};
    for (int plate = 0; plate < plateCount; ++plate) {
        LibraryPlate_List[plate]->soundActivate = once(AudioLib::stoneClickShort);
        // Only plates 6 to 8 carry a corridor from the start. For a found plate, the element that
        // lies on it is lit instead.
        if (squareValues[plate] != None) LibraryPlate_List[plate]->animateMaterialTo = pickedHighlight;
    }
    for (const FoundPlate& found : foundPlates) {
        found.shown->visible = false;
        found.shown->animateMaterialTo = pickedHighlight;
    }
    LibraryPanel->soundLoop = looping(AudioLib::earthquake);
}

void Library::placePlate(Corridor corridor) {
    // A tap on any plate will do: the corridor goes to its own plate, not to the one that was hit.
    if (hitIndex(LibraryPlate_List) < 0) return;
    const FoundPlate& found = foundPlate(corridor);
    removeUsedItem();
    found.shown->visible = true;
    squareValues[found.plate] = corridor;
    found.blockage->visible = false;
}

void Library::tap() {
    if (const int plate = focusedIndex(LibraryPlate_List); plate >= 0) tapPlate(plate);
    if (LibraryLevelsZoom->focused) walk();
    pressTurnButton(plateRotL, -1);
    pressTurnButton(plateRotR, 1);
}

void Library::tapPlate(int plate) {
    if (swap_.running()) return;
    if (!swap_.pick.piece) return select(plate);
    if (swap_.pick.piece == LibraryPlate_List[plate]) return deselect();
    startSwap(plate);
}

// The swap's own ways to take and to start would light the plate, even where a found plate covers it.
void Library::select(int plate) {
    const int corridor = squareValues[plate];
    // A bare plate cannot be picked, but startSwap() takes it as a partner.
    if (corridor == None) return;
    swap_.pick = {LibraryPlate_List[plate], getCurrentCamera()};
    swap_.pickedFrom = swap_.pick.piece->gameObject->position();
    squareSwapHighlight1 = corridor == Corner ? swap_.pick.piece : foundPlate(corridor).shown.get();
    stampNow(squareSwapHighlight1, highlightSpeed);
}

void Library::deselect() {
    stampNow(squareSwapHighlight1, -highlightSpeed);
    swap_.pick.piece = {};
}

void Library::startSwap(int plate) {
    const int picked = indexOf(LibraryPlate_List, swap_.pick.piece);
    swap_.partner = LibraryPlate_List[plate];
    swap_.partnerFrom = swap_.partner->gameObject->position();
    swap_.time = 0;
    stampNow(squareSwapHighlight1, -highlightSpeed);
    // The cells change hands at once and the shelves jump with them, while the plates still glide.
    // walk() therefore follows the new order from the first frame of the swap.
    std::swap(squarePuzzleCurrent[plate], squarePuzzleCurrent[picked]);

    const ObjectRef shelves = LibraryLevel_List[picked]->gameObject, others = LibraryLevel_List[plate]->gameObject;
    const Vector3 vacated = shelves->position();
    shelves->setPosition(others->position());
    others->setPosition(vacated);
}

void Library::advanceSwap() {
    if (swap_.advance()) return swap_.finish();
    const ObjectRef picked = swap_.pick.piece->gameObject, partner = swap_.partner->gameObject;
    picked->setPosition(picked->position() + swapLift * (2 * swap_.lift()));
    partner->setPosition(partner->position() + swapLift * swap_.lift());
}

void Library::pressTurnButton(ElementRef button, int quarters) {
    // Both buttons must be up again before the next turn, so each press counts for one quarter.
    if (!button->focused || !atStart(plateRotL) || !atStart(plateRotR)) return;
    stampNow(button, buttonSpeed);
    int& turns = squareRotations[indexOf(squarePuzzleCurrent, centreCell)];
    // A left turn from 0 gives wrapIndex(-1, 4), which is 3.
    turns = wrapIndex(turns + quarters, headingCount);
}

// It ends, because corridors do not branch and the way in is from outside: no cell is entered twice.
void Library::walk() const {
    Elements via;
    int row = side - 1, column = 1, heading = North;
    while (!destinationAt(row, column) && row >= 0 && row < side && column >= 0 && column < side) {
        // The array gives the cell of a plate, so the plate on a cell has to be searched for. The
        // walk starts at row 2, column 1, which is cell 7.
        const int plate = indexOf(squarePuzzleCurrent, row * side + column);
        const auto passage = passThrough(squareValues[plate], squareRotations[plate], heading);
        if (!passage) break;
        for (const SceneElement& viewpoint : mazeCameras[passage->backwards][plate]) via.push_back(viewpoint);
        heading = passage->heading;
        row += rowSteps[heading];
        column += columnSteps[heading];
    }
    // Empty when the first plate has no opening towards the entrance; then the camera stays where
    // it is.
    if (via.empty()) return;

    const Destination* reached = destinationAt(row, column);
    // A walk that gets stuck ends at the last viewpoint it came to. At the start plate 7 leads
    // east into plate 8, which has no opening on that side, so the goal is the last viewpoint of
    // plate 7.
    const ElementRef goal = reached ? reached->camera.get() : via.back();
    if (reached && reached->skipsLastViewpoint) via.pop_back();
    pushCamera(goal, {.via = via, .speed = walkSpeed});
}

void Library::update() {
    if (swap_.running()) {
        advanceSwap();
    } else if (swap_.pick.piece && !isAt(swap_.pick.camera)) {
        deselect();
    }
    for (int plate = 0; plate < plateCount; ++plate) {
        const float angle = 90.0f * static_cast<float>(squareRotations[plate]);
        const ObjectRef tile = LibraryPlate_List[plate]->gameObject;
        // The shorter way is taken, so from 3 quarters to 0 the plate goes on by 90 degrees, not
        // back by 270. The shelves below jump to the angle at once.
        tile->setLocalRotation(rotateTowards(tile->localRotation(), Quaternion::euler(angle, 0, 0),
                                             plateDegreesPerSecond * Time::deltaTime));
        LibraryLevel_List[plate]->gameObject->setLocalEulerAngles({-90, 0, angle});
    }
    if (LibraryPanel->soundLoop.source) LibraryPanel->soundLoop.source->mute = !swap_.partner;
}

void Library::releaseTurnButtons() const {
    for (const auto& button : {plateRotL, plateRotR}) {
        if (atEnd(button)) stampNow(button, -buttonSpeed);
    }
}

void Library::block(Archive& archive) {
    archive.optionalMember(swap_.pick.piece, LibraryPlate_List);
    archive.optionalMember(swap_.partner, LibraryPlate_List);
    Elements highlights = LibraryPlate_List;
    for (const FoundPlate& found : foundPlates) highlights.push_back(found.shown);
    archive.optionalMember(squareSwapHighlight1, highlights);
    // A picked plate needs its highlight, since deselect() stamps it, and a partner makes no sense
    // without a picked plate.
    archive.require(swap_.pick.piece ? bool(squareSwapHighlight1) : !swap_.partner, "a selection is incomplete");
    archive(swap_.partnerFrom, swap_.pickedFrom, swap_.time, swap_.pick.camera);
    archive.permutation(squarePuzzleCurrent);
    archive.range(squareValues, None, FoundStraight);
    archive.index(squareRotations, headingCount);
}

}  // namespace vellaro::Level126
