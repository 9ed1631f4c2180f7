// A panel of buttons that each go down or come up when tapped. Their pattern must be one of the solutions.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class GridInputPuzzle : public Recorded<GridInputPuzzle> {
public:
    static constexpr float buttonAnimationSpeed = 5;

    GridInputPuzzle() = default;
    // A button whose value is 1 starts down.
    explicit GridInputPuzzle(Grid<ElementRef> buttons);

    void RegisterSolution(Grid<bool> newSolution) { solutions.push_back(std::move(newSolution)); }

    void Process(InteractionEventType type);
    bool IsSolved() const;
    void record(Archive& archive);

    List<Grid<bool>> solutions;
    bool usable = true;
    Grid<ElementRef> buttons;
    int width = 0, height = 0;
    Grid<bool> buttonPressed;
    // As of the last toggle.
    bool solved = false;

private:
    void updateSolved();
    bool checkSolution(const Grid<bool>& solution) const;
};

}  // namespace vellaro
