/*
 * Lets the player place three symbols and turn them by quarters until they have matched the
 * pattern of each plate. Placing makes a symbol visible, a button gives its dial a new target, and
 * the update turns the dials and compares them with the plates not yet solved. The stamps on the
 * plates hold the progress, so the patterns can be made in any order. Once no plate is left the
 * base moves, which ends both the buttons and the checks.
 */
#include "levels/episode4/level120/symbols.h"

#include <algorithm>

#include "levels/common/stepping_dial.h"
#include "levels/episode4/level120/objects.h"

namespace vellaro::Level120::Symbols {
namespace {

using namespace LevelBase120;

const Array symbols{symbol1Placed, symbol2Placed, symbol3Placed};
// Parallel to the symbols: the same index picks the stone, its quest and its item.
constexpr Array placingQuests{"PlaceSymbol1", "PlaceSymbol2", "PlaceSymbol3"};

// The quarter turns of each symbol.
using Pattern = Array<int, 3>;
constexpr Pattern start{1, 1, 0};

// The third symbol looks the same upside down, so each pattern can be made in two ways.
const struct Plate {
    SceneElement plate, camera;
    Pattern portalPuzzleCorrect, portalPuzzleCorrectAlt;
} plates[] = {
    {wallHint0, camWallPuzzleCinematicR, {0, 0, 0}, {0, 0, 2}},
    {wallHint1, camWallPuzzleCinematicL, {2, 2, 1}, {2, 2, 3}},
    {wallHint2, camWallPuzzleCinematicL, {3, 3, 1}, {3, 3, 3}},
};

bool restIn(const Pattern& pattern) {
    for (int i = 0; i < symbols.size(); ++i) {
        const Element& symbol = *symbols[i].get();
        // A symbol counts when it is placed and has come to rest, so turning past a pattern does
        // not solve it. The exact comparison works because quarters have exact float values: 0.75
        // * 4 is 3.
        if (!symbol.visible || symbol.current != symbol.target || symbol.current * 4 != static_cast<float>(pattern[i]))
            return false;
    }
    return true;
}

auto platesLeft() {
    return std::ranges::count_if(plates, [](const Plate& each) { return !wasStamped(each.plate); });
}

void checkPatterns() {
    for (const auto& [plate, camera, pattern, alternative] : plates) {
        if (wasStamped(plate) || !(restIn(pattern) || restIn(alternative))) continue;
        // After the last plate it is the base that is worth watching.
        if (platesLeft() > 1) showActionCamera(camera, 1.5f, 0, 0.5f);
        // Stamped after platesLeft was asked, so the last plate still counts itself there, gives 1
        // and shows no camera of its own.
        stampNow(plate, 1, 0.5f);
    }
    if (platesLeft() > 0) return;
    stampNow(portalBase, 1, 0.5f);
    solveQuest("SolvePortalPuzzle");
    zoomPortal->usable = true;
}

}  // namespace

void init() {
    portalBase->soundSlide = looping(AudioLib::hugeStoneSlide, 0.6f);
    for (const Plate& each : plates) each.plate->soundSlide = looping(AudioLib::rockSlide_04_V3, 1, {50, 1000});
    for (int i = 0; i < symbols.size(); ++i) {
        symbols[i]->soundActivate = once(AudioLib::stoneClick);
        symbols[i]->soundSlide = looping(AudioLib::gear);
        setElementAxis(symbols[i], Vector3::down, RepeatMode::Repeat);
        // The start is given in quarter turns and the element's state in whole ones, so 1 becomes
        // 0.25.
        stateSet(symbols[i], static_cast<float>(start[i]) / 4, true);
        symbols[i]->visible = false;
    }
    for (const ElementRef button : buttonList) {
        button->animateMaterialTo = 0.8f;
        button->soundActivate = once(AudioLib::stoneClick);
    }
    setUsable({symbolTarget, zoomWallPuzzle, zoomPortal}, false);
}

void place(int firstItem) {
    for (int i = 0; i < symbols.size(); ++i) {
        if (!usedOn(firstItem + i, symbolTarget)) continue;
        removeUsedItem();
        symbols[i]->visible = true;
        solveQuest(placingQuests[i]);
    }
}

// Each symbol has two buttons: back, then forward.
void tapButtons() {
    const int button = focusedIndex(buttonList);
    // A button that is still moving takes no tap, and once the base is on its way the symbols stay
    // as they are. Button 5 belongs to symbol 5 / 2 = 2 and, being odd, turns it forward.
    if (button < 0 || wasStamped(portalBase) || buttonList[button]->current != buttonList[button]->target) return;
    if (const ElementRef symbol = symbols[button / 2]; symbol->visible)
        stepDial(symbol, hotspots4, button % 2 == 0 ? -1 : 1);
}

void update() {
    // The dials turn first, so a symbol that arrives in this update is seen by the check below.
    for (const SceneElement& symbol : symbols) turnDialToTarget(symbol);
    if (!wasStamped(portalBase)) checkPatterns();
}

}  // namespace vellaro::Level120::Symbols
