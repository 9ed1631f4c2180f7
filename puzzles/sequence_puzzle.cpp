#include "puzzles/sequence_puzzle.h"

#include <algorithm>

#include "puzzles/common/buttons.h"

namespace vellaro {
namespace {

constexpr float pressSpeed = 2;
// Days of nothing but tapping; it keeps a damaged count from claiming memory.
constexpr int mostTaps = 1 << 20;

}  // namespace

void SequencePuzzle::resetProgress() {
    selections.clear();
    selectedCount = 0;
}

void SequencePuzzle::process(InteractionEventType type) {
    if (solved) return;
    animating = anyAnimating(buttons);
    if (type == InteractionEventType::Up) tap();
    if (type == InteractionEventType::Update && !animating && selections.size() >= solution.size()) judge();
}

void SequencePuzzle::tap() {
    const int pressed = focusedIndex(buttons);
    // A button at 0 is taken even so: another puzzle on the same buttons may just have started it for this very tap.
    if (pressed < 0 || (animating && buttons[pressed]->current != 0)) return;

    LevelBase::stateSet(buttons[pressed], 0, true);
    restamp(buttons[pressed], pressSpeed);
    selections.push_back(pressed);
    ++selectedCount;
}

void SequencePuzzle::judge() {
    solved = std::equal(solution.rbegin(), solution.rend(), selections.rbegin());
    if (!solved && selectedMax > 0 && selectedCount >= selectedMax) resetProgress();
}

void SequencePuzzle::record(Archive& archive) {
    // The solution is the level's, and no play changes it.
    archive.fixed(buttons, solution);
    archive.growing(selections, mostTaps);
    archive.requireRange(selections, 0, buttons.size() - 1);
    archive(selectedMax);
    archive.range(selectedCount, 0, mostTaps);
    archive(animating, solved);
}

}  // namespace vellaro
