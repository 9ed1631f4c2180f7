// The three notes that a level hides.
#pragma once

#include "engine/element.h"

namespace vellaro::CameraControls {

// The elements whose paths end in "note1", "note2" and "note3".
inline Array<ElementRef, 3> notes;
// The note that is flying to the screen.
inline ElementRef activeNote;

// Records the note as found, flies it to the screen and opens its card.
void takeNote(ElementRef note);

}  // namespace vellaro::CameraControls
