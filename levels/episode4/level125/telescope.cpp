/*
 * Gives the telescope its picture and lets a drag on its sphere pan it. At init the view settings
 * go from the scene's camera to an element, in the level and in its hidden clone alike. From then
 * on each drag adds to a clamped total, and the element's position is worked out from that total
 * and the start position.
 */
#include "levels/episode4/level125/telescope.h"

namespace vellaro::Level125 {
namespace {

using namespace LevelBase125;

constexpr Vector2 leastPan{-10, -7}, mostPan{15, 13};
// For each unit of drag.
constexpr float panDistance = 20, sphereDegrees = 10;

// The scene's camera only says how the view is set up. An element takes its place, so that saves and hints know the
// pan.
void handViewToElement(const GameObject& level) {
    const ObjectRef viewer = level.descendant("TelescopeViewerCamera");
    const ObjectRef carrier = level.child("camTelescope");
    Camera& model = *viewer->get<Camera>();
    // drag() pans along the axes of this rotation, so it must match the view.
    carrier->setRotation(viewer->rotation());
    Camera& camera = carrier->add<Camera>();
    model.setEnabled(false);
    camera.clears = model.clears;
    camera.cullingMask = model.cullingMask;
    camera.fieldOfView = model.fieldOfView;
    camera.farPlane = model.farPlane;
    camera.nearPlane = model.nearPlane;
    camera.depth = model.depth;
    camera.target = model.target;
}

}  // namespace

void Telescope::init() {
    *this = {.telescopeCameraStartPos = GameObject::find("TelescopeViewerCamera")->position()};
    camTelescope->cameraType = CameraType::LookCraneFree2;
    camTelescope->cameraCrane = camTelescopeCrane;
    camTelescope->cameraMinX = camTelescope->cameraMinY = -180;
    camTelescope->cameraMaxX = camTelescope->cameraMaxY = 180;
    TelescopeSphere->soundSlide = looping(AudioLib::hugeStoneSlide);
    handViewToElement(levelContainer->object());
    handViewToElement(*hiddenClone);
}

void Telescope::drag() {
    if (!TelescopeSphere->focused) return;
    telescopeViewerX = clamp(telescopeViewerX + differenceFrame.x, leastPan.x, mostPan.x);
    telescopeViewerY = clamp(telescopeViewerY + differenceFrame.y, leastPan.y, mostPan.y);

    GameObject& sphere = *TelescopeSphere->gameObject;
    // The sphere takes the unclamped drag, so it still rolls when the view has reached its limit.
    const Quaternion roll = Quaternion::euler(differenceFrame.y * sphereDegrees, differenceFrame.x * sphereDegrees, 0);
    sphere.setRotation(roll * sphere.rotation());

    GameObject& camera = *camTelescope->gameObject;
    const Vector3 pan{telescopeViewerX, telescopeViewerY, 0};
    // Worked out from the whole pan, not added to the last position, so the limits hold: at a pan
    // of 15 the camera is 15 * 20 = 300 units along its own x axis from the start.
    camera.setPosition(telescopeCameraStartPos + camera.rotation() * pan * panDistance);
}

}  // namespace vellaro::Level125
