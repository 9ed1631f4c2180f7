/*
 * Runs three puzzles in which a tap on one button switches a fixed set of buttons, and a puzzle is
 * won when all its buttons are on. The state lives in the buttons themselves: tap toggles them,
 * and update reads them back in every frame and calls the temple's reward. The starting pattern is
 * not set in init but by update, once a timer that init starts has run out.
 */
#include <algorithm>

#include "levels/episode4/level125/temples.h"

namespace vellaro::Level125 {
namespace {

using namespace LevelBase125;

const Temple temple{4,
                    {Temple::Lock{T4Puzzle2Lock, camT4Puzzle1Cinema, T4Puzzle2Zoom},
                     Temple::Lock{T4Puzzle3Lock, camT4Puzzle2Cinema, T4Puzzle3Zoom}},
                    Temple4Stairs_List,
                    T4CtrlZoom};

constexpr float buttonSpeed = 5, buttonHighlight = 1.3f;
constexpr float setupDelay = 1;

struct Panel {
    SceneList buttons;
    // For each button, those that a tap on it switches.
    List<List<int>> dependency;
    // The taps must make up for this start. In the first puzzle only button 1 is on, and tapping
    // 0, 1 and 2 in turn gives 101, 110 and then 111.
    List<int> onAtStart;
};
const Panel panels[puzzlesPerTemple] = {
    {T4P1Button_List, {{0, 1, 2}, {1, 2}, {2}}, {1}},
    {T4P2Button_List, {{1, 2}, {0, 1}, {0, 1, 2}}, {0, 1}},
    {T4P3Button_List, {{1, 2}, {0, 3}, {0, 1, 3}, {0, 1, 2}}, {1, 2}},
};

bool isOn(ElementRef button) { return atEnd(button); }
bool isOff(ElementRef button) { return atStart(button); }

}  // namespace

void ButtonTemple::init() {
    setupTemple4PuzzlesTime = LevelTime::time;
    temple.init();
    for (const Panel& panel : panels) {
        for (const ElementRef button : panel.buttons) {
            button->soundActivate = once(AudioLib::stoneClick);
            button->animateMaterialTo = buttonHighlight;
        }
    }
}

void ButtonTemple::tap() const {
    for (const Panel& panel : panels) {
        const int k = focusedIndex(panel.buttons);
        // A button on its way is neither on nor off, and a tap on it is ignored. Only the tapped
        // button is checked, not the others it switches.
        if (k < 0 || !(isOn(panel.buttons[k]) || isOff(panel.buttons[k]))) continue;
        for (const int switched : panel.dependency[k]) toggle(panel.buttons[switched], buttonSpeed);
    }
}

void ButtonTemple::update() {
    for (int puzzle = 0; puzzle < puzzlesPerTemple; ++puzzle) {
        // This holds in every frame from the solution on, so reward is called again and again with
        // the same puzzle.
        if (std::ranges::all_of(panels[puzzle].buttons, isOn)) temple.reward(puzzle);
    }
    if (!waitForTimer(setupTemple4PuzzlesTime, setupDelay, true)) return;
    for (const Panel& panel : panels) {
        for (const int k : panel.onAtStart) stampNow(panel.buttons[k]);
    }
}

}  // namespace vellaro::Level125
