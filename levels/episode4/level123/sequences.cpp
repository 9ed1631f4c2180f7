/*
 * Runs two panels of buttons that must be pressed in a set order to earn a reward. Each panel is
 * driven by one number, its state: tap raises it or begins a reset, and update carries the reset
 * through its steps back to 0. A wrong press joins that path at settling, while the reset button
 * first has to sink. init has to come first, as it ties each panel to its plan.
 */
#include <algorithm>

#include "levels/episode4/level123/puzzles.h"
#include "levels/episode4/level123/reward.h"

namespace vellaro::Level123::Sequences {
namespace {

using namespace LevelBase123;

struct Plan {
    const SceneList& buttons;
    SceneElement reset;
    List<int> order;
    Reward reward;
};

const Plan plans[] = {
    {MButton2_List, MButton2Reset, {2, 3, 0, 1}, {Mirror3_Base, camMirror2Cinema, "SolveFinalPuzzle1", Mirror3Zoom}},
    {MButton3_List, MButton3Reset, {2, 0, 1, 4, 5, 3}, {Mirror3_Panel, {}, nullptr, portalKeyPickUp, 0.5f}},
};

// A panel's state is the number of right presses so far, or one of these steps of starting over.
constexpr int settling = -1, resetSinking = -2, rising = -3;

constexpr float pressSpeed = 5, riseSpeed = -4;

bool hasSettled(ElementRef button) {
    return LevelTime::time > button->stamp + 0.5f && (atStart(button) || atEnd(button));
}

struct Panel {
    const Plan* plan = nullptr;
    int state = 0;

    void init(const Plan& of) {
        *this = {&of};
        of.reset->animateMaterialTo = 0.8f;
        for (const ElementRef button : of.buttons) {
            button->animateMaterialTo = 0.8f;
            button->soundActivate = once(AudioLib::stoneClick);
        }
    }

    // The state is the index of the button due next. With the order {2, 3, 0, 1}, button 2 at
    // state 0 leads to state 1, and button 1 at state 3 finds no entry 4 and gives the reward.
    void press(int button) {
        stampNow(plan->buttons[button], pressSpeed);
        if (button != plan->order[state]) {
            state = settling;
        } else if (plan->order.has(state + 1)) {
            ++state;
        } else {
            plan->reward.give();
        }
    }

    void tap() {
        if (plan->reward.given() || state < 0) return;
        if (const int button = focusedIndex(plan->buttons); button >= 0 && atStart(plan->buttons[button]))
            press(button);
        if (plan->reset->focused && atStart(plan->reset)) {
            stampNow(plan->reset, pressSpeed);
            state = resetSinking;
        }
    }

    void update() {
        if (state == resetSinking && atEnd(plan->reset)) {
            stampNow(plan->reset, riseSpeed);
            state = settling;
        }
        // Nothing rises while a button is still moving, so a wrong one is seen to go all the way
        // in first.
        if (state == settling && std::ranges::all_of(plan->buttons, hasSettled)) {
            for (const ElementRef button : plan->buttons) stampNow(button, riseSpeed);
            state = rising;
        }
        if (state == rising && std::ranges::all_of(plan->buttons, atStart)) state = 0;
    }
};

Array<Panel, 2> panels;

}  // namespace

void init() {
    for (int i = 0; i < panels.size(); ++i) panels[i].init(plans[i]);
}

void tap() {
    for (Panel& panel : panels) panel.tap();
}

void update() {
    for (Panel& panel : panels) panel.update();
}

void block(Archive& archive) {
    int reserved = 0;
    archive(reserved);
    // The winning press does not count up, so the last index is the highest state: 3 for the first
    // panel, 5 for the second.
    for (Panel& panel : panels) archive.range(panel.state, rising, panel.plan->order.size() - 1);
}

}  // namespace vellaro::Level123::Sequences
