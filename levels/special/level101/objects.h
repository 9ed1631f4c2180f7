// The scene objects of level 101. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase101 {

using namespace LevelScript;

// Being inline, this is one table shared by all sources that include the header. It has to stand
// above the elements, whose constructors take it.
inline ObjectTable objects;

inline const SceneElement Plane{objects, "Plane"};
inline const SceneElement Lamp{objects, "Lamp"};
inline const SceneElement Camera{objects, "Camera"};
inline const SceneElement portalGate{objects, "portalGate"};
// The part before the dot is the element this one sits under, and the C++ name keeps only the last
// part.
inline const SceneElement camThroughPortal{objects, "portalGate.camThroughPortal"};
inline const SceneElement chestKey{objects, "portalGate.chestKey"};
inline const SceneElement placeKey{objects, "portalGate.placeKey"};
inline const SceneElement portal{objects, "portalGate.portal"};
inline const SceneElement portalEnergy{objects, "portalGate.portalEnergy"};
inline const SceneElement camChest{objects, "camChest"};
inline const SceneElement note1{objects, "note1"};

}  // namespace vellaro::LevelBase101
