#include "engine/driver/camera_steps.h"
#include "engine/driver/pointer_steps.h"
#include "engine/level_flow.h"
#include "platform/core/clock.h"

namespace vellaro::CameraControls {
namespace {

using enum CameraType;

// Degrees for each unit of drag, and for the swinging crane also for each second.
constexpr float lookSpeed = 20, craneSpeed = 15, swingSpeed = 40 * 1.5f;
// A finger on an element may slip this far before the view turns.
constexpr float slip = 0.1f;
constexpr float deepestLook = 40;

// To either side; 0 for the types that have no limited yaw.
float yawLimit(CameraType type) {
    switch (type) {
        case LookX50: return 25;
        case LookX100: return 50;
        case LookX150: return 75;
        case LookX200: return 100;
        case LookX250: return 125;
        default: return 0;
    }
}

void stampHint() { rotationHintTimestamp = LevelTime::time; }

// The crane rules turn a view about itself the finger's way. A view that looks at the pivot of its crane (it lies in
// the middle half of the picture), as one that circles a column or watches a laser that it aims, sees the side that
// faces it move against that, so its crane yaws the other way.
float yawSense(const Element& viewpoint) {
    if (!mainCamera) return 1;
    const Vector3 pivot = mainCamera->worldToViewport(viewpoint.cameraCrane->gameObject->position());
    const auto middle = [](float at) { return std::abs(at - 0.5f) < 0.25f; };
    return pivot.z > 0 && middle(pivot.x) && middle(pivot.y) ? -1 : 1;
}

void turnFreeCrane(const Element& viewpoint) {
    GameObject& crane = *viewpoint.cameraCrane->gameObject;
    Vector3 angles = crane.eulerAngles();
    angles.y = clamp(angles.y + yawSense(viewpoint) * differenceFrame.x * craneSpeed, viewpoint.cameraMinX,
                     viewpoint.cameraMaxX);
    angles.x = clamp(angles.x - differenceFrame.y * craneSpeed, viewpoint.cameraMinY, viewpoint.cameraMaxY);
    crane.setEulerAngles(angles);
}

void turnCraneByOwnAngles(const Element& viewpoint) {
    Element& crane = *viewpoint.cameraCrane;
    const float rise = viewpoint.cameraType == LookCraneFree2InvertY ? -differenceFrame.y : differenceFrame.y;
    crane.craneX = clamp(crane.craneX + yawSense(viewpoint) * differenceFrame.x * craneSpeed, viewpoint.cameraMinX,
                         viewpoint.cameraMaxX);
    crane.craneY = clamp(crane.craneY - rise * craneSpeed, viewpoint.cameraMinY, viewpoint.cameraMaxY);
    crane.gameObject->setLocalRotation(Quaternion::euler(0, crane.craneX, 0) * Quaternion::euler(crane.craneY, 0, 0) *
                                       crane.originalLocalRotation);
}

// It keeps turning, the faster the farther the pointer is from where it went down.
void swingCrane(const Element& viewpoint) {
    GameObject& crane = *viewpoint.cameraCrane->gameObject;
    Vector3 angles = crane.eulerAngles();
    angles.y = clamp(angles.y + yawSense(viewpoint) * difference.x * Time::deltaTime * swingSpeed, viewpoint.cameraMinX,
                     viewpoint.cameraMaxX);
    crane.setEulerAngles(angles);
    stampHint();
}

void setLookAngle(float& angle, float& commited, float value, bool dragEnds) {
    angle = value;
    if (dragEnds) {
        commited = value;
    } else {
        stampHint();
    }
}

void lookAround(const Element& viewpoint, bool dragEnds) {
    EscapeCamera& look = *escapeCamera;
    const CameraType type = viewpoint.cameraType;
    if (viewpoint.cameraCrane && type != Fixed) {
        swingCrane(viewpoint);
    } else if (const float limit = yawLimit(type); limit > 0) {
        const bool upsideDown = viewpoint.gameObject->up().y < 0;
        const float yaw = look.commitedAxisX + difference.x * (upsideDown ? -lookSpeed : lookSpeed);
        setLookAngle(look.axisX, look.commitedAxisX, clamp(yaw, -limit, limit), dragEnds);
    }
    if (type == LookYP40) {
        const float pitch = look.commitedAxisY + difference.y * lookSpeed;
        setLookAngle(look.axisY, look.commitedAxisY, clamp(pitch, 0, deepestLook), dragEnds);
    }
    if (type == LookX360)
        setLookAngle(look.axisX, look.commitedAxisX, repeat(look.commitedAxisX + difference.x * lookSpeed, 360),
                     dragEnds);
}

void craneTurned(bool dragEnds) {
    cameraMovementActive = true;
    if (!dragEnds) stampHint();
}

}  // namespace

bool lookAroundPossible() {
    return escapeCamera->reference && allowsLookAround(*escapeCamera->reference) &&
           !(focusObject && focusObject->dragPriority);
}

void turnCamera(InteractionEventType type) {
    if (focusObject == fakeGuiElement) return;
    escapeCamera->recenter = false;

    const Element& viewpoint = *escapeCamera->reference;
    const ElementRef crane = viewpoint.cameraCrane;
    const CameraType kind = viewpoint.cameraType;
    const bool dragEnds = type == InteractionEventType::DragEnd;
    const bool dragged = difference.length() > slip;
    if (crane && (kind == LookCraneFree || (kind == Fixed && focusObject == crane))) {
        turnFreeCrane(viewpoint);
        craneTurned(dragEnds);
    } else if (crane && (kind == LookCraneFree2 || kind == LookCraneFree2InvertY)) {
        if (!dragged) return;
        turnCraneByOwnAngles(viewpoint);
        craneTurned(dragEnds);
    } else if (!focusObject || dragged || cameraMovementActive) {
        cameraMovementActive = true;
        lookAround(viewpoint, dragEnds);
    }
}

}  // namespace vellaro::CameraControls
