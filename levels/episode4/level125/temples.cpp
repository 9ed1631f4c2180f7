/*
 * Opens a temple step by step: init() shuts what is still to be earned, and reward() opens it as
 * each puzzle is solved.
 */
#include "levels/episode4/level125/temples.h"

#include <fmt/core.h>

namespace vellaro::Level125 {

using namespace LevelBase125;

void Temple::init() const {
    for (const Lock& lock : locks) {
        lock.slab->soundSlide = looping(AudioLib::stoneSlide, 1, {50, 10000});
        lock.zoom->usable = false;
    }
    for (const ElementRef step : stairs) step->soundSlide = looping(AudioLib::stoneSlide);
    ctrlZoom->usable = false;
}

void Temple::reward(int puzzle) const {
    const bool isLast = !locks.has(puzzle);
    // The stamp doubles as the memory that this reward was given, so later calls end here. Puzzle
    // 2 has no lock, as there are only two, so the stairs are asked instead.
    if (wasStamped(isLast ? stairs[0] : locks[puzzle].slab.get())) return;
    solveQuest(fmt::format("SolveTemple{}Puzzle{}", number, puzzle + 1));
    if (isLast) {
        for (const ElementRef step : stairs) stampNow(step, 1, 0.5f);
        ctrlZoom->usable = true;
    } else {
        stampNow(locks[puzzle].slab, 1, 1);
        showActionCamera(locks[puzzle].cinema, 1.5f, 0.5f, 0.5f);
        locks[puzzle].zoom->usable = true;
    }
}

}  // namespace vellaro::Level125
