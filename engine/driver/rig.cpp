/*
 * Casts the main camera's ray through a pixel against the ScreenQuad layer alone; a miss gives
 * nullopt, which callers must handle.
 */
#include "engine/driver/rig.h"

#include "engine/level_flow.h"
#include "platform/physics/physics.h"

namespace vellaro::CameraControls {

std::optional<Vector3> pointOnScreenQuad(Vector2 pixel) {
    static const LayerMask quadOnly = LayerMask::only({"ScreenQuad"});
    const auto hit = Physics::raycast(mainCamera->screenPointToRay(pixel), infinity, quadOnly);
    if (!hit) return std::nullopt;
    return hit->point;
}

}  // namespace vellaro::CameraControls
