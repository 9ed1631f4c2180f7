/*
 * Turns the pull on a wheel into motion of the stone along five legs. drag hands the pull to turn,
 * which uses travelerPhase to find the leg that the wheel may drive; travel then moves the stone
 * and writes the new phase. init must run first, since corners are measured from the start
 * position it records.
 */
#include "levels/episode4/level115/traveler.h"

#include "levels/episode4/level115/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level115::TravelerTrack {
namespace {

using namespace LevelBase115;

// Where each leg ends, in the world and from the start.
constexpr Array<Vector3, 5> travelerOffsets{
    {{0, -2.9f, 0}, {1, -2.9f, 2.8f}, {1, -8, 2.8f}, {0, -8, 0}, {0, -12.1f, 0}}};

struct Leg {
    SceneElement wheel;
    // The sign of the wheel's drag that leads on.
    float onward;
};
const Array<Leg, 5> legs{{{Wheel2, 1}, {Wheel1, -1}, {Wheel2, 1}, {Wheel1, 1}, {Wheel2, 1}}};

constexpr int lastPhase = 2 * legs.size();
constexpr float wheelGain = -0.4f, travelGain = 200, arrivalDistance = 0.2f;

// Phase 2n is the corner at which leg n begins, and 2n + 1 is anywhere along that leg.
int travelerPhase = 0;
Vector3 travelerStartPosition;

Vector3 cornerPosition(int corner) {
    return corner == 0 ? travelerStartPosition : travelerStartPosition + travelerOffsets[corner - 1];
}

void travel(int leg, float pull) {
    const int corner = pull * legs[leg].onward > 0 ? leg + 1 : leg;
    const Vector3 goal = cornerPosition(corner);
    const ObjectRef stone = Traveler->gameObject;
    stone->setPosition(moveTowards(stone->position(), goal, std::abs(pull) * travelGain * Time::deltaTime));
    // A stone within 0.2 of a corner counts as there; reaching the end of leg 4 gives 2 * 5 = 10,
    // which is lastPhase.
    travelerPhase = (goal - stone->position()).length() < arrivalDistance ? 2 * corner : 2 * leg + 1;
}

void turn(ElementRef wheel, float pull) {
    stateOffset(wheel, wheelGain * pull, true);
    // A wheel held still must not reach travel: at corner phase 2, a zero pull on Wheel2 would aim
    // back along leg 0 and set the phase to 1, shutting out Wheel1.
    if (pull == 0) return;
    for (int leg = 0; leg < legs.size(); ++leg) {
        // At phase 2 both leg 0 and leg 1 match. Neighbouring legs have different wheels, so the
        // wheel settles which one moves.
        if (legs[leg].wheel == wheel && between(travelerPhase, 2 * leg, 2 * leg + 2)) return travel(leg, pull);
    }
}

}  // namespace

void init() {
    for (const auto& wheel : {Wheel1, Wheel2}) {
        wheel->soundSlide = looping(AudioLib::rockSlide_04_V3);
        wheel->usable = false;
        setElementAxis(wheel, Vector3::forward, RepeatMode::Repeat);
    }
    travelerPhase = 0;
    travelerStartPosition = Traveler->gameObject->position();
}

void drag() {
    if (Wheel1->focused) turn(Wheel1, differenceFrame.x);
    if (Wheel2->focused) turn(Wheel2, differenceFrame.y);
}

bool isAtEnd() { return travelerPhase == lastPhase; }

void block(Archive& archive) {
    archive.range(travelerPhase, 0, lastPhase);
    archive(travelerStartPosition);
}

}  // namespace vellaro::Level115::TravelerTrack
