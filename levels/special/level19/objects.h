// The scene objects of level 19. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase19 {

using namespace LevelScript;

inline ObjectTable objects;

inline const SceneElement door{objects, "door"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement down{objects, "down"};
inline const SceneElement handle{objects, "down.handle"};

}  // namespace vellaro::LevelBase19
