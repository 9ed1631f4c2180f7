// The jigsaw boards of level 35's right temple: pieces that turn by quarters. A board is solved when its pieces show
// its picture, or one of the other turns that show it as well; each opens the next, and the last turns the ring that
// lights the temple's beam. Two other pictures, on the right or the middle board, open the cover of the third note.
#pragma once

#include "levels/episode2/level35/script.h"

namespace vellaro::Level35 {

// Quarter turns of each piece, 0 to 3.
using Turns = List<int>;

// True when every piece's committed turn is that of `correctList`, or of one of `altCorrectLists`.
bool CheckPuzzleRotateSolved(const Elements& puzzleJigList, const Turns& correctList,
                             std::initializer_list<const Turns*> altCorrectLists);

}  // namespace vellaro::Level35
