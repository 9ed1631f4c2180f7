// Buttons that the player switches on and off, and groups of lights that count the switched-on buttons near them. Every
// group must count exactly its number.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class MinePuzzle : public Recorded<MinePuzzle> {
public:
    MinePuzzle() = default;
    // A button is near a group when it is less than distAdjMin + 1 from the middle of its lights.
    MinePuzzle(Elements buttons, Rows<ElementRef> lights, float distAdjMin);

    // One count for each group.
    void registerSolution(List<int> counts) { solutions = std::move(counts); }

    void process(InteractionEventType type);
    void record(Archive& archive);

    // For each group, the switched-on buttons near it.
    Rows<int> adjacents;
    Elements buttons;
    Rows<ElementRef> lights;
    List<Vector3> lightsMid;
    List<bool> selections;
    List<int> solutions;
    bool solved = false;
    bool animating = false;
    float distAdjMin = 0;

private:
    void tap();
    void recount(int group);
    bool countsAreRight() const;
};

}  // namespace vellaro
