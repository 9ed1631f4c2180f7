/*
 * Turns drags into the motion of risers, pillars and plates, and decides when a puzzle is solved.
 * Drags move what is focused; each Update settles what is not onto its nearest rest, and the
 * resting indices are then compared with the registered answer. That answer must therefore be
 * registered before events reach `process`. Once `solved` is set, `process` returns at once, so
 * nothing moves or settles any more.
 */
#include "levels/episode3/level52/stone_puzzles.h"

#include <cmath>

#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "puzzles/common/records.h"

namespace vellaro::Level52 {

using namespace LevelBase;
using Event = InteractionEventType;

BoxPuzzle::BoxPuzzle(Elements risers) : hotspots4(regularHotspots(3)), risers(std::move(risers)) {
    // A drag on a riser never turns the view.
    for (const ElementRef riser : this->risers) riser->dragPriority = true;
}

void BoxPuzzle::process(InteractionEventType type) {
    if (solved) return;
    if (type == Event::Drag || type == Event::DragEnd) {
        for (const ElementRef riser : risers) {
            // The offset is committed only when the drag ends, unlike the pillars' steps.
            if (riser->focused) stateOffset(riser, dragRate * CameraControls::difference.y, type == Event::DragEnd);
        }
    }
    if (type != Event::Update) return;
    for (const ElementRef riser : risers) {
        if (!riser->focused)
            moveTowardsHotspot(riser, *pickHotspot(riser, hotspots4), LevelTime::deltaTime * settleSpeed);
    }
    // Held risers count here too, so one held between two heights keeps the box unsolved.
    animating = false;
    for (const ElementRef riser : risers) animating |= selectedHotspot(riser, hotspots4) == -1;
    if (animating) return;
    // Starts true and falls at the first mismatch: rests 0, 2, 3 against heights 0, 2, 1 leave it
    // false. Each riser needs its entry in `solutions`.
    solved = true;
    for (int i = 0; i < risers.size(); ++i) solved &= selectedHotspot(risers[i], hotspots4) == solutions[i];
}

void BoxPuzzle::record(Archive& archive) {
    sameArray(archive, risers);
    sameArray(archive, solutions);
    archive(solved, animating);
}

// The caller has set the pillars' starting turns: while they still clamp, a pillar set to 1 stays on the quarter at 1.
PillarsPuzzle::PillarsPuzzle(Elements tubes, Elements rectangles)
    : hotspots5(regularHotspots(4)),
      hotspots3(regularHotspots(2)),
      tubes(std::move(tubes)),
      rectangles(std::move(rectangles)) {
    for (const ElementRef tube : this->tubes) tube->repeatMode = RepeatMode::Repeat;
}

void PillarsPuzzle::process(InteractionEventType type) {
    if (solved) return;
    // Cleared on every event, since `drag` and `settle` only ever raise it.
    animating = false;
    switch (type) {
        case Event::Drag:
        case Event::DragEnd: drag(); break;
        case Event::Update: settle(); break;
        case Event::Up: break;
    }
    if (!animating) solved = check();
}

// Every step commits, so that pillar and plate follow the finger frame by frame.
void PillarsPuzzle::drag() {
    for (int i = 0; i < rectangles.size(); ++i) {
        if (!rectangles[i]->focused) continue;
        Vector3 step = CameraControls::differenceFrame;
        // Shortens the move but keeps its direction: 0.1 straight sideways becomes 0.04, a turn of
        // -0.022.
        if (step.length() > longestStep) step = step.normalized() * longestStep;
        const float across = std::abs(step.x), upright = std::abs(step.y);
        // A move of (0.03, 0.015) differs by 0.015 and turns the pillar; (0.03, 0.025) differs by
        // 0.005 and moves nothing.
        if (across - upright > diagonalWithin) {
            stateOffset(tubes[i], turnRate * step.x, true);
        } else if (upright - across > diagonalWithin) {
            stateOffset(rectangles[i], step.y, true);
        }
        // Raised even when the move was too diagonal to count, so the answer waits for a later
        // event.
        animating = true;
    }
}

void PillarsPuzzle::settle() {
    const float step = LevelTime::deltaTime * settleSpeed;
    for (int i = 0; i < tubes.size(); ++i) {
        // The plate's focus stands for its pillar too, so neither is pulled away while the plate
        // is held.
        if (rectangles[i]->focused) continue;
        moveTowardsHotspot(tubes[i], *pickHotspot(tubes[i], hotspots5), step);
        moveTowardsHotspot(rectangles[i], *pickHotspot(rectangles[i], hotspots3), step);
    }
    for (int i = 0; i < tubes.size(); ++i) {
        animating |= selectedHotspot(tubes[i], hotspots5) == -1 || selectedHotspot(rectangles[i], hotspots3) == -1;
    }
}

// Something that still moves rests on no hotspot, so the check fails while it does.
bool PillarsPuzzle::check() const {
    for (int i = 0; i < solutions.size(); ++i) {
        if (solutions[i][0] != selectedHotspot(tubes[i], hotspots5)) return false;
        if (solutions[i][1] != selectedHotspot(rectangles[i], hotspots3)) return false;
    }
    return true;
}

void PillarsPuzzle::record(Archive& archive) {
    sameArray(archive, tubes);
    sameArray(archive, rectangles);
    sameArray(archive, solutions);
    archive(solved, animating);
}

}  // namespace vellaro::Level52
