/*
 * Holds the steps that the garden puzzles are made of: granting a reward once, pressing and
 * releasing a button, and moving a figure a bit per frame. Stamps on the elements serve as the
 * state, so nothing is kept here.
 */
#include "levels/episode4/level126/garden_puzzle.h"

#include "levels/common/level.h"
#include "platform/core/clock.h"

namespace vellaro::Level126 {
namespace {

using namespace LevelScript;

constexpr float pressSpeed = 5, releaseSpeed = 10, figureSpeed = 10;
constexpr float arrivalDistance = 0.1f;

}  // namespace

void Reward::init() const {
    cover->soundSlide = looping(AudioLib::stoneSlide, 1, cinema ? Reach{50, 1000} : Reach{});
    for (const SceneElement& element : unlocked) element->usable = false;
}

void Reward::grantOnce() const {
    if (wasStamped(cover)) return;
    stampNow(cover, 1, cinema ? 1 : 0.5f);
    for (const SceneElement& element : unlocked) element->usable = true;
    if (!cinema) return;
    showActionCamera(cinema, 2, 0.5f, 0.5f);
    solveQuest(quest);
}

bool press(ElementRef button) {
    if (button->focused) stampNow(button, pressSpeed);
    return button->focused;
}

void release(ElementRef button) {
    // Called in every frame, this acts just once, since a button on its way up is no longer at its
    // end.
    if (atEnd(button)) stampNow(button, -releaseSpeed);
}

bool glide(ElementRef figure, ElementRef place) {
    const Vector3 from = figure->gameObject->position(), to = place->gameObject->position();
    figure->gameObject->setPosition(moveTowards(from, to, figureSpeed * Time::deltaTime));
    return distance(from, to) < arrivalDistance;
}

}  // namespace vellaro::Level126
