// The garden's running water: the fountain, until the keys stop it, and the cistern's fall, once its sluice is open.
#pragma once

#include "platform/scene/game_object.h"

namespace vellaro::Level120 {

struct Waterworks {
    ObjectRef fountainParticle, puzzle3Particle1;
    // The level time at which the fountain was shut off, while its last water is still falling; else 0.
    float fountainParticleTimer = 0;
    bool isFountainSoundPlaying = false;
    bool fountainParticleActive = true;
    bool puzzle3Particle1Active = false;

    void init();
    void update();
    void startWaterfall();
    void stopFountain();
    // After a restore: makes spray and sound agree with the fields.
    void resume();
};

}  // namespace vellaro::Level120
