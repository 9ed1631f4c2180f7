/*
 * Runs two kinds of level exit, each opened by using a key item on its target. `init` hides the
 * key and the energy, placing the key shows both, and going through calls `finishLevel`. Neither
 * struct keeps an open flag of its own: the state lives in the elements, and `update` derives the
 * particles or the light from their visibility.
 */
#include "levels/common/portal.h"

#include "engine/audio/audio_lib.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/common/sounds.h"
#include "platform/scene/scenes.h"

namespace vellaro {

using namespace LevelBase;

void LevelPortal::init() const {
    keyPlaced->visible = false;
    energy->visible = false;
    // `tapThrough` refuses until `placeKey` sets this to true.
    portal->usable = false;
    portal->soundLoop = looping(AudioLib::portalAmbience);
    energy->soundActivate = once(AudioLib::portalOpen);

    portalParticles = Resources::instantiate(particles, energy->gameObject);
    if (!keepParticlePose) {
        portalParticles->setLocalPosition(Vector3::zero);
        portalParticles->setLocalEulerAngles({90, 0, 0});
    }
    portalParticles->setActive(false);
}

bool LevelPortal::placeKey(int keyItem) const {
    // A stamped key is already in its place, so a further tap does not spend another item.
    if (!usingItem(keyItem) || !keyTarget->hit || wasStamped(keyPlaced)) return false;
    stampNow(keyPlaced, keySpeed);
    portal->usable = true;
    keyTarget->usable = false;
    CameraControls::removeUsedItem();
    keyPlaced->visible = true;
    energy->visible = true;
    return true;
}

void GatePortal::init() const {
    keyPlaced->visible = false;
    energy->visible = false;
    if (backEnergy) backEnergy->visible = false;
    registerPortalSounds(gate, keyPlaced, energy);
    portalEffect = GameObject::find(effect);
    // The key has just been hidden, so this switches the effect off before the first frame.
    update();
}

bool GatePortal::placeKey() const {
    const bool aimed = targetIsHit ? keyTarget->hit : keyTarget->focused;
    // An open gate refuses a second key, which keeps the item from being spent and the quest from
    // being solved again.
    if (!usingItem(keyItem) || !aimed || isOpen()) return false;
    CameraControls::removeUsedItem();
    keyPlaced->visible = true;
    energy->visible = true;
    if (backEnergy) backEnergy->visible = true;
    update();
    solveQuest(quest);
    return true;
}

bool GatePortal::tap() const {
    // The gate is tried first, so that one tap never both puts the key in and goes through.
    const bool wasOpen = isOpen();
    const bool placed = placeKey();
    const ElementRef pressed = entrance ? entrance : gate;
    const bool throughBack = entrance && backEnergy && backEnergy->focused;
    if ((pressed->focused || throughBack) && wasOpen) CameraControls::finishLevel(cameraThrough);
    return placed;
}

// Whatever showed the key, the light goes with it.
void GatePortal::update() const { portalEffect->setActive(isOpen()); }

void LevelPortal::update() const {
    // The particles are no element, so no save knows of them: they follow the energy, which it does know.
    portalParticles->setActive(energy->visible);

    if (!throughOnTap && portal->focused) goThrough();
}

// Going through is tried first and ends the tap with false. A tap that puts the key in found the
// portal still unusable, so it cannot also go through.
bool LevelPortal::tap(int keyItem) const { return !tapThrough() && placeKey(keyItem); }

bool LevelPortal::tapThrough() const {
    if (!portal->usable || !portal->focused) return false;
    goThrough();
    return true;
}

void LevelPortal::goThrough() const {
    CameraControls::finishLevel(cameraThrough);
    // The ambience is silenced on its playing source, which may be absent.
    if (portal->soundLoop.source) portal->soundLoop.source->mute = true;
}

}  // namespace vellaro
