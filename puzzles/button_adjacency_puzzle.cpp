/*
 * Flips buttons when tapped and checks on updates whether all are down. selections holds the
 * truth, and each change to it restamps the button so that its look follows. The check waits until
 * no button is animating, and once solved, the puzzle ignores all further events.
 */
#include "puzzles/button_adjacency_puzzle.h"

#include "engine/audio/audio_player.h"
#include "puzzles/common/buttons.h"

namespace vellaro {

ButtonAdjacencyPuzzle::ButtonAdjacencyPuzzle(Elements elements, ElementRef resetBtn)
    : buttons(std::move(elements)), resetBtn(resetBtn), selections(buttons.size()) {
    setHighlights(buttons, 4);
}

void ButtonAdjacencyPuzzle::process(InteractionEventType type) {
    if (solved) return;
    animating = anyAnimating(buttons);
    if (type == InteractionEventType::Update && !animating) solved = !contains(selections, false);
    if (type == InteractionEventType::Up) tap();
}

void ButtonAdjacencyPuzzle::tap() {
    if (const int pressed = focusedIndex(buttons); pressed >= 0) {
        AudioPlayer::play(buttons[pressed]->soundCustom);
        toggleButton(pressed);
        // Needs a row for every button, so registerSolution must come before the first press. A
        // neighbour listed twice would flip back again.
        for (const int neighbour : adjacents[pressed]) toggleButton(neighbour);
    }
    if (resetBtn->focused) {
        stampToOtherEnd(resetBtn, 1);
        // Sets all to up whatever their state, where toggleButton would flip them.
        selections.assign(buttons.size(), false);
        for (ElementRef button : buttons) restamp(button, -1);
    }
}

void ButtonAdjacencyPuzzle::toggleButton(int index) {
    selections[index].flip();
    restamp(buttons[index], selections[index] ? 1 : -1);
}

void ButtonAdjacencyPuzzle::record(Archive& archive) {
    archive.fixed(buttons, resetBtn);
    archive.index(adjacents, buttons.size());
    archive(selections, animating, solved);
}

}  // namespace vellaro
