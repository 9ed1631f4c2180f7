/*
 * Gathers the opaque meshes once, with their world bounds, and then answers rays against that
 * list. The bounds are not refreshed and the renderers are held by plain pointer, so the scene
 * must stand still and stay alive meanwhile.
 */
#include "lab/scenery.h"

#include "engine/level_flow.h"

namespace vellaro::Lab {
namespace {

// Far enough not to meet the same face again.
constexpr float pastFace = 1e-3f;

}  // namespace

Scenery::Scenery(const std::function<bool(const GameObject&)>& leftOut) {
    const LayerMask drawn = CameraControls::mainCamera->cullingMask;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        if (!renderer->running() || !renderer->mesh || !renderer->currentMaterial().opaque()) continue;
        if (!drawn.contains(renderer->object().layer) || leftOut(renderer->object())) continue;
        solids_.push_back({renderer, renderer->worldBounds()});
    }
}

std::optional<Scenery::Hit> Scenery::raycast(const Ray& ray, float maxDistance) const {
    std::optional<Hit> nearest;
    for (const auto& [renderer, bounds] : solids_) {
        if (!bounds.touchedBy(ray, maxDistance)) continue;
        // Scale must stay in the local direction: at scale 2 a face 10 away is 5 away locally, but
        // the direction is halved too, so the distance is still 10.
        const Matrix toLocal = renderer->object().localToWorld().inverse();
        const auto hit =
            renderer->mesh->raycast({toLocal.point(ray.origin), toLocal.vector(ray.direction)}, maxDistance);
        if (!hit) continue;
        nearest = {&renderer->object(), hit->distance, hit->fromInside};
        // With the reach cut to this hit, any later one is nearer and needs no comparison.
        maxDistance = hit->distance;
    }
    return nearest;
}

std::optional<Scenery::Hit> Scenery::firstSeen(Ray ray, float maxDistance) const {
    for (float passed = 0; passed < maxDistance;) {
        std::optional<Hit> hit = raycast({ray.at(passed), ray.direction}, maxDistance - passed);
        if (!hit) break;
        // Distances count from the moved origin. With a back at 2 and a front at 5, the second ray
        // starts at 2.001 and hits at 2.999, which makes 5.
        hit->distance += passed;
        if (!hit->fromInside) return hit;
        passed = hit->distance + pastFace;
    }
    return {};
}

}  // namespace vellaro::Lab
