// Faults of a level's scene that show without playing it. Paths that the scene lacks are the stage's to report.
#pragma once

#include <functional>
#include <string>

#include "platform/core/array.h"

namespace vellaro::Lab {

// Of the level that has been started; a sentence for each.
List<std::string> sceneFaults();
int levelTriangles();
// Each of the level's items, taken into the first slot in turn and given time to fly there: the ones that stand out of
// the slot's ring. Leaves the inventory empty.
List<std::string> itemFaults(const std::function<void(float)>& run);

}  // namespace vellaro::Lab
