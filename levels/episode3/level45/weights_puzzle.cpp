/*
 * Works a row of arms that must reach their solution levels, moved by a handle or by the weights
 * stacked on them. Process routes events: drags move the handled arms, a tap changes
 * placedWeights, and the frame update turns that grid into heights. The grid, the weights'
 * visibility and the slots' usable flags describe the same stacks, so place and takeBack change
 * them together. Solving is judged from the sticks' committed levels, not from the grid.
 */
#include "levels/episode3/level45/weights_puzzle.h"

#include <algorithm>

#include "engine/inventory.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"

namespace vellaro::Level45 {

using namespace LevelBase;

void WeightObjects::record(Archive& archive) {
    int count = arms.size(), positions = count > 0 ? arms[0].height() : 0, kinds = count > 0 ? arms[0].width() : 0;
    // The archive call can overwrite the three locals when loading, so the built lengths are kept
    // apart for the comparison.
    const int builtCount = count, builtPositions = positions, builtKinds = kinds;
    archive(count, positions, kinds);
    archive.require(count == builtCount && positions == builtPositions && kinds == builtKinds,
                    "the weights are of another shape");
    archive.items(arms);
}

// numLevels counts the steps between levels, not the levels: 6 gives seven, indexed 0 to 6. Every
// stick needs an entry in startingPositions, and in solution unless that is empty.
WeightsPuzzle::WeightsPuzzle(Elements handles, Grid<ElementRef> slots, WeightObjects weights, Elements sticks,
                             int numLevels, List<int> startingPositions, int largeWeightEnum, List<int> solution)
    : levels(regularHotspots(numLevels)),
      handles(std::move(handles)),
      sticks(std::move(sticks)),
      slots(std::move(slots)),
      weights(std::move(weights)),
      largeWeightEnum(largeWeightEnum),
      solution(std::move(solution)),
      startingPositions(std::move(startingPositions)) {
    // The parameters have been moved into members of the same names, hence this-> throughout the
    // body.
    for (const Grid<ElementRef>& arm : this->weights.arms) {
        for (const List<ElementRef>& position : arm) {
            for (const ElementRef weight : position) {
                if (weight) weight->visible = false;
            }
        }
    }
    placedWeights =
        Grid<int>::blank(this->weights.arms.size(), this->weights.arms.empty() ? 0 : this->weights.arms[0].height());
    // loadOf takes anything but emptySlot for a weight, even 0, so an unfilled grid would raise
    // the arms.
    for (List<int>& stack : placedWeights) stack.assign(stack.size(), emptySlot);
    for (const List<ElementRef>& stack : this->slots) {
        // Only the bottom slot starts open; place opens the one above it.
        for (int position = 1; position < stack.size(); ++position) {
            if (stack[position]) stack[position]->usable = false;
        }
    }
    for (int arm = 0; arm < this->sticks.size(); ++arm)
        stateSet(this->sticks[arm], levels[this->startingPositions[arm]].position, true);
}

bool WeightsPuzzle::Process(InteractionEventType type, int usingWeightEnum) {
    switch (type) {
        case InteractionEventType::Drag:
        case InteractionEventType::DragEnd: drag(type); return false;
        case InteractionEventType::Update: update(); return false;
        case InteractionEventType::Up: return tap(usingWeightEnum);
    }
    return false;
}

int WeightsPuzzle::levelOf(int arm) const { return pickHotspotIndex(sticks[arm], levels); }

// A pulled arm follows the finger up and down at half its way, and keeps where it is let go of.
void WeightsPuzzle::drag(InteractionEventType type) {
    if (IsLogicSolved()) return;
    for (int arm = 0; arm < handles.size(); ++arm) {
        if (handles[arm] && handles[arm]->focused)
            stateOffset(sticks[arm], dragScale * CameraControls::difference.y, type == InteractionEventType::DragEnd);
    }
}

// A large and a small weight give 3 + 1 = 4, two large ones 6. The starting level plus this load
// must be an index of levels.
int WeightsPuzzle::loadOf(int arm) const {
    int load = 0;
    for (const int item : placedWeights[arm]) {
        if (item != emptySlot) load += item == largeWeightEnum ? 3 : 1;
    }
    return load;
}

void WeightsPuzzle::update() {
    // A pulled arm let go of between two levels settles on the nearer, solved or not.
    for (int arm = 0; arm < handles.size(); ++arm) {
        // Arms without a handle are skipped here and driven by their load below.
        if (handles[arm] && !handles[arm]->focused)
            moveTowardsHotspot(sticks[arm], *pickHotspot(sticks[arm], levels), pulledArmSpeed * LevelTime::deltaTime);
    }
    // Once solved and settled, a loaded arm stays, so that taking the weights back leaves the puzzle as it is.
    if (!IsSomethingAnimating() && IsLogicSolved()) return;
    for (int arm = 0; arm < placedWeights.size(); ++arm) {
        if (handles[arm]) continue;
        const ElementRef stick = sticks[arm];
        moveTowardsHotspot(stick, levels[startingPositions[arm] + loadOf(arm)], loadedArmSpeed * LevelTime::deltaTime);
        // levelOf reads the committed value, so without this the arm would still count as standing
        // at its old level. It also means an arm can count as solved while only nearest to its
        // level, which is why the early return above waits for the movement to end.
        stick->commited = stick->current;
    }
}

// Callers pass position - 1 and position + 1 unchecked, so a position off either end of the stack
// is ignored here.
void WeightsPuzzle::setStackUsable(int arm, int position, bool usable) {
    if (slots[arm].has(position) && slots[arm][position]) slots[arm][position]->usable = usable;
}

// The slot below can be emptied again and the one above stays shut, unless the inventory has no room.
void WeightsPuzzle::takeBack(int arm, int position) {
    const int item = placedWeights[arm][position];
    if (item == emptySlot) return;
    // A refused take leaves before anything changes, so the weight stays both shown and recorded.
    if (!CameraControls::takeItem(weights.at(arm, position, kindOf(item)), item, true, true)) return;
    placedWeights[arm][position] = emptySlot;
    setStackUsable(arm, position - 1, true);
    setStackUsable(arm, position + 1, false);
}

void WeightsPuzzle::place(int arm, int position, int item) {
    placedWeights[arm][position] = item;
    weights.at(arm, position, kindOf(item))->visible = true;
    setStackUsable(arm, position + 1, true);
    // Shutting the slot below keeps a covered weight from being taken, so a stack never has a gap
    // under a weight.
    setStackUsable(arm, position - 1, false);
}

// A tap on a full slot, on any slot once solved, or with no weight in use, takes back; else it places the weight.
bool WeightsPuzzle::tap(int usingWeightEnum) {
    bool placed = false;
    for (int arm = 0; arm < slots.size(); ++arm) {
        for (int position = 0; position < slots[arm].size(); ++position) {
            const ElementRef slot = slots[arm][position];
            if (!slot || !slot->focused) continue;
            // Taking back from an empty slot does nothing, so these cases need no separate test.
            if (usingWeightEnum == emptySlot || IsLogicSolved() || placedWeights[arm][position] != emptySlot) {
                takeBack(arm, position);
            } else {
                place(arm, position, usingWeightEnum);
                placed = true;
            }
        }
    }
    // Placing does not touch the inventory; this result tells the caller that the weight in use
    // was put down.
    return placed;
}

void WeightsPuzzle::TakeAllWeights() {
    bool first = true;
    for (int arm = 0; arm < weights.arms.size(); ++arm) {
        for (int position = 0; position < weights.arms[arm].size(); ++position) {
            for (int kind = 0; kind < weights.arms[arm][position].size(); ++kind) {
                const ElementRef weight = weights.at(arm, position, kind);
                // Goes by what is shown, which place and takeItem are relied on to keep in step
                // with the grid.
                if (!weight || !weight->visible) continue;
                if (!CameraControls::takeItem(weight, placedWeights[arm][position], true, first)) continue;
                // Cleared only by a take that succeeds, so a refused one leaves the next weight as
                // the first.
                first = false;
                placedWeights[arm][position] = emptySlot;
            }
        }
    }
}

// Passing emptySlot counts the empty slots instead.
int WeightsPuzzle::countPlaced(int item) const {
    int count = 0;
    for (const List<int>& stack : placedWeights) count += static_cast<int>(std::ranges::count(stack, item));
    return count;
}

bool WeightsPuzzle::IsLogicSolved() const {
    for (int arm = 0; arm < sticks.size(); ++arm) {
        // With no solution, arm 0 sets the level that the others must match, whichever it is.
        const int wanted = solution.empty() ? levelOf(0) : solution[arm];
        if (levelOf(arm) != wanted) return false;
    }
    return true;
}

bool WeightsPuzzle::IsSomethingAnimating() const {
    for (int arm = 0; arm < sticks.size(); ++arm) {
        // Compares the height now with the level nearest the committed one, so an arm held away
        // from its level in mid-drag counts as moving.
        if (!closeEnough(sticks[arm]->current, levels[levelOf(arm)].position, 0.01f)) return true;
    }
    return false;
}

// All but the weights on the slots is what init built. A weight is on a slot that exists, and a stack fills from the
// bottom.
void WeightsPuzzle::record(Archive& archive) {
    archive.fixed(handles, sticks, slots, weights, largeWeightEnum, solution);
    int arms = placedWeights.height(), positions = placedWeights.width();
    archive(arms, positions);
    // Checked before the items are read, because the loops below use the grid's indices on slots
    // as well.
    archive.require(arms == placedWeights.height() && positions == placedWeights.width(),
                    "the placed weights are of another shape");
    archive.items(placedWeights);
    archive.fixed(startingPositions);
    for (int arm = 0; arm < placedWeights.size(); ++arm) {
        for (int position = 0; position < placedWeights[arm].size(); ++position) {
            const int item = placedWeights[arm][position];
            if (item == emptySlot) continue;
            archive.require(static_cast<bool>(slots[arm][position]), "a weight is on a slot that does not exist");
            // Bottom first, a stack of {-1, 2} is refused, while {2, -1} passes.
            archive.require(position == 0 || placedWeights[arm][position - 1] != emptySlot,
                            "a weight hangs over an empty slot");
        }
    }
}

}  // namespace vellaro::Level45
