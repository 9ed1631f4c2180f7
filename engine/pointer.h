// The finger: what it pressed, what it is over, and how far it has come.
#pragma once

#include "engine/element.h"

namespace vellaro::CameraControls {

// A press whose path stays shorter than this is a tap.
inline constexpr float tapDistance = 1.75f;
// A press that meets nothing is tried again with a ball of this radius.
inline constexpr float touchRadius = 0.5f;

// The element pressed, until the release; fakeGuiElement for a press on the interface.
inline ElementRef focusObject;
inline ElementRef hitObject;
extern const ElementRef fakeGuiElement;

// The pixel at which the present press went down, and how many presses have gone down so far.
inline Vector2 downPixel;
inline int pressCount = 0;

// These are in screen-quad units: a 9:16 screen is about 5.9 by 10.4.
inline Vector3 downPosition;
// Where the press began minus where the pointer is: a drag to the right or upwards is negative.
inline Vector3 difference;
// Its change in this frame.
inline Vector3 differenceFrame;
// The length of the path so far.
inline float differenceDistance = 0;

// The pointer's pixel: the device's, or the test recorder's while that plays back.
Vector2 customMouseInput();
// Whether a new press would be ignored now.
bool pointerBlocked();
// The element that a press along this ray would reach from the present viewpoint. Changes nothing.
ElementRef elementUnder(const Ray& ray);
// Whether the element is usable, visible and in a group of the present viewpoint.
bool canBePressed(ElementRef element);

}  // namespace vellaro::CameraControls
