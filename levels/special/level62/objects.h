// The scene objects of level 62. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase62 {

using namespace LevelScript;

inline ObjectTable objects;

inline const SceneElement v3KeyNew{objects, "v3KeyNew"};
inline const SceneElement portalKeyPlace{objects, "portalKeyPlace"};
inline const SceneElement portalGate{objects, "portalGate"};
inline const SceneElement zadnji{objects, "zadnji"};
inline const SceneElement v3KeyOld{objects, "v3KeyOld"};

}  // namespace vellaro::LevelBase62
