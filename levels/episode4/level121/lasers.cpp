/*
 * Follows a beam through two crystals to a chest. Dragging a winch sets the height of its pillar,
 * and the update then decides which beams show: the first must hit the left crystal, and the right
 * pillar must stand high enough to pass the light on. The chest's stamp ends the puzzle, and soon
 * after it the beams go out.
 */
#include "levels/episode4/level121/lasers.h"

#include "levels/episode4/level121/objects.h"

namespace vellaro::Level121::Lasers {
namespace {

using namespace LevelBase121;

constexpr float glowSpeed = 3;
// From here up the right crystal stands in the second beam.
constexpr float rightPillarRaised = 0.9f;

void wind(InteractionEventType type, ElementRef winch, ElementRef pillar) {
    dragRotate(type, winch, true, -1);
    // The pillar copies the winch's position instead of running by itself, so it stops and sinks
    // with the winch.
    pillar->current = winch->current;
}

void light(ElementRef crystal, ElementRef beam, bool lit) {
    beam->visible = lit;
    stampNow(crystal, lit ? glowSpeed : -glowSpeed);
}

void openChest() {
    stampNow(ReceiverLens, glowSpeed);
    stampNow(portalKeyChest, 1, 1);
    stampNow(chestDoor, 1, 2);
    showActionCamera(camPortalKeyCinematic, 3, 0, 0.5f);
    portalKeyPickUp->usable = true;
}

}  // namespace

void init() {
    camLaser->cameraType = CameraType::LookCraneFree2InvertY;
    camLaser->cameraCrane = LaserSphere;
    camLaser->cameraMinX = -10;
    camLaser->cameraMaxX = 30;
    camLaser->cameraMinY = -30;
    camLaser->cameraMaxY = 10;

    LaserSphere->soundLoop = looping(AudioLib::laserLoop, 0.3f, {5, 25});
    for (const auto& winch : {winchHandleL, winchHandleR}) winch->soundSlide = looping(AudioLib::lever, 0.3f);
    for (const auto& heavy : {portalKeyChest, pillarL, pillarR})
        heavy->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {50, 1000});

    setVisible({laserBeam1, laserBeam2}, false);
    for (const auto& beam : {laserBeam0, laserBeam1, laserBeam2}) beam->laserMaxLength = 10000;
    for (const auto& crystal : {ReceiverLens, CrystalL, CrystalR}) crystal->animateMaterialTo = -1;
    portalKeyPickUp->usable = false;
}

void dragWinches(InteractionEventType type) {
    if (winchHandleL->focused) {
        wind(type, winchHandleL, pillarL);
        // The left crystal is found by what the first beam hits, so the cached hit is out of date
        // once its pillar moves. The right one is judged by its height alone and needs no such
        // call.
        invalidateLaserCache();
    }
    if (winchHandleR->focused) wind(type, winchHandleR, pillarR);
}

void update() {
    // When the first beam misses, the beams after it go dark too, whatever the right pillar's
    // height.
    if (laserBeam0->laserHit != CrystalL) {
        light(CrystalL, laserBeam1, false);
        laserBeam2->visible = false;
    } else if (!wasStamped(portalKeyChest)) {
        const bool passedOn = pillarR->current > rightPillarRaised;
        light(CrystalL, laserBeam1, true);
        light(CrystalR, laserBeam2, passedOn);
        // The chest's stamp closes this branch from the next update on, so the chest opens once.
        if (passedOn) openChest();
    }
    // Comes last, so it overrules what the code above has made visible.
    if (wasStamped(portalKeyChest) && LevelTime::time > portalKeyChest->stamp + 1) {
        for (const auto& beam : {laserBeam0, laserBeam1, laserBeam2}) beam->visible = false;
    }
}

}  // namespace vellaro::Level121::Lasers
