// Level 27's state, shared by its script, its handle boards, its block slots and its crossbow.
#pragma once

#include "levels/episode2/level27/objects.h"

namespace vellaro::Level27 {

using namespace LevelBase27;

enum Items { BlockKey, PortalKey };

// A board of seven slots, slot i for the element numbered i + 1: -1 empty, 1 filled.
constexpr int slotCount = 7;
using Slots = Array<int, slotCount>;
constexpr int emptySlot = -1, filledSlot = 1;

struct State {
    // Kept in the save, read by nothing.
    float elapsedTime = 0, elapsedTime2 = 0;
    Array<int, 6> c3{0, 5, 9, 3, 4, 5};

    // The bridge board, and the three sides of the portal-key tower. The seventh slot of the second side holds a
    // block from the start.
    Slots blockSlotsDown{-1, -1, -1, -1, -1, -1, -1};
    Slots blockSlotsUp1{-1, -1, -1, -1, -1, -1, -1};
    Slots blockSlotsUp2{-1, -1, -1, -1, -1, -1, 1};
    Slots blockSlotsUp3{-1, -1, -1, -1, -1, -1, -1};

    // Kept in the save, read by nothing.
    ElementRef lastBridgeCamera;

    // The bow has been wound since its last reload.
    bool fire = false;

    // When an opened bridge's blocks began their way back to the inventory, and which they are.
    float dTakeItems = LevelBase::idleTimer;
    Elements itemsToTake;
};
inline State state;

// Kept in the save and never reset by a start: nothing reads them.
struct Unread {
    bool moveBridge = false;
    int moveBridgeIndex = 0;
    float diffX = 0, diffY = 0;
    Quaternion _lookRotation{0, 0, 0, 0};
    Vector3 _direction{}, TargetRot{};
};
inline Unread unread;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The handle rails and rings, and the hidden note.
void initRings();
void dragHandles(bool commit, InteractionEventType type);
void updateHandlePuzzles();
void updateHiddenNote();
void DragHandle(ElementRef first, ElementRef second, float moveDelta, float spacing, bool commit);
void MoveHandlesTowardsHotspot(ElementRef first, ElementRef second, const Hotspots& hotspots);
void dragRotatingHandle(const Elements& neighbourElements, float spacing, InteractionEventType type);
void MoveRotatingHandlesTowardsHotspot(const Elements& handles, const Hotspots& hotspots);
bool checkHandlePuzzle(const Elements& elements, const List<List<int>>& correctHotspots, const Hotspots& hotspots);

// The key pieces, the block slots, the bridges and the portal-key tower.
void tapBlocks();
void updateTower();
void updateBridges();
void PutItemInSlot(const Elements& puzzleSlots, const Elements& blocksInSlot, Slots& blockSlot);
void TakeItemFromSlot(const Elements& blocksInSlot, Slots& blockSlot);
bool SlotsFilled(const Slots& blockSlots, const List<int>& correctBlocks);
void TakeAllItemsInSlotList(const Elements& blocksInSlot, Slots& blockSlot);

// The crossbow.
void dragCrossbow(InteractionEventType type);
void tapCrossbowViews();
void updateCrossbow();
void aimLook();

}  // namespace vellaro::Level27
