// The vocabulary of level scripts and puzzles: quests, items, runs, values, hotspots, timers and knobs.
#pragma once

#include <string>

#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_table.h"

namespace vellaro {

class Image;

// A place on an element's range where the value likes to rest.
struct Hotspot {
    float position;
    float radius;
};
using Hotspots = List<Hotspot>;

using Quests = List<std::string>;

struct ItemDefinition {
    std::string name;
    // What is picked up; may be absent.
    ElementRef element;
    ItemTransformOffset pose;
};

namespace LevelBase {

// Quests. The first open one chooses the hint.
inline Quests questNames, openQuests;

void initQuests(const Quests& questNameArray, const Quests& questsToOpen);
// All open from the start.
inline void initQuests(const Quests& quests) { initQuests(quests, quests); }
void solveQuest(std::string_view solvedQuest, const Quests& openNewQuests = {});
bool isQuestOpen(std::string_view quest);

// Items, by their numbers. itemAltObjects are the looks that go into the slots; a script may replace them.
inline List<std::string> items;
inline List<ItemTransformOffset> itemTransforms;
inline Elements itemObjects, itemAltObjects;

// One entry for each enumerator of the level's Items, in order.
void initItems(const List<ItemDefinition>& definitions);
// The same from separate lists, of which the last two may be empty.
void initItems(const List<std::string>& names, const List<ItemTransformOffset>& transforms,
               const Elements& itemElements);
// Whether that item is the selected one.
bool usingItem(int item);

// Runs. A stamped element moves by `direction` units a second, after `delay`, and overwrites any other change of its
// value until it is unstamped. Stamping again in the same direction changes nothing and gives false.
bool stampNow(ElementRef element, float direction = 1, float delay = 0);
bool wasStamped(ElementRef element);
bool unstamp(ElementRef element);
// Until it has moved one unit or reached a bound.
bool isAnimating(ElementRef element);
void stateAnimate01(ElementRef element, bool commit);
void syncHighlightMaterial(ElementRef element);

// Values
void stateSet(ElementRef state, float current, bool commit);
// To the committed value plus the change. Gives how far the value moved.
float stateOffset(ElementRef state, float change, bool commit);
// One frame's step at `speed` a second. True on arrival: exactly, or within 0.01.
bool stateTowards(ElementRef element, float target, float speed, bool commit, bool exact);
// A bound that is not a number stays as it is.
void boundsSet(ElementRef state, float min, float max);
inline bool closeEnough(float numberA, float numberB, float maxDifference) {
    return std::abs(numberA - numberB) < maxDifference;
}
inline bool between(float number, float min, float max) { return min <= number && number <= max; }

// Hotspots
// count + 1 of them, evenly from 0 to 1.
Hotspots regularHotspots(int count);
// The one nearest to the committed value; -1 or null when there are none.
int pickHotspotIndex(ElementRef state, const Hotspots& hotspots);
const Hotspot* pickHotspot(ElementRef state, const Hotspots& hotspots);
// One step of |delta|; commits on arrival.
void moveTowardsHotspot(ElementRef state, Hotspot hotspot, float delta);
// The one that the value rests on, or -1.
int selectedHotspot(ElementRef state, const Hotspots& hotspots);
void currentToHotspot(ElementRef state, Hotspot hotspot);

// Timers. A timer is the level time at which it started.
inline constexpr float idleTimer = -1;

// Does not restart a running timer.
void stampTimer(float& timestamp);
// With `once`, the timer goes idle as it fires.
bool waitForTimer(float& timestamp, float waitTime, bool once);
float timeElapsedTimer(float timestamp);
inline bool timerActive(float timestamp) { return timestamp >= 0; }

// Turns a knob by circling the pointer around it: a full circle anticlockwise adds `magnitude`, measured from where
// the press went down. Gives this event's change. The DragEnd commits the value.
float dragRotate(InteractionEventType type, ElementRef element, bool performRotation = true, float magnitude = 1,
                 float deadZone = 20);

// Sounds and the portal
inline List<CameraPairSound> movementSounds;
inline ObjectRef portalParticles;

void initMovementSounds(List<CameraPairSound> sounds);
void registerPortalSounds(ElementRef portal, ElementRef insertedKey, ElementRef energy);

// Tutorial hands: one glides from a point of the world by an offset, the other pulses on the spot.
void animateTutorialObject(Handle<Image> tutorialObject, Vector3 location, Vector3 offset, float alphaMultiplier);
void animateTutorialObjectScale(Handle<Image> tutorialObject, Vector3 location, float alphaMultiplier);

}  // namespace LevelBase
}  // namespace vellaro
