// Checked references. A handle is a slot and a generation, so once its target is gone it reads as absent.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "platform/core/error.h"

namespace vellaro {

// The base of everything that a Handle can refer to. A copy is a new thing with handles of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { expireHandles(); }

    bool alive() const { return slot_ != 0; }

protected:
    // For things that are destroyed some time before their memory is freed.
    void expireHandles();

private:
    template <class>
    friend class Handle;

    struct Slot {
        Tracked* target;
        uint32_t generation;
        uint32_t nextFree;
    };
    // Slot 0 never holds anything: it is what an empty handle refers to.
    static Slot* slots_;
    static Slot firstSlots_[];
    static void grow();

    uint32_t slot_;
};

template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (!target) return;
        slot_ = static_cast<const Tracked*>(target)->slot_;
        generation_ = Tracked::slots_[slot_].generation;
    }
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(Handle<Derived> other)
        : Handle(other.get()) {}

    // Null when absent.
    T* get() const { return static_cast<T*>(target()); }
    // These raise GameError when absent.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!target()) raiseAbsent();
        return *get();
    }
    explicit operator bool() const { return target() != nullptr; }

    // All absent handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.target() == b.target(); }

private:
    Tracked* target() const {
        const Tracked::Slot& slot = Tracked::slots_[slot_];
        return slot.generation == generation_ ? slot.target : nullptr;
    }

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace vellaro
