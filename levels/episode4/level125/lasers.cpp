/*
 * Turns four levers into four lasers and, at the end, into cooled lava. Drag moves the lever that
 * is held; update lets a released lever snap to a hotspot and fires its laser once it is past the
 * middle. The stamps on the lasers are the shared record of what has been fired, and the later
 * steps read them instead of flags of their own. When the first three are stamped the freeze ray's
 * beam appears, and with the fourth stamped too the portal and its key come within reach.
 */
#include "levels/episode4/level125/lasers.h"

#include "platform/scene/mesh.h"

namespace vellaro::Level125::Lasers {
namespace {

using namespace LevelBase125;

constexpr float beamReach = 10000;
constexpr Color cooledLava{47 / 255.0f, 8 / 255.0f, 0, 132 / 255.0f};
constexpr float cooledLavaSpeed = -0.2f;
// The second and third laser grow as they come out, and settle once the player has watched that.
constexpr float grownScale = 1.25f, settlingDelay = 3;
constexpr Vector3 settling{0, -5, 0};

struct Control {
    SceneElement lever, laser, beam, cinema;
    const char* quest;
};
const Control controls[] = {
    {Laser1Lever, Laser1, laserBeam1, camT2LaserCinema, "PullLever1"},
    {Laser2Lever, Laser2, laserBeam2, camT3LaserCinema, "PullLever2"},
    {Laser3Lever, Laser3, laserBeam3, camT4LaserCinema, "PullLever3"},
    {FreezeRayLever, FreezeRayLaser, FreezeRayBeam, camVulcanoHutCinema, "PullLeverFinal"},
};

void updateLever(const Control& control) {
    if (control.lever->focused) return;
    snapToHotspot(control.lever, hotspots1, 0.5f);
    // The laser's stamp makes the shot final: pushing the lever back changes nothing, and neither
    // quest nor camera comes twice.
    if (control.lever->current <= 0.5f || wasStamped(control.laser)) return;
    solveQuest(control.quest);
    stampNow(control.laser, 1, 1);
    showActionCamera(control.cinema, 1.5f, 0.5f, 0.5f);
}

// No save knows of materials, so this is done in every frame; and to the level's copy too, for the hints.
void coolLava() {
    for (const ObjectRef& lava : {LavaPlane->gameObject, hiddenClone->child("LavaPlane")}) {
        Material& material = lava->get<MeshRenderer>()->material();
        material.setColor("_TintColor", cooledLava);
        material.setFloat("_SpeedX", cooledLavaSpeed);
    }
    PortalZoom->usable = PortalKeyZoom->usable = true;
}

void growAndSettle(ElementRef laser, ElementRef beam) {
    GameObject& body = *laser->gameObject;
    // The scale follows the laser's state, so halfway out it is 1.125.
    body.setLocalScale(Vector3::all(lerp(1.0f, grownScale, laser->current)));
    if (!wasStamped(laser) || LevelTime::time <= laser->stamp + settlingDelay || wasStamped(beam)) return;
    // The beam's stamp records that the laser has settled. Without it the laser would sink by
    // another 5 in every frame.
    stampNow(beam);
    body.setPosition(body.position() + settling);
}

}  // namespace

void init() {
    for (const Control& control : controls) {
        control.lever->soundSlide = once(AudioLib::rockSlide_04_V3);
        control.laser->soundSlide = once(AudioLib::earthquake, 1, {50, 1000});
        control.beam->laserMaxLength = beamReach;
    }
    FreezeRayLever->soundActivate = once(AudioLib::lever);
    FreezeRayBeam->visible = false;
    // Both ways lead over the lava and are opened again by coolLava.
    PortalZoom->usable = PortalKeyZoom->usable = false;
}

void drag(InteractionEventType type) {
    for (const Control& control : controls) {
        if (control.lever->focused) dragBy(type, control.lever, difference.y * 0.6f);
    }
}

void update() {
    for (const Control& control : controls) updateLever(control);
    if (wasStamped(Laser1) && wasStamped(Laser2) && wasStamped(Laser3)) FreezeRayBeam->visible = true;
    // The fourth lever may be pulled before the others; the lava then waits until the beam is
    // visible too.
    if (wasStamped(FreezeRayLaser) && FreezeRayBeam->visible) coolLava();
    growAndSettle(Laser2, laserBeam2);
    growAndSettle(Laser3, laserBeam3);
}

}  // namespace vellaro::Level125::Lasers
