// The driver's side of the pointer: from the button, through the press, to the events that reach the level.
#pragma once

#include "engine/level_table.h"
#include "engine/pointer.h"

namespace vellaro::CameraControls {

// The button (pointer_input.cpp). These are also where the test recorder listens and plays back.
void resetPointerInput();
void advanceStepTimer();
// Tells one press from the next, so that one that was ignored is never held or released.
void countPresses();
bool GetMouseButtonDown0(bool inputDisabled);
bool GetMouseButton0(bool inputDisabled);
bool GetMouseButtonUp0(bool inputDisabled);
// Makes the rest of the present press go unnoticed.
void abandonPress();

// The press (pointer.cpp)
inline bool backButtonActiveCurrent = false;
// The present press has turned the view, and the level hears no more of it.
inline bool cameraMovementActive = false;

void resetPointer();
void updatePointer();

// What is under it (hit_test.cpp)
void syncHitObject(const Ray& ray);
void syncFocusedState();

// Handles jars, notes and looking around, and hands what is left to the level (event_routing.cpp).
void processEvent(InteractionEventType type);

// Looking around (look_around.cpp)
// Whether a drag would be the camera's rather than the level's, as far as the viewpoint and the focus decide.
bool lookAroundPossible();
void turnCamera(InteractionEventType type);

// Jars (jars.cpp)
inline int numBreakablesOnLevel = 0;
inline int numBreakablesBroken = 0;

void makeJar(Element& element);
void breakJar(Element& jar);

}  // namespace vellaro::CameraControls
