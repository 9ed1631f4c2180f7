// A board of four rows of five cells on which a single piece jumps like a knight and must reach its targets in order.
// Cell n (1 to 20) is at index n - 1 of the board's arrays; a board without a cell there holds no element.
#pragma once

#include "engine/element.h"

namespace vellaro::KnightBoard {

// The column, 1 to 5, of a cell number; also for numbers below 1.
int column(int number);

// Lights the marker of every cell that the piece on `cell` may jump to, and puts out all others. A target is lit only
// once the one before it has been reached: `inactive[j - 1]` is shown until then for each target j after the first.
void light(int cell, const Elements& glows, const Elements& pieces, const Elements& inactive, const Elements& targets);

// For a tap: `tapped` becomes the index of the lit cell that was tapped, or -1. The result is the index of the target
// on that cell when it is the one whose hint shows, else -1.
int tap(const Elements& glows, const Elements& pieces, int& tapped, const Elements& targets, const Elements& hints);

}  // namespace vellaro::KnightBoard
