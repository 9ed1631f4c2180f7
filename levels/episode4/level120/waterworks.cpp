/*
 * Switches the spray and the sound of two waters, the fountain and the waterfall. The fountain's
 * sound stops at once, but its spray runs on until the update sees that a second has passed. The
 * flags and the timer record what should be running, and resume rebuilds the effects from them
 * after a load.
 */
#include "levels/episode4/level120/waterworks.h"

#include "levels/episode4/level120/objects.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level120 {
namespace {

using namespace LevelBase120;

// Drops that are in the air already fall on.
void ParticleSetActive(ObjectRef particleParent, bool isOn) {
    if (!particleParent) return;
    for (const auto& particles : particleParent->getAllInTree<ParticleSystem>()) {
        // Particle systems on inactive objects are left as they are.
        if (particles->object().activeInHierarchy()) particles->emitting = isOn;
    }
}

void setSounding(Sound& loop, bool sounding) {
    if (!loop.source) return;
    if (!sounding) {
        // A loop that is already playing is left to run on, so a restore does not start it afresh.
        loop.source->stop();
    } else if (!loop.source->isPlaying()) {
        AudioPlayer::play(loop);
    }
}

}  // namespace

// The assignment also puts the timer and the flags back to their defaults, which a second run of
// the level needs.
void Waterworks::init() {
    *this = {GameObject::find("FountainParticles"), GameObject::find("V2WaterfallBig (4)")};
    ParticleSetActive(puzzle3Particle1, false);
    zoomFountain->soundCustom = looping(AudioLib::waterfall_V3, 0.7f, {50, 250});
    keyFrameStand->soundCustom = looping(AudioLib::waterfall_V3, 0.7f, {50, 150});
}

void Waterworks::update() {
    // Zero means that no shut-off is pending. A fountain stopped at 12 sprays until the time has
    // passed 13.
    if (fountainParticleTimer != 0 && LevelTime::time > fountainParticleTimer + 1) {
        ParticleSetActive(fountainParticle, false);
        fountainParticleActive = false;
        fountainParticleTimer = 0;
    }
    if (!isFountainSoundPlaying) {
        isFountainSoundPlaying = true;
        AudioPlayer::play(zoomFountain->soundCustom);
    }
}

void Waterworks::startWaterfall() {
    ParticleSetActive(puzzle3Particle1, true);
    puzzle3Particle1Active = true;
    AudioPlayer::play(keyFrameStand->soundCustom);
}

void Waterworks::stopFountain() {
    fountainParticleTimer = LevelTime::time;
    AudioPlayer::stop(zoomFountain->soundCustom);
}

void Waterworks::resume() {
    ParticleSetActive(puzzle3Particle1, puzzle3Particle1Active);
    ParticleSetActive(fountainParticle, fountainParticleActive);
    setSounding(keyFrameStand->soundCustom, puzzle3Particle1Active);
    // In the last second of spray the fountain is still active but already silent, hence the test
    // of the timer.
    setSounding(zoomFountain->soundCustom, fountainParticleActive && fountainParticleTimer == 0);
}

}  // namespace vellaro::Level120
