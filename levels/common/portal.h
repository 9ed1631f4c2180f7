// The way out of a level: the key goes into its place, the portal lights up, and a press or a tap on it ends the level.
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
    // Whether the effect keeps the place and turn that it is made with under the energy, as the sand temples' do,
    // rather than standing at the energy's middle and turned up into its plane.
    bool keepParticlePose = false;
    // Whether the open portal is gone through by a tap, when the finger is let go on it, as in the sand temples,
    // rather than as soon as it is pressed. A level that sets it hands its Up events to `tap`.
    bool throughOnTap = false;

    // The sand temples' portal: its key sinks in at twice the speed, its particles keep their own pose, and a tap goes
    // through it.
    static LevelPortal ofTheSands(SceneElement portal, SceneElement energy, SceneElement keyTarget,
                                  SceneElement keyPlaced, SceneElement cameraThrough,
                                  const char* particles = "PortalParticles") {
        return {portal, energy, keyTarget, keyPlaced, cameraThrough, 2, particles, true, true};
    }

    // Closed, with its sounds and its particles ready.
    void init() const;
    // For the Up event. True when this tap has put the key in and opened the portal.
    bool placeKey(int keyItem) const;
    // For the Up event, where the portal is gone through by a tap: goes through the open portal, or puts the key in.
    // True when this tap has put the key in.
    bool tap(int keyItem) const;
    // For the Up event of a level that puts its key in by itself: goes through the open portal when it is tapped.
    bool tapThrough() const;
    // For the Update event.
    void update() const;

private:
    void goThrough() const;
};

// The light of the snowbound temples' open gate, found again at each level's start.
inline ObjectRef portalEffect;

// The way out of the snowbound temples and of the desert: the key goes into its socket, the gate's energy shows and its
// light comes on, and then a press on the gate ends the level. The gate hums from the start.
struct GatePortal {
    SceneElement gate, energy, keyTarget, keyPlaced, cameraThrough;
    int keyItem;
    // What putting the key in solves.
    const char* quest;
    // Whether the key goes in where the finger is let go, wherever the press began, rather than where it was pressed.
    bool targetIsHit = false;
    // The scene's light of the open gate, which no save knows of.
    const char* effect = "portalV3Effect";
    // What a press goes through, when that is not the gate itself.
    SceneElement entrance = {};
    // The energy on the gate's far face, for a gate that shows one on each face; it shows and hides with `energy`, and
    // where the gate is entered through its energy, a press on this one goes through as well.
    SceneElement backEnergy = {};

    // Closed, with its sounds, and its light off.
    void init() const;
    // For the Up event: puts the key in, or goes through the open gate. True when this tap has put the key in.
    bool tap() const;
    // For the Update event. The light follows the key, also after a restore.
    void update() const;

    bool isOpen() const { return keyPlaced->visible; }

private:
    bool placeKey() const;
};

// The desert's gate, entered through the energy on either of its faces: its key goes in where the finger is let go.
struct GateFaces {
    SceneElement gate, front, back, keyTarget, keyPlaced, cameraThrough;
};
inline GatePortal throughEitherFace(const GateFaces& faces, int keyItem, const char* quest) {
    return {.gate = faces.gate,
            .energy = faces.front,
            .keyTarget = faces.keyTarget,
            .keyPlaced = faces.keyPlaced,
            .cameraThrough = faces.cameraThrough,
            .keyItem = keyItem,
            .quest = quest,
            .targetIsHit = true,
            .entrance = faces.front,
            .backEnergy = faces.back};
}

}  // namespace vellaro
