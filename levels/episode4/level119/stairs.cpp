/*
 * Turns drags on three sets of pistons into pillar heights, and those heights into open or closed
 * ways. drag() moves the focused piston, then update() snaps the released ones, copies their
 * values to the pillars and compares them with the fixed solutions. The pistons stay unusable
 * after init() until the matching tile panel is solved. Nothing is remembered here: the ways are
 * decided anew in each update, so moving a piston off its height shuts its way again.
 */
#include "levels/episode4/level119/stairs.h"

#include "levels/episode4/level119/objects.h"

namespace vellaro::Level119::Stairs {
namespace {

using namespace LevelBase119;

constexpr float tableDragRate = -0.4f, highDragRate = -0.7f;
const Hotspots hotspots3 = regularHotspots(3);

// The heights of the low or the middle pistons, in quarters.
using Heights = Array<float, 4>;
constexpr Heights stairsPuzzleCorrect1{1, 2, 3, 4}, stairsPuzzleCorrect2{1, 2, 3, 4};
// The middle pistons have two solutions. Rising heights open the second room, falling ones the
// hidden way.
constexpr Heights stairsPuzzleCorrectHidden2{4, 3, 2, 1};

// Three steps, and then the piston that needs the handle and lifts the way to the exit.
struct HighPiston {
    SceneElement piston;
    List<SceneElement> pillars;
};
// The order counts: updateHigh() takes the first three as the steps and the fourth as the exit,
// and stairsPuzzleCorrect3 follows it.
const Array<HighPiston, 4> highPistons{{
    {PistonHigh_2, {PillarHigh_2}},
    {PistonHigh_3, {PillarHigh_5}},
    {PistonHigh_4, {PillarHigh_8}},
    {PistonHigh_1, {PillarHigh_1, PillarHigh_3, PillarHigh_4}},
}};
// In thirds.
constexpr Heights stairsPuzzleCorrect3{3, 2, 1, 3};

// Piston k drives pillar k, so the two lists must run in the same order.
void settle(const Elements& pistons, const Elements& pillars) {
    for (int k = 0; k < pistons.size(); ++k) {
        snapWhenReleased(pistons[k], hotspots4, 1);
        pillars[k]->current = pistons[k]->current;
    }
}

bool standAt(const Elements& pistons, const Heights& heights) {
    for (int k = 0; k < pistons.size(); ++k) {
        // A height of 3 means a value of 0.75. The tolerance applies after the scaling, so a
        // piston still sliding to its rest does not count.
        if (!closeEnough(4 * pistons[k]->current, heights[k], 0.01f)) return false;
    }
    return true;
}

bool allDown(const Elements& pistons) {
    for (const ElementRef& piston : pistons) {
        if (!atStart(piston)) return false;
    }
    return true;
}

void updateHigh() {
    Array<bool, 4> right;
    for (int k = 0; k < highPistons.size(); ++k) {
        const auto& [piston, pillars] = highPistons[k];
        snapWhenReleased(piston, hotspots3, 1);
        for (const SceneElement& pillar : pillars) pillar->current = piston->current;
        right[k] = closeEnough(3 * piston->current, stairsPuzzleCorrect3[k], 0.01f);
    }
    HighLvl2Zoom->usable = right[0] && right[1] && right[2];
    HighExitZoom->usable = right[3];
    // The steps stay right for many updates, so the quest is asked first to solve it only once.
    if (HighLvl2Zoom->usable && isQuestOpen("MakeStairs")) solveQuest("MakeStairs");
}

}  // namespace

void init() {
    for (const SceneList& pistons : {PistonLow_List, PistonMid_List, PistonHigh_List}) {
        setUsable(pistons, false);
        for (const ElementRef piston : pistons) piston->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    }
}

void drag(InteractionEventType type) {
    for (const SceneList& pistons : {PistonLow_List, PistonMid_List}) {
        if (const int k = focusedIndex(pistons); k >= 0) dragBy(type, pistons[k], difference.y * tableDragRate);
    }
    for (const auto& [piston, pillars] : highPistons) {
        // Only the exit's piston needs the handle.
        const bool hasGrip = piston != PistonHigh_1 || wasStamped(HandlePlaced);
        if (piston->focused && hasGrip) dragBy(type, piston, difference.y * highDragRate);
    }
}

void update() {
    settle(PistonLow_List, PillarLow_List);
    LowRoom2Zoom->usable = standAt(PistonLow_List, stairsPuzzleCorrect1);
    LowExitZoom->usable = allDown(PistonLow_List);

    settle(PistonMid_List, PillarMid_List);
    MidRoom2Zoom->usable = standAt(PistonMid_List, stairsPuzzleCorrect2);
    MidHiddenZoom->usable = standAt(PistonMid_List, stairsPuzzleCorrectHidden2);

    updateHigh();
}

}  // namespace vellaro::Level119::Stairs
