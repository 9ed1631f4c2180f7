// The box with which a turning piece feels for its neighbours.
#pragma once

#include "engine/element.h"
#include "platform/physics/physics.h"

namespace vellaro {

// Room for all that one query of a puzzle meets.
inline constexpr int mostPieceContacts = 128;

// The element's box collider in the world. It assumes the scale of 100 that boards with turning pieces are built under.
inline OrientedBox pieceBox(ElementRef element) {
    constexpr float halfScale = 50;
    const Collider& collider = *element->gameObject->get<Collider>();
    return {collider.worldBounds().center(), collider.size * halfScale, element->gameObject->rotation()};
}

}  // namespace vellaro
