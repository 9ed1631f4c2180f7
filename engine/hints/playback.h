// Shows a recording's tracks as they stand at a moment, given in seconds.
#pragma once

#include "engine/hints/recording.h"
#include "platform/scene/game_object.h"

namespace vellaro::Playback {

void showObject(const ObjectDataCompressed& tracks, float time, GameObject& object);
void showCamera(const List<CameraDataCompressed>& track, float time, GameObject& camera);
// Null before the first entry.
const ItemData* inventoryAt(const List<ItemData>& track, float time);
const FingerData* fingerAt(const List<FingerData>& track, float time);

}  // namespace vellaro::Playback
