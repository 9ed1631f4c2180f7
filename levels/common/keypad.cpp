/*
 * Turns a pattern string into a grid of booleans and registers it and its complement as two
 * separate solutions.
 */
#include "levels/common/keypad.h"

namespace vellaro {

Grid<bool> patternGrid(std::string_view pattern, bool pressed) {
    Grid<bool> grid;
    grid.emplace_back();
    for (const char mark : pattern) {
        if (mark == '/') {
            grid.emplace_back();
        } else {
            // Comparing with `pressed` inverts each mark when it is false: "10" then gives false,
            // true.
            grid.back().push_back((mark == '1') == pressed);
        }
    }
    return grid;
}

void acceptPatternAndOpposite(GridInputPuzzle& keypad, std::string_view pattern) {
    keypad.RegisterSolution(patternGrid(pattern, true));
    keypad.RegisterSolution(patternGrid(pattern, false));
}

}  // namespace vellaro
