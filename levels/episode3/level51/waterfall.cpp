/*
 * Runs one waterfall through its cycle of liquid, freezing, frozen and melting. Freeze and Melt
 * only begin a change: they set the state, restart the timer and stop or start the particles.
 * Process then carries the change on at each Update event, showing or hiding ice and fading the
 * sound. Both refuse while the water is off or a change is under way, so the one timer serves one
 * change at a time.
 */
#include "levels/episode3/level51/waterfall.h"

#include "engine/audio/audio_lib.h"
#include "engine/level_flow.h"

namespace vellaro::Level51 {

Waterfall::Waterfall(Elements iceElements, List<Handle<ParticleSystem>> waterfall, ElementRef waterSoundSource,
                     bool startsWithWaterOn, bool startsFrozen)
    : waterfall(std::move(waterfall)),
      iceElements(std::move(iceElements)),
      waterSoundSource(waterSoundSource),
      waterOn(startsWithWaterOn) {
    waterSoundSource->soundLoop = Sound(AudioLib::waterfall_V3, false, 50, 250, 0.5f);
    startsWithWaterOn ? TurnOn() : TurnOff();
    state = startsFrozen ? WaterfallState::Frozen : WaterfallState::Liquid;
    for (const ElementRef ice : this->iceElements) ice->visible = startsFrozen;
}

void Waterfall::play(bool prewarm) {
    for (const Handle<ParticleSystem>& particles : waterfall) {
        particles->prewarm = prewarm;
        particles->play(Children::Excluded);
    }
}

void Waterfall::stop() {
    for (const Handle<ParticleSystem>& particles : waterfall) particles->stop(Children::Excluded);
}

void Waterfall::TurnOn() {
    play(false);
    waterOn = true;
}

void Waterfall::TurnOff() {
    stop();
    waterOn = false;
}

bool Waterfall::Freeze() {
    if (!waterOn || state != WaterfallState::Liquid) return false;
    state = WaterfallState::Freezing;
    stop();
    stateChangeTimer = 0;
    return true;
}

bool Waterfall::Melt() {
    if (!waterOn || state != WaterfallState::Frozen) return false;
    state = WaterfallState::Melting;
    play(true);
    stateChangeTimer = 0;
    return true;
}

void Waterfall::setVolume(float share) {
    Sound& sound = waterSoundSource->soundLoop;
    // The share is taken of playedVolume, not of the current volume, so fading frame after frame
    // does not compound.
    if (sound.source) sound.source->volume = sound.playedVolume * share;
}

void Waterfall::Process(InteractionEventType type) {
    if (type != InteractionEventType::Update) return;
    const float t = stateChangeTimer, progress = t / stateChangeTime;
    const int n = iceElements.size();
    if (state == WaterfallState::Freezing) {
        // With 6 pieces and 0.3 of the 0.6 seconds gone, progress is 0.5 and pieces 0 to 2 show.
        // Without the cast, integer division would give 0 for every piece.
        for (int i = 0; i < n; ++i) iceElements[i]->visible = static_cast<float>(i) / n < progress;
        setVolume(1 - progress);
        stateChangeTimer = t + LevelTime::deltaTime;
        if (stateChangeTimer >= stateChangeTime) state = WaterfallState::Frozen;
    }
    if (state == WaterfallState::Melting) {
        // The same thresholds the other way round: at 0.5, pieces 0 to 2 are gone and 3 to 5
        // remain.
        for (int i = 0; i < n; ++i) iceElements[i]->visible = static_cast<float>(i) / n >= progress;
        setVolume(progress);
        stateChangeTimer = t + LevelTime::deltaTime;
        if (stateChangeTimer >= stateChangeTime) state = WaterfallState::Liquid;
    }
    // Tested after both changes, so that one ending in this frame gets its final volume at once.
    if (state == WaterfallState::Frozen) setVolume(0);
    if (state == WaterfallState::Liquid) setVolume(1);
}

void Waterfall::showRestoredWater() {
    const bool runs = waterOn && (state == WaterfallState::Liquid || state == WaterfallState::Melting);
    runs ? play(true) : stop();
}

void Waterfall::record(Archive& archive) {
    archive(stateChangeTimer);
    archive.require(stateChangeTimer >= 0, "a waterfall's timer is below nothing");
    archive.range(state, 0, static_cast<int>(WaterfallState::Melting));
    archive.fixed(iceElements, waterSoundSource);
    archive(waterOn);
}

}  // namespace vellaro::Level51
