// What can be put on a scene object: plain components hold data, behaviours also take part in the frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace vellaro {

class GameObject;
class Routine;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    GameObject& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool running() const;

protected:
    // What a clone of the object gets in this component's place; by default nothing. See Copied.
    virtual std::unique_ptr<Component> copy() const { return nullptr; }
    // The component has become running or has ceased to be, or may have.
    virtual void refresh() {}
    // The component leaves the scene; its object can still be used.
    virtual void retire() {}

private:
    friend class GameObject;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
};

// Derive from this to be copied along with the object: `class Lamp : public Copied<Lamp> { ... };`
template <class Self, class Base = Component>
class Copied : public Base {
protected:
    std::unique_ptr<Component> copy() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

// Derive from this as well to be found without a search: `for (Lamp* lamp : Lamp::all()) if (lamp->running()) ...`
template <class Self>
class Listed {
public:
    // An entry is listed before its Self is constructed, so it becomes one only when it is read.
    struct Entry {
        Listed* member;
        operator Self*() const { return static_cast<Self*>(member); }
    };

    // In no particular order. Destroyed ones stay until the frame ends, but are not running.
    static const std::vector<Entry>& all() { return entries(); }

protected:
    Listed() : place_(entries().size()) { entries().push_back({this}); }
    Listed(const Listed&) : Listed() {}
    Listed& operator=(const Listed&) { return *this; }
    ~Listed() {
        entries().back().member->place_ = place_;
        entries()[place_] = entries().back();
        entries().pop_back();
    }

private:
    static std::vector<Entry>& entries() {
        // Never freed: components may outlive any static.
        static auto* list = new std::vector<Entry>;
        return *list;
    }

    size_t place_;
};

// A component with a life cycle. A GameError that escapes a callback is logged, and the frame goes on.
class Behaviour : public Component {
public:
    // Runs the routine up to its first wait. It ends when this behaviour is destroyed. See routine.h.
    void startRoutine(Routine routine);

protected:
    // The first time its object is active. In a load, every object and component exists by then.
    virtual void onCreate() {}
    virtual void onEnable() {}
    // Before its first frame, and after every creation of the same load.
    virtual void onStart() {}
    virtual void onUpdate() {}
    // After every behaviour's onUpdate.
    virtual void onLateUpdate() {}
    // Immediate-mode panels; only called when there is something to draw on.
    virtual void onGui() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    virtual void onDisable() {}
    // Only if it was created.
    virtual void onDestroy() {}

private:
    friend struct LifeCycle;

    void refresh() final;
    void retire() final;

    // A clone begins its own life, so copying this gives a fresh one.
    struct Stage {
        bool created = false, enabled = false, started = false;

        Stage() = default;
        Stage(const Stage&) {}
    } stage_;
};

}  // namespace vellaro
