// The scene objects of level 130. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase130 {

using namespace LevelScript;

// The script hands this table to the engine through initLevel before it pushes camMain, the one
// element it names itself.
inline ObjectTable objects;

inline const SceneElement portalStepMover{objects, "portalStepMover"};
// This and the six lines after it sit under portalStepMover and carry its name as a prefix, so a
// new name for the parent has to be made in all of them.
inline const SceneElement SupaSecretButton{objects, "portalStepMover.SupaSecretButton"};
inline const SceneElement SSSlot_1{objects, "portalStepMover.SSSlot_1"};
inline const SceneElement SSSlot_2{objects, "portalStepMover.SSSlot_2"};
inline const SceneElement SSSlot_3{objects, "portalStepMover.SSSlot_3"};
// The symbols run from 3 down to 1 while the slots run upwards. The order is part of the save, so
// they are not to be sorted.
inline const SceneElement SSSymbol_3{objects, "portalStepMover.SSSymbol_3"};
inline const SceneElement SSSymbol_2{objects, "portalStepMover.SSSymbol_2"};
inline const SceneElement SSSymbol_1{objects, "portalStepMover.SSSymbol_1"};
// An element of its own and not a child of portalStepMover, as the missing dot shows.
inline const SceneElement portalStep{objects, "portalStep"};
inline const SceneElement Plane{objects, "Plane"};
inline const SceneElement FirstTeleportZoom{objects, "FirstTeleportZoom"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement camThroughPortal{objects, "camThroughPortal"};
inline const SceneElement portal{objects, "portal"};
inline const SceneElement portalKeyTarget{objects, "portal.portalKeyTarget"};
inline const SceneElement portalEnergy{objects, "portal.portalEnergy"};
inline const SceneElement portalKeyPlaced{objects, "portal.portalKeyPlaced"};

}  // namespace vellaro::LevelBase130
