/*
 * Turns the aimers by dragging and fills the capsules by how many aimers point at each. On an
 * update, countAimers must run before fillCapsules, which divides its counts by the heights. The
 * puzzle is solved when nothing moves and all capsules have reached fullFrom, and nothing here
 * takes that back.
 */
#include "puzzles/aim_puzzle.h"

#include <algorithm>

#include "puzzles/common/buttons.h"
#include "puzzles/common/motion.h"

namespace vellaro {

using namespace LevelBase;

namespace {

// The cosine of about 9.25 degrees.
constexpr float onTarget = 0.987f;
constexpr float fullFrom = 0.95f;

bool pointsAt(ElementRef aimer, ElementRef capsule) {
    const Vector3 axis = aimer->gameObject->forward();
    const Vector3 offset = positionOf(capsule) - positionOf(aimer);
    // Takes away the part of the offset that lies along the turning axis, so only the direction
    // within the plane of turning counts. About a z axis, (3, 0, 1) becomes (3, 0, 0).
    const Vector3 inPlane = offset - axis * dot(offset, axis);
    return dot(inPlane.normalized(), -aimer->gameObject->right()) > onTarget;
}

}  // namespace

AimPuzzle::AimPuzzle(Elements aimers, Elements targets, List<int> capsulesHeight)
    : rotators(std::move(aimers)),
      capsules(std::move(targets)),
      capsulesHeight(std::move(capsulesHeight)),
      focusCount(capsules.size()) {
    for (ElementRef aimer : rotators) {
        aimer->dragPriority = true;
        aimer->repeatMode = RepeatMode::Repeat;
    }
}

void AimPuzzle::process(InteractionEventType type) {
    animating = anyAnimating(capsules);
    if (isDragEvent(type)) {
        for (ElementRef aimer : rotators) {
            if (aimer->focused) stateOffset(aimer, dragRotate(type, aimer, false, 1.8f, 10) * 0.5f, true);
        }
        // Keeps the puzzle from being solved by an aimer that merely sweeps past during a drag.
        animating = true;
    }
    if (type == InteractionEventType::Update) {
        countAimers();
        fillCapsules();
    }
}

void AimPuzzle::countAimers() {
    std::ranges::fill(focusCount, 0);
    allPointedAtTwos = true;
    for (ElementRef aimer : rotators) {
        bool pointsAtTwo = false;
        for (int i = 0; i < capsules.size(); ++i) {
            if (!pointsAt(aimer, capsules[i])) continue;
            // There is no break, so an aimer counts for every capsule that lies in its direction.
            ++focusCount[i];
            if (capsulesHeight[i] == 2) pointsAtTwo = true;
        }
        if (!pointsAtTwo && contains(capsulesHeight, 2)) allPointedAtTwos = false;
    }
}

void AimPuzzle::fillCapsules() {
    for (int i = 0; i < capsules.size(); ++i) {
        // Two aimers on a capsule of height 3 make it head for 0.67, short of fullFrom. A height
        // of 0 must not occur, as it is the divisor.
        stateTowards(capsules[i], static_cast<float>(focusCount[i]) / capsulesHeight[i], 1, true, false);
    }
    const auto isFull = [](ElementRef capsule) { return capsule->commited >= fullFrom; };
    if (!animating && std::ranges::all_of(capsules, isFull)) solved = true;
}

void AimPuzzle::record(Archive& archive) {
    archive.fixed(rotators, capsules, capsulesHeight);
    archive.range(focusCount, 0, rotators.size());
    archive(solved, animating, allPointedAtTwos);
}

}  // namespace vellaro
