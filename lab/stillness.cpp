#include "lab/stillness.h"

#include <utility>

#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_flow.h"
#include "engine/notes.h"
#include "engine/pointer.h"
#include "frontend/in_game_widgets.h"
#include "platform/core/clock.h"

namespace vellaro::Lab {
namespace {

// All in seconds. The quiet moment also sets the pace of the hints.
constexpr float quietMoment = 0.4f;
// A motion that pauses for less than this is still the same motion.
constexpr float longestPause = 1;
constexpr float longestMotion = 6;
constexpr float longestWait = 15;
constexpr float itemFlight = 0.5f;

// Flights and many of the scripts' motions close in on their goal without ever reaching it. These are per step.
constexpr float cameraCreep = 0.005f;
constexpr float cameraTurnCreep = 0.0003f;
constexpr float valueCreep = 1e-6f;
constexpr float poseCreep = 1e-5f;

bool running(const Element& element) { return element.stamp >= 0 && !element.paused && element.direction != 0; }

// A run towards the bound that the value already holds has nothing left to do, however often it is started anew.
bool pinned(const Element& element) {
    return element.direction < 0 ? element.current <= element.min : element.current >= element.max;
}

// With a margin, as the first steps of a slow run may be too small to notice.
bool aboutToRun(const Element& element) {
    return running(element) && !pinned(element) && LevelTime::time <= element.stamp + element.delay + quietMoment / 2;
}

// One stamp that has lasted as long as the motion itself, and will end at a bound.
bool onOneLongRun(const Element& element, float motionSeconds) {
    return running(element) && LevelTime::time - element.stamp >= motionSeconds - longestPause;
}

bool noteCardShown() { return InGameUI::note && InGameUI::noteShown(); }

}  // namespace

bool Stillness::Look::differsFrom(const Look& other) const {
    const Quaternion turn{rotation.x - other.rotation.x, rotation.y - other.rotation.y, rotation.z - other.rotation.z,
                          rotation.w - other.rotation.w};
    const float moved = (position - other.position).squaredLength() + (scale - other.scale).squaredLength();
    return visible != other.visible || usable != other.usable || std::abs(value - other.value) > valueCreep ||
           moved + dot(turn, turn) > poseCreep * poseCreep;
}

void Stillness::Motion::note() {
    if (Time::since(last) > longestPause) began = Time::now();
    last = Time::now();
}

bool Stillness::Motion::recent() const { return !restless && Time::since(last) < quietMoment; }

bool Stillness::Motion::endless() const { return Time::since(began) > longestMotion; }

template <class Visit>
void Stillness::forEachMotion(Visit visit) {
    for (Watched& each : elements_) visit(each.motion);
    visit(camera_);
    visit(interface_);
}

void Stillness::observe() {
    elements_.resize(CameraControls::elementCount());
    for (int i = 0; i < elements_.size(); ++i) {
        const Element* element = CameraControls::elements[i].get();
        const GameObject* object = element ? element->gameObject.get() : nullptr;
        if (!object) continue;
        Look look{element->current,        object->localPosition(), object->localScale(),
                  object->localRotation(), element->visible,        element->usable};
        // A laser turns to face the camera and so would follow its creep.
        if (element->laserMaxLength > 0) look.rotation = {};
        if (look.differsFrom(elements_[i].look)) elements_[i].motion.note();
        elements_[i].look = look;
    }
    observeCamera();
    observeInterface();
    if (!obstacle().empty()) lastObstacle_ = Time::now();
}

void Stillness::observeCamera() {
    if (!CameraControls::mainCamera) return;
    const GameObject& camera = CameraControls::mainCamera->object();
    const float moved = distance(std::exchange(cameraPosition_, camera.position()), camera.position());
    const float turned = distance(std::exchange(cameraDirection_, camera.forward()), camera.forward());
    if (moved > cameraCreep || turned > cameraTurnCreep) camera_.note();
}

void Stillness::observeInterface() {
    for (const std::optional<Item>& item : CameraControls::inventory) {
        if (item && LevelTime::time - item->pickupTimestamp < itemFlight) interface_.note();
    }
    // Scripts fade the screen while they carry the player elsewhere.
    if (!InGameUI::screenOverlay || !InGameUI::gameplay) return;
    const Image& overlay = *InGameUI::screenOverlay;
    const float alpha = (overlay.running() ? overlay.color.a : 0) - InGameUI::gameplay->alpha;
    if (std::exchange(interfaceAlpha_, alpha) != alpha) interface_.note();
}

std::string_view Stillness::obstacle() {
    using namespace CameraControls;
    if (!levelContainer) return "";
    if (actionCamera || actionCameraSignal) return "an action camera is running";
    if (cameraInTransition || !cameraSignalPush.empty() || cameraSignalPop > 0) return "the camera is on its way";
    if (activeNote) return "a note is in flight";
    // An open card blocks the pointer until the player closes it.
    return pointerBlocked() && !noteCardShown() ? "the pointer is blocked" : "";
}

void Stillness::beginWait() {
    waitBegan_ = Time::now();
    // A long drag must not make the thing that it moved look like one that never stops.
    forEachMotion([&](Motion& motion) {
        if (motion.began > waitEnded_) motion.began = waitBegan_;
    });
}

bool Stillness::holdsUp(const Element& element, const Motion& motion) const {
    if (motion.restless) return false;
    if (aboutToRun(element)) return true;
    if (!motion.recent() || (running(element) && element.repeatMode == RepeatMode::Repeat)) return false;
    return !motion.endless() || onOneLongRun(element, Time::since(motion.began));
}

bool Stillness::overdue() const { return Time::since(std::max(waitBegan_, lastObstacle_)) > longestWait; }

bool Stillness::reached() const {
    if (Time::since(waitBegan_) < quietMoment || Time::since(lastObstacle_) < quietMoment / 2) return false;
    if (overdue()) return true;
    for (const Motion* motion : {&camera_, &interface_}) {
        if (motion->recent() && !motion->endless()) return false;
    }
    for (int i = 0; i < elements_.size(); ++i) {
        const ElementRef element = CameraControls::elements[i];
        if (element && holdsUp(*element, elements_[i].motion)) return false;
    }
    return true;
}

void Stillness::endWait() {
    const bool gaveUp = overdue();
    forEachMotion([&](Motion& motion) {
        const bool lively = Time::since(motion.last) < longestMotion;
        motion.restless = lively && (motion.restless || gaveUp);
    });
    waitEnded_ = Time::now();
}

}  // namespace vellaro::Lab
