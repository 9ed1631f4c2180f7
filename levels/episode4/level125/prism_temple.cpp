/*
 * Runs three puzzles on grids of three by three prisms, where a tap raises levels and the sum of
 * taps must give a fixed pattern. The levels in temple2current are the truth: tap changes them,
 * and update turns the prisms towards them and compares them with the solution. Levels only rise,
 * so a prism taken too far can be brought back only by the reset button, which clears its whole
 * puzzle.
 */
#include "levels/episode4/level125/temples.h"

namespace vellaro::Level125 {
namespace {

using namespace LevelBase125;

const Temple temple{2,
                    {Temple::Lock{T2Puzzle2Lock, camT2Puzzle1Cinema, T2Puzzle2Zoom},
                     Temple::Lock{T2Puzzle3Lock, camT2Puzzle2Cinema, T2Puzzle3Zoom}},
                    Temple2Stairs_List,
                    T2CtrlZoom};

constexpr int side = 3, highestLevel = 3;
constexpr float turnPerLevel = 0.25f, resetSpeed = 5;

struct Panel {
    SceneList prisms;
    SceneElement reset;
    PrismTemple::Levels correct;
};
const Panel panels[puzzlesPerTemple] = {
    {T2P1Prism_List, T2P1ResetButton, {1, 1, 1, 1, 2, 2, 1, 2, 2}},
    {T2P2Prism_List, T2P2ResetButton, {2, 2, 1, 2, 2, 2, 1, 2, 2}},
    {T2P3Prism_List, T2P3ResetButton, {1, 1, 1, 2, 2, 2, 2, 2, 2}},
};

void raisePrism(PrismTemple::Levels& levels, int tapped) {
    // Read before the loop, because the loop raises the tapped prism too.
    const int reach = levels[tapped];
    if (reach == highestLevel) return;
    for (int k = 0; k < levels.size(); ++k) {
        const int down = std::abs(k / side - tapped / side), across = std::abs(k % side - tapped % side);
        // A prism is reached if it lies in the same row or column at a distance equal to the
        // tapped level. Tapping the centre at level 1 raises it to 2 and also raises prisms 1, 3,
        // 5 and 7; corner 0 at level 2 raises 2 and 6; at level 0 only the tapped one rises.
        // Prisms at level 3 stay there.
        const bool reached = down * across == 0 && down + across == reach;
        if ((k == tapped || reached) && levels[k] < highestLevel) ++levels[k];
    }
}

}  // namespace

void PrismTemple::init() {
    *this = {};
    temple.init();
    for (const Panel& panel : panels) {
        for (const ElementRef prism : panel.prisms) {
            prism->soundSlide = looping(AudioLib::stoneSlide);
            setElementAxis(prism, Vector3::forward, RepeatMode::Repeat);
        }
    }
}

void PrismTemple::tap() {
    for (int puzzle = 0; puzzle < puzzlesPerTemple; ++puzzle) {
        const Panel& panel = panels[puzzle];
        if (const int k = focusedIndex(panel.prisms); k >= 0) raisePrism(temple2current[puzzle], k);
        if (!panel.reset->focused || !atStart(panel.reset)) continue;
        stampNow(panel.reset, resetSpeed);
        temple2current[puzzle].fill(0);
    }
}

void PrismTemple::update() const {
    for (int puzzle = 0; puzzle < puzzlesPerTemple; ++puzzle) {
        const Panel& panel = panels[puzzle];
        const Levels& levels = temple2current[puzzle];
        for (int k = 0; k < levels.size(); ++k) stateTowards(panel.prisms[k], levels[k] * turnPerLevel, 1, true, false);
        // The levels are compared, not the prisms, so the reward can come while they are still
        // turning.
        if (levels == panel.correct) temple.reward(puzzle);
        // The button springs back by itself, and tap accepts it again only once it is at its
        // start.
        if (atEnd(panel.reset)) stampNow(panel.reset, -resetSpeed);
    }
}

void PrismTemple::block(Archive& archive) {
    for (Levels& levels : temple2current) archive.range(levels, 0, highestLevel);
}

}  // namespace vellaro::Level125
