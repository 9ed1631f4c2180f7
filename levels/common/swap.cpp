#include "levels/common/swap.h"

namespace vellaro {
namespace {

// The pieces only rise at first, so that they are clear of the board when they set off.
constexpr float setOffTime = 0.1f;
constexpr float arrivalTime = 1.1f;

}  // namespace

void Swap::take(ElementRef piece) {
    partnerGoal = piece->gameObject->position();
    pick.take(piece);
}

void Swap::begin(ElementRef piece) {
    partner = piece;
    pickedGoal = piece->gameObject->position();
    clock = 0;
    pick.lower();
}

void Swap::glide(float step, Vector3 pickedLift, Vector3 partnerLift) {
    clock += step;
    const bool arrived = clock > arrivalTime;
    const float way = clock - setOffTime;
    const float lift = arrived ? 0 : 1 - std::abs(2 * clock / arrivalTime - 1);
    pick.piece->gameObject->setPosition(lerp(partnerGoal, pickedGoal, way) + pickedLift * lift);
    partner->gameObject->setPosition(lerp(pickedGoal, partnerGoal, way) + partnerLift * lift);
    if (arrived) pick.piece = partner = {};
}

}  // namespace vellaro
