// A chain of rings that hands a beam on from its source to its target. The beam always reaches the first ring, and each
// ring passes it on only while it stands within a twentieth of a turn of its home angle, so the beam stops at the first
// ring that does not. A lock cuts the chain at a fixed place: the beam then ends there, and the chain cannot be solved
// until the lock is gone. The beam is drawn between markers that are children of the first ring's parent.
#pragma once

#include "engine/archive.h"
#include "engine/element.h"
#include "engine/level_table.h"
#include "platform/scene/material.h"

namespace vellaro::Level44 {

class RingLaserPuzzle {
public:
    static constexpr int noLock = 2147483647;
    // A ring is home strictly inside this window around angle 0, on either side of the wrap.
    static constexpr float homeBelow = 0.05f, homeAbove = 0.95f;
    // A ring turns by this much of a turn for each unit that the finger moves down.
    static constexpr float dragFactor = -0.15f;
    static constexpr float segmentWidth = 1.5f;
    static constexpr float startLow = 0.15f, startHigh = 0.8f;
    static constexpr float humVolume = 0.4f;

    RingLaserPuzzle() = default;
    // Markers: the source, where each ring stands, and the target behind the last ring: two more than the rings.
    RingLaserPuzzle(Elements laserRingPositions, Elements rings, List<int> directions);

    void process(InteractionEventType type);
    bool isSolved() const;

    // The beam of the ring after the one at `index` ends at `lockPosition`.
    void addLock(int index, ElementRef lockPosition);
    void removeLock();
    bool hasLock() const { return static_cast<bool>(lockPosition); }

    void updateLaser(int ringIndex);
    void updateAllLasers();
    void removeLasers();
    ObjectRef addLineRenderer(Vector3 start, Vector3 end, bool addToList);

    // The record's arrays are those that init built; one of another size belongs to some other puzzle.
    void record(Archive& archive);

    List<ObjectRef> lines;
    ObjectRef firstLine;
    Material lineMaterial;
    ElementRef parentElement;
    Elements ringPositions;
    Elements rings;
    List<int> directions;
    List<bool> correctRings;
    int lockIndex = noLock;
    ElementRef lockPosition;

private:
    Vector3 localPositionOf(ElementRef marker) const { return marker->gameObject->localPosition(); }
};

}  // namespace vellaro::Level44
