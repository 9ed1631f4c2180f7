/*
 * Tilts the board by the held handles and rolls the slider along the track. Each update first
 * moves the two tilts, then lets slideSlider act on them, then turns the board. The slider moves
 * in local positions between the markers, and currentCrossing names the node whose links say where
 * it may go. state keeps it on one axis until it is back at a node.
 */
#include "puzzles/balance_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"
#include "puzzles/common/motion.h"

namespace vellaro {
namespace {

constexpr float smallestRollingTilt = 1;
// Local units a second for each degree of tilt.
constexpr float rollSpeed = 0.01f;
constexpr float nodeRadius = 0.01f;
constexpr float smallestHeardTilt = 0.01f;

// With both handles of an axis held, the lowering one wins. With neither, the board returns to
// level. At 60 updates a second a step is 0.5 degrees, so full tilt takes half a second.
float nextTilt(float tilt, ElementRef lowering, ElementRef raising) {
    const float goal = lowering->focused ? -BalancePuzzle::MAX_TILT : raising->focused ? BalancePuzzle::MAX_TILT : 0;
    return moveTowards(tilt, goal, BalancePuzzle::TILT_SPEED * LevelTime::deltaTime);
}

}  // namespace

// The board must be level when this is built, since its rotation at that moment is the zero for
// all later tilts.
BalancePuzzle::BalancePuzzle(ElementRef board, Elements handles, ElementRef slider, List<Crossing> crossings,
                             int currentCrossing, ElementRef goal)
    : board(board),
      handles(std::move(handles)),
      slider(slider),
      goal(goal),
      crossings(std::move(crossings)),
      currentCrossing(currentCrossing),
      originalRotation(board->gameObject->rotation()) {}

void BalancePuzzle::process(InteractionEventType type) {
    if (type != InteractionEventType::Update) return;
    const Vector2 before{tiltHorizontal, tiltVertical};
    tiltHorizontal = nextTilt(tiltHorizontal, handles[0], handles[1]);
    tiltVertical = nextTilt(tiltVertical, handles[2], handles[3]);

    if (usable) slideSlider();
    // Built from the rest rotation each time and not from the last one, so no error adds up.
    board->gameObject->setRotation(originalRotation * Quaternion::euler(tiltVertical, tiltHorizontal, 0));

    // Compares with the tilt before this update, so the sound also pauses while the board is held
    // at full tilt.
    const bool still = LevelBase::closeEnough(tiltHorizontal, before.x, smallestHeardTilt) &&
                       LevelBase::closeEnough(tiltVertical, before.y, smallestHeardTilt);
    still ? pauseSound(board->soundCustom) : keepPlaying(board->soundCustom);
}

void BalancePuzzle::slideSlider() {
    // Looked up at each use, because roll may change currentCrossing in between.
    const auto node = [this]() -> const Crossing& { return crossings[currentCrossing]; };

    // On a vertical segment the horizontal tilt is ignored, and on a horizontal one the return
    // below skips the vertical tilt. At a node both are tried, horizontal first. At full tilt the
    // speed is 0.15, or 0.0025 an update at 60 a second, so the slider needs a few updates to get
    // out of the node's radius of 0.01 and change state.
    if (state != SliderState::Vertical) {
        const bool moved = roll(tiltHorizontal, node().left, node().right);
        if (isSliderClose(node().origin)) {
            state = SliderState::OnOrigin;
        } else if (moved) {
            state = SliderState::Horizontal;
        }
        if (state == SliderState::Horizontal) return;
    }
    const bool moved = roll(tiltVertical, node().down, node().up);
    if (isSliderClose(node().origin)) {
        state = SliderState::OnOrigin;
    } else if (moved) {
        state = SliderState::Vertical;
    }
}

// Along one axis. Where the track ends on the downhill side, the slider rolls back to its node. False if it has no way.
bool BalancePuzzle::roll(float tilt, ElementRef downhillIfPositive, ElementRef downhillIfNegative) {
    // A tilt of 1 degree or less does not move the slider, so it stops shortly before the board is
    // level.
    if (std::abs(tilt) <= smallestRollingTilt || (!downhillIfPositive && !downhillIfNegative)) return false;
    const ElementRef downhill = tilt > 0 ? downhillIfPositive : downhillIfNegative;
    glideLocally(slider, localPositionOf(downhill ? downhill : crossings[currentCrossing].origin),
                 std::abs(tilt) * rollSpeed);
    if (downhill) changeCurrentCrossingIfClose(downhill);
    return true;
}

bool BalancePuzzle::isSliderClose(ElementRef element) const {
    return distance(localPositionOf(slider), localPositionOf(element)) < nodeRadius;
}

void BalancePuzzle::changeCurrentCrossingIfClose(ElementRef origin) {
    if (!isSliderClose(origin)) return;
    // A marker that is no crossing's origin leaves currentCrossing as it was, so the slider still
    // belongs to the node it came from.
    const auto node = std::ranges::find(crossings, origin, &Crossing::origin);
    if (node != crossings.end()) currentCrossing = static_cast<int>(node - crossings.begin());
}

void BalancePuzzle::record(Archive& archive) {
    archive.fixed(board, handles, slider, goal);
    archive.range(state, 0, static_cast<int>(SliderState::Vertical));
    archive(crossings);
    archive.index(currentCrossing, crossings.size());
    // The tilts start at 0 and move only towards -15, 0 or 15, so play stays within these limits.
    archive.range(tiltHorizontal, -MAX_TILT, MAX_TILT);
    archive.range(tiltVertical, -MAX_TILT, MAX_TILT);
    // The board's rest is where it stood at the start, which play never changes. Rotations count as equal when they
    // point alike, which a rotation that is no longer of length 1 may do too: so each number must come back.
    const Quaternion rest = originalRotation;
    archive(originalRotation);
    const auto same = [](float a, float b) { return LevelBase::closeEnough(a, b, 1e-5f); };
    archive.require(same(originalRotation.x, rest.x) && same(originalRotation.y, rest.y) &&
                        same(originalRotation.z, rest.z) && same(originalRotation.w, rest.w),
                    "a board rests turned otherwise");
    archive(isFinished, usable);
}

}  // namespace vellaro
