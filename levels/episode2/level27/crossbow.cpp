// The crossbow on the second tower's terrace. It is aimed from the view that rides its mount, wound by its charging
// wheel and let go to shoot; the reloading wheel sets arrow and bow back for another shot. A hit on the target opens
// the door to the gate.
#include "engine/audio/audio_player.h"
#include "levels/episode2/level27/script.h"
#include "platform/physics/physics.h"

namespace vellaro::Level27 {
namespace {

// A wheel at this counts as wound.
constexpr float wound = 0.9f;
// How far the arrow's ray reaches.
constexpr float reach = 15;
// How far each part of the bow follows the charger while it is held.
constexpr float drawn = 0.18f, shot = 0.5f;

// The taps' boxes are no obstacle to an arrow, as they are none to a beam: one may stand in the line of fire.
const LayerMask arrowLayers = LayerMask::allBut({"Area", "ScreenQuad"});

void setArrow(float value, bool commit) {
    stateSet(crossbowArrow, value, commit);
    for (const ElementRef piece : arrowpieceList) stateSet(piece, value, commit);
}

void runArrowTowards(float target, float speed) {
    stateTowards(crossbowArrow, target, speed, true, false);
    for (const ElementRef piece : arrowpieceList) stateTowards(piece, target, speed, true, false);
}

void runBowTowards(float target) {
    stateTowards(bow, target, 8, true, false);
    stateTowards(bow2, target, 8, true, false);
}

void RotateCrossbowWheel(InteractionEventType type, ElementRef Wheel) {
    const float r = dragRotate(type, Wheel, false, -1, 20);
    if (r > 0) stateSet(Wheel, Wheel->current + r, type == DragEnd);
}

void aimTest() {
    const GameObject& arrow = *crossbowArrow->gameObject;
    const Ray ray{arrow.position(), arrow.up()};
    const auto hit = Physics::raycast(ray, reach, arrowLayers);
    if (!hit || hit->collider->object() != Target->gameObject || !stampNow(Target, 1, 0)) return;
    solveQuest("Crossbow");
    stampNow(doorPortal, 1, 0);
    overCrossbowWalkZoom->usable = true;
}

void drawOrShoot() {
    if (crossbowArrowCharger->focused) {
        const float c = crossbowArrowCharger->current;
        stateSet(crossbowArrow, c * drawn, true);
        stateSet(bow, c, true);
        stateSet(bow2, c, true);
        for (const ElementRef piece : arrowpieceList) stateSet(piece, c * drawn, true);
        return;
    }
    if (!state.fire) return;
    if (crossbowArrowCharger->usable) {
        AudioPlayer::play2D(once(AudioLib::crossbowFire));
        crossbowArrowCharger->usable = false;
    }
    runArrowTowards(shot, 1.4f);
    runBowTowards(0);
    camCrossbowLook->cameraType = CameraType::Fixed;
}

void reload() {
    if (crossbowPuller->focused && crossbowPuller->current >= wound && !wasStamped(doorPortal)) {
        setArrow(0, false);
        stateSet(bow, 0, false);
        stateSet(bow2, 0, false);
        crossbowArrowCharger->usable = true;
        state.fire = false;
        aimLook();
    } else if (!crossbowPuller->focused) {
        stateTowards(crossbowPuller, 0, 1, true, false);
    }
}

}  // namespace

void aimLook() {
    camCrossbowLook->cameraType = CameraType::LookCraneFree2;
    camCrossbowLook->cameraCrane = empCrossbowRotator;
}

void dragCrossbow(InteractionEventType type) {
    if (crossbowPuller->focused) RotateCrossbowWheel(type, crossbowPuller);
    if (crossbowArrowCharger->focused) RotateCrossbowWheel(type, crossbowArrowCharger);
}

// The view along the crossbow and the view down onto it swap in place; either one entered from elsewhere is pushed.
void tapCrossbowViews() {
    const auto swapTo = [](ElementRef view, ElementRef other) {
        if (isAt(other)) {
            replaceCamera(view);
        } else {
            pushCamera(view);
        }
    };
    if (crossbowDownZoom->focused) swapTo(camCrossbowDown, camCrossbowLook);
    if (mainCrossbowZoom->focused) swapTo(camCrossbowLook, camCrossbowDown);
}

void updateCrossbow() {
    aimTest();
    if (crossbowArrowCharger->current >= wound && !state.fire) {
        state.fire = true;
        stateSet(crossbowArrowCharger, 1, false);
    }
    drawOrShoot();
    reload();
    if (!state.fire) {
        stateTowards(crossbowArrow, 0, 1.44f, true, false);
        runBowTowards(0);
    }
    if (!crossbowArrowCharger->focused && !wasStamped(doorPortal))
        stateTowards(crossbowArrowCharger, 0, 2, true, false);
    if (wasStamped(doorPortal)) {
        crossbowArrowCharger->usable = false;
        stateTowards(crossbowArrowCharger, 0, 2, true, false);
        crossbowPuller->usable = false;
        stateTowards(crossbowPuller, 0, 1, true, false);
        overCrossbowWalkZoom->usable = true;
    }
}

}  // namespace vellaro::Level27
