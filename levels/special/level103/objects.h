// The scene objects of level 103. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase103 {

using namespace LevelScript;

// The lines below enter this table from top to bottom, so an element put in the middle shifts the
// place of those after it.
inline ObjectTable objects;

inline const SceneElement Plane{objects, "Plane"};
inline const SceneElement Lamp{objects, "Lamp"};
inline const SceneElement Camera{objects, "Camera"};
// The portal's parts have no portalGate in front of their names here, unlike in level 101.
inline const SceneElement camThroughPortal{objects, "camThroughPortal"};
inline const SceneElement chestKey{objects, "chestKey"};
inline const SceneElement placeKey{objects, "placeKey"};
inline const SceneElement portal{objects, "portal"};
inline const SceneElement portalEnergy{objects, "portalEnergy"};
inline const SceneElement camChest{objects, "camChest"};
// Not the portal above: the two differ only in the capital, so a slip of case still compiles and
// picks the other element.
inline const SceneElement Portal{objects, "Portal"};
inline const SceneElement prednji{objects, "prednji"};

}  // namespace vellaro::LevelBase103
