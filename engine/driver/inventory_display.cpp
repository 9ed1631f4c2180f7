#include <algorithm>

#include "engine/driver/flow_steps.h"
#include "engine/driver/item_steps.h"
#include "engine/driver/rig.h"
#include "engine/level_base.h"
#include "frontend/in_game_widgets.h"

namespace vellaro::CameraControls {
namespace {

constexpr float flightTime = 0.5f;
// An item without a pose of its own is fitted into a ball of this radius.
constexpr float fittedRadius = 0.5f;
constexpr float unselectedAlpha = 0.4f;
// Degrees a second.
constexpr float selectedSpin = -30;
// A swell runs along a full inventory: how long, how far apart in neighbouring slots, how large, and how many degrees.
constexpr float shakeTime = 1, shakeStagger = 0.1f, shakeSwell = 0.5f, shakeTurn = 15;

// What the anchors were last placed for.
struct Layout {
    Vector2 canvasSize;
    float fieldOfView = 0;

    bool operator==(const Layout&) const = default;
} placedFor;

void highlight(Image& slot, bool selected) {
    const float alpha = moveTowards(slot.color.a, selected ? 1 : unselectedAlpha, hudFadeSpeed * LevelTime::deltaTime);
    slot.color = Color::white.withAlpha(alpha);
    slot.object().setLocalRotation(selected ? Quaternion::euler(0, 0, selectedSpin * LevelTime::time) : Quaternion{});
}

ItemTransformOffset slotPose(const Item& item) {
    if (LevelBase::itemTransforms.has(item.itemId)) return LevelBase::itemTransforms[item.itemId];
    const float radius = item.boundingSphere.radius;
    return {{}, {}, Vector3::all(radius > 0 ? fittedRadius / radius : 1)};
}

}  // namespace

void resetInventoryDisplay() {
    placedFor = {};
    shakeItemsTimestamp = LevelBase::idleTimer;
}

void updateInventoryShake() {
    if (!LevelBase::timerActive(shakeItemsTimestamp)) return;
    const float elapsed = LevelBase::timeElapsedTimer(shakeItemsTimestamp);
    const bool over = elapsed > shakeTime;
    if (over) shakeItemsTimestamp = LevelBase::idleTimer;
    for (int slot = 0; slot < inventorySlots; ++slot) {
        // An anchor whose item was used meanwhile must come to rest too, or the next item would stay swollen.
        const bool swells = !over && inventory[slot];
        const float swell = swells ? std::sin(std::min(1.0f, shakeStagger * slot + elapsed) * pi) : 0;
        inventorySlotPositions[slot]->setLocalScale(Vector3::all(1 + shakeSwell * swell));
        inventorySlotPositions[slot]->setLocalEulerAngles({0, shakeTurn * swell, 0});
    }
}

void placeSlotAnchors() {
    const Layout layout{InGameUI::canvas->size(), itemCamera->fieldOfView};
    if (layout == placedFor) return;
    placedFor = layout;
    for (int slot = 0; slot < inventorySlots; ++slot) {
        const auto point = pointOnScreenQuad(InGameUI::slots[slot]->rect().screenPosition());
        if (!point) continue;
        inventorySlotPositions[slot]->setPosition(*point);
        inventorySlotPositionsWalkthrough[slot]->setPosition(*point);
    }
}

void highlightSlots() {
    for (int slot = 0; slot < inventorySlots; ++slot) {
        highlight(*InGameUI::slots[slot], slot == selectedItemIndex || slot == walkthroughSelectedItem);
        highlight(*InGameUI::slotsWalkthrough[slot], slot == walkthroughSelectedItem);
    }
}

void poseItems() {
    for (const std::optional<Item>& item : inventory) {
        if (!item || !item->gameObject) continue;
        const ItemTransformOffset pose = slotPose(*item);
        const float flown = smoothStep((LevelTime::time - item->pickupTimestamp) / flightTime);
        item->gameObject->setLocalPosition(lerp(item->originalPosition, pose.position, flown));
        item->gameObject->setLocalScale(lerp(item->originalScale, pose.scale, flown));
        item->gameObject->setLocalRotation(pose.rotation);
    }
}

}  // namespace vellaro::CameraControls
