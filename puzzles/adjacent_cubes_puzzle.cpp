/*
 * Moves cubes between sockets by taps and judges the groups that they form. One tap chooses a
 * socket and the cube in it, a later one the target, and the updates glide the cube out, across
 * and in. While no cube is chosen, the updates turn the dials instead. Each update then counts the
 * groups afresh from where the cubes really are, so the dials follow the counts of the update
 * before.
 */
#include "puzzles/adjacent_cubes_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"
#include "puzzles/common/buttons.h"
#include "puzzles/common/motion.h"
#include "puzzles/common/records.h"

namespace vellaro {

using namespace LevelBase;

namespace {

constexpr float liftHeight = 2;
constexpr float liftSpeed = 10, travelSpeed = 17;
constexpr int dialSteps = 6;
// The layout's mark of a socket that takes no cube. Boards with gaps in them are built with it, so a save holds it.
constexpr int blocked = 2;

float squaredDistance(ElementRef a, ElementRef b) { return (positionOf(a) - positionOf(b)).squaredLength(); }

Vector3 outerPoint(ElementRef socket) { return positionOf(socket) - socket->gameObject->forward() * liftHeight; }

}  // namespace

AdjacentCubesPuzzle::AdjacentCubesPuzzle(Grid<ElementRef> grid, Grid<ElementRef> selects, Elements cubes,
                                         Elements rotators, Grid<int> layout)
    : adjacents(cubes.size()),
      grid(std::move(grid)),
      buttons(std::move(cubes)),
      rotators(std::move(rotators)),
      selects(std::move(selects)),
      counts(buttons.size()),
      layout(std::move(layout)),
      hotspots7(regularHotspots(dialSteps)) {
    setHighlights(buttons, 1);
}

void AdjacentCubesPuzzle::process(InteractionEventType type) {
    if (solved) return;
    // Stays true through the update in which a cube lands, as turnDials is what clears it. So the
    // groups are judged only after the dials have had the new counts and reached them.
    if (state != DentedState::Outdent) animating = true;
    if (type == InteractionEventType::Up) tap();
    if (type != InteractionEventType::Update) return;

    id >= 0 ? moveCube() : turnDials();
    countGroups();
    if (!animating && source == noCell && target == noCell) solved = groupsAreRight();
}

void AdjacentCubesPuzzle::tap() {
    const Cell socket = focusedCell(selects);
    if (id < 0) {
        if (animating || socket == noCell) return;
        source = socket;
        // The cube is found by its position. An empty socket leaves id at -1, and the next tap on
        // a socket then replaces source.
        for (int cube = 0; cube < buttons.size(); ++cube) {
            if (isNear(positionOf(buttons[cube]), positionOf(at(grid, socket)))) id = cube;
        }
    } else if (target == noCell) {
        // Tapping the lifted cube itself sends it back to where it came from. Its own socket is
        // still marked 1 in the layout, so tapping that does not.
        if (buttons[id]->focused) target = source;
        if (socket != noCell && at(layout, socket) == 0) target = socket;
    }
}

void AdjacentCubesPuzzle::moveCube() {
    const ElementRef cube = buttons[id];
    switch (state) {
        case DentedState::Outdent:
            stampNow(cube, 1);
            // A target may be chosen while the cube is still rising: it is kept, and the cube sets
            // off once it is fully out. Without a target it waits there.
            if (glide(cube, outerPoint(at(grid, source)), liftSpeed) && target != noCell) state = DentedState::Move;
            break;
        case DentedState::Move:
            if (glide(cube, outerPoint(at(grid, target)), travelSpeed)) state = DentedState::Indent;
            break;
        case DentedState::Indent:
            stampNow(cube, -1);
            if (!glide(cube, positionOf(at(grid, target)), liftSpeed)) break;
            // The source is cleared before the target is set, so that a cube put back in its own
            // socket leaves that socket marked 1.
            at(layout, source) = 0;
            at(layout, target) = 1;
            id = -1;
            source = target = noCell;
            state = DentedState::Outdent;
            break;
    }
}

void AdjacentCubesPuzzle::turnDials() {
    animating = false;
    for (int cube = 0; cube < rotators.size(); ++cube) {
        // A dial has the positions 0 to 5, so a cube with 7 others shows 5. The solution is judged
        // by the full count.
        const int goal = std::min(counts[cube], dialSteps - 1);
        if (selectedHotspot(rotators[cube], hotspots7) != goal) animating = true;
        moveTowardsHotspot(rotators[cube], hotspots7[goal], LevelTime::deltaTime);
    }
}

void AdjacentCubesPuzzle::countGroups() {
    // The first two sockets of the top row set the distance that counts as neighbouring, which is
    // why the board needs two columns. All lengths here are squared, and so is the tolerance of 1.
    const float spacing = squaredDistance(grid[0][0], grid[0][1]);
    for (int cube = 0; cube < buttons.size(); ++cube) {
        adjacents[cube].clear();
        for (int other = 0; other < buttons.size(); ++other) {
            const bool oneApart = closeEnough(squaredDistance(buttons[cube], buttons[other]), spacing, 1);
            if (other != cube && oneApart) adjacents[cube].push_back(other);
        }
    }
    for (int cube = 0; cube < buttons.size(); ++cube) {
        counted.clear();
        // The count starts anew for each cube and leaves out the cube itself: in a group of three,
        // increment gives 3 and each cube gets 2.
        counts[cube] = increment(cube) - 1;
    }
}

// The cubes not counted yet that can be reached from this one, itself included.
int AdjacentCubesPuzzle::increment(int cube) {
    // Neighbours list each other, so without this check the recursion would never end.
    if (contains(counted, cube)) return 0;
    counted.push_back(cube);
    int reached = 1;
    for (const int neighbour : adjacents[cube]) reached += increment(neighbour);
    return reached;
}

// Sizes count the cube itself, counts do not. For the sizes 1 and 3, the counts must be 0 and 2,
// and both must occur. How many groups share a size does not matter.
bool AdjacentCubesPuzzle::groupsAreRight() const {
    return std::ranges::all_of(counts, [this](int others) { return contains(solutions, others + 1); }) &&
           std::ranges::all_of(solutions, [this](int size) { return contains(counts, size - 1); });
}

void AdjacentCubesPuzzle::record(Archive& archive) {
    archive.fixed(grid, buttons, rotators, selects);
    archive.index(counts, buttons.size());
    archive.range(layout, 0, blocked);
    archive.range(solutions, 0, grid.width() * grid.height());
    archive(animating, solved);
    archive.optionalIndex(id, buttons.size());
    archive(source.row, source.column, target.row, target.column);
    // The limit depends on id, which must therefore be archived first. Without a chosen cube,
    // Outdent is the only state possible.
    archive.range(state, 0, id < 0 ? 0 : static_cast<int>(DentedState::Indent));
    recordIndexLists(archive, adjacents, buttons.size());

    // moveCube looks up the source as soon as a cube is chosen, and the target once the state has
    // left Outdent, so by then each must be a real cell.
    if (source != noCell || id >= 0) requireCell(archive, grid, source);
    if (target != noCell || state != DentedState::Outdent) requireCell(archive, grid, target);
}

}  // namespace vellaro
