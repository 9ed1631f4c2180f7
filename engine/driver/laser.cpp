#include "engine/driver/element_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/pointer.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"

namespace vellaro::CameraControls {
namespace {

// An element that reaches no farther than this is no laser.
constexpr float shortestReach = 10;
// The ray starts this far ahead, clear of whatever emits it.
constexpr float muzzleLength = 5;
constexpr float beamModelLength = 100;
// Sparks float just off the surface, so that it does not cut them.
constexpr float effectClearance = 0.15f;

// By registry slot: position plus direction at the last cast. A beam that has not moved is not cast again.
Array<Vector3, elementSlots> elementCache;

const char* hitEffectName() {
    switch (currentLevelId()) {
        case 6: return "PParticlesLaserHitLevel6";
        case 8: return "PParticlesLaserHitLevel8";
        case 18: return "PParticlesLaserHitLevel18";
        default: return "PParticlesLaserHit";
    }
}

// Turns the beam about its own length.
void faceCamera(const Element& laser) {
    GameObject& beam = *laser.gameObject;
    const Vector3 toCamera = beam.rotation().inverse() * (mainCamera->object().position() - beam.position());
    const float angle = angleBetween(Vector3::up, toCamera.normalized());
    beam.setLocalRotation(laser.originalLocalRotation * Quaternion::angleAxis(angle, Vector3::right));
}

bool disturbsLasers(ElementRef element) { return element && element->invalidateLaser; }

void showHit(Element& laser, const std::optional<RaycastHit>& hit) {
    if (!laser.laserHitEffect) laser.laserHitEffect = Resources::instantiate(hitEffectName());
    if (!laser.laserHitEffect) return;
    laser.laserHitEffect->setActive(hit.has_value());
    if (hit) laser.laserHitEffect->setPosition(hit->point + hit->normal * effectClearance);
}

void cast(Element& laser) {
    static const LayerMask obstacles = LayerMask::allBut({"ItemSlot", "Item", "Area", "ScreenQuad"});
    GameObject& beam = *laser.gameObject;
    const Ray ray{beam.position() + beam.right() * muzzleLength, beam.right()};
    const auto hit = Physics::raycast(ray, laser.laserMaxLength, obstacles);
    laser.laserHit = hit ? elementOf(hit->collider->object()) : ElementRef{};
    showHit(laser, hit);

    const float length = hit ? muzzleLength + hit->distance : laser.laserMaxLength;
    const float width = beam.localScale().y;
    beam.setLocalScale({width * length / beamModelLength, width, width});
}

}  // namespace

void invalidateLaserCache() { elementCache.fill(Vector3::zero); }

void updateLaser(Element& element, int slot) {
    if (element.laserMaxLength <= shortestReach || !element.visible) {
        element.laserHit = nullptr;
        if (element.laserHitEffect) element.laserHitEffect->setActive(false);
        return;
    }
    faceCamera(element);
    const Vector3 signature = element.gameObject->position() + element.gameObject->right();
    if (signature == elementCache[slot] && !disturbsLasers(focusObject) && !disturbsLasers(element.laserHit)) return;
    elementCache[slot] = signature;
    cast(element);
}

}  // namespace vellaro::CameraControls
