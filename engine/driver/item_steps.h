// The driver's side of what the player picks up: the inventory and the notes.
#pragma once

#include "engine/inventory.h"

namespace vellaro::CameraControls {

// The slots (inventory.cpp)
// The level time at which a full inventory began to shake; -1 for none.
inline float shakeItemsTimestamp = -1;

// Makes the copy that is shown in the slot.
void setupItemFromSceneItem(int itemIndex, Item& item, ElementRef sceneItem);
void emptyInventory();
// A press on a slot selects its item, or deselects it.
void pressSlot(int slot);

// How they look (inventory_display.cpp)
void resetInventoryDisplay();
void updateInventoryShake();
void placeSlotAnchors();
void highlightSlots();
void poseItems();

// Notes (notes.cpp)
// Fills `notes`, and hides those that were found before.
void findNotes();
void updateNoteFlight();

// The box around an object's mesh or, for an object that has none, around the meshes below it, as `space` sees it.
Bounds shownBounds(GameObject& object, const Matrix& worldToSpace = {});

}  // namespace vellaro::CameraControls
