// The way out of a level: the key goes into its place, the portal lights up, and a press on it ends the level.
#pragma once

#include "engine/inventory.h"
#include "levels/common/object_table.h"

namespace vellaro {

// How most levels hold their portal key in its slot.
inline const ItemTransformOffset portalKeyPose{0, 0, 0, -35, 40, -72, 7.5f};

struct LevelPortal {
    SceneElement portal, energy, keyTarget, keyPlaced, cameraThrough;
    // How fast the key sinks into its place.
    float keySpeed = 1;
    // The effect of the open portal.
    const char* particles = "PortalParticlesV4";

    // Closed, with its sounds and its particles ready.
    void init() const;
    // For the Up event. True when this tap has put the key in and opened the portal.
    bool placeKey(int keyItem) const;
    // For the Update event.
    void update() const;
};

}  // namespace vellaro
