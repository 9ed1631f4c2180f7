// A row of upright arms that stand at evenly spaced levels. An arm is either pulled up and down by its handle, or it
// carries a stack of two weight slots and stands at its starting level raised by the load on them: a large weight
// raises it three levels, any other one. The puzzle is solved when every arm stands where its solution says, or, with
// no solution, when all arms stand at one level.
//
// Arrays go by arm first. A slot's stack position 0 is the bottom one; a weight's kind is 0 for small, 1 for large.
// Absent handles, slots and weights are none.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro::Level45 {

// [arm][stack position][kind]
struct WeightObjects {
    List<Grid<ElementRef>> arms;

    ElementRef at(int arm, int position, int kind) const { return arms[arm][position][kind]; }
    bool operator==(const WeightObjects&) const = default;
    // Its three lengths, then the weights with the kind running fastest.
    void record(Archive& archive);
};

class WeightsPuzzle {
public:
    static constexpr int emptySlot = -1;
    // Height units a second.
    static constexpr float pulledArmSpeed = 0.25f;
    static constexpr float loadedArmSpeed = 1;
    static constexpr float dragScale = 0.5f;

    WeightsPuzzle() = default;
    WeightsPuzzle(Elements handles, Grid<ElementRef> slots, WeightObjects weights, Elements sticks, int numLevels,
                  List<int> startingPositions, int largeWeightEnum, List<int> solution);

    // `usingWeightEnum` is the item of the weight in use, or -1. True when this call put a weight on a slot.
    bool Process(InteractionEventType type, int usingWeightEnum);
    bool IsSolved() const { return IsLogicSolved() && !IsSomethingAnimating(); }
    // Every weight that is on a slot goes back into the inventory.
    void TakeAllWeights();
    void record(Archive& archive);

    // The level that an arm stands at: the one nearest its committed value.
    int levelOf(int arm) const;
    // The item on each slot, [arm][stack position], or emptySlot.
    const Grid<int>& placed() const { return placedWeights; }
    // On how many slots that item is.
    int countPlaced(int item) const;

private:
    bool IsLogicSolved() const;
    bool IsSomethingAnimating() const;
    int loadOf(int arm) const;
    int kindOf(int item) const { return item == largeWeightEnum ? 1 : 0; }
    void drag(InteractionEventType type);
    void update();
    bool tap(int usingWeightEnum);
    void takeBack(int arm, int position);
    void place(int arm, int position, int item);
    void setStackUsable(int arm, int position, bool usable);

    Hotspots levels;
    Elements handles, sticks;
    Grid<ElementRef> slots;
    WeightObjects weights;
    int largeWeightEnum = -1;
    List<int> solution;
    Grid<int> placedWeights;
    List<int> startingPositions;
};

}  // namespace vellaro::Level45
