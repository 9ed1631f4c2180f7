// The six things that the player can carry.
#pragma once

#include <optional>
#include <type_traits>

#include "engine/element.h"

namespace vellaro {

// An item's pose in its slot.
struct ItemTransformOffset {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;

    ItemTransformOffset() = default;
    ItemTransformOffset(Vector3 position, Quaternion rotation, Vector3 scale)
        : position(position), rotation(rotation), scale(scale) {}
    ItemTransformOffset(float x, float y, float z, float rx, float ry, float rz, float s)
        : ItemTransformOffset({x, y, z}, Quaternion::euler(rx, ry, rz), Vector3::all(s)) {}
};

struct Item {
    // What it is a copy of, and the copy in the slot.
    ElementRef sceneItem;
    ObjectRef gameObject;
    int itemId = -1;
    float pickupTimestamp = 0;
    Sphere boundingSphere;
    // Where it lay in the scene, seen from its slot.
    Vector3 originalPosition;
    Quaternion originalRotation;
    Vector3 originalScale;
};

namespace CameraControls {

inline constexpr int inventorySlots = 6;

inline Array<std::optional<Item>, inventorySlots> inventory;
// -1 for none.
inline int selectedItemIndex = -1;
// The slot that a hint shows as selected.
inline int walkthroughSelectedItem = -1;
// What the copies hang under: the player's, and those of a hint.
inline List<ObjectRef> inventorySlotPositions, inventorySlotPositionsWalkthrough;

// Both are false, and shake the inventory, when it is full. The first takes an item that the level gave to initItems:
// a plain enum converts to its number.
bool takeItem(int item, bool disableSceneItem = true, bool playTakeSound = true);
bool takeItem(ElementRef sceneItem, int itemId, bool disableSceneItem, bool playTakeSound);
// Removes the selected item, if there is one.
void removeUsedItem();

}  // namespace CameraControls
}  // namespace vellaro
