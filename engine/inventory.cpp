/*
 * Moves items from the scene into six slots and out again. takeItem finds a free slot, clones the
 * item into it and can hide the original, which stays in the scene; the clone belongs to the slot,
 * and emptySlot destroys it. selectedItemIndex names a slot and not an item, and
 * LevelBase::usingItem reads it too.
 */
#include "engine/inventory.h"

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/driver/item_steps.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "platform/core/log.h"
#include "platform/scene/mesh.h"

namespace vellaro::CameraControls {
namespace {

int firstFreeSlot() {
    for (int slot = 0; slot < inventorySlots; ++slot) {
        if (!inventory[slot]) return slot;
    }
    return -1;
}

void emptySlot(std::optional<Item>& slot) {
    if (slot && slot->gameObject) slot->gameObject->destroy();
    slot.reset();
}

}  // namespace

// The object's own mesh counts alone if it has one; the whole tree is measured when that gives no
// bounds. worldToSpace decides the space of the result.
Bounds shownBounds(GameObject& object, const Matrix& worldToSpace) {
    Bounds bounds;
    const auto include = [&](const GameObject& part) {
        const auto renderer = part.get<MeshRenderer>();
        if (renderer && renderer->mesh)
            bounds.include(renderer->mesh->bounds().transformed(worldToSpace * part.localToWorld()));
    };
    include(object);
    if (bounds.empty()) object.forEachInTree(include);
    return bounds;
}

void setupItemFromSceneItem(int itemIndex, Item& item, ElementRef sceneItem) {
    static const Layer itemLayer = Layer::named("Item");
    GameObject& source = *sceneItem->gameObject;
    const Bounds bounds = shownBounds(source, source.localToWorld().inverse());
    item.boundingSphere = {bounds.center(), bounds.extents().length()};

    // Cloned beside the source first and then moved, so that the local pose read below is the
    // scene pose as seen from the slot. Read before setParent, it would be the pose under the old
    // parent.
    GameObject& copy = source.clone(source.parent());
    copy.setActive(true);
    copy.setParent(inventorySlotPositions[itemIndex]);
    copy.setLayerOfTree(itemLayer);
    item.gameObject = copy;
    item.originalPosition = copy.localPosition();
    item.originalRotation = copy.localRotation();
    item.originalScale = copy.localScale();
}

bool takeItem(ElementRef sceneItem, int itemId, bool disableSceneItem, bool playTakeSound) {
    // Looked up before anything changes, so a full inventory leaves the scene item visible and
    // copies nothing.
    const int slot = firstFreeSlot();
    if (slot < 0) {
        Log::info("No more room in the inventory");
        LevelBase::stampTimer(shakeItemsTimestamp);
        return false;
    }
    Item item;
    item.sceneItem = sceneItem;
    item.itemId = itemId;
    item.pickupTimestamp = LevelTime::time;
    setupItemFromSceneItem(slot, item, sceneItem);
    inventory[slot] = item;

    if (disableSceneItem) sceneItem->visible = false;
    if (playTakeSound) AudioPlayer::play2D(AudioLib::itemPickup);
    return true;
}

bool takeItem(int item, bool disableSceneItem, bool playTakeSound) {
    // Passes false because the copy is made from the entry in itemAltObjects, while the element to
    // hide is the one in itemObjects.
    if (!takeItem(LevelBase::itemAltObjects[item], item, false, playTakeSound)) return false;
    if (disableSceneItem) LevelBase::itemObjects[item]->visible = false;
    return true;
}

void removeUsedItem() {
    if (!inventory.has(selectedItemIndex) || !inventory[selectedItemIndex]) return;
    emptySlot(inventory[selectedItemIndex]);
    selectedItemIndex = -1;
}

void emptyInventory() {
    for (std::optional<Item>& slot : inventory) emptySlot(slot);
}

void pressSlot(int slot) {
    if (!inventory[slot]) return;
    // With slot 2 selected, pressing 2 gives -1 and pressing 4 gives 4. Pressing an empty slot has
    // already returned, and leaves the selection alone.
    const bool selects = slot != selectedItemIndex;
    selectedItemIndex = selects ? slot : -1;
    AudioPlayer::play2D(selects ? AudioLib::itemSelect : AudioLib::itemDeselect);
}

}  // namespace vellaro::CameraControls
