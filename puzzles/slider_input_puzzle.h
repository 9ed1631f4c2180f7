// Sliders that snap to evenly spaced stops and may pull each other along. Their stops must match one of the solutions.
// It has no record: the sliders' values are saved with their elements.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class SliderInputPuzzle {
public:
    SliderInputPuzzle() = default;
    // The stops are numbered 0 to hotspotNum. A drag's x and y move a slider by the two factors. connections[i][j] is
    // how far slider j follows slider i; rows may be short, empty or missing.
    SliderInputPuzzle(Elements sliders, int hotspotNum, const List<int>& startingPositions, float sliderDragX,
                      float sliderDragY, Rows<float> connections, float sliderSnapSpeed);

    // One stop for each slider.
    void RegisterSolution(List<int> newSolution) { solutions.push_back(std::move(newSolution)); }

    void Process(InteractionEventType type);
    bool isSolved() const;

    // Holds back drags, not snapping.
    bool usable = true;
    Elements sliders;
    Rows<float> connections;
    Rows<int> solutions;
    bool solved = false;
    Hotspots hotspots;
    float sliderSnapSpeed = 1;
    float sliderDragX = 0, sliderDragY = 0;

private:
    void drag(int dragged, bool commit);
    void updateSolved();
    bool checkSolution(const List<int>& solution) const;
};

}  // namespace vellaro
