// The key slots and the rotor. Seven slots, two for one door, two for a second and three for a third, take any of the
// three keys; a door opens when all its slots hold one, and once open its keys come back, so the same three keys open
// every door in turn. The hand rotor drives three rotors whose speeds build up one after the other: all three at full
// speed together open the rotor's door.
#include <algorithm>

#include "levels/episode2/level71/script.h"
#include "platform/core/clock.h"

namespace vellaro::Level71 {
namespace {

// The slots by number: where a key is put, and the key that shows in it.
const SceneElement keyInteractionAreas[keySlots] = {itemLeftPlace,  itemRight,      itemPlaceUp1,  itemPlaceUp2,
                                                    itemPlaceUp2_1, itemPlaceUp2_2, itemPlaceUp2_3};
const SceneElement keyWorldElements[keySlots] = {item1Placed,     item2Placed,     itemUpPlaced1,  itemUpPlaced2,
                                                 itemUpPlaced2_1, itemUpPlaced2_2, itemUpPlaced2_3};

// Each door and the slots that open it.
struct KeyDoor {
    SceneElement door;
    int first, count;
};
const KeyDoor keyDoors[] = {{doorUp, 0, 2}, {doorUpLeft, 2, 2}, {doorUpRight, 4, 3}};

bool filled(const KeyDoor& door) {
    for (int i = door.first; i < door.first + door.count; ++i) {
        if (state.keySlotCurrentKeys[i] == noKey) return false;
    }
    return true;
}

// A speed within one turn a second either way.
float spedUp(float speed, float change) { return std::clamp(speed + change, -1.0f, 1.0f); }
// Towards rest, never past it.
float runDown(float speed, float by) { return speed > 0 ? std::max(0.0f, speed - by) : std::min(0.0f, speed + by); }

bool atRotor() { return getCurrentCamera() == camRotator; }

void putKey(int slot) {
    const std::optional<Item>& selected = inventory[selectedItemIndex];
    const ObjectRef place = keyWorldElements[slot]->gameObject;
    selected->sceneItem->gameObject->setPosition(place->position());
    selected->sceneItem->gameObject->setRotation(place->rotation());
    keyWorldElements[slot]->visible = true;
    state.keySlotCurrentKeys[slot] = selected->itemId;
    removeUsedItem();
}

}  // namespace

void initKeySlots() {
    state.keySlotCurrentKeys.fill(noKey);
    for (const SceneElement& placed : keyWorldElements) placed->visible = false;
}

void TakeItem(int currentKey) {
    takeItem(state.keySlotCurrentKeys[currentKey], true, true);
    state.keySlotCurrentKeys[currentKey] = noKey;
    keyWorldElements[currentKey]->visible = false;
}

// A tap on a slot that holds a key takes it back; one on an empty slot with a key selected puts that key in.
void tapKeySlots() {
    for (int i = 0; i < keySlots; ++i) {
        if (!keyInteractionAreas[i]->focused) continue;
        if (state.keySlotCurrentKeys[i] != noKey) {
            TakeItem(i);
        } else if (usingItem(Items::Key1) || usingItem(Items::Key2) || usingItem(Items::Key3)) {
            putKey(i);
        }
    }
}

void openKeyDoors() {
    for (const KeyDoor& door : keyDoors) {
        if (filled(door) && !isAnimating(door.door)) stampNow(door.door);
    }
}

// The moment a door has opened its keys come back.
void returnKeys() {
    for (const KeyDoor& door : keyDoors) {
        if (!filled(door) || !runEnded(door.door)) continue;
        for (int i = door.first; i < door.first + door.count; ++i) TakeItem(i);
    }
}

void dragRotor(InteractionEventType type) {
    if (!roto1->focused || !atRotor()) return;
    const float change = dragRotate(type, roto1, false, 1, 20);
    stateOffset(roto1, change, true);
    state.rotoauto1Rotation = spedUp(state.rotoauto1Rotation, change * 0.4f);
    if (std::abs(state.rotoauto1Rotation) >= 0.2f)
        state.rotoauto2Rotation = spedUp(state.rotoauto2Rotation, change * 0.2f);
    if (std::abs(state.rotoauto2Rotation) >= 0.4f)
        state.rotoauto3Rotation = spedUp(state.rotoauto3Rotation, change * 0.1f);
}

void solveCircular() {
    if (!wasStamped(interactDoor1) || !state.checkCircular) return;
    state.checkCircular = false;
    solveQuest("Circular");
}

// The rotors turn only in their view, and die away unless the hand rotor is held.
void turnRotors() {
    State& s = state;
    if (!atRotor()) {
        s.rotoauto1Rotation = s.rotoauto2Rotation = s.rotoauto3Rotation = 0;
        return;
    }
    stateOffset(rotoauto1, s.rotoauto1Rotation * LevelTime::deltaTime, true);
    stateOffset(rotoauto2, s.rotoauto2Rotation * LevelTime::deltaTime, true);
    stateOffset(rotoauto3, s.rotoauto3Rotation * LevelTime::deltaTime, true);
    if (!roto1->focused) {
        const float dt = Time::deltaTime;
        s.rotoauto1Rotation = runDown(s.rotoauto1Rotation, dt);
        s.rotoauto2Rotation = runDown(s.rotoauto2Rotation, dt / 2);
        s.rotoauto3Rotation = runDown(s.rotoauto3Rotation, dt / 4);
    }
    const float slowest =
        std::min({std::abs(s.rotoauto1Rotation), std::abs(s.rotoauto2Rotation), std::abs(s.rotoauto3Rotation)});
    if (slowest > 0.99f) stampNow(interactDoor1);
}

}  // namespace vellaro::Level71
