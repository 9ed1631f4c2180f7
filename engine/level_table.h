// The engine's only road to the level scripts. levels/ fills the table when the program starts.
#pragma once

#include "platform/core/array.h"

namespace vellaro {

class BinaryReader;
class BinaryWriter;

// Drag comes in every frame of a hold, Up for a tap, DragEnd at every release, and Update once a frame. The press
// itself has no event.
enum class InteractionEventType { Drag, DragEnd, Up, Update };

// Any entry point may be missing.
struct LevelDelegates {
    void (*init)() = nullptr;
    void (*processEvent)(InteractionEventType) = nullptr;
    void (*load)(BinaryReader&) = nullptr;
    void (*save)(BinaryWriter&) = nullptr;
    int saveVersion = 0;
};

namespace CameraControls {

// The row of level N is at N - 1.
inline Array<LevelDelegates, 133> levelDelegates;

// The first episode's secret level has no row. This registers its objects and pushes its one view.
inline void (*initFirstSecretLevel)() = nullptr;

}  // namespace CameraControls
}  // namespace vellaro
