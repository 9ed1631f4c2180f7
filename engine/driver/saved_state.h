// The engine's own part of a level save: the time, the quests, the elements, the camera stack and the inventory.
#pragma once

#include "platform/core/stream.h"

namespace vellaro::CameraControls {

void writeEngineState(BinaryWriter& writer);
// False, with a line in the log, for a save of a scene with other elements. Raises FormatError for unsound data.
// Either way part of the state has been overwritten by then.
bool readEngineState(BinaryReader& reader);

}  // namespace vellaro::CameraControls
