/*
 * Fills a network of channels from segment 0 and drains it again if the water does not reach the
 * goal. A tap on the button starts a run, and from then on update() drives it, first through
 * flow() and, after a pause, through drain(). How full a segment is, from 0 to 1, is kept in the
 * scene element's own `current`, while plug slots, lengths and the lists of active segments are in
 * state_. init() has to come before the first update(), which overwrites the scales that the
 * lengths are read from.
 */
#include "levels/episode4/level122/water_puzzle.h"

#include <algorithm>

#include "levels/episode4/level122/pieces.h"
#include "platform/core/clock.h"

namespace vellaro::Level122 {

using namespace LevelScript;

namespace {

constexpr float pressSpeed = 3, releaseSpeed = -5;
constexpr float flowRate = 1.5f;
constexpr float secondsBeforeDraining = 1;
// A segment is listed once for each way that leads to it; no network comes near this.
constexpr int mostListed = 256;

}  // namespace

void WaterPuzzle::init() {
    state_ = {};
    for (int plug = 0; plug < design_.plugs.size(); ++plug) state_.current.push_back(plug);
    for (const ElementRef segment : design_.segments) state_.lengths.push_back(segment->gameObject->localScale().z);
    Pieces::init(design_.plugs, design_.values);
    design_.flower->soundActivate = once(AudioLib::stoneSlideInOut);
    design_.button->soundSlide = looping(AudioLib::stoneSlide);
    design_.button->animateMaterialTo = 0.8f;
    design_.reward->usable = false;
}

void WaterPuzzle::tap() {
    if (state_.waterInProgress || wasStamped(design_.flower)) return;
    Pieces::tap(design_.plugs, design_.values, state_.current);
    if (!design_.button->focused) return;
    state_.waterInProgress = state_.waterOn = true;
    stampNow(design_.button, pressSpeed);
    state_.currentWaterList.push_back(0);
    state_.backtrackWaterList.push_back(0);
    Pieces::dropSelection();
}

void WaterPuzzle::update() {
    for (int segment = 0; segment < design_.segments.size(); ++segment) {
        const ObjectRef object = design_.segments[segment]->gameObject;
        const Vector3 scale = object->localScale();
        object->setLocalScale({scale.x, scale.y, state_.lengths[segment] * clamp01(fill(segment))});
    }
    if (!state_.waterInProgress) return;
    if (state_.waterOn) {
        flow();
    } else if (LevelTime::time > state_.waterOffTime + secondsBeforeDraining) {
        drain();
    }
}

// One frame's step, at `speed` units of length a second. Gives the change.
float WaterPuzzle::moveFill(int segment, float target, float speed) const {
    const float before = fill(segment);
    // Speed over length gives a share of the segment: at speed 3, one of length 6 gains 0.5 a
    // second. The step that reaches the target still counts as a change; the 0 that tells flow()
    // and drain() it is finished comes a frame later.
    design_.segments[segment]->current = moveTowards(before, target, speed / state_.lengths[segment] * Time::deltaTime);
    return fill(segment) - before;
}

bool WaterPuzzle::isStoppered(int slot) const {
    return design_.values[indexOf(state_.current, slot)] != Pieces::filler;
}

bool WaterPuzzle::mayEnter(int segment) const {
    int slot = indexOf(design_.blocksIndex, segment);
    if (slot < 0) slot = indexOf(design_.blocksIndexAlt, segment);
    return slot < 0 || !isStoppered(slot);
}

bool WaterPuzzle::mustWait(int segment) const {
    const auto& wait = design_.wait;
    // With no wait set, the segment is -1 and matches nothing, so the other two are not used as
    // indices.
    return segment == wait.segment && fill(wait.dependency) != 1 && !isStoppered(wait.blockerSlot);
}

void WaterPuzzle::flow() {
    // With 6 segments' worth left and a slowing of 2, the pressure is 3 and the water covers 4.5
    // units a second. The floor of 0.5 keeps it from stalling near the end.
    const float pressure = clamp((design_.maxLength - state_.currentSum) / design_.slowing, 0.5f, 5);
    bool advancing = false;
    // A copy, because passOn() changes the list during the loop.
    const List<int> filling = state_.currentWaterList;
    for (const int segment : filling) {
        if (mustWait(segment)) continue;
        advancing = true;
        const float taken = moveFill(segment, 1, pressure * flowRate);
        state_.currentSum += taken;
        if (taken == 0) passOn(segment);
    }
    // The flow ends when all that is left is waiting, nothing is left, or the measure is used up.
    // At the goal waterInProgress is already false, so update() does not go on to drain().
    if (advancing && !state_.currentWaterList.empty() && state_.currentSum <= design_.maxLength) return;
    state_.waterOn = false;
    state_.waterOffTime = LevelTime::time;
}

void WaterPuzzle::passOn(int segment) {
    state_.currentWaterList.remove(segment);
    for (const int next : design_.paths[segment]) {
        if (next == goal) {
            state_.waterInProgress = false;
            stampNow(design_.button, releaseSpeed);
            stampNow(design_.flower);
            design_.reward->usable = true;
        } else if (mayEnter(next) && !contains(state_.currentWaterList, next)) {
            // The new segment replaces its feeder as an outer end. A dead end has no successor and
            // stays listed, for drain() to start from.
            state_.currentWaterList.push_back(next);
            state_.backtrackWaterList.push_back(next);
            state_.backtrackWaterList.remove(segment);
        }
    }
}

// A segment empties only once everything that it feeds is empty.
void WaterPuzzle::drain() {
    // The goal is -1, so it must be ruled out before fill() uses it as an index.
    const auto isWet = [&](int next) { return next != goal && fill(next) != 0; };
    const List<int> ends = state_.backtrackWaterList;
    for (const int segment : ends) {
        if (std::ranges::any_of(design_.paths[segment], isWet)) continue;
        if (moveFill(segment, 0, design_.drainRate) == 0) retreatFrom(segment);
    }
    if (!state_.backtrackWaterList.empty()) return;
    state_.waterInProgress = false;
    // Water that ran out leaves half-full segments in here, which would otherwise go on filling
    // beside the source in the next run.
    state_.currentWaterList.clear();
    state_.currentSum = 0;
    stampNow(design_.button, releaseSpeed);
}

void WaterPuzzle::retreatFrom(int segment) {
    state_.backtrackWaterList.remove(segment);
    for (int feeder = 0; feeder < design_.paths.size(); ++feeder) {
        // Feeders that hold no water are left out. Once the source is dry too, nothing is added
        // and drain() can end the run.
        if (contains(design_.paths[feeder], segment) && fill(feeder) != 0 &&
            !contains(state_.backtrackWaterList, feeder))
            state_.backtrackWaterList.push_back(feeder);
    }
}

void WaterPuzzle::block(Archive& archive) {
    archive.permutation(state_.current);
    archive(state_.lengths, state_.currentSum);
    // moveFill() divides by the length.
    for (const float length : state_.lengths) archive.require(length > 0, "a channel has no length");
    for (List<int>* list : {&state_.currentWaterList, &state_.backtrackWaterList}) {
        archive.growing(*list, mostListed);
        archive.requireRange(*list, 0, design_.segments.size() - 1);
    }
    archive(state_.waterInProgress, state_.waterOn, state_.waterOffTime);
}

}  // namespace vellaro::Level122
