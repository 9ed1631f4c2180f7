// What cannot be seen through, as it stands at one moment, ready for many rays.
#pragma once

#include <functional>
#include <optional>

#include "platform/scene/game_object.h"
#include "platform/scene/mesh.h"

namespace vellaro::Lab {

class Scenery {
public:
    struct Hit {
        const GameObject* object;
        float distance;
        bool fromInside;
    };

    // Every opaque mesh that the main camera draws, but for those that are left out.
    explicit Scenery(const std::function<bool(const GameObject&)>& leftOut);

    // The nearest face, from either side.
    std::optional<Hit> raycast(const Ray& ray, float maxDistance) const;
    // The nearest face that is drawn from where the ray comes.
    std::optional<Hit> firstSeen(Ray ray, float maxDistance) const;

private:
    struct Solid {
        const MeshRenderer* renderer;
        Bounds bounds;
    };

    List<Solid> solids_;
};

}  // namespace vellaro::Lab
