/*
 * Stages the flight by stamping scene elements and then reading how far their runs have come. init
 * has to come first, since it fetches the particle systems that the other calls play and stop.
 * takeOff starts the run of world and the sound timer, and flyToMoon starts the approach of the
 * moon. From then on followStages, updateSky and updateSound act on those runs and on the shared
 * state, while tookOff and landed tell the caller how far things are.
 */
#include "levels/special/level59/flight.h"

#include <utility>

#include "levels/common/particles.h"
#include "levels/special/level59/objects.h"
#include "platform/core/clock.h"
#include "platform/scene/environment.h"

namespace vellaro::Level59::Flight {
namespace {

using namespace LevelBase59;

// Fog and sky tint start from their own dusk colours and both end in outerSpace.
constexpr Color duskFog{0.996f, 0.582f, 0.359f}, duskTint{0.863f, 0.613f, 0.519f}, outerSpace{0.05f, 0.05f, 0.05f};
// Seconds the sky takes to darken: timeCounter grows by deltaTime / 5, so after 2.5 seconds it is
// 0.5 and the colours are halfway.
constexpr float fadeTime = 5;
// The value of `world` at which the air ends.
constexpr float edgeOfSpace = 0.5f;
// Seconds from take-off until its roar gives way to the hum of the flight.
constexpr float roarTime = 20;

struct State {
    Handle<ParticleSystem> engine1, engine2, starDust1, starDust2, kadSletis, wind1, wind2, wind3, wind4;
    // How far the sky has darkened.
    float timeCounter = 0;
    // Idle until takeOff sets it to 0, and idle again once the hum has started.
    float v04SoundtrackTimer = idleTimer;
    // Remembers that starDust2 was started, so that it is not started again after touchDown has
    // stopped it.
    bool inSpace = false;
} state;

// Comes before the landing proper, while empAnim2 is still running. Stamping moonFloor also closes
// the condition in followStages that led here, so this happens once.
void touchDown() {
    state.kadSletis->play();
    moonFloor->visible = true;
    stampNow(moonFloor, 0.1f);
    stampNow(empShaker3, 2);
    empShaker3->repeatMode = RepeatMode::Repeat;
    state.starDust1->stop();
    state.starDust2->stop();
}

// Ends the shaking that touchDown set to repeat, and exchanges the first pair of winds for the
// second.
void comeToRest() {
    unstamp(empShaker1);
    unstamp(empShaker3);
    state.wind1->stop();
    state.wind2->stop();
    state.wind4->play();
    state.wind3->play();
    setVisible(pathList, false);
}

}  // namespace

void init() {
    // Has to precede the lookups, as it empties the handles along with the timers and flags of an
    // earlier visit.
    state = {};
    state.kadSletis = stoppedParticles("KadSletisPartikli");
    state.engine1 = stoppedParticles("engine1");
    state.engine2 = stoppedParticles("engine2");
    state.starDust2 = stoppedParticles("starDust2");
    state.starDust1 = stoppedParticles("starDust1");
    state.wind1 = findParticles("WindParticles");
    state.wind2 = findParticles("WindParticles (1)");
    state.wind3 = stoppedParticles("engine1 (1)");
    state.wind4 = stoppedParticles("engine1 (2)");
}

void takeOff() {
    showActionCamera(camAnim1, 24, 0, 0.5f);
    state.engine1->play();
    state.engine2->play();
    stampNow(empShaker2, 2);
    empShaker2->repeatMode = RepeatMode::Repeat;
    stampNow(empAnim1, 0.04f);
    for (const auto& shutter : {celling1, celling2, celling3, celling4, celling5, celling6}) stampNow(shutter, 0.2f, 2);
    for (const auto& gantry : {open1, open2}) stampNow(gantry, 0.2f, 3);
    stampNow(world, 0.03f, 4);
    // The ceiling parts double as holders of the flight's sounds: celling1 for take-off, celling2
    // for the hum and celling3 for the leg to the moon.
    AudioPlayer::play2D(celling1->soundCustom);
    AudioPlayer::stop(spaceShit->soundCustom);
    state.v04SoundtrackTimer = 0;
}

// The stamp itself is the record; nothing in the flight takes it off empAnim1 again.
bool tookOff() { return wasStamped(empAnim1); }

void flyToMoon() {
    stampNow(empAnim2, 0.02f);
    stampNow(moon, 0.024f);
    showActionCamera(camAnim1, 50, 0, 0.5f);
    state.starDust1->play();
    AudioPlayer::play2D(celling3->soundCustom);
}

bool landed() { return runEnded(empAnim2); }

void followStages() {
    // touchDown is tested before landed, so if both fall due in one event the shaking starts and
    // is then ended, not left running.
    if (empAnim2->current > 0.8f && !wasStamped(moonFloor)) touchDown();
    if (landed()) comeToRest();
    if (world->current > 0.3f) unstamp(empShaker2);
    // The left side is tested first, so the flag is set only beyond the edge. exchange returns the
    // old value, which lets play through a single time.
    if (world->current > edgeOfSpace && !std::exchange(state.inSpace, true)) state.starDust2->play();
    if (runEnded(world)) world->visible = false;
}

void updateSky() {
    // Up to and including 0.5 the scene keeps the colours it came with.
    if (world->current <= edgeOfSpace) return;
    state.timeCounter += Time::deltaTime / fadeTime;
    Environment::current.fogColor = lerp(duskFog, outerSpace, state.timeCounter);
    Environment::current.skybox.setColor("_Tint", lerp(duskTint, outerSpace, state.timeCounter));
}

void updateSound() {
    if (!timerActive(state.v04SoundtrackTimer)) return;
    state.v04SoundtrackTimer += LevelTime::deltaTime;
    if (state.v04SoundtrackTimer <= roarTime) return;
    // Without this the hum would be started anew on every later update.
    state.v04SoundtrackTimer = idleTimer;
    AudioPlayer::play2D(celling2->soundCustom);
}

}  // namespace vellaro::Level59::Flight
