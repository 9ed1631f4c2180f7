// The top of the temple. Three gears, spun by the finger, decide how far the moving snake gets when its button is
// pressed: the first must spin backwards, the other two forwards. Each of the two top boards and the moving snake bring
// one wheel up over the pool; the wheels drift, the small and middle ones drawn to the large one's eighth, and once the
// player has turned them into line they run back to zero, sink, and give up the portal key.
#include "engine/audio/audio_player.h"
#include "levels/episode2/level23/script.h"

namespace vellaro::Level23 {
namespace {

const SceneElement gears[3] = {rotator1, rotator2Placed, rotator3Placed};
const SceneElement poolWheels[3] = {smallWheelRot, mediumWheelRot, largeWheelRot};

// The first wheel to come up is the one that splashes.
void giveWaterSound(ElementRef wheel) {
    for (const SceneElement& other : poolWheels)
        if (other != wheel && other->soundSlide) return;
    if (wheel->soundSlide) return;
    wheel->soundSlide = once(AudioLib::moveLogsWater, 0.5f, {10, 40});
    AudioPlayer::create3DSource(wheel->soundSlide, *wheel->gameObject);
    wheel->soundSlide.source->volume = 0;
}

void bringWheelIn(ElementRef wheel, ElementRef riser, ElementRef actionCamera, const char* quest) {
    giveWaterSound(wheel);
    stampNow(riser, 0.4f, 0.25f);
    showActionCamera(actionCamera, 2.5f, 0.5f, 0.5f);
    solveQuest(quest);
}

float pullTowardsLarge(ElementRef wheel) {
    float p = repeat(largeWheelRot->current, 0.125f) - repeat(wheel->current, 0.125f);
    if (p > 0.0625f) p -= 0.125f;
    if (p < -0.0625f) p += 0.125f;
    return clamp(p * 5, -0.2f, 0.2f);
}

bool anyWheelHeld() {
    for (const SceneElement& wheel : poolWheels)
        if (wheel->focused) return true;
    return false;
}

void drift() {
    const float pullSmall = pullTowardsLarge(smallWheelRot), pullMedium = pullTowardsLarge(mediumWheelRot);
    const float dt = LevelTime::deltaTime;
    for (const auto& [wheel, pull] : {std::pair{smallWheelRot, pullSmall}, std::pair{mediumWheelRot, pullMedium}}) {
        if (wheel->focused) continue;
        if (!largeWheelRot->focused) stateOffset(wheel, dt * pull, true);
        stateOffset(wheel, dt * 0.1f, true);
    }
    if (!largeWheelRot->focused) stateOffset(largeWheelRot, dt * 0.1f, true);

    const bool inLine = closeEnough(largeWheelRot->current, mediumWheelRot->current, 0.01f) &&
                        closeEnough(mediumWheelRot->current, smallWheelRot->current, 0.01f);
    if (inLine && state.contexts[2].isFinished && state.contexts[3].isFinished && SnakeLastHead->current > 0.9f &&
        !anyWheelHeld()) {
        for (const SceneElement& wheel : poolWheels) wheel->usable = false;
        state.isPoolRotationDone = true;
    }
}

void returnToZero() {
    bool allHome = true;
    for (const SceneElement& wheel : poolWheels) {
        if (wheel->current > 0.01f) {
            stateTowards(wheel, 0, 0.5f, true, false);
            allHome = false;
        }
    }
    if (!allHome) return;
    for (const ElementRef sink :
         {empLargeRotSecondAnim.get(), empMiddleRotSecondAnim.get(), empSmallRotSecondAnim.get()})
        stampNow(sink, 0.5f);
    item_portalKey->usable = true;
}

}  // namespace

void dragGears(InteractionEventType type) {
    for (int i = 0; i < 3; ++i) {
        if (!gears[i]->focused) continue;
        const float r = dragRotate(type, gears[i], false, 1, 20);
        state.rotatorDirections[i] = clamp(state.rotatorDirections[i] + r * 8, -0.8f, 0.8f);
    }
}

void dragPoolWheels(InteractionEventType type) {
    for (const SceneElement& wheel : poolWheels)
        if (wheel->focused) dragRotate(type, wheel, true, -1, 20);
}

void tapMovingSnake() {
    if (!BtnStart6->focused || SnakeLastHead->current >= 0.05f) return;
    stampNow(BtnStart6, BtnStart6->current > 0.5f ? -1.0f : 1.0f);
    const List<float>& spin = state.rotatorDirections;
    state.lastSnakeMax = 0.05f;
    if (spin[0] < 0) {
        state.lastSnakeMax = 0.26f;
        if (spin[1] > 0) {
            state.lastSnakeMax = 0.53f;
            if (spin[2] > 0) state.lastSnakeMax = 1;
        }
    }
    for (const ElementRef segment : state.lastSnake) {
        boundsSet(segment, 0, state.lastSnakeMax);
        stampNow(segment, 0.1f);
    }
}

// Gears spun at half a turn a second or more keep spinning; slower ones run down. They turn only while watched.
void updateGears() {
    if (getCurrentCamera() != camTopPuzzleRight) return;
    for (int i = 0; i < 3; ++i) {
        float& spin = state.rotatorDirections[i];
        stateOffset(gears[i], -spin * LevelTime::deltaTime, true);
        if (std::abs(spin) < 0.5f) spin = moveTowards(spin, 0, LevelTime::deltaTime * 0.75f);
    }
}

void updateMovingSnake() {
    if (!closeEnough(SnakeLastHead->current, state.lastSnakeMax, 0.01f)) return;
    if (state.lastSnakeMax > 0.9f) {
        if (wasStamped(empSmallWheelRot)) return;
        bringWheelIn(smallWheelRot, empSmallWheelRot, camTopPuzzleRightAction, "MovingSnake");
        state.rotatorDirections.assign(3, 0.0f);
        for (const SceneElement& gear : gears) gear->usable = false;
        return;
    }
    // Short of the end, the snake slides home, and the button may send it again.
    for (const ElementRef segment : state.lastSnake) stampNow(segment, -0.3f);
}

void bringInWheels() {
    if (state.contexts[2].isFinished && !wasStamped(empLargeWheelRot))
        bringWheelIn(largeWheelRot, empLargeWheelRot, camTopPuzzleLeftAction, "SnakePuzzle3");
    if (state.contexts[3].isFinished && !wasStamped(empMediumWheelRot))
        bringWheelIn(mediumWheelRot, empMediumWheelRot, camTopPuzzleMiddleAction, "SnakePuzzle4");
}

void updatePool() { state.isPoolRotationDone ? returnToZero() : drift(); }

}  // namespace vellaro::Level23
