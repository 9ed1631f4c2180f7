/*
 * Runs a teleport pad whose dial chooses between two destinations. switchOn puts the key in place
 * and starts the particles; from then on drag turns the dial, and updateDial opens the zoom that
 * the dial points at. tap starts the fade for either way, and update keeps it going. init has to
 * run first, because it finds the particle objects that the other methods use.
 */
#include "levels/episode4/level123/teleport.h"

#include "levels/episode4/level123/objects.h"

namespace vellaro::Level123 {
namespace {

using namespace LevelBase123;

bool dialPointsAt(float rest) {
    return TeleportKeyPlaced->visible && closeEnough(TeleportKeyBase->current, rest, 0.01f);
}

}  // namespace

void Teleport::init() {
    *this = {};
    teleportParticle = GameObject::find("TeleportParticles");
    teleportParticle2 = GameObject::find("TeleportParticles2");
    teleportParticle->setActive(false);
    // Measured once, before the elevator has moved; updateDial adds it to the elevator's position
    // in each frame.
    teleportParticle2Offset = teleportParticle2->position() - PortalElevator->gameObject->position();
    TeleportKeyPlaced->visible = false;
    setUsable({TeleportKeyPlaced, AcroStartZoom, Teleport1}, false);

    Teleport1->soundLoop = looping(AudioLib::portalAmbience, 1, {150, 250});
    for (const auto& pad : {Teleport2, TeleportNote}) pad->soundLoop = looping(AudioLib::portalAmbience, 1, {50, 150});
    TeleportKeyBase->soundSlide = looping(AudioLib::stoneSlide, 0.3f);
}

void Teleport::switchOn() {
    setUsable({AcroStartZoom, Teleport1}, true);
    removeUsedItem();
    showActionCamera(camTeleportCinema, 2, 0.5f, 0.5f);
    TeleportKeyPlaced->visible = true;
    teleportParticleActive = true;
    teleportParticle->setActive(true);
}

// Half a turn clockwise is the dial's whole way.
void Teleport::drag(InteractionEventType type) const {
    if (TeleportKeyBase->focused && TeleportKeyPlaced->visible) dragRotate(type, TeleportKeyBase, true, -2);
}

void Teleport::tap() {
    if (AcroStartZoom->focused) solveQuest("Teleport");
    if (AcroStartZoom->focused || TeleportNoteZoom->focused) fade.start();
}

void Teleport::update() {
    fade.update();
    fade.coverWayBack(isAt(camAcroStart) || isAt(camTeleportNote), isAt(camTeleport));
    updateDial();
}

void Teleport::updateDial() const {
    snapWhenReleased(TeleportKeyBase, hotspots1, 1);
    // Rest 0 opens the way up and rest 1 the note. With a tolerance of 0.01 the two can never be
    // open together, and both are shut in mid-turn.
    AcroStartZoom->usable = dialPointsAt(0);
    TeleportNoteZoom->usable = dialPointsAt(1);
    teleportParticle2->setPosition(PortalElevator->gameObject->position() + teleportParticle2Offset);
}

void Teleport::blockHead(Archive& archive) {
    archive(teleportParticleActive);
    // Brings the particles in line with the flag, which may just have been loaded.
    teleportParticle->setActive(teleportParticleActive);
}

void Teleport::blockTail(Archive& archive) {
    archive(fade.teleportTime, fade.teleportBacktrack, teleportParticle2Offset);
}

}  // namespace vellaro::Level123
