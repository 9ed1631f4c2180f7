// Makes a level's hints from its walkthrough, and watches them as a player would.
#pragma once

#include "engine/hints/hint_bundle.h"
#include "lab/stage.h"
#include "lab/walkthrough.h"

namespace vellaro::Lab {

// Plays the walkthrough in the level that has just been opened, and records every quest's blocks.
HintBundle recordHints(Stage& stage, const Walkthrough& walkthrough);

// Makes the quest the current one, asks for help, and sees the baked hint through. `onFrame` is called for each step of
// it. Gives its length in seconds.
float watchHint(Stage& stage, const std::string& quest, const std::function<void()>& onFrame = {});

}  // namespace vellaro::Lab
