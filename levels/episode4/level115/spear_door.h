// A door that two crossed spears bar. It opens when both have been drawn; a turning shield may hold them back.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level115 {

struct Spear {
    // The finger presses the grip, and the shaft moves.
    SceneElement shaft, grip;
    // The way that draws it, as the signs of the pointer's `difference`.
    Vector2 way;
    // The eighths of a turn at which the shield lets it pass.
    Array<int, 2> freeAt = {};
};

struct SpearDoor {
    SceneElement door;
    // Absent when the spears are always free.
    SceneElement shield;
    Spear left, right;
    // What opening it earns.
    SceneElement zoomBeyond;
    std::string_view quest;

    void init() const;
    void drag(InteractionEventType type) const;
    void update() const;
};

}  // namespace vellaro::Level115
