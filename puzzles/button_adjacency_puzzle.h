// Buttons that each toggle themselves and their listed neighbours. All must be down at once. A reset button lets them
// all up.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class ButtonAdjacencyPuzzle : public Recorded<ButtonAdjacencyPuzzle> {
public:
    ButtonAdjacencyPuzzle() = default;
    ButtonAdjacencyPuzzle(Elements buttons, ElementRef resetBtn);

    // For each button, the others that it toggles.
    void registerSolution(Rows<int> neighbours) { adjacents = std::move(neighbours); }

    void process(InteractionEventType type);
    void record(Archive& archive);

    Elements buttons;
    ElementRef resetBtn;
    Rows<int> adjacents;
    // Which buttons are down.
    List<bool> selections;
    bool animating = false;
    bool solved = false;

private:
    void tap();
    void toggleButton(int index);
};

}  // namespace vellaro
