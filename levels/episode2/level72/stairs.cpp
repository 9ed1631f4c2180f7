// The stair to the gate: three segments, one above the other, each turned by its lever at the wheel. A lever pushed
// past its threshold keeps turning its segment while it is held there; let go, it springs back to its middle and the
// segment settles on the nearest of its five rests. Lined up, the segments make one stair.
//
// The third lever also keeps the secret: held pushed for six seconds in one press, it opens the compartment on the top
// segment, which the way up then shows when that segment points away from the other two.
#include "engine/level_flow.h"
#include "levels/episode2/level72/script.h"

namespace vellaro::Level72 {
namespace {

const SceneElement handles[] = {lHold1_handleFw, lHold2_handleFw, lHold3_handleFw};
const SceneElement levers[] = {lev1, lev2, lev3};
const SceneElement segments[] = {stairs1, stairs2, stairs3};
// The segments' rests: 0, a quarter, a half, three quarters and 1.
const Hotspots& stairsHotspot = hotspots4;

// A pushed lever turns its segment by half its range a second.
constexpr float turning = 0.5f;
constexpr float secretHold = 6;

bool aligned() {
    return std::abs(stairs1->current - stairs2->current) < 0.1f && std::abs(stairs1->current - stairs3->current) < 0.1f;
}

bool topTurnedAway() {
    return std::abs(stairs3->current - stairs2->current) >= 0.3f &&
           std::abs(stairs3->current - stairs1->current) >= 0.3f;
}

void holdSecret() {
    state.secretLeverHolding += LevelTime::deltaTime;
    if (state.secretLeverHolding < secretHold || wasStamped(sRight)) return;
    stampNow(sRight);
    stampNow(sLeft);
}

void moveLever(int n) {
    const ElementRef lever = levers[n], segment = segments[n];
    const float frame = LevelTime::deltaTime * turning;
    if (handles[n]->focused) {
        if (lever->current > 0.6f) {
            if (n == 2) holdSecret();
            stateOffset(segment, frame, true);
        } else if (lever->current < 0.4f) {
            stateOffset(segment, -frame, true);
        }
        return;
    }
    stateTowards(lever, 0.5f, 1, true, false);
    moveTowardsHotspot(segment, *pickHotspot(segment, stairsHotspot), frame);
}

}  // namespace

void initStairs() {
    for (const SceneElement& lever : levers) stateSet(lever, 0.5f, true);
    const float rests[] = {0, 0.25f, 0.75f};
    for (int n = 0; n < 3; ++n) stateSet(segments[n], rests[n], true);
}

// A lever follows the finger sideways from where it was at the press, twice as far as the finger goes.
void dragLevers(InteractionEventType type) {
    for (int n = 0; n < 3; ++n) {
        if (handles[n]->focused) stateOffset(levers[n], difference.x * -2, type == DragEnd);
    }
}

void updateStairsQuest() {
    if (!aligned() || !state.check) return;
    state.check = false;
    solveQuest("Stairs");
}

void updateLevers() {
    for (int n = 0; n < 3; ++n) moveLever(n);
}

void tapStairs() {
    if (!goUpStairsZoom->focused) return;
    if (aligned()) {
        pushCamera(camPortal, {.via = {camStairs1, camStairs2}, .speed = 2});
    } else if (topTurnedAway() && wasStamped(sLeft)) {
        pushCamera(camSecret, {.speed = 2});
    }
}

}  // namespace vellaro::Level72
