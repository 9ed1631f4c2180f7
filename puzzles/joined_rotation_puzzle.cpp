/*
 * Turns discs in groups. A tap only moves the target quarter of each disc its button governs;
 * Update events then carry the discs' values towards those targets at a steady pace, so taps made
 * during a turn add up. isSolved compares the values, not the targets, and must be called for
 * alreadySolved to be set, which stops further taps.
 */
#include "puzzles/joined_rotation_puzzle.h"

#include "engine/level_flow.h"
#include "puzzles/common/buttons.h"

namespace vellaro {

using namespace LevelBase;

namespace {

constexpr int quarters = 4;
constexpr float turnSpeed = 0.5f;

}  // namespace

JoinedRotationPuzzle::JoinedRotationPuzzle(Rows<RotationGrid> kinds, Rows<ElementRef> discs,
                                           const Rows<ElementRef>& buttons, Rows<float> targetCurrents)
    : grid(std::move(kinds)),
      objects(std::move(discs)),
      targetCurrents(std::move(targetCurrents)),
      targetHotspots(mapCells(objects, [](Cell) { return 0; })),
      hotspot4(regularHotspots(quarters)) {
    forEachCell(buttons, [&](Cell place) {
        const bool above = place.row == 0, below = place.row == buttons.size() - 1;
        RotButton button{.button = at(buttons, place), .cloclwise = above || (!below && place.column % 2 == 1)};
        forEachCell(objects, [&](Cell cell) {
            // Buttons in the first and last rows govern the disc column with their own index,
            // those between govern a disc row. With four rows of buttons, rows 1 and 2 turn disc
            // rows 0 and 1.
            if (above || below ? cell.column == place.column : cell.row == place.row - 1) button.cells.push_back(cell);
        });
        rotButtons.push_back(std::move(button));
    });
}

void JoinedRotationPuzzle::process(InteractionEventType type) {
    if (type == InteractionEventType::Up && !alreadySolved) {
        for (const RotButton& each : rotButtons) {
            if (each.button->focused) press(each);
        }
    }
    if (type == InteractionEventType::Update) {
        forEachCell(objects, [this](Cell cell) {
            if (at(grid, cell) != RotationGrid::None) turnDisc(cell);
        });
    }
}

void JoinedRotationPuzzle::press(const RotButton& pressed) {
    stampToOtherEnd(pressed.button, 1);
    for (const Cell cell : pressed.cells) {
        const bool inverse = at(grid, cell) == RotationGrid::Inverse;
        int& target = at(targetHotspots, cell);
        // An inverse disc goes against its button. Stepping back from 0 has to give 3, since the
        // result indexes hotspot4.
        target = wrapIndex(target + (pressed.cloclwise != inverse ? 1 : -1), quarters);
    }
}

// By the shorter way round.
void JoinedRotationPuzzle::turnDisc(Cell cell) {
    const ElementRef disc = at(objects, cell);
    const float goal = hotspot4[at(targetHotspots, cell)].position;
    float way = goal - disc->current;
    if (std::abs(way) <= 0.001f) return stateSet(disc, goal, true);

    // Values wrap at 1: from 0.9 to 0 the way is -0.9, which becomes +0.1, and repeat brings the
    // sum back below 1.
    if (std::abs(way) >= 0.5f) way -= sign(way);
    const float step = turnSpeed * LevelTime::deltaTime;
    stateSet(disc, repeat(disc->current + clamp(way, -step, step), 1), true);
}

bool JoinedRotationPuzzle::isSolved() {
    const auto inPlace = [this](Cell cell) {
        return at(grid, cell) == RotationGrid::None ||
               closeEnough(at(objects, cell)->current, at(targetCurrents, cell), 0.01f);
    };
    alreadySolved = alreadySolved || everyCell(objects, inPlace);
    return alreadySolved;
}

void JoinedRotationPuzzle::record(Archive& archive) {
    archive.fixed(grid, objects);
    archive(targetCurrents);
    archive.index(targetHotspots, quarters);
    archive(alreadySolved);
}

}  // namespace vellaro
