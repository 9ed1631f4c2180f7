#include "lab/viewpoints.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/level_base.h"
#include "engine/level_flow.h"

namespace vellaro::Lab {
namespace {

struct Turn {
    float yaw = 0, pitch = 0;
};

struct LookLimits {
    CameraType type;
    List<Turn> turns;
};

const LookLimits lookLimits[] = {
    {CameraType::LookX50, {{-25}, {25}}},
    {CameraType::LookX100, {{-50}, {50}}},
    {CameraType::LookX150, {{-75}, {75}}},
    {CameraType::LookX200, {{-100}, {-50}, {50}, {100}}},
    {CameraType::LookX250, {{-125}, {-62}, {62}, {125}}},
    {CameraType::LookX360, {{60}, {120}, {180}, {240}, {300}}},
    {CameraType::LookYP40, {{0, 40}}},
};

// Viewpoints are called "cam...", and a few "can..." (canHintBack); a point that flights only pass through says "via".
bool namesViewpoint(std::string_view name) {
    const bool stem = name.starts_with("cam") ||
                      (name.starts_with("can") && name.size() > 3 && std::isupper(static_cast<unsigned char>(name[3])));
    return stem && name.find("via") == name.npos && name.find("Via") == name.npos;
}

// The player walks to either end of a walking-sound pair, whatever it is called.
bool isWalkedTo(const ElementRef& element) {
    return std::ranges::any_of(LevelBase::movementSounds, [&](const CameraPairSound& pair) {
        return pair.camera1 == element || pair.camera2 == element;
    });
}

// A camera that draws into a texture is the eye of a lens, a crane's pivot is what a view swings about, and a tap area
// is only pressed, whatever its name: no player stands at any of them.
bool isStoodAt(const ElementRef& element) {
    static const Layer tapArea = Layer::named("Area");
    if (element->gameObject->layer == tapArea) return false;
    const Handle<Camera> camera = element->gameObject->get<Camera>();
    if (camera && camera->target) return false;
    return std::ranges::none_of(CameraControls::elements,
                                [&](const ElementRef& other) { return other && other->cameraCrane == element; });
}

ViewpointPose poseOf(GameObject& object) {
    Element unregistered;
    unregistered.gameObject = object;
    return viewpointPose(unregistered);
}

std::string nameOf(const View& view, Turn turn) {
    return turn.pitch != 0 ? fmt::format("{} pitch {:+.0f}", view.name, turn.pitch)
                           : fmt::format("{} yaw {:+.0f}", view.name, turn.yaw);
}

List<Turn> craneTurns(const Element& view) {
    const bool limited = std::isfinite(view.cameraMinX) && std::isfinite(view.cameraMaxX);
    return limited ? List<Turn>{{view.cameraMinX}, {view.cameraMaxX}} : List<Turn>{{90}, {180}, {270}};
}

// Two kinds of crane count their yaw from where they began; the others' is the object's own.
ViewpointPose swungPose(const View& view, float yaw) {
    const CameraType type = view.element->cameraType;
    const Element& crane = *view.element->cameraCrane;
    const bool keepsAngles = type == CameraType::LookCraneFree2 || type == CameraType::LookCraneFree2InvertY;
    const Quaternion swing =
        Quaternion::euler(0, yaw - (keepsAngles ? crane.craneX : crane.gameObject->eulerAngles().y), 0);
    const Vector3 pivot = crane.gameObject->position();
    return {pivot + swing * (view.pose.position - pivot), swing * view.pose.rotation};
}

}  // namespace

List<View> viewpoints() {
    List<View> views;
    if (!CameraControls::levelContainer) return views;
    for (const ElementRef& element : CameraControls::elements) {
        const std::string name(element->shortName());
        const bool taken = std::ranges::any_of(views, [&](const View& view) { return view.name == name; });
        // One secret level calls its only viewpoint something else.
        const bool stoodAt = (namesViewpoint(name) || isWalkedTo(element)) && isStoodAt(element);
        if (stoodAt || element == CameraControls::escapeCamera->reference) {
            views.push_back({taken ? element->name : name, viewpointPose(element), element});
        }
    }
    std::ranges::sort(views, {}, [](const View& view) {
        return std::pair(view.element != CameraControls::escapeCamera->reference, view.name);
    });
    if (!views.empty()) return views;
    CameraControls::levelContainer->object().forEachInTree([&](GameObject& object) {
        if (namesViewpoint(object.name)) views.push_back({object.name, poseOf(object)});
    });
    return views;
}

List<View> turnedViews(const View& view) {
    List<View> views;
    if (!view.element) return views;
    if (view.element->cameraCrane) {
        for (const Turn turn : craneTurns(*view.element))
            views.push_back({nameOf(view, turn), swungPose(view, turn.yaw)});
        return views;
    }
    const auto limits = std::ranges::find(lookLimits, view.element->cameraType, &LookLimits::type);
    if (limits == std::end(lookLimits)) return views;
    for (const Turn turn : limits->turns) {
        const Quaternion rotation = Quaternion::euler(turn.pitch, turn.yaw, 0) * view.pose.rotation;
        views.push_back({nameOf(view, turn), {view.pose.position, rotation}});
    }
    return views;
}

}  // namespace vellaro::Lab
