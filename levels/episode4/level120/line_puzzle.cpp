/*
 * Runs a figure that must be drawn in one stroke. A tap starts a button on its way down and notes
 * it beside the one before; the update waits for it to arrive, then draws the line between the two
 * or refuses the move. The current index doubles as the state: below zero it stands for no button,
 * a reset under way or a refused move, and the update turns the last two into a wipe.
 */
#include "levels/episode4/level120/line_puzzle.h"

#include "levels/common/level.h"

namespace vellaro::Level120 {
namespace {

using namespace LevelScript;

constexpr float pressSpeed = 5, releaseSpeed = -4;
// A tap on the button that is down lets it spring up this far and down again, to show that it was heard.
constexpr float bounceDepth = 0.7f;

void initButton(ElementRef button) {
    button->animateMaterialTo = 0.8f;
    button->soundActivate = once(AudioLib::stoneClick);
}

}  // namespace

void LinePuzzle::init() {
    currentButtonIndex_ = lastButtonIndex_ = None;
    for (const ElementRef button : parts_.buttons) initButton(button);
    initButton(parts_.reset);
    for (const ElementRef line : parts_.lines) line->animateMaterialTo = -1.5f;
}

void LinePuzzle::tap() {
    if (currentButtonIndex_ == Resetting) return;
    // A new press waits until the button that is down has arrived: the judging happens on arrival,
    // and there is room for one waiting pair.
    const bool open = currentButtonIndex_ < 0 || atEnd(parts_.buttons[currentButtonIndex_]);
    const int button = focusedIndex(parts_.buttons);
    if (open && button >= 0 && atStart(parts_.buttons[button])) press(button);
    if (button >= 0 && button == currentButtonIndex_ && atEnd(parts_.buttons[button]))
        stampNow(parts_.buttons[button], releaseSpeed);
    if (parts_.reset->focused && atStart(parts_.reset)) {
        stampNow(parts_.reset, pressSpeed);
        currentButtonIndex_ = Resetting;
    }
}

void LinePuzzle::update() {
    // Only a bounce sends the button that is down back up.
    if (currentButtonIndex_ >= 0) {
        const ElementRef down = parts_.buttons[currentButtonIndex_];
        if (down->direction < 0 && down->current < bounceDepth) stampNow(down, pressSpeed);
    }
    if (currentButtonIndex_ == Refused || (currentButtonIndex_ == Resetting && atEnd(parts_.reset))) wipe();
    // Comes after the wipe check, so a move refused here is not wiped within the same update.
    if (lastButtonIndex_ >= 0 && currentButtonIndex_ >= 0 && atEnd(parts_.buttons[currentButtonIndex_])) judgeMove();
}

bool LinePuzzle::complete() const {
    for (const ElementRef line : parts_.lines) {
        if (atStart(line)) return false;
    }
    return true;
}

void LinePuzzle::blockCurrent(Archive& archive) {
    archive.range(currentButtonIndex_, Refused, parts_.buttons.size() - 1);
}

void LinePuzzle::blockLast(Archive& archive) { archive.range(lastButtonIndex_, Refused, parts_.buttons.size() - 1); }

void LinePuzzle::press(int button) {
    stampNow(parts_.buttons[button], pressSpeed);
    if (currentButtonIndex_ >= 0) stampNow(parts_.buttons[currentButtonIndex_], releaseSpeed);
    // The old index must move over before it is overwritten: pressing 2 and then 0 leaves 2 as the
    // last and 0 as the current.
    lastButtonIndex_ = currentButtonIndex_;
    currentButtonIndex_ = button;
}

void LinePuzzle::wipe() {
    currentButtonIndex_ = lastButtonIndex_ = None;
    stampNow(parts_.reset, releaseSpeed);
    for (const ElementRef button : parts_.buttons) stampNow(button, releaseSpeed);
    for (const ElementRef line : parts_.lines) stampNow(line, releaseSpeed);
}

void LinePuzzle::judgeMove() {
    const ElementRef line = lineBetween(lastButtonIndex_, currentButtonIndex_);
    if (line && atStart(line)) {
        stampNow(line, pressSpeed);
    } else {
        currentButtonIndex_ = Refused;
    }
    // With no pair waiting, a bounce that brings the button to its end again is not judged a
    // second time.
    lastButtonIndex_ = None;
}

// Pairs and lines run in parallel. With the pairs of the level's first frame, 2 then 0 matches {0,
// 2}, the fourth pair, and gives the fourth line. Buttons that no pair joins give an empty
// reference, which judgeMove refuses.
ElementRef LinePuzzle::lineBetween(int one, int other) const {
    int line = 0;
    for (const Pair& pair : parts_.pairs) {
        if ((pair.one == one && pair.other == other) || (pair.one == other && pair.other == one))
            return parts_.lines[line];
        ++line;
    }
    return {};
}

}  // namespace vellaro::Level120
