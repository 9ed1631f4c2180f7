/*
 * Runs the reading as a state machine that advances with the Update events. A completed handle
 * pull sets iGrid to the first slot and sends the line to the first dial; turnDial then steps
 * through dials, increments and slots until the last slot is done and the line heads home. There
 * judgeDials either leaves solved set, after which process ignores events, or turns the dials
 * back. For a swap, tap only notes the chosen stones and their slots, and updateSwap carries them.
 */
#include "puzzles/slot_puzzle.h"

#include <algorithm>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "puzzles/common/buttons.h"
#include "puzzles/common/motion.h"

namespace vellaro {

using namespace LevelBase;

namespace {

constexpr int lineStops = 3;
// Gives stops 0 to 6, where 6 is the full turn, so that a dial can go on from 5 without running
// back to 0.
constexpr int dialSteps = 6;
constexpr float dialSpeed = 0.5f;
// How long the line waits at a dial that it does not turn.
constexpr float idleStopTime = 0.4f;
// Let go beyond this, the handle completes the pull by itself.
constexpr float handleCatch = 0.7f;
constexpr float handleReturnSpeed = 2;
constexpr float stoneHighlight = -0.7f;
constexpr float stoneLiftSpeed = 7, stoneTravelSpeed = 10;
// The two stones of a swap pass each other at different heights.
constexpr float sourceHeight = 2, targetHeight = 1;

}  // namespace

SlotPuzzle::SlotPuzzle(Elements slots, Elements stones, Elements dials, ElementRef line, ElementRef handle,
                       ElementRef handleArea, Rows<int> increments)
    : grid(std::move(slots)),
      buttons(std::move(stones)),
      increments(std::move(increments)),
      rotators(std::move(dials)),
      line(line),
      handle(handle),
      handleArea(handleArea),
      hotspotsRot(rotators.size()),
      hotspots4(regularHotspots(lineStops)),
      hotspots7(regularHotspots(dialSteps)) {
    for (ElementRef dial : rotators) dial->repeatMode = RepeatMode::Repeat;
    setHighlights(buttons, stoneHighlight);
    for (ElementRef stone : buttons) stone->soundCustom = Sound(AudioLib::stoneButtonPress);
}

void SlotPuzzle::process(InteractionEventType type) {
    if (solved) return;
    if (isDragEvent(type) && handleArea->focused) {
        stateOffset(handle, CameraControls::difference.y, type == InteractionEventType::DragEnd);
    }
    if (type == InteractionEventType::Up) tap();
    if (type == InteractionEventType::Update) update();
}

void SlotPuzzle::tap() {
    const int stone = focusedIndex(buttons);
    // A first stone is refused while the line or the dials are busy. Once a second one is chosen,
    // taps are ignored until the swap is over.
    if (stone < 0 || idTarget >= 0 || (idSource < 0 && animating)) return;

    if (idSource < 0) {
        idSource = stone;
        iSource = getGridIndex(buttons[stone]);
    } else if (stone == idSource) {
        // Choosing the same stone again makes its own slot the target, so it goes back down
        // through the same states.
        iTarget = iSource;
    } else {
        idTarget = stone;
        iTarget = getGridIndex(buttons[stone]);
    }
    AudioPlayer::play(buttons[stone]->soundCustom);
}

void SlotPuzzle::update() {
    animating = true;
    const bool stonesTravel = sourceState != DentedState::Outdent || targetState != DentedState::Outdent;
    if (!handleArea->focused && !stonesTravel) updateHandle();

    moveTowardsHotspot(line, hotspots4[hotspotLine], LevelTime::deltaTime);
    const int stoneRead = getButtonId(iGrid);
    if (hotspotLine != 0 && selectedHotspot(line, hotspots4) == hotspotLine) {
        turnDial(stoneRead);
    } else if (hotspotLine == 0 && line->current == 0) {
        judgeDials();
    }

    for (int stone = 0; stone < buttons.size(); ++stone) stampNow(buttons[stone], stone == stoneRead ? 1 : -1);
    updateSwap();
}

void SlotPuzzle::updateHandle() {
    if (handle->commited == 1 && !isAnimating(handle)) {
        stampNow(handle, -handleReturnSpeed);
        // Locked until the handle is back at 0 and the line is home, so that another pull cannot
        // restart the reading midway.
        handleArea->usable = false;
        iGrid = 0;
        ++hotspotLine;
    } else if (handle->commited > handleCatch && !wasStamped(handle)) {
        stampNow(handle);
    }
    if (handle->commited == 0 && line->current == 0) {
        unstamp(handle);
        handleArea->usable = true;
    }
}

void SlotPuzzle::turnDial(int stone) {
    const int dial = hotspotLine - 1;
    const int increment = increments[stone][iIncrement];
    // hotspotsRot changes only on arrival, because the goal is worked out from it anew in each
    // frame. A dial at 5 with an increment of 1 heads for stop 6 and is then found at 0, hence the
    // remainder below.
    const int goal = hotspotsRot[dial] + increment;
    moveTowardsHotspot(rotators[dial], hotspots7[goal], LevelTime::deltaTime * dialSpeed);
    if (increment == 0 && timeCount < idleStopTime) {
        timeCount += LevelTime::deltaTime;
        return;
    }
    // A dial that reaches the full turn wraps, and so rests on 0.
    if (selectedHotspot(rotators[dial], hotspots7) != goal % dialSteps) return;

    if (increment > 0) ++hotspotsRot[dial];
    timeCount = 0;
    // With three dials the line visits 1, 2, 3, 2, 1, 2 and so on, also across a change of stone.
    // The clamp keeps it at 1 if there is a single dial.
    hotspotLine = std::clamp(hotspotLine + dirLine, 1, rotators.size());
    if (hotspotLine == (dirLine > 0 ? rotators.size() : 1)) dirLine = -dirLine;

    if (++iIncrement < increments[stone].size()) return;
    iIncrement = 0;
    if (++iGrid < grid.size()) return;
    iGrid = -1;
    hotspotLine = 0;
    dirLine = 1;
}

// Runs in each frame that finds the line at rest at home, even before the first pull, so solutions
// needs an entry for each dial by then.
void SlotPuzzle::judgeDials() {
    solved = true;
    animating = false;
    for (int dial = 0; dial < rotators.size(); ++dial) {
        if (selectedHotspot(rotators[dial], hotspots7) != solutions[dial]) solved = false;
    }
    if (solved) return;

    std::ranges::fill(hotspotsRot, 0);
    for (ElementRef dial : rotators) {
        moveTowardsHotspot(dial, hotspots7[0], LevelTime::deltaTime * dialSpeed);
        if (selectedHotspot(dial, hotspots7) != 0) animating = true;
    }
}

void SlotPuzzle::updateSwap() {
    if (idSource < 0) return;
    sourceState = move(idSource, iSource, iTarget, sourceHeight, sourceState);
    if (idTarget >= 0) targetState = move(idTarget, iTarget, iSource, targetHeight, targetState);

    // A stone that is put back has no partner to wait for. In a swap both must be down, since
    // clearing the slots earlier would leave the other stone without a goal.
    if (sourceState == DentedState::End && (iSource == iTarget || targetState == DentedState::End)) {
        idSource = idTarget = iSource = iTarget = -1;
        sourceState = targetState = DentedState::Outdent;
    }
}

// Makes one glide step and returns the state for the next frame. A stone without a target slot
// stays in Outdent, raised and waiting.
SlotPuzzle::DentedState SlotPuzzle::move(int id, int fromSlot, int toSlot, float height, DentedState state) {
    using enum DentedState;
    const auto above = [&](int slot) {
        return positionOf(grid[slot]) + grid[slot]->gameObject->forward() * (2 * height);
    };
    switch (state) {
        case Outdent: return glide(buttons[id], above(fromSlot), stoneLiftSpeed) && toSlot >= 0 ? Move : Outdent;
        case Move: return glide(buttons[id], above(toSlot), stoneTravelSpeed) ? Indent : Move;
        case Indent: return glide(buttons[id], positionOf(grid[toSlot]), stoneLiftSpeed) ? End : Indent;
        case End: break;
    }
    return End;
}

int SlotPuzzle::getGridIndex(ElementRef button) const {
    int slot = grid.size() - 1;
    while (slot >= 0 && !isNear(positionOf(grid[slot]), positionOf(button))) --slot;
    return slot;
}

int SlotPuzzle::getButtonId(int slot) const {
    if (slot < 0) return -1;
    // Stones keep their index when they change slots, so the one in a slot is found as the
    // nearest.
    const auto remoteness = [&](ElementRef stone) {
        return (positionOf(stone) - positionOf(grid[slot])).squaredLength();
    };
    return static_cast<int>(std::ranges::min_element(buttons, {}, remoteness) - buttons.begin());
}

}  // namespace vellaro
