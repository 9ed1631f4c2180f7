// Buttons that must be tapped in a certain order. Several of these puzzles may listen to the same buttons.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class SequencePuzzle : public Recorded<SequencePuzzle> {
public:
    SequencePuzzle() = default;
    // A wrong attempt is forgotten after `selectedMax` taps. With 0 or less, the latest taps count wherever they began.
    SequencePuzzle(Elements buttons, int selectedMax) : buttons(std::move(buttons)), selectedMax(selectedMax) {}

    // The buttons' indexes.
    void registerSolution(List<int> sequence) { solution = std::move(sequence); }
    void resetProgress();

    void process(InteractionEventType type);
    void record(Archive& archive);

    Elements buttons;
    List<int> solution;
    // The taps of this attempt, oldest first.
    List<int> selections;
    int selectedMax = 0;
    int selectedCount = 0;
    bool animating = false;
    bool solved = false;

private:
    void tap();
    void judge();
};

}  // namespace vellaro
