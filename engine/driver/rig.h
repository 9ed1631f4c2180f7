// What the scene's camera carries for the driver. content/kit/rig.lua builds it.
#pragma once

#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"

namespace vellaro::CameraControls {

// The unseen pane before the camera on which drags are measured and the inventory is laid out.
inline ObjectRef screenQuad;
// The parents of the slot anchors: the player's, and those of a hint.
inline ObjectRef itemsGame, itemsWalkthrough;
// Draws the items and the flying note over the interface.
inline Handle<Camera> itemCamera;

// Where the main camera's ray through that pixel meets the screen quad, in the world.
std::optional<Vector3> pointOnScreenQuad(Vector2 pixel);

}  // namespace vellaro::CameraControls
