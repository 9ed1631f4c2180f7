/*
 * Runs three panels on which buttons turn rows or columns of prisms until the faces match a fixed
 * pattern. tap() changes only the target faces in `current`; update() turns the prisms towards
 * them, lets pressed buttons spring back, and gives the reward on a match. init() must come first,
 * since it ties each panel to its plan.
 */
#include <algorithm>

#include "levels/episode4/level123/puzzles.h"
#include "levels/episode4/level123/reward.h"
#include "platform/core/clock.h"

namespace vellaro::Level123::Prisms {
namespace {

using namespace LevelBase123;

constexpr int faceCount = 3;

// What a button does. Prism 2r + c stands in row r and column c.
struct Effect {
    int step;
    List<int> prisms;
};

// The lists go together by position: effects[i] belongs to buttons[i], and start and correct have
// one face for each prism.
struct Plan {
    const SceneList &prisms, &buttons;
    List<int> start, correct;
    List<Effect> effects;
    Reward reward;
};

// Pressing buttons 1, 1, 3, 3, 0 solves the first panel: {1, 2, 2, 0} becomes {1, 2, 0, 0}, then
// {1, 2, 0, 2}, then {0, 1, 0, 2}. The last plan names no quest, because that one closes when the
// freed key is taken.
const Plan plans[] = {
    {Prism1_List,
     SButton1_List,
     {1, 2, 2, 0},
     {0, 1, 0, 2},
     {{-1, {0, 1}}, {-1, {2, 3}}, {1, {0, 2}}, {1, {1, 3}}},
     {Shapes2Base, camShapes1Cinema, "SolveRightPuzzle1"}},
    {Prism2_List,
     SButton2_List,
     {2, 1, 0, 0},
     {0, 2, 1, 1},
     {{-1, {0, 1}}, {-1, {2, 3}}, {1, {0, 2}}, {1, {1, 3}}, {1, {2, 3}}, {1, {0, 1}}, {-1, {1, 3}}, {-1, {0, 2}}},
     {Shapes3_Base, camShapes2Cinema, "SolveRightPuzzle2"}},
    {Prism3_List,
     SButton3_List,
     {0, 1, 2, 0, 1, 2},
     {0, 1, 1, 2, 0, 2},
     {{-1, {0, 1}},
      {-1, {4, 5}},
      {1, {0, 2, 4}},
      {1, {1, 3, 5}},
      {1, {4, 5}},
      {1, {0, 1}},
      {-1, {1, 3, 5}},
      {-1, {0, 2, 4}}},
     {Shapes2_Panel, camShapes3Cinema, nullptr, WaterKeyPickUp}},
};

struct Panel {
    const Plan* plan = nullptr;
    // The face that each prism shows.
    List<int> current;

    void init(const Plan& of) {
        *this = {&of, of.start};
        for (const ElementRef prism : of.prisms) setElementAxis(prism, Vector3::back, RepeatMode::Repeat);
        for (const ElementRef button : of.buttons) {
            button->animateMaterialTo = 0.8f;
            button->soundActivate = once(AudioLib::stoneClick);
        }
    }

    // Faces do not wrap, and that is the puzzle: a prism at its end stays while its neighbours go on.
    void tap() {
        const int pressed = focusedIndex(plan->buttons);
        // A button works again only once update() has brought it back to its start.
        if (pressed < 0 || !atStart(plan->buttons[pressed])) return;
        stampNow(plan->buttons[pressed], 5);
        const Effect& effect = plan->effects[pressed];
        for (const int prism : effect.prisms)
            current[prism] = std::clamp(current[prism] + effect.step, 0, faceCount - 1);
    }

    void update() const {
        for (const ElementRef button : plan->buttons) {
            if (atEnd(button)) stampNow(button, -4);
        }
        for (int i = 0; i < current.size(); ++i) {
            float& turn = plan->prisms[i]->current;
            // Face 2 is a turn of 2/3. As faces stop at 0 and 2, the way between them does not
            // cross the seam at 1.
            turn = moveTowards(turn, static_cast<float>(current[i]) / faceCount, Time::deltaTime * 2);
        }
        // Compares the targets, so the reward can come while prisms are still turning. The buttons
        // go on working afterwards, and given() keeps it from being repeated.
        if (current == plan->correct && !plan->reward.given()) plan->reward.give();
    }
};

Array<Panel, 3> panels;

}  // namespace

void init() {
    for (int i = 0; i < panels.size(); ++i) panels[i].init(plans[i]);
}

void tap() {
    for (Panel& panel : panels) panel.tap();
}

void update() {
    for (const Panel& panel : panels) panel.update();
}

void block(Archive& archive) {
    for (Panel& panel : panels) archive.index(panel.current, faceCount);
}

}  // namespace vellaro::Level123::Prisms
