// Shows at a glance all that can be pressed from the present viewpoint, by laying a shining copy over each.
#pragma once

#include "platform/scene/game_object.h"
#include "platform/scene/material.h"

namespace vellaro::CameraControls {

inline Material fakeFocusMaterial;
inline List<ObjectRef> clonedObjects;

// Replaces the copies of an earlier call.
void FakeFocusAllObjects();
void DeleteFakeFocusedObjects();

}  // namespace vellaro::CameraControls
