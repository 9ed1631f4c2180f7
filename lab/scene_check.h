// Faults of a level's scene that show without playing it. Paths that the scene lacks are the stage's to report.
#pragma once

#include <string>

#include "platform/core/array.h"

namespace vellaro::Lab {

// Of the level that has been started; a sentence for each.
List<std::string> sceneFaults();
int levelTriangles();

}  // namespace vellaro::Lab
