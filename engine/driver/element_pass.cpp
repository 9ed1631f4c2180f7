/*
 * Runs the pass that makes the scene match the state of the elements. updateElements goes through
 * the registered elements that have an object and applies visibility, loop sound, shown value,
 * slide sound, animation and laser in turn. showValue leaves two time stamps on the element, and
 * followMotion turns them into a volume. createAudioSourcesForElements has to come before the
 * first pass, since followMotion does nothing for a sound without a source.
 */
#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/driver/element_steps.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "platform/scene/mesh.h"

namespace vellaro::CameraControls {
namespace {

constexpr Sound Element::*elementSounds[] = {&Element::soundSlide,   &Element::soundActivate, &Element::soundLoop,
                                             &Element::soundHotspot, &Element::soundGrab,     &Element::soundRelease,
                                             &Element::soundCustom};

// Seconds of rest before a motion's sound dies away and of motion before it swells, and volume per second.
constexpr float restBeforeFadeOut = 0.1f;
constexpr float motionBeforeFadeIn = 0.01f;
constexpr float fadeInSpeed = 10;
constexpr float slideFadeOutSpeed = 2;

void showOrHide(Element& element) {
    if (element.visible == element.gameObject->activeSelf()) return;
    element.gameObject->setActive(element.visible);
    if (element.visible) playUnlessPlaying(element.soundActivate);
}

// slideStartedTime holds the last pass at rest, slideStoppedTime the last pass in which the value
// changed.
void showValue(Element& element) {
    if (element.displayed == element.current) {
        element.slideStartedTime = LevelTime::time;
        return;
    }
    element.displayed = element.current;
    forceDisplayElementSync(element);
    element.slideStoppedTime = LevelTime::time;
}

}  // namespace

void playUnlessPlaying(Sound& sound) {
    if (sound && !sound.isPlaying()) AudioPlayer::play(sound);
}

// While the value keeps changing, lastStood falls behind and the volume rises; at rest, lastMoved
// falls behind. With a last change at 5.0 the volume holds until 5.1, then sinks at the slide's 2
// per second, from 1 to silence in half a second.
void followMotion(Sound& sound, float lastMoved, float lastStood, float fadeOutSpeed) {
    if (!sound.source) return;
    float& volume = sound.source->volume;
    if (lastMoved > 0 && LevelTime::time - lastMoved > restBeforeFadeOut) {
        volume = moveTowards(volume, 0, fadeOutSpeed * LevelTime::deltaTime);
    } else if (lastStood >= 0 && LevelTime::time - lastStood > motionBeforeFadeIn) {
        // A negative clipIndex is taken as clip 0.
        const float loudest = AudioPlayer::getSoundMaxVolume(sound, std::max(0, sound.clipIndex));
        volume = moveTowards(volume, loudest, fadeInSpeed * LevelTime::deltaTime);
    }
    if (volume > 0) playUnlessPlaying(sound);
}

void createAudioSourcesForElements() {
    for (const ElementRef& handle : elements) {
        Element& element = *handle;
        if (!element.gameObject) continue;
        for (const auto sound : elementSounds) AudioPlayer::create3DSource(element.*sound, *element.gameObject);
        // Starts silent, because followMotion plays a sound whose volume is above zero.
        if (element.soundSlide) element.soundSlide.source->volume = 0;
        element.slideStartedTime = LevelTime::time;
    }
}

void rememberHighlights() {
    for (const ElementRef& element : elements) {
        if (element->animateMaterialTo == 0 || !element->gameObject) continue;
        if (const auto renderer = element->gameObject->get<MeshRenderer>())
            element->originalHighlight = renderer->sharedMaterial->getFloat("_Highlight");
    }
}

void updateElements() {
    for (int slot = 0; slot < elementCount(); ++slot) {
        Element& element = *elements[slot];
        if (!element.gameObject) continue;
        showOrHide(element);
        if (element.usable) playUnlessPlaying(element.soundLoop);
        // Stamps the times that followMotion reads next, so the two must stay in this order.
        showValue(element);
        followMotion(element.soundSlide, element.slideStoppedTime, element.slideStartedTime, slideFadeOutSpeed);
        LevelBase::stateAnimate01(element, true);
        updateLaser(element, slot);
    }
}

}  // namespace vellaro::CameraControls
