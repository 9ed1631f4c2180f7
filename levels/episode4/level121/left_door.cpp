#include "levels/episode4/level121/left_door.h"

#include <algorithm>

#include "levels/common/stepping_dial.h"
#include "levels/episode4/level121/objects.h"
#include "platform/audio/audio_source.h"

namespace vellaro::Level121 {
namespace {

using namespace LevelBase121;

constexpr int columns = 5;
constexpr Array<int, columns> stepsPerTurn{3, 4, 4, 4, 3};
const Hotspots hotspots3 = regularHotspots(3);

// For each pillar, the steps of each rotator.
constexpr Array<Array<int, columns>, 4> leftPuzzleCorrect{{
    {0, 3, 3, 3, 1},
    {2, 2, 0, 3, 0},
    {0, 3, 1, 1, 0},
    {0, 0, 0, 3, 1},
}};

constexpr Array secretOrder{1, 3, 0, 2};
constexpr float buttonSpeed = 5;
constexpr float pillarsSinkAfter = 8;
// A touched pillar that has come up bobs, to show that it felt the touch: down and up again where it stands raised, up
// and down again where it has sunk. Its run tells which: the speed, and where it began.
constexpr float bobSpeed = 3, bobDepth = 0.06f;

// By their targets: a combination counts as soon as its last step is tapped.
bool rotatorsShow(const Array<int, columns>& combination) {
    for (int c = 0; c < columns; ++c) {
        const float steps = static_cast<float>(stepsPerTurn[c]) * doorLrotateList[c]->target;
        if (!closeEnough(steps, static_cast<float>(combination[c]), 0.01f)) return false;
    }
    return true;
}

void raisePillar(int pillar) {
    showActionCamera(pillar < 2 ? camLpuzzleCinematicL1L2 : camLpuzzleCinematicL3L4, 2, 0.5f, 0.5f);
    stampNow(pillarLList[pillar], 1, 1);
    solveQuest("SolveLeftPuzzle" + std::to_string(pillar + 1));
}

void openDoor() {
    stampNow(doorL, 1, 3);
    zoomLpillar->usable = true;
    if (LevelTime::time <= doorL->stamp + pillarsSinkAfter) return;
    for (const ElementRef pillar : pillarLList) {
        if (pillar->soundSlide.source) pillar->soundSlide.source->mute = true;
        if (pillar->direction != bobSpeed) stampNow(pillar, -1);
    }
}

void bob(ElementRef pillar) {
    if (wasStamped(pillar) && !isAnimating(pillar)) stampNow(pillar, atStart(pillar) ? bobSpeed : -bobSpeed);
}

void endBob(ElementRef pillar) {
    const bool fromTop = pillar->currentAtStamp > 0.5f;
    if (pillar->direction == -bobSpeed && fromTop && pillar->current <= 1 - bobDepth) stampNow(pillar, bobSpeed);
    if (pillar->direction == bobSpeed && !fromTop && pillar->current >= bobDepth) stampNow(pillar, -bobSpeed);
}

}  // namespace

void LeftDoor::init() {
    note3ColumnIndex_ = 0;
    for (const ElementRef pillar : pillarLList) pillar->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    for (const ElementRef button : doorLbuttonList) {
        button->soundActivate = once(AudioLib::stoneClick);
        button->animateMaterialTo = 0.8f;
    }
    for (const ElementRef rotator : doorLrotateList) {
        rotator->soundSlide = looping(AudioLib::stoneSlideInOut, 0.6f);
        setElementAxis(rotator, Vector3::back, RepeatMode::Repeat);
    }
    doorL->soundSlide = looping(AudioLib::hugeStoneSlide, 0.6f);
    note3Rock->soundSlide = once(AudioLib::stoneSlide, 1, {50, 1000});
    setUsable({zoomLpillar, note3}, false);
}

// The first five buttons step the rotators back, and the other five forward.
void LeftDoor::tap() {
    if (const int pillar = focusedIndex(pillarLList); pillar >= 0) bob(pillarLList[pillar]);
    const int button = focusedIndex(doorLbuttonList);
    if (button < 0 || !atStart(doorLbuttonList[button])) return;
    stampNow(doorLbuttonList[button], buttonSpeed);
    const int column = button % columns;
    stepDial(doorLrotateList[column], stepsPerTurn[column] == 3 ? hotspots3 : hotspots4, button < columns ? -1 : 1);
}

void LeftDoor::update() {
    for (const ElementRef rotator : doorLrotateList) turnDialToTarget(rotator);
    for (const ElementRef button : doorLbuttonList) {
        if (atEnd(button)) stampNow(button, -buttonSpeed);
    }
    for (int pillar = 0; pillar < pillarLList.size(); ++pillar) {
        if (!wasStamped(pillarLList[pillar]) && rotatorsShow(leftPuzzleCorrect[pillar])) raisePillar(pillar);
        endBob(pillarLList[pillar]);
    }
    if (std::ranges::all_of(pillarLList, wasStamped)) openDoor();
}

// A touch lasts many frames, so the pillar that was touched last is never a wrong one.
void LeftDoor::followSecretOrder() {
    const int touched = focusedIndex(pillarLList);
    int& progress = note3ColumnIndex_;
    if (touched < 0 || (progress > 0 && touched == secretOrder[progress - 1])) return;
    if (touched != secretOrder[progress]) {
        progress = 0;
    } else if (progress < secretOrder.size() - 1) {
        ++progress;
    } else if (stampNow(note3Rock)) {
        note3->usable = true;
    }
}

void LeftDoor::block(Archive& archive) { archive.index(note3ColumnIndex_, secretOrder.size()); }

}  // namespace vellaro::Level121
