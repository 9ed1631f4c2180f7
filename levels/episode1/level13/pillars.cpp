#include "levels/episode1/level13/pillars.h"

#include <cmath>

#include "levels/episode1/level13/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level13 {
namespace {

using namespace LevelBase13;

const Hotspots heights = regularHotspots(2);
const Hotspots quarters = regularHotspots(4);

// A handle and the pillar (by index) it moves, which way; or a button and its pillar's group.
struct Control {
    SceneElement control;
    int pillar;
    enum { Down, Up, Button } kind;
};
// In the order of the machine, from the left. The second lever moves the first pillar and the first the second.
const Control controls[] = {{l1Down, 1, Control::Down}, {b1, 1, Control::Button}, {l1Up, 1, Control::Up},
                            {l2Down, 0, Control::Down}, {b2, 0, Control::Button}, {l2Up, 0, Control::Up},
                            {l3Down, 2, Control::Down}, {b3, 2, Control::Button}, {l3Up, 2, Control::Up}};

// Restored between two rests, a pillar or stone has lost where it was going and its committed value is still the rest
// it left. A tap makes where it stands its own and sends it to the nearest rest, from where it answers as before.
std::optional<Hotspot> resume(ElementRef turner, const Hotspots& rests) {
    stateSet(turner, turner->current, true);
    const Hotspot* nearest = pickHotspot(turner, rests);
    if (!nearest) return std::nullopt;
    return *nearest;
}

bool atRest(float value, const Hotspots& rests) {
    for (const Hotspot& rest : rests)
        if (value == rest.position) return true;
    return false;
}

bool near(ElementRef element, float value) { return closeEnough(element->current, value, 0.01f); }

}  // namespace

std::optional<Hotspot> nextHeight(ElementRef pillar, bool up) {
    const float value = pillar->current;
    if (up && value == 1) return heights[1];
    if (up && value == 0.5f) return heights[0];
    if (!up && value == 0) return heights[1];
    if (!up && value == 0.5f) return heights[2];
    return std::nullopt;
}

std::optional<Hotspot> nextQuarter(ElementRef stone) {
    for (int i = 0; i < 4; ++i)
        if (near(stone, quarters[i].position)) return quarters[i + 1];
    return std::nullopt;
}

void PillarMachine::init() {
    pillars = {r1, r2, r3};
    stones = {{{r1o1, r1o2, r1o3}, {r2o1, r2o2, r2o3}, {r3o1, r3o2, r3o3}}};
    pillarTo = {};
    stoneTo = {};
}

void PillarMachine::tap() {
    for (const Control& c : controls) {
        if (!c.control->focused) continue;
        stampNow(c.control, c.control->current < 0.5f ? 1 : -1);
        const int p = c.pillar;
        const ElementRef pillar = pillars[p];
        if (c.kind != Control::Button) {
            if (const auto to = nextHeight(pillar, c.kind == Control::Up))
                pillarTo[p] = to;
            else if (!pillarTo[p] && !atRest(pillar->current, heights))
                pillarTo[p] = resume(pillar, heights);
            return;
        }
        // The machine reaches the stone of the group that stands at its height: the first at the top, the third at
        // the bottom.
        int s = -1;
        if (near(pillar, 1))
            s = 0;
        else if (near(pillar, 0.5f))
            s = 1;
        else if (near(pillar, 0))
            s = 2;
        if (s < 0) {
            if (!pillarTo[p]) pillarTo[p] = resume(pillar, heights);
            return;
        }
        const ElementRef stone = stones[p][s];
        if (const auto to = nextQuarter(stone))
            stoneTo[p][s] = to;
        else if (!stoneTo[p][s])
            stoneTo[p][s] = resume(stone, quarters);
        return;
    }
}

void PillarMachine::update() {
    for (int p = 0; p < 3; ++p) {
        if (!pillarTo[p]) continue;
        moveTowardsHotspot(pillars[p], *pillarTo[p], Time::deltaTime);
        if (pillars[p]->current == pillarTo[p]->position) pillarTo[p].reset();
    }
    for (int p = 0; p < 3; ++p) {
        for (int s = 0; s < 3; ++s) {
            if (!stoneTo[p][s]) continue;
            const ElementRef stone = stones[p][s];
            moveTowardsHotspot(stone, *stoneTo[p][s], Time::deltaTime);
            if (std::fmod(stone->current * 100, 25.0f) != 0) continue;
            // A whole turn looks like none.
            if (stone->current == 1) stateSet(stone, 0, false);
            stoneTo[p][s].reset();
        }
    }
}

bool PillarMachine::solved() const {
    return near(r1o1, 0.5f) && near(r1o2, 0.25f) && near(r1o3, 0.25f) && near(r2o1, 0.25f) && near(r2o2, 0.5f) &&
           near(r3o1, 0.25f) && near(r1, 0) && near(r2, 0.5f) && near(r3, 1);
}

}  // namespace vellaro::Level13
