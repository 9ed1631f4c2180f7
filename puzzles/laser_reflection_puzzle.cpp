/*
 * Traces a beam cell by cell from its source and lets mirrors that link two sides of their cell
 * turn it. Taps choose, drop and swap mirrors in the logical grid, and the Update event settles a
 * pending swap, glides the mirrors to their cells and carries on the thaw. A swap, the end of the
 * thaw, enabling and loading all lead to updateLines, which destroys the whole beam and traces it
 * anew. That trace finds out whether the board is solved, and its last stretch tells the thaw
 * where the beam ended.
 */
#include "puzzles/laser_reflection_puzzle.h"

#include <algorithm>
#include <bit>

#include "engine/audio/audio_player.h"
#include "engine/level_flow.h"
#include "platform/core/log.h"
#include "puzzles/common/beam.h"
#include "puzzles/common/buttons.h"
#include "puzzles/common/motion.h"

namespace vellaro {
namespace {

using enum LaserReflectionPuzzle::Direction;

constexpr float swapDelay = 0.2f;
constexpr float mirrorSpeed = 0.2f;
constexpr float selectedDepth = 0.02f, partnerDepth = 0.03f;
constexpr int allSides = Up | Down | Left | Right;
// The six marks added up: 1 + 2 + 4 + 8 + 16 + 32.
constexpr int allMarks = 63;

struct Way {
    int direction, opposite;
    Cell step;
};
constexpr Way ways[] = {{Up, Down, {-1, 0}}, {Down, Up, {1, 0}}, {Left, Right, {0, -1}}, {Right, Left, {0, 1}}};

// Null for anything but a single direction.
const Way* wayOf(int direction) {
    // The match is by equality, so neither 0 nor a pair such as Up | Left = 5 finds an entry.
    const Way* way = std::ranges::find(ways, direction, &Way::direction);
    return way == std::end(ways) ? nullptr : way;
}

// The fallback to Up is not reached from updateLines, which asks only after a scan has hit
// something, and a scan needs a single direction.
int getOppositeDirection(int direction) { return wayOf(direction) ? wayOf(direction)->opposite : Up; }

}  // namespace

LaserReflectionPuzzle::LaserReflectionPuzzle(Rows<int> puzzleLayout, Rows<SwapElement> mirrors, Rows<ElementRef> areas,
                                             Rows<Vector3> gridPositions, ShooterElement start, ShooterElement end,
                                             bool usable, Elements frozenPieces)
    : objects(std::move(mirrors)),
      puzzleLayout(std::move(puzzleLayout)),
      areas(std::move(areas)),
      gridPositions(std::move(gridPositions)),
      frozenPieces(std::move(frozenPieces)),
      start(start),
      end(end),
      lineMaterial(loadBeamMaterial()) {
    const Cell firstMirror = findCell(objects, [this](Cell cell) { return at(objects, cell).element; });
    // addNewLine places the beam through the parent, so this must be set before enablePuzzle draws
    // anything. `usable` is still false here, so passing true draws the first beam and passing
    // false does nothing.
    parent = at(objects, firstMirror).element->gameObject->parent();
    enablePuzzle(usable, false);
}

void LaserReflectionPuzzle::enablePuzzle(bool enable, bool deleteLinesOnDisable) {
    if (enable == usable) return;
    usable = enable;
    if (enable) return updateLines();
    // The solved state goes even when the lines are left standing; enabling again retraces the
    // beam and finds it anew.
    isFinished = false;
    if (deleteLinesOnDisable) deleteLines();
}

void LaserReflectionPuzzle::resetSelected() {
    // During the delay updateSwap still needs the chosen cell to index the grid.
    if (timeToSwap <= 0) selected = noCell;
}

void LaserReflectionPuzzle::deleteLines() {
    isFinished = false;
    for (const ElementLine& stretch : lines) stretch.line->destroy();
    lines.clear();
}

void LaserReflectionPuzzle::printGrid() const {
    for (const List<SwapElement>& row : objects) {
        std::string text;
        for (const SwapElement& mirror : row) text += (mirror ? mirror.element->name : "_") + "||";
        Log::info("{}", text);
    }
    Log::info("---------------");
}

void LaserReflectionPuzzle::process(InteractionEventType type) {
    if (type == InteractionEventType::Up && usable && timeToSwap <= 0) {
        if (const Cell cell = focusedCell(areas); cell != noCell) tap(cell);
    }
    if (type == InteractionEventType::Update) {
        // The swap comes first, so that the glide in the same update already heads for the new
        // cells. None of the three waits for `usable`, so a swap begun before the puzzle is
        // disabled still ends.
        updateSwap();
        glideMirrors();
        updateThaw();
    }
}

void LaserReflectionPuzzle::tap(Cell cell) {
    SwapElement& mirror = at(objects, cell);
    if (mirror) AudioPlayer::play(mirror.element->soundCustom);

    // With nothing chosen, a tap picks up a mirror that is not frozen. With one chosen, the same
    // cell drops it, another mirror starts the delayed swap, and a cell without a mirror takes it
    // at once.
    if (selected.row < 0) {
        if (mirror && !isFrozen(cell)) selected = cell;
    } else if (cell == selected) {
        selected = noCell;
    } else if (mirror) {
        partner = cell;
        timeToSwap = swapDelay;
    } else {
        // `mirror` refers to the tapped cell, not to what was in it, so after the swap it is the
        // mirror that has just moved in, and the sound below is that mirror's.
        std::swap(mirror, at(objects, selected));
        selected.row = -1;
        updateLines();
        AudioPlayer::play(mirror.element->soundCustom);
    }
}

void LaserReflectionPuzzle::updateSwap() {
    if (timeToSwap <= 0) return;
    timeToSwap -= LevelTime::deltaTime;
    if (timeToSwap > 0) return;

    // Zero or less means that no swap is pending, which lets taps and resetSelected work again.
    timeToSwap = 0;
    std::swap(at(objects, selected), at(objects, partner));
    selected.row = partner.row = -1;
    updateLines();
}

void LaserReflectionPuzzle::glideMirrors() {
    forEachCell(objects, [this](Cell cell) {
        const ElementRef mirror = at(objects, cell).element;
        if (!mirror) return;
        // The two depths last as long as the delay. Once updateSwap has set both rows to -1,
        // neither matches a cell, and both mirrors glide back to depth 0.
        const float depth = cell == selected ? selectedDepth : cell == partner ? partnerDepth : 0;
        const Vector3 up = mirror->gameObject->localRotation() * Vector3::up;
        glideLocally(mirror, at(gridPositions, cell) - up * depth, mirrorSpeed);
    });
}

void LaserReflectionPuzzle::updateThaw() {
    if (!removeFrozen) {
        // If the beam leaves the board, its last stretch ends on the last mirror it met, or on the
        // source if it met nothing.
        if (lines.empty() || !isFrozen(lines.back().end)) return;
        // From here on the thaw no longer looks at the beam, so turning the beam away does not
        // stop it.
        removeFrozen = true;
        AudioPlayer::play(frozenPieces.front()->soundCustom);
    }
    if (timeUntilNextFrozenRemove > 0) timeUntilNextFrozenRemove -= LevelTime::deltaTime;
    // After the last piece the index equals the number of pieces, so this also ends every later
    // call.
    if (timeUntilNextFrozenRemove > 0 || !frozenPieces.has(nextFrozenToRemove)) return;

    frozenPieces[nextFrozenToRemove++]->visible = false;
    timeUntilNextFrozenRemove = MAX_UNTIL_NEXT_FROZEN_REMOVE;
    if (frozenPieces.has(nextFrozenToRemove)) return;
    // The cells stay frozen until the last piece has vanished, and then all lose the mark
    // together: 36 (Frozen + Empty) becomes 4. The beam must be retraced because it may now pass
    // the mirrors that stopped it.
    forEachCell(puzzleLayout, [this](Cell cell) { at(puzzleLayout, cell) &= ~Frozen; });
    updateLines();
}

void LaserReflectionPuzzle::updateLines() {
    deleteLines();
    const Cell source{start.x, start.y};
    int direction = start.direction;
    Cell hit = scanForNextObject(source, direction);
    // A beam that hits nothing still gets a stretch, from the source to itself, so `lines` is not
    // empty after a trace.
    addNewLine(source, hit == noCell ? source : hit);

    while (hit != noCell) {
        // A beam going Right enters by the Left side. A mirror of Up | Left = 5 then leaves 5 & ~4
        // = 1, so the beam goes on Up. Going Left it enters by Right, 5 & ~8 is still 5, and the
        // scan finds no way.
        const int entrySide = getOppositeDirection(direction);
        const SwapElement& mirror = at(objects, hit);
        if (!mirror || isFrozen(hit)) {
            // The cell must hold End and no other mark, and no mirror may send the beam on from
            // it.
            isFinished = at(puzzleLayout, hit) == End && entrySide == end.direction;
            return;
        }
        // Entered by a side that it does not link, a mirror leaves two directions, which is no way on.
        direction = mirror.direction & ~entrySide;
        // A beam can only run in a circle through a mirror on its own source.
        if (hit == source && direction == start.direction) return;

        // `from` takes the old hit while `hit` takes the new one; noCell ends the loop without a
        // stretch.
        const Cell from = std::exchange(hit, scanForNextObject(hit, direction));
        if (hit != noCell) addNewLine(from, hit);
    }
}

// noCell when the beam leaves the board.
Cell LaserReflectionPuzzle::scanForNextObject(Cell from, int direction) const {
    const Way* way = wayOf(direction);
    if (!way) return noCell;
    // The scan begins one step on, so the cell that the beam leaves cannot stop it.
    for (Cell cell = from + way->step; hasCell(puzzleLayout, cell); cell = cell + way->step) {
        if (canLaserHitTarget(cell)) return cell;
    }
    return noCell;
}

bool LaserReflectionPuzzle::canLaserHitTarget(Cell cell) const {
    // A frozen cell without a mirror does not stop the beam, since Frozen is not among these
    // marks.
    return at(objects, cell) || (at(puzzleLayout, cell) & (Start | End | Wall));
}

void LaserReflectionPuzzle::addNewLine(Cell from, Cell to) {
    const ObjectRef beam =
        drawBeam(fmt::format("LaserLink {}{}", from.row, from.column), parent->toWorld(at(gridPositions, from)),
                 parent->toWorld(at(gridPositions, to)), lineMaterial);
    lines.push_back({from, to, beam});
}

void LaserReflectionPuzzle::recordMirrors(Archive& archive) {
    const auto elementsOfMirrors = [this] {
        return flattened(mapCells(objects, [this](Cell cell) { return at(objects, cell).element; }));
    };
    // Taken before anything is read, to compare with the mirrors after loading.
    const Elements built = elementsOfMirrors();

    int rowCount = objects.size();
    archive.range(rowCount, 0, objects.size());
    for (int row = 0; row < rowCount; ++row) {
        bool rowExists = true;
        archive(rowExists);
        if (!rowExists) continue;
        for (SwapElement& mirror : objects[row]) {
            bool present = static_cast<bool>(mirror);
            archive(present);
            if (!present) {
                mirror = {};
                continue;
            }
            archive.range(mirror.direction, 0, allSides);
            // Up | Left = 5 has two bits and passes; 4 has one and 7 has three, and both fail.
            archive.require(std::popcount(static_cast<unsigned>(mirror.direction)) == 2, "a mirror links no two sides");
            archive(mirror.element);
        }
    }
    // Mirrors may have changed cells, but none may be missing, added or doubled.
    archive.require(std::ranges::is_permutation(elementsOfMirrors(), built), "the mirrors are not this puzzle's");
}

void LaserReflectionPuzzle::record(Archive& archive) {
    archive.range(puzzleLayout, 0, allMarks);
    archive.fixed(areas);
    archive(gridPositions);
    if (!archive.savedAsNone(frozenPieces)) archive.fixed(frozenPieces);
    archive(start, end, usable, isFinished, removeFrozen, timeUntilNextFrozenRemove);
    // The upper bound is the count itself, which is the index once all the ice has gone.
    archive.range(nextFrozenToRemove, 0, frozenPieces.size());
    archive(MAX_UNTIL_NEXT_FROZEN_REMOVE, selected.row, selected.column, partner.row, partner.column, timeToSwap);
    recordMirrors(archive);

    for (const Cell cell : {selected, partner}) {
        // While a swap is pending both cells must hold a mirror, because updateSwap will index the
        // grid with them.
        const bool mayBeNone = cell.row == -1 && timeToSwap <= 0;
        archive.require(mayBeNone || (hasCell(objects, cell) && at(objects, cell)), "no mirror is where one is chosen");
    }
    // The stretches are not recorded; they follow from the mirrors and the layout, which must be
    // read first.
    if (archive.loading()) updateLines();
}

}  // namespace vellaro
