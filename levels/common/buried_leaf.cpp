#include "levels/common/buried_leaf.h"

#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/progress/player_save.h"
#include "frontend/note.h"

namespace vellaro {

using namespace CameraControls;
using namespace LevelBase;

namespace {

constexpr float secondsInInventory = 0.5f;

}  // namespace

void BuriedLeaf::init() {
    parts_.symbol->visible = PlayerSave::current.customEpisodeData[parts_.progressFlag] == 0;
    shovelClickFlag_ = true;
}

void BuriedLeaf::update() {
    if (Note::pollIconClicked() == "icon_shovel" && !wasStamped(parts_.spade)) lendShovel();
    if (waitForTimer(parts_.symbol->stamp, secondsInInventory, true)) pocketLeaf();
}

void BuriedLeaf::tap() {
    const bool digging = usingItem(parts_.shovelItem);
    if (digging) useShovel();
    const bool reached =
        parts_.spot ? !digging && parts_.spot->focused && wasStamped(parts_.heap) : parts_.symbol->focused;
    if (reached) takeLeaf();
}

void BuriedLeaf::lendShovel() {
    // With full hands the note keeps the shovel, or it could never be had again.
    if (!takeItem(parts_.shovelItem)) return;
    stampNow(parts_.spade);
    shovelClickFlag_ = true;
}

void BuriedLeaf::useShovel() {
    if ((parts_.spot ? parts_.spot : parts_.heap)->hit && !wasStamped(parts_.heap)) {
        stampNow(parts_.heap);
        parts_.symbol->usable = true;
    } else if (shovelClickFlag_) {
        shovelClickFlag_ = false;
        return;
    }
    removeUsedItem();
    unstamp(parts_.spade);
}

// The symbol is hidden from here on, so its stamp is free to time its stay in the inventory, also across a save.
void BuriedLeaf::takeLeaf() const {
    parts_.symbol->stamp = LevelTime::time;
    takeItem(parts_.leafItem);
    PlayerSave::current.customEpisodeData[parts_.progressFlag] = 1;
    PlayerSave::flush();
    if (parts_.spot) parts_.spot->usable = false;
}

void BuriedLeaf::pocketLeaf() const {
    for (int slot = 0; slot < inventory.size(); ++slot) {
        if (!inventory[slot] || inventory[slot]->itemId != parts_.leafItem) continue;
        selectedItemIndex = slot;
        return removeUsedItem();
    }
}

}  // namespace vellaro
