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

// For a tap at a board whose piece stands on `current`: the piece jumps to the lit cell that was tapped, if any, and
// the cells it may jump to from there light up. Reaching the target whose hint shows hands the hint on to the next
// target, whose waiting mark `inactive[j]` goes; reaching the last target puts every light out instead, and the
// result is then true: the board is done.
bool tap(ElementRef& current, const Elements& glows, const Elements& pieces, const Elements& targets,
         const Elements& hints, const Elements& inactive);

}  // namespace vellaro::KnightBoard
