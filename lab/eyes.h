// Where to put the finger. Each function looks at the present frame, changes nothing, and gives a pixel that a person
// could see and hit - or the reason why there is none.
#pragma once

#include <optional>
#include <string>

#include "engine/element.h"
#include "platform/scene/texture.h"

namespace vellaro::Lab {

struct Aim {
    std::optional<Vector2> pixel;
    std::string whyNot;
};

// What the finger means to do after the press.
struct Grip {
    // It will pass these points, in pixels from the press, and must stay on the screen.
    List<Vector2> path;
    // It will circle this pixel, and so wants to be well away from it.
    std::optional<Vector2> hub;
};

Aim aimAt(ElementRef target, const Grip& grip = {});
// Where a drag turns the view and moves nothing.
Aim aimAtNothing(const Grip& grip);
Aim aimAtWidget(const GameObject& widget);

// The element that a tap at this pixel reaches, if any.
ElementRef elementAt(Vector2 pixel);
// The element that a press on this one ends up with.
ElementRef receiverOf(ElementRef element);
// The pixel of the middle of its collider, or without one of its origin; none when that is behind the camera.
std::optional<Vector2> screenPointOf(ElementRef element);
std::optional<Vector2> pixelOf(Vector3 point);
bool onScreen(Vector2 pixel);

// Tints each part of the picture, which is of the screen, by the element that a tap there would reach: the same
// colour for the same element, and none where a tap reaches nothing or the interface.
void paintTaps(Texture& picture);

// A drag is measured on the screen quad.
float pixelsPerDragUnit();

}  // namespace vellaro::Lab
