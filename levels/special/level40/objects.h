// The scene objects of level 40. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase40 {

using namespace LevelScript;

// Several names below, such as camGrave and lanternZoom, are also used by the script of level 20.
// The namespace alone tells the two sets apart.
inline ObjectTable objects;

inline const SceneElement Text{objects, "Text"};
inline const SceneElement camGrave{objects, "camGrave"};
inline const SceneElement graveZoom{objects, "graveZoom"};
// Only the last part becomes the C++ name. What stands before it, .001 included, has no element of
// its own in this table.
inline const SceneElement keyConnectorRight{objects, "empKeyConnectorRight.001.keyConnectorRight"};
inline const SceneElement keyConnectorLeft{objects, "empKeyConnectorLeft.001.keyConnectorLeft"};
inline const SceneElement keyConnectorBottom{objects, "empKeyConnectorBottom.001.keyConnectorBottom"};
inline const SceneElement Empty{objects, "Empty"};
// Reached through Empty, the line above, so the two strings have to change together.
inline const SceneElement Camera{objects, "Empty.Camera"};
inline const SceneElement Cylinder{objects, "Cylinder"};
inline const SceneElement camLanterns{objects, "camLanterns"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement lanternZoom{objects, "lanternZoom"};

}  // namespace vellaro::LevelBase40
