#include "platform/core/handle.h"

#include <algorithm>

namespace vellaro {
namespace {

constexpr uint32_t firstCapacity = 4096;

// Plain numbers and a table that is never freed: tracked things may be statics, made and destroyed in any order.
uint32_t capacity = firstCapacity;
uint32_t used = 1;
uint32_t firstFree = 0;

}  // namespace

constinit Tracked::Slot Tracked::firstSlots_[firstCapacity]{};
constinit Tracked::Slot* Tracked::slots_ = firstSlots_;

Tracked::Tracked() {
    if (firstFree != 0) {
        slot_ = firstFree;
        firstFree = slots_[slot_].nextFree;
    } else {
        if (used == capacity) grow();
        slot_ = used++;
    }
    slots_[slot_].target = this;
}

void Tracked::grow() {
    Slot* larger = new Slot[capacity * 2]{};
    std::copy_n(slots_, capacity, larger);
    if (slots_ != firstSlots_) delete[] slots_;
    slots_ = larger;
    capacity *= 2;
}

void Tracked::expireHandles() {
    if (!alive()) return;
    slots_[slot_] = {nullptr, slots_[slot_].generation + 1, firstFree};
    firstFree = slot_;
    slot_ = 0;
}

}  // namespace vellaro
