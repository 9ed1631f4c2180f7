/*
 * Runs an ending as a chain of timed animations. begin() starts the falls with their delays and
 * the first shattering; after that the two update functions watch how far chosen elements have run
 * and start the next links from that. rock5 releases the wood, bobo1's disappearance starts the
 * final shock, and object12 ends the level. The script calls init() on loading, and on every
 * Update updateFalls() and then updateEffects(), with begin() between them on the last blow. Both
 * updates therefore run before the collapse too, and rely on the flags in state and on the stamps
 * to hold them back.
 */
#include "levels/special/level63/collapse.h"

#include <utility>

#include "levels/common/particles.h"
#include "levels/special/level63/objects.h"
#include "platform/core/clock.h"
#include "platform/scene/environment.h"

namespace vellaro::Level63::Collapse {
namespace {

using namespace LevelBase63;

struct Fall {
    SceneElement element;
    // Handed unchanged to stampNow() by begin(), so {column1, 0.3f, 7} becomes stampNow(column1,
    // 0.3f, 7).
    float speed, delay;
};

// clang-format off
const Fall falls[] = {
    {column1, 0.3f, 7}, {columns1, 0.3f, 11}, {columns2, 0.3f, 13}, {columns3, 0.35f, 18}, {columns4, 0.3f, 17},
    {columns5, 0.3f, 18}, {columns6, 0.2f, 14}, {columns7, 0.4f, 16}, {columns8, 0.4f, 16}, {columns9, 0.3f, 15},
    {columns10, 0.3f, 16}, {columns11, 0.3f, 14}, {columns12, 0.4f, 21}, {columns13, 0.3f, 20},

    {mountain1, 0.08f, 10}, {mountain2, 0.1f, 11}, {mountain3, 0.08f, 12}, {mountain4, 0.07f, 10},
    {mountain5, 0.07f, 15}, {mountain6, 0.07f, 16}, {mountain7, 0.07f, 17},

    {bor1, 0.2f, 7}, {bor2, 0.15f, 7}, {bor3, 0.2f, 7}, {bor4, 0.25f, 7}, {bor5, 0.25f, 15}, {bor6, 0.15f, 13},
    {bor7, 0.2f, 15}, {bor8, 0.25f, 14}, {bor9, 0.25f, 14}, {bor10, 0.25f, 15}, {bor11, 0.4f, 12},
    {empB5, 0.25f, 14}, {empB6, 0.55f, 11},

    {rock1, 0.8f, 15}, {rock2, 1, 10}, {rock3, 0.9f, 11}, {rock4, 0.25f, 7}, {rock5, 0.25f, 11}, {rock6, 0.3f, 16},
    {rock7, 0.25f, 15}, {rock8, 0.8f, 12}, {rock9, 0.9f, 8}, {rock10, 0.8f, 14}, {rock11, 0.7f, 14},
    {rock12, 0.7f, 13}, {rock13, 0.7f, 14},

    {object1, 0.3f, 12}, {object2, 0.5f, 10}, {object3, 0.2f, 15}, {object4, 0.7f, 7}, {object5, 0.5f, 13},
    {object6, 0.6f, 15}, {object7, 0.4f, 13}, {object8, 0.4f, 17}, {object9, 0.2f, 15}, {object10, 0.2f, 15},
    {object11, 0.23f, 18}, {object12, 0.23f, 19},

    {bigRock1, 0.3f, 14}, {bigRock2, 0.6f, 16},
};
// clang-format on

// What has toppled then sinks with its holder.
const std::pair<SceneElement, SceneElement> topplingAndHolder[] = {
    {column1, empColumn1}, {bor1, empB1},  {bor2, empB2}, {bor3, empB3}, {bor4, empB4},
    {bor5, empB10},        {bor6, empB11}, {bor7, empB9}, {bor8, empB8}, {bor9, empB7},
};

// init() looks these up by name and uses the result at once, so each must exist in the scene. The
// plain "V3Drag" is not among them because init() takes it as a particle system.
constexpr Array snowFlyNames{"V3Drag (1)", "V3Drag (3)", "V3Drag (4)", "V3Drag (5)", "V3Drag (6)", "V3Drag (7)"};
constexpr Color clearAir{0.533f, 0.906f, 0.992f}, stormAir{0.18f, 0.2f, 0.22f};
constexpr float fadeTime = 10;
constexpr float shatterSpeed = 1.6f;
// The plane grows from 0 at 700 per unit of level time, so it reaches 120 after about 0.17.
constexpr float largestPlaneScale = 120, planeGrowth = 700;

struct State {
    float woodScale = 1, boboScale = 1, newPlaneScale = 0;
    // How far the air has darkened.
    float timeCounter = 0;
    // boboCheck does double duty: it lets the bobo splinters shrink and is what begun() reports.
    // woodCheck does the first job for the wood, and finishCheck keeps the level from being
    // finished twice.
    bool boboCheck = false, woodCheck = false, fadeCheck = false, finishCheck = false;
    Array<ObjectRef, snowFlyNames.size()> snowFly;
    Handle<ParticleSystem> pParticlesShock, pParticlesShock2, pParticlesPort1, pParticlesPort2;
} state;

void hideWhenDone(ElementRef element) {
    if (runEnded(element)) element->visible = false;
}

void stampAll(const Elements& list, float speed) {
    for (const ElementRef element : list) stampNow(element, speed);
}

// Scales from the original size and not the present one, so repeated calls do not compound: a
// factor of 0.5 given twice still leaves half.
void scaleTo(ElementRef element, float factor) {
    element->gameObject->setLocalScale(element->originalLocalScale * factor);
}

void clearAwayTheFallen() {
    // bor10 and bor11 have no holder in topplingAndHolder, so they go when their own run ends.
    // column1 has one, and it is the holder's run that counts.
    for (const auto& single : {empColumn1, bor10, bor11}) hideWhenDone(single);
    for (const ElementRef object : objectList) {
        // These show just while they move. Without the stamp check, object12, which init() leaves
        // in view, would be hidden before the collapse begins.
        if (wasStamped(object)) object->visible = isAnimating(object);
    }
    for (const SceneList& list : {empBList, rockList, bigRockList, columnsList}) {
        for (const ElementRef element : list) hideWhenDone(element);
    }
}

void darkenAir() {
    state.timeCounter += Time::deltaTime / fadeTime;
    const Color air = lerp(clearAir, stormAir, state.timeCounter);
    Environment::current.fogColor = air;
    Environment::current.skybox.setColor("_Tint", air);
}

// Splinters dwindle as they fly, each a little ahead of the one before, and vanish together.
void updateSplinters(const Elements& splinters, bool flying, float& scale, float lossPerSplinter) {
    // The last splinter stands for the whole list, which is hidden in one go below, so a finished
    // list costs nothing more. The list must not be empty.
    if (!splinters.back()->visible) return;
    if (flying) {
        for (const ElementRef splinter : splinters) {
            scaleTo(splinter, scale);
            // The scale is shared and drops after every splinter, so a longer list dwindles
            // faster. With a loss of 0.1 and a step of 0.02, the first is drawn at 1, the second
            // at 0.998, the third at 0.996.
            scale -= lossPerSplinter * LevelTime::deltaTime;
        }
    }
    // stampAll() starts the whole list together at one speed, so the end of the first run serves
    // for the rest.
    if (runEnded(splinters.front())) setVisible(splinters, false);
}

// laserP1 and laserP2 have no looks: they are the clocks of this shock.
void updateFinalShock() {
    if (!wasStamped(laserP1)) return;
    // laserP2 sets the start of the plane's growth and the size limit sets its end. The size is
    // tested before the plane is scaled, so no scale of 120 or more is applied.
    if (state.newPlaneScale < largestPlaneScale && laserP2->current > 0.3f) {
        for (const auto& particles : {state.pParticlesShock2, state.pParticlesPort2, state.pParticlesPort1})
            particles->play();
        planeBig->visible = true;
        scaleTo(planeBig, state.newPlaneScale);
        state.newPlaneScale += planeGrowth * LevelTime::deltaTime;
    }
    if (runEnded(laserP1)) laserP1->visible = laserP2->visible = false;
    if (laserP1->current > 0.6f) state.pParticlesShock2->pause();
}

}  // namespace

void init() {
    // The reset must come first, since the object and particle handles filled in below live in
    // state and would be wiped by it.
    state = {};
    for (int k = 0; k < snowFlyNames.size(); ++k) {
        state.snowFly[k] = GameObject::find(snowFlyNames[k]);
        state.snowFly[k]->setActive(false);
    }
    setVisible({planeBig, laserP1, laserP2}, false);
    for (const ElementRef object : objectList) object->visible = object == object12;
    state.pParticlesShock = stoppedParticles("ShockWave");
    state.pParticlesShock2 = stoppedParticles("ShockWave (1)");
    state.pParticlesPort1 = stoppedParticles("V3SnowEdge");
    state.pParticlesPort2 = stoppedParticles("V3Drag");
    doorReciver->soundCustom = once(AudioLib::finalAnimation, 1, {1000, 2000});
}

// Called from the script's updateIce() at the seventh blow. updateEffects() follows in the same
// Update, so the air and the splinters start changing at once, while updateFalls() first sees the
// new stamps on the next Update.
void begin() {
    AudioPlayer::play2D(doorReciver->soundCustom);
    AudioPlayer::stopSoundtrack();
    showActionCamera(camConstant2, 30, 0, 0.5f);
    state.boboCheck = state.fadeCheck = true;

    empShaker->repeatMode = empMountShaker->repeatMode = RepeatMode::Repeat;
    stampNow(empMountShaker, 0.5f);
    for (const ObjectRef& snow : state.snowFly) snow->setActive(true);
    stampNow(iceFloor, 0.5f);
    stampNow(empShaker);
    // The delays run from 7 to 21, so the shattering and the first shock come well before the
    // first fall.
    for (const Fall& fall : falls) stampNow(fall.element, fall.speed, fall.delay);
    state.pParticlesShock->play();
    stampNow(empAnimationCamera, 0.04f);
    stampAll(boboList, shatterSpeed);
    // The cracks stay hidden because the script has already set its blow counter back to 0, which
    // matches no crack.
    setVisible(crackList, false);
}

// The script asks this before making breakGuy usable; otherwise the figure could be struck again
// during the collapse.
bool begun() { return state.boboCheck; }

void updateFalls() {
    // The exchange is reached only once object12 has passed 0.8, so the flag is not used up early,
    // and finishLevel() is called a single time although the condition goes on holding.
    if (object12->current > 0.8f && !std::exchange(state.finishCheck, true)) finishLevel(camConstant2);
    // init() hides laserP1, so at first this waits for bobo1 alone to disappear.
    if (!bobo1->visible && !laserP1->visible) {
        for (const auto& clock : {laserP1, laserP2}) stampNow(clock, 0.4f);
    }
    for (const auto& [toppling, holder] : topplingAndHolder) {
        if (runEnded(toppling)) stampNow(holder);
    }
    clearAwayTheFallen();

    if (empAnimationCamera->current > 0.01f && !wasStamped(iceRack1)) stampAll(iceRackList, 0.2f);
    if (rock5->current > 0.7f) {
        // Set along with the stamps, so that updateEffects() shrinks the wood from the same Update
        // in which it starts to fly.
        state.woodCheck = true;
        stampAll(woodList, shatterSpeed);
        stampAll(wallRackList, shatterSpeed);
    }
    if (rock5->current > 0.72f) stampNow(bigShaker, 1.5f);
    // Follows begin() by one Update, as this function has already run when begin() stamps the
    // camera.
    if (wasStamped(empAnimationCamera) && !wasStamped(bigShaker2)) stampNow(bigShaker2, 2);
}

void updateEffects() {
    if (state.fadeCheck) darkenAir();
    updateSplinters(woodList, state.woodCheck, state.woodScale, 0.1f);
    updateSplinters(boboList, state.boboCheck, state.boboScale, 0.05f);
    // The crystal that stopped the beam has just flown out of its way.
    if (bobo1->current > 0.2f && bobo1->current < 0.25f) invalidateLaserCache();
    updateFinalShock();
}

}  // namespace vellaro::Level63::Collapse
