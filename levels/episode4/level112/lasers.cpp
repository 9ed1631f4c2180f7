/*
 * Turns the hits of four laser beams into lit lenses, and pairs of lit lenses into movements of
 * the level. The far pair brings up the key, the near pair raises the middle bridge, and the far
 * beams can also strike two note targets. Lenses and targets are stamped forwards or backwards in
 * each update as beams come and go. The lever decides which right-hand trigger is visible, and the
 * laser cache is dropped once it has settled.
 */
#include "levels/episode4/level112/lasers.h"

#include "levels/episode4/level112/objects.h"

namespace vellaro::Level112::Lasers {
namespace {

using namespace LevelBase112;

// The sign gives the direction: light stamps a lens with 3 to brighten it and with -3 to dim it.
constexpr float lightSpeed = 3;

// One beam with its aiming camera and the receiver meant for it. The order of the fields matters,
// for the four lasers below are filled in by position.
struct Laser {
    SceneElement sphere, beam, camera, lens, trigger;
    CameraType cameraType;
    // How far it turns, in degrees.
    float minX, maxX, minY, maxY;

    bool onTarget() const { return trigger == beam->laserHit; }
    // A hit alone is not enough: the lens must also have finished lighting up, so a beam that
    // merely sweeps across sets nothing off.
    bool lit() const { return onTarget() && atEnd(lens); }
};

constexpr CameraType nearCrane = CameraType::LookCraneFree2InvertY, farCrane = CameraType::LookCraneFree2;
const Laser nearLeft{LaserSphereL01, laserBeamL01, camLaserL1, ReciverLens_1, ReciverTrigger_1,
                     nearCrane,      -20,          10,         -10,           30};
const Laser farLeft{LaserSphereL02, laserBeamL02, camLaserL2, ReciverLens_3, ReciverTrigger_3,
                    farCrane,       -20,          20,         -20,           10};
const Laser nearRight{LaserSphereR01, laserBeamR01, camLaserR1, ReciverLens_2, ReciverTrigger_2,
                      nearCrane,      -10,          20,         -10,           30};
const Laser farRight{LaserSphereR02, laserBeamR02, camLaserR2, ReciverLens_4, ReciverTrigger_4,
                     farCrane,       -20,          20,         -20,           10};

// It has been dragged and has not yet settled.
bool leverMoved = false;

void initLaser(const Laser& laser) {
    laser.beam->laserMaxLength = 10000;
    laser.lens->animateMaterialTo = -1;
    laser.lens->soundActivate = once(AudioLib::laserDetect, 1, {50, 250});
    laser.sphere->soundLoop = looping(AudioLib::laserLoop, 0.3f, {5, 25});
    Element& viewpoint = *laser.camera.get();
    // The sphere becomes the crane of the camera, and the limits of turning are set on the camera
    // too, not on the beam.
    viewpoint.cameraCrane = laser.sphere;
    viewpoint.cameraType = laser.cameraType;
    viewpoint.cameraMinX = laser.minX;
    viewpoint.cameraMaxX = laser.maxX;
    viewpoint.cameraMinY = laser.minY;
    viewpoint.cameraMaxY = laser.maxY;
}

void light(ElementRef lens, bool on) { stampNow(lens, on ? lightSpeed : -lightSpeed); }

// Both lenses are stamped before either is tested. Stamping them inside the test would leave the
// right one without its update whenever the left is dark.
bool lightLenses(const Laser& left, const Laser& right) {
    for (const Laser* laser : {&left, &right}) light(laser->lens, laser->onTarget());
    return left.lit() && right.lit();
}

void moveHatches(float direction, float delay) {
    for (const auto& hatch : {BridgeHatchL, BridgeHatchR}) stampNow(hatch, direction, delay);
}

// The hatches open after 0.25, ahead of the base that update has stamped with a delay of 1.25.
void bringUpKey() {
    keyPickUp->usable = true;
    moveHatches(1, 0.25f);
    showActionCamera(camBridge_C_01, 2, 0, 0.5f);
}

void raiseBridge() {
    BridgeC02->usable = false;
    Bridge03Zoom->usable = true;
    // Here the order is reversed: the base sinks first, and the hatches close over it a full unit
    // later.
    stampNow(keyBase01, -1, 0.25f);
    moveHatches(-1, 1.25f);
    showActionCamera(camMain, 2, 0, 0.5f);
    solveQuest("GetKey-PlaceKey-RaiseBridge");
}

// Either far beam may strike either target, so the player is free to choose which goes where.
bool lightNoteTarget(ElementRef target) {
    const bool reached = laserBeamL02->laserHit == target || laserBeamR02->laserHit == target;
    light(target, reached);
    return reached;
}

void solveWhenOnTarget(const Laser& laser, const char* quest) {
    // This is asked in every update, so the open quest is what keeps it from being solved again
    // while the beam rests on the trigger.
    if (laser.onTarget() && isQuestOpen(quest)) solveQuest(quest);
}

}  // namespace

void init() {
    leverMoved = false;
    for (const Laser* laser : {&nearLeft, &farLeft, &nearRight, &farRight}) initLaser(*laser);
    setVisible({laserBeamL01, laserBeamR01}, false);
    for (const ElementRef target : NoteTarget_List) target->animateMaterialTo = -1;
}

void dragLever(InteractionEventType type) {
    if (!Lever->focused) return;
    dragBy(type, Lever, difference.y * -0.7f);
    // Both frames copy the lever as it is dragged. The last argument is true just for the event
    // that ends the drag.
    for (const auto& frame : {Frame_2, Frame_4}) stateSet(frame, Lever->current, type == DragEnd);
    leverMoved = true;
}

void update() {
    // The stamp stands behind the test so that the base stays down until both lenses are lit. The
    // lenses themselves are updated either way.
    if (lightLenses(farLeft, farRight) && stampNow(keyBase01, 1, 1.25f)) bringUpKey();
    if (lightLenses(nearLeft, nearRight) && stampNow(BridgeSegment_center, 1, 1.25f)) raiseBridge();
}

void updateLever() {
    if (Lever->focused) return;
    for (const auto& part : {Lever, Frame_2, Frame_4}) snapToHotspot(part, hotspots1, 1);
    // Below 0.5 the near right trigger can be seen, above it the far right one, and never both.
    ReciverTrigger_2->visible = Lever->current < 0.5f;
    ReciverTrigger_4->visible = Lever->current > 0.5f;
    // The flag lets this run once for each move, after the snap has reached its hotspot, and not
    // in every frame at rest.
    if (leverMoved && Lever->current == pickHotspot(Lever, hotspots1)->position) {
        leverMoved = false;
        invalidateLaserCache();
    }
}

void updateAims() {
    // Both calls are made before the test, because a call behind && would be skipped and its
    // target would not dim when the beam leaves.
    const bool first = lightNoteTarget(NoteTarget_07), second = lightNoteTarget(NoteTarget_09);
    if (first && second && stampNow(LeverPedestal, 1, 1)) {
        showActionCamera(camBridge01, 1.5f, 0.5f, 0.5f);
        note3->usable = true;
    }
    solveWhenOnTarget(farLeft, "LaserActivateLeverLeft");
    solveWhenOnTarget(farRight, "LaserActivateLeverRight");
}

void lightNearLasers() { setVisible({laserBeamL01, laserBeamR01}, true); }

void block(Archive& archive) { archive(leverMoved); }

}  // namespace vellaro::Level112::Lasers
