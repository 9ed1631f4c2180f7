// Marks, stains and shadows that follow uneven ground. A decal's object is a box of edge 1, placed and sized by its
// pose; the triangles of the targets in that box become its own mesh, with the picture laid on along its y axis.
#pragma once

#include <span>

#include "platform/scene/game_object.h"

namespace vellaro {

// On an object with a collider, and with a mesh on itself or below: { type = "DecalTarget" }
class DecalTarget : public Copied<DecalTarget> {
public:
    // The last collection that listed the object.
    uint32_t collectionAlgorithmMarker = 0;
};

// Rebuilds whenever its object moves. The material's "_Lift" keeps it from flickering against the ground:
//     { type = "MeshRenderer", material = { shader = "Unlit", floats = { _Lift = 0.02 } }, castsShadow = false },
//     { type = "GeometryDecal" }
class GeometryDecal : public Copied<GeometryDecal, Behaviour> {
public:
    // The most vertices of one decal. Triangles beyond them are left out.
    static constexpr size_t MAXIMUM_DECAL_BASE = 32000;

    // The targets with a collider in the sphere, each once. Good until the next call.
    static std::span<GameObject* const> collectObjects(Vector3 position, float radius);
    // Replaces the mesh of the container's renderer; it has none when nothing lies in the box.
    static void constructDecal(GameObject& decalContainer, std::span<GameObject* const> objects);

protected:
    void onUpdate() override;

private:
    // The pose of the last build. No rotation equals the zero quaternion, so the first frame builds.
    Vector3 lastPosition;
    Quaternion lastRotation{0, 0, 0, 0};
    Vector3 lastLocalScale;
};

}  // namespace vellaro
