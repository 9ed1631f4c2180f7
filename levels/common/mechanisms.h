// Small things that levers, dials and buttons do in many levels.
#pragma once

#include "engine/element_lists.h"
#include "engine/level_base.h"

namespace vellaro {

inline const Hotspots hotspots1 = LevelBase::regularHotspots(1);
inline const Hotspots hotspots2 = LevelBase::regularHotspots(2);
inline const Hotspots hotspots4 = LevelBase::regularHotspots(4);
inline const Hotspots hotspots8 = LevelBase::regularHotspots(8);

// One frame's glide, at `speed` a second, towards the hotspot nearest to the committed value.
void snapToHotspot(ElementRef element, const Hotspots& hotspots, float speed);
// The same, unless the finger is holding it.
void snapWhenReleased(ElementRef element, const Hotspots& hotspots, float speed);

// For Drag and DragEnd: moves the value from where it was committed, and commits it at the release.
void dragBy(InteractionEventType type, ElementRef element, float change);

// Runs it to the other end. A tap while it moves turns it back only once it is past half-way.
void toggle(ElementRef element, float speed);

// A press that goes in and comes back out by itself, so that a tap shows even where it changes nothing else: `pushIn`
// at the tap, and `springBack` in every frame. Its sound plays on the way in only.
void pushIn(ElementRef button, float speed);
void springBack(ElementRef button, float speed);

// Whether its value is at 0, or at 1: a button is up at the start of its way and down at the end.
inline bool atStart(ElementRef element) { return LevelBase::closeEnough(element->current, 0, 0.01f); }
inline bool atEnd(ElementRef element) { return LevelBase::closeEnough(element->current, 1, 0.01f); }

// Whether it has been stamped and that run has come to its end.
inline bool runEnded(ElementRef element) { return LevelBase::wasStamped(element) && !LevelBase::isAnimating(element); }

// Whether this tap uses that item on that target.
inline bool usedOn(int item, ElementRef target) { return LevelBase::usingItem(item) && target->hit; }

}  // namespace vellaro
