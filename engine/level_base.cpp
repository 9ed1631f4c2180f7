/*
 * Keeps the rules that levels share: which quests are open, which items exist, and how elements,
 * timers and knobs move. An element's motion is one value in its range: stampNow records when and
 * from where a run starts, stateAnimate01 computes the value from that stamp, and dragRotate and
 * moveTowardsHotspot write it through stateSet. current is the value now, while commited is the
 * settled one that stateOffset and the choice of a hotspot start from, so a movement stays
 * provisional until something commits it. resetLevelBase clears the lists and the drag state.
 */
#include "engine/level_base.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/driver/camera_steps.h"
#include "engine/driver/element_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/pointer.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/mesh.h"

namespace vellaro {
namespace LevelBase {
namespace {

constexpr float arrivalTolerance = 0.01f;

// From the knob to the pointer at the last Drag, in pixels; zero between drags.
Vector2 dragRotateLastVector;
// The press that it belongs to.
int dragRotatePress = 0;

// New quests join the end. getNextQuest takes the front one for a hint, so the order of opening
// decides which hint comes first.
void openMore(const Quests& quests) {
    openQuests.insert(openQuests.end(), quests.begin(), quests.end());
    Log::info("OPEN: {}", fmt::join(quests, " "));
}

// In degrees, anticlockwise.
float turnBetween(Vector2 from, Vector2 to) { return std::atan2(cross(from, to), dot(from, to)) * radiansToDegrees; }

}  // namespace

// Quests

void initQuests(const Quests& questNameArray, const Quests& questsToOpen) {
    questNames = questNameArray;
    openQuests = questsToOpen;
    Log::info("OPEN: {}", fmt::join(openQuests, " "));
}

void solveQuest(std::string_view solvedQuest, const Quests& openNewQuests) {
    // Copied first: the caller may be looking at the very entry that is removed.
    const std::string solved(solvedQuest);
    CameraControls::hintHintTimestamp = LevelTime::time;
    const bool wasOpen = openQuests.remove(solved);
    // Solving a quest that is not open is an error when it would open others, and these are opened
    // all the same. With nothing to open it passes quietly and asks for no save.
    if (!wasOpen && !openNewQuests.empty()) Log::error("Quest not open: '{}'", solved);
    Log::info("CLOSED: {}", solved);
    if (!openNewQuests.empty()) openMore(openNewQuests);
    if (wasOpen || !openNewQuests.empty()) CameraControls::saveLevelSignal = true;
}

bool isQuestOpen(std::string_view quest) { return contains(openQuests, quest); }

// Items

void initItems(const List<ItemDefinition>& definitions) {
    List<std::string> names;
    List<ItemTransformOffset> poses;
    Elements itemElements;
    // The three lists run in parallel, and the place in them is the item's id.
    for (const ItemDefinition& definition : definitions) {
        names.push_back(definition.name);
        poses.push_back(definition.pose);
        itemElements.push_back(definition.element);
    }
    initItems(names, poses, itemElements);
}

void initItems(const List<std::string>& names, const List<ItemTransformOffset>& transforms,
               const Elements& itemElements) {
    items = names;
    // A list of another length could give items the wrong poses, so it is refused and
    // itemTransforms stays as it was.
    if (transforms.size() == names.size()) {
        itemTransforms = transforms;
    } else if (!transforms.empty()) {
        Log::error("Item transforms doesn't correspond to the number of items in enum");
    }
    if (!itemElements.empty()) itemObjects = itemAltObjects = itemElements;
}

bool usingItem(int item) {
    using CameraControls::inventory, CameraControls::selectedItemIndex;
    // has refuses the -1 of no selection, and the next test refuses a slot that was emptied while
    // selected.
    return inventory.has(selectedItemIndex) && inventory[selectedItemIndex] &&
           inventory[selectedItemIndex]->itemId == item;
}

// Runs

bool stampNow(ElementRef element, float direction, float delay) {
    // The same direction again does not restart the run, so a caller may repeat the call in each
    // frame. Another direction does restart it, from the present value: an element turned round at
    // 0.4 goes back from 0.4.
    if (wasStamped(element) && element->direction == direction) return false;
    element->direction = direction;
    element->delay = delay;
    element->stamp = LevelTime::time;
    element->currentAtStamp = element->current;
    // Tested before the count goes down: with soundSkipPlays at 2, two stamps are silent and the
    // third sounds. A negative count stays as it is and keeps the stamps silent.
    if (element->soundSkipPlays == 0) CameraControls::playUnlessPlaying(element->soundActivate);
    if (element->soundSkipPlays > 0) --element->soundSkipPlays;
    return true;
}

bool wasStamped(ElementRef element) { return element->stamp >= 0; }

bool unstamp(ElementRef element) {
    if (!wasStamped(element)) return false;
    element->stamp = -1;
    return true;
}

bool isAnimating(ElementRef element) {
    if (element->stamp <= 0) return false;
    if (element->repeatMode == RepeatMode::Repeat) return true;
    // The run is over when the value has reached the place one whole step from its start. In a
    // clamped range from 0 to 1, a run from 0.3 with direction 0.5 aims at 1.3, which is held at
    // 1. This suits ranges no longer than 1.
    return element->current != element->inRange(element->currentAtStamp + sign(element->direction));
}

void stateAnimate01(ElementRef element, bool commit) {
    if (!wasStamped(element)) return;
    if (element->paused) {
        // Moving the stamp along with the clock holds the running time still, so that the run goes
        // on from the same value afterwards. This counts on one call a frame.
        element->stamp += Time::deltaTime;
        return;
    }
    // Held at 0 until the delay is over. With a stamp of 10, a delay of 0.5 and a direction of
    // 0.5, a run from 0.2 has gone 1.5 seconds at time 12 and stands at 0.95. Working from the
    // stamp lets no rounding error build up over the frames.
    const float running = std::max(0.0f, LevelTime::time - element->stamp - element->delay);
    const float before = element->current;
    stateSet(element, element->currentAtStamp + running * element->direction, commit);
    if (element->animateMaterialTo != 0 && element->current != before) syncHighlightMaterial(element);
}

void syncHighlightMaterial(ElementRef element) {
    const float highlight = lerp(element->originalHighlight, element->animateMaterialTo, element->current);
    if (const auto renderer = element->gameObject->get<MeshRenderer>())
        renderer->material().setFloat("_Highlight", highlight);
}

// Values

void stateSet(ElementRef state, float current, bool commit) {
    state->current = state->target = state->inRange(current);
    if (commit) state->commited = state->current;
}

// change counts from the commited value and not from the last call. From 0.2, uncommitted changes
// of 0.1 and then 0.3 give 0.3 and 0.5, and return 0.1 and 0.2. At the end of a clamped range the
// return value is smaller than the change asked for.
float stateOffset(ElementRef state, float change, bool commit) {
    const float before = state->current;
    stateSet(state, state->commited + change, commit);
    return state->current - before;
}

// speed is per second. Without exact, 0.995 already counts as arrived at 1. With exact, target
// must lie in the element's range, since stateSet keeps the value inside it.
bool stateTowards(ElementRef element, float target, float speed, bool commit, bool exact) {
    stateSet(element, moveTowards(element->current, target, speed * Time::deltaTime), commit);
    return exact ? element->current == target : closeEnough(element->current, target, arrivalTolerance);
}

// NaN leaves a bound as it is, so that one side can be moved alone.
void boundsSet(ElementRef state, float min, float max) {
    if (!std::isnan(min)) state->min = min;
    if (!std::isnan(max)) state->max = max;
    state->current = state->inRange(state->current);
    state->target = state->inRange(state->target);
}

// Hotspots

Hotspots regularHotspots(int count) {
    Hotspots hotspots;
    // Both ends count, so 4 gives five hotspots, at 0, 0.25, 0.5, 0.75 and 1, with a radius of
    // 0.125 that lets neighbours touch. count is a divisor and must be above 0.
    for (int i = 0; i <= count; ++i) hotspots.push_back({static_cast<float>(i) / count, 0.5f / count});
    return hotspots;
}

int pickHotspotIndex(ElementRef state, const Hotspots& hotspots) {
    if (hotspots.empty()) return -1;
    // Distance is measured in radii, so a wide hotspot reaches farther. From 0.5, one at 0.4 with
    // radius 0.05 is 2 away and one at 0.8 with radius 0.3 is 1 away, so the second wins. Using
    // commited keeps the choice steady while current is on its way.
    const auto remoteness = [&](Hotspot hotspot) {
        return std::abs(state->commited - hotspot.position) / hotspot.radius;
    };
    return static_cast<int>(std::ranges::min_element(hotspots, {}, remoteness) - hotspots.begin());
}

const Hotspot* pickHotspot(ElementRef state, const Hotspots& hotspots) {
    return hotspots.empty() ? nullptr : &hotspots[pickHotspotIndex(state, hotspots)];
}

void moveTowardsHotspot(ElementRef state, Hotspot hotspot, float delta) {
    if (state->commited == hotspot.position) return;
    const float remaining = hotspot.position - state->current;
    // The sign of delta does not matter. From 0.7 to a hotspot at 1 with a delta of 0.2, the first
    // call gives an uncommitted 0.9; the next has 0.1 left, lands on the position itself, commits
    // it and plays the sound.
    if (std::abs(remaining) < std::abs(delta)) {
        stateSet(state, hotspot.position, true);
        CameraControls::playUnlessPlaying(state->soundHotspot);
    } else {
        stateSet(state, state->current + std::abs(delta) * sign(remaining), false);
    }
}

int selectedHotspot(ElementRef state, const Hotspots& hotspots) {
    // A value on its way is on no hotspot. Once settled, exact comparison works, because
    // moveTowardsHotspot and currentToHotspot store the hotspot's own position.
    if (state->commited != state->current) return -1;
    const auto found = std::ranges::find(hotspots, state->commited, &Hotspot::position);
    return found == hotspots.end() ? -1 : static_cast<int>(found - hotspots.begin());
}

void currentToHotspot(ElementRef state, Hotspot hotspot) { state->commited = state->current = hotspot.position; }

// Timers

void stampTimer(float& timestamp) {
    // A running timer keeps its start, so repeated calls do not put off its end.
    if (!timerActive(timestamp)) timestamp = LevelTime::time;
}

// An idle timer gives false. With once, the timer goes idle as it fires, so it gives true a single
// time for each stamp; without, it gives true at each call after waitTime.
bool waitForTimer(float& timestamp, float waitTime, bool once) {
    if (!timerActive(timestamp) || timeElapsedTimer(timestamp) <= waitTime) return false;
    if (once) timestamp = idleTimer;
    return true;
}

float timeElapsedTimer(float timestamp) { return LevelTime::time - timestamp; }

// Knobs

float dragRotate(InteractionEventType type, ElementRef element, bool performRotation, float magnitude, float deadZone) {
    // The turns of the drag were uncommitted; its end settles the value where it stands.
    if (type == InteractionEventType::DragEnd) {
        dragRotateLastVector = {};
        if (performRotation) stateSet(element, element->current, true);
    }
    if (type != InteractionEventType::Drag) return 0;

    const Vector2 hub = CameraControls::mainCamera->worldToScreen(element->gameObject->position()).xy();
    const Vector2 spoke = CameraControls::customMouseInput() - hub;
    // A press takes its bearings from where the finger went down, so that the finger's first move in the first frame
    // already turns the knob, and so that a drag whose DragEnd never came here leaves nothing to the next.
    if (dragRotateLastVector == Vector2{} || dragRotatePress != CameraControls::pressCount) {
        dragRotateLastVector = CameraControls::downPixel - hub;
        dragRotatePress = CameraControls::pressCount;
    }
    // Near the hub the smallest slip would be a large angle.
    if (dragRotateLastVector.length() < deadZone || spoke.length() < deadZone) dragRotateLastVector = spoke;
    // This is also the way out near the hub, where the last vector has just been set to spoke: the
    // pointer is followed, but the knob does not turn.
    if (spoke == dragRotateLastVector) return 0;

    // With a magnitude of 1, a quarter turn anticlockwise gives 0.25. The angle lies between -180
    // and 180 degrees, so a leap of more than half a turn between two calls is read as the shorter
    // way round.
    const float change = turnBetween(dragRotateLastVector, spoke) / 360 * magnitude;
    if (performRotation) stateSet(element, element->current + change, false);
    dragRotateLastVector = spoke;
    return change;
}

// Sounds

void initMovementSounds(List<CameraPairSound> sounds) {
    CameraControls::clearMovementSound();
    movementSounds = std::move(sounds);
    // Taken by reference, because the source is read back from the sound held in movementSounds. A
    // pair with a sound needs at least one of its two cameras.
    for (CameraPairSound& pair : movementSounds) {
        if (!pair.sound) continue;
        AudioPlayer::create3DSource(pair.sound, *(pair.camera1 ? pair.camera1 : pair.camera2)->gameObject);
        pair.sound.source->spatialBlend = 0;
        pair.sound.source->volume = 0;
    }
}

void registerPortalSounds(ElementRef portal, ElementRef insertedKey, ElementRef energy) {
    // Assigned whole before the flag is set, since the assignment replaces loop as well.
    portal->soundLoop = Sound(AudioLib::portalAmbience);
    portal->soundLoop.loop = true;
    insertedKey->soundActivate = Sound(AudioLib::gateStoneInsert);
    energy->soundActivate = Sound(AudioLib::portalOpen);
}

}  // namespace LevelBase

void CameraControls::resetLevelBase() {
    using namespace LevelBase;
    questNames.clear();
    openQuests.clear();
    items.clear();
    itemTransforms.clear();
    itemObjects.clear();
    itemAltObjects.clear();
    movementSounds.clear();
    // These two are private to this file, so they have to be cleared here.
    dragRotateLastVector = {};
    dragRotatePress = 0;
}

}  // namespace vellaro
