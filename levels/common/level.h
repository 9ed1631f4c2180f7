// What every level script includes: the engine's vocabulary, and the idioms that the levels share.
#pragma once

#include "engine/archive.h"
#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "levels/common/mechanisms.h"
#include "levels/common/navigation.h"
#include "levels/common/object_table.h"
#include "levels/common/pickup.h"
#include "levels/common/portal.h"
#include "levels/common/sounds.h"

// A level's objects.h opens with `using namespace LevelScript;`, and its script with `using namespace LevelBaseN;`.
namespace vellaro::LevelScript {

using namespace CameraControls;
using namespace LevelBase;
using enum InteractionEventType;

// Where most scripts send an event once their puzzles have had it: a drag and its end to `drag`, a tap to `tap`, the
// frame to `update`.
inline void route(InteractionEventType type, void (*drag)(InteractionEventType), void (*tap)(), void (*update)()) {
    switch (type) {
        case Drag:
        case DragEnd: return drag(type);
        case Up: return tap();
        case Update: return update();
    }
}

}  // namespace vellaro::LevelScript
