// The scene objects of level 65. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase65 {

using namespace LevelScript;

inline ObjectTable objects;

inline const SceneElement Cube{objects, "Cube"};

}  // namespace vellaro::LevelBase65
