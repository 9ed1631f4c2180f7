// On a tall screen a canvas grows in height, so that what stands side by side still fits across it.
#pragma once

#include "platform/ui/canvas.h"

namespace vellaro {

// Call every frame, or put { type = "TallScreenFit" } on the canvas's object.
void fitCanvasToScreen(Canvas& canvas);

}  // namespace vellaro
