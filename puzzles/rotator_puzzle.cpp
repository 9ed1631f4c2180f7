/*
 * Turns focused dials with the finger and draws the others to their nearest sixth, until an update
 * finds all of them released and nearest to 0. Once solved, it ignores further events.
 */
#include "puzzles/rotator_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"

namespace vellaro {

using namespace LevelBase;

RotatorPuzzle::RotatorPuzzle(Elements dials) : rotators(std::move(dials)), hotspots7(regularHotspots(6)) {
    for (ElementRef dial : rotators) {
        CameraControls::setElementAxis(dial, Vector3::right, RepeatMode::Repeat);
        stateSet(dial, 0.5f, true);
    }
}

void RotatorPuzzle::process(InteractionEventType type) {
    if (solved || type == InteractionEventType::Up) return;
    for (ElementRef dial : rotators) {
        if (!dial->focused) {
            moveTowardsHotspot(dial, *pickHotspot(dial, hotspots7), LevelTime::deltaTime);
        } else if (isDragEvent(type)) {
            dragRotate(type, dial, true, -1, 20);
        }
    }
    if (type != InteractionEventType::Update) return;
    // A released dial counts as soon as 0 is its nearest sixth, before it has settled there.
    solved = std::ranges::all_of(
        rotators, [this](ElementRef dial) { return !dial->focused && pickHotspotIndex(dial, hotspots7) == 0; });
}

void RotatorPuzzle::record(Archive& archive) {
    archive.fixed(rotators);
    archive(solved);
}

}  // namespace vellaro
