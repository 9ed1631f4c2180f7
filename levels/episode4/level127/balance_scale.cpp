/*
 * Keeps one slot number per weight and derives the rest from it: the loads, the tilt of the beam
 * and where the weights are drawn. Taps move a weight by changing its number, with the swap's pick
 * as the hand, and update() puts the weights on their slots each frame. init() has to run first,
 * since it fills the slot numbers.
 */
#include "levels/episode4/level127/balance_scale.h"

namespace vellaro::Level127 {
namespace {

using namespace LevelScript;

// Slots 0 to 3 are the shelf, 4 to 7 the left pan and 8 to 11 the right one.
constexpr int slotsEach = 4, slotCount = 3 * slotsEach;
// A pan goes by the number of its lowest slot.
constexpr int leftPan = slotsEach, rightPan = 2 * slotsEach;

}  // namespace

void BalanceScale::init() {
    slots_.clear();
    for (const ElementRef weight : parts_.weights) {
        slots_.push_back(slots_.size());
        weight->animateMaterialTo = pickedHighlight;
        weight->soundActivate = once(AudioLib::ballPlacement, 0.4f);
    }
}

ElementRef BalanceScale::slotElement(int slot) const {
    const SceneList& list = slot < leftPan ? parts_.shelfSlots : slot < rightPan ? parts_.leftSlots : parts_.rightSlots;
    return list[slot % slotsEach];
}

int BalanceScale::load(int pan) const {
    int sum = pan == rightPan ? parts_.fixedLoad : 0;
    for (int weight = 0; weight < slots_.size(); ++weight) {
        // Dividing by four gives the row: slots 8 to 11 give 2, as rightPan does. A weight in hand
        // still counts where it was taken from.
        if (slots_[weight] / slotsEach == pan / slotsEach) sum += weight + 1;
    }
    return sum;
}

void BalanceScale::tapShelf(int slot) {
    const int standing = weightOn(slot);
    if (!swap_.pick.piece) {
        if (standing >= 0) swap_.take(parts_.weights[standing]);
        return;
    }
    if (const int held = indexOf(parts_.weights, swap_.pick.piece); held >= 0) {
        // The weight that stood here goes to the slot the held one leaves, so a pan that gives up
        // its top weight gets this one in the same place.
        if (standing >= 0) slots_[standing] = slots_[held];
        slots_[held] = slot;
    }
    swap_.pick.drop();
}

void BalanceScale::tapPan(int pan) {
    // The first gap marks the top of the pile. This holds because a pan gives up only its top
    // weight and is filled from the bottom.
    int free = pan;
    while (free < pan + slotsEach && weightOn(free) >= 0) ++free;
    const int top = free > pan ? weightOn(free - 1) : -1;
    if (!swap_.pick.piece) {
        if (top >= 0) swap_.take(parts_.weights[top]);
        return;
    }
    const int held = indexOf(parts_.weights, swap_.pick.piece);
    // A weight put back on its own pan stays where it is; moved to the free slot, it would leave a
    // gap below itself. A full pan takes nothing.
    if (held >= 0 && held != top && free < pan + slotsEach) slots_[held] = free;
    swap_.pick.drop();
}

void BalanceScale::tap() {
    if (swap_.running()) return;
    if (const int slot = focusedIndex(parts_.shelfSlots); slot >= 0) tapShelf(slot);
    if (parts_.leftTarget->focused) tapPan(leftPan);
    if (parts_.rightTarget->focused) tapPan(rightPan);
}

void BalanceScale::update() const {
    const float excess = static_cast<float>(load(rightPan) - load(leftPan)) / static_cast<float>(parts_.total);
    // Level is 0.5. With a total of 10, 4 on the left, 6 on the right and a tilt of 1, the beam
    // goes to 0.6.
    stateTowards(parts_.beam, (parts_.tilt * excess + 1) * 0.5f, 1, true, false);
    for (const auto& pan : {parts_.leftPan, parts_.rightPan}) stateSet(pan, parts_.beam->current, true);
    for (int weight = 0; weight < slots_.size(); ++weight) {
        const GameObject& slot = *slotElement(slots_[weight])->gameObject;
        parts_.weights[weight]->gameObject->setPosition(slot.position());
        parts_.weights[weight]->gameObject->setRotation(slot.rotation());
    }
}

// Equal loads don't suffice, as weights could be left on the shelf. Half of the total on each side
// means that none are.
bool BalanceScale::balanced() const { return load(leftPan) == load(rightPan) && 2 * load(leftPan) == parts_.total; }

// The save names each slot twice: by its number and by its element.
void BalanceScale::block(Archive& archive) {
    archive.index(slots_, slotCount);
    Elements followed;
    for (const int slot : slots_) followed.push_back(slotElement(slot));
    archive(followed);
    for (int weight = 0; weight < slots_.size(); ++weight) {
        archive.require(followed[weight] == slotElement(slots_[weight]), "a weight is not on its slot");
        // weightOn() finds the first weight on a slot, so the second of a pair fails here.
        archive.require(weightOn(slots_[weight]) == weight, "two weights share a slot");
    }
}

}  // namespace vellaro::Level127
