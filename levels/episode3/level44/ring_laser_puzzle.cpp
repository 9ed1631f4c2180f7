/*
 * Turns rings by drag and redraws the beam when one of them comes home or leaves it. The finger's
 * movement goes from process to the focused ring, updateLaser notes a change in correctRings, and
 * updateAllLasers destroys the segments and draws the chain afresh from those flags and the lock.
 * Setting or removing a lock and loading a save end in the same redraw, so no segment is ever
 * patched singly.
 */
#include "levels/episode3/level44/ring_laser_puzzle.h"

#include <fmt/format.h>

#include "engine/audio/audio_lib.h"
#include "engine/level_base.h"
#include "engine/pointer.h"
#include "platform/core/random.h"
#include "puzzles/common/beam.h"
#include "puzzles/common/records.h"

namespace vellaro::Level44 {

RingLaserPuzzle::RingLaserPuzzle(Elements laserRingPositions, Elements rings, List<int> directions)
    : lineMaterial(loadBeamMaterial()),
      ringPositions(std::move(laserRingPositions)),
      rings(std::move(rings)),
      directions(std::move(directions)) {
    for (const ElementRef marker : ringPositions) {
        marker->soundLoop = Sound(AudioLib::laserLoop, humVolume);
        marker->usable = false;
    }
    // Never at home, so that no chain starts solved.
    for (const ElementRef ring : this->rings) LevelBase::stateSet(ring, Random::game.range(startLow, startHigh), true);
    // Set before the first redraw, which takes its space from this ring's parent; there must be at
    // least one ring.
    parentElement = this->rings[0];
    correctRings.assign(this->rings.size(), false);
    // Only the source hums.
    ringPositions[0]->usable = true;
    updateAllLasers();
}

void RingLaserPuzzle::process(InteractionEventType type) {
    if (type != InteractionEventType::Drag && type != InteractionEventType::DragEnd) return;
    for (int i = 0; i < rings.size(); ++i) {
        if (!rings[i]->focused) continue;
        // Committed at once: the ring follows the finger frame by frame.
        LevelBase::stateOffset(rings[i], CameraControls::differenceFrame.y * dragFactor, true);
        updateLaser(i);
    }
}

void RingLaserPuzzle::updateLaser(int ringIndex) {
    const float value = rings[ringIndex]->current;
    // Both ends of the turn count: 0.97 and 0.03 are home, 0.05 itself is not.
    const bool home = value < homeBelow || value > homeAbove;
    if (home == correctRings[ringIndex]) return;
    correctRings[ringIndex] = home;
    updateAllLasers();
}

void RingLaserPuzzle::updateAllLasers() {
    removeLasers();
    firstLine = addLineRenderer(localPositionOf(ringPositions[0]), localPositionOf(ringPositions[1]), false);
    // Segment i starts at marker i + 1, where ring i stands. With all rings home and a lock at 0,
    // ring 0 still reaches marker 2, ring 1 ends at lockPosition and ring 2 draws nothing.
    // Comparing with i - 1, not adding 1 to lockIndex, keeps noLock, the largest int, from
    // overflowing.
    for (int i = 0; i < rings.size() && lockIndex >= i - 1 && correctRings[i]; ++i) {
        const ElementRef end = i - 1 == lockIndex ? lockPosition : ringPositions[i + 2];
        addLineRenderer(localPositionOf(ringPositions[i + 1]), localPositionOf(end), true);
    }
}

void RingLaserPuzzle::removeLasers() {
    for (const ObjectRef line : lines) line->destroy();
    lines.clear();
    if (firstLine) firstLine->destroy();
    firstLine = {};
}

ObjectRef RingLaserPuzzle::addLineRenderer(Vector3 start, Vector3 end, bool addToList) {
    const GameObject& space = *parentElement->gameObject->parent();
    const ObjectRef line = drawBeam(fmt::format("LaserLink {}{}", start.x, start.y), space.toWorld(start),
                                    space.toWorld(end), lineMaterial, segmentWidth);
    // The first segment stays off the list because removeLasers destroys it through firstLine.
    if (addToList) lines.push_back(line);
    return line;
}

void RingLaserPuzzle::addLock(int index, ElementRef position) {
    lockIndex = index;
    lockPosition = position;
    updateAllLasers();
}

void RingLaserPuzzle::removeLock() {
    lockIndex = noLock;
    lockPosition = {};
    updateAllLasers();
}

bool RingLaserPuzzle::isSolved() const {
    if (lockPosition) return false;
    for (int i = 0; i < rings.size(); ++i) {
        // A focused ring is still held, so sweeping it through home does not solve the chain until
        // it is let go.
        if (!correctRings[i] || rings[i]->focused) return false;
    }
    return true;
}

void RingLaserPuzzle::record(Archive& archive) {
    archive.fixed(parentElement);
    sameArray(archive, ringPositions);
    sameArray(archive, rings);
    sameArray(archive, directions);
    sameLength(archive, correctRings);
    archive(lockIndex, lockPosition);
    const bool locked = lockIndex != noLock;
    archive.require(!locked || (lockIndex >= 0 && lockIndex < rings.size()), "a lock is off the chain");
    archive.require(locked == static_cast<bool>(lockPosition), "a lock has no place, or a place has no lock");
    // The segments are not saved; they are drawn again from the loaded flags and lock.
    if (archive.loading()) updateAllLasers();
}

}  // namespace vellaro::Level44
