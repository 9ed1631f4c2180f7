// Keypads that open to a pattern of pressed buttons.
#pragma once

#include <string_view>

#include "puzzles/grid_input_puzzle.h"

namespace vellaro {

// A pattern written row by row from the top, rows split by "/", with 1 for a pressed button: "101/010". Without
// `pressed`, the opposite one.
Grid<bool> patternGrid(std::string_view pattern, bool pressed = true);

// The keypad opens to the pattern or to its opposite.
void acceptPatternAndOpposite(GridInputPuzzle& keypad, std::string_view pattern);

}  // namespace vellaro
