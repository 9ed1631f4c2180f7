#include "levels/episode1/level5/pillar.h"

#include <cmath>

#include "levels/common/turn_rest.h"
#include "levels/episode1/level5/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level5 {
namespace {

using namespace LevelBase5;

const Hotspots quarters = regularHotspots(4);

struct Section {
    SceneElement section, lever;
};
// Top, middle and down, each with its lever.
const Section sections[] = {{pillarTop, leverOne}, {pillarMiddle, leverTwo}, {pillarDown, leverThree}};

// Each button, the one that its press lets rise with the cut-away that shows it rising, and its quest.
struct Press {
    SceneElement button, next, cutAway;
    const char* quest;
};
const Press presses[] = {{b1, b2, camActionB2, "PressKey1"},
                         {b2, b3, camActionB3, "PressKey2"},
                         {b3, b4, camB4, "PressKey3"},
                         {b4, {}, {}, "PressKey4"}};

// Where the sections open the right bridge.
constexpr Array<float, 3> solution{0.75f, 0.5f, 0.25f};

// The levers turn the sections only once the pillar has risen, and until the bridge has opened.
bool leversLive() { return wasStamped(rotatingPillar) && !wasStamped(rightBridge_DoorL); }

bool onAQuarter(float value) { return std::fmod(value * 100, 25.0f) == 0; }

// Once the button before it is down, a button rises halfway out of its block, and a press takes it the rest of the way.
void raiseNext(ElementRef button, bool itsPress) {
    moveTowardsHotspot(button, hotspots2[itsPress ? 2 : 1], 0.2f * Time::deltaTime);
}

}  // namespace

Hotspot nextPillarRest(ElementRef section) {
    const float value = section->current;
    if (value == 0) return quarters[1];
    if (value == 0.25f) return quarters[2];
    if (value == 0.5f) return quarters[3];
    if (value == 0.75f) return quarters[4];
    return nextRestOnward(section, quarters);
}

void RightWing::tap() {
    for (int i = 0; i < pressed.size(); ++i) {
        const Press& press = presses[i];
        if (!press.button->focused) continue;
        if (press.cutAway) showActionCamera(press.cutAway, 2, 1, 0.5f);
        // The first goes down at the press; Update takes each of the others down once it has risen.
        if (i == 0) stampNow(b1);
        pressed[i] = true;
        press.button->usable = false;
        if (press.next) press.next->usable = true;
        solveQuest(press.quest);
    }

    if (!leversLive()) return;
    for (int i = 0; i < 3; ++i) {
        const Section& s = sections[i];
        if (!s.lever->focused || turningTo[i]) continue;
        turningTo[i] = nextPillarRest(s.section);
        stampNow(s.lever, s.lever->current < 0.5f ? 1 : -1);
    }
}

void RightWing::update() {
    if (leversLive()) {
        for (int i = 0; i < 3; ++i) {
            const ElementRef section = sections[i].section;
            if (turningTo[i]) moveTowardsHotspot(section, *turningTo[i], 0.5f * Time::deltaTime);
            if (!onAQuarter(section->current)) continue;
            // A whole turn looks like none.
            if (section->current == 1) stateSet(section, 0, false);
            turningTo[i].reset();
        }
        if (pillarTop->current == solution[0] && pillarMiddle->current == solution[1] &&
            pillarDown->current == solution[2]) {
            camOutRightSideZoom->usable = true;
            showActionCamera(camActionRightBridge, 2, 0, 0.5f);
            stampNow(rightBridge_DoorL);
            stampNow(rightBridge_DoorR);
            if (stampNow(downBridge, 1, 0.5f)) solveQuest("SolveSlider");
        }
    }

    if (wasStamped(rotatingPillar)) return;
    if (pressed[0] && b1->current >= 0.9f) raiseNext(b2, pressed[1]);
    if (pressed[1] && b2->current >= 0.9f) raiseNext(b3, pressed[2]);
    if (!pressed[2] || b3->current < 0.9f) return;
    if (!pressed[3]) return raiseNext(b4, false);
    raiseNext(b4, true);
    if (b4->current < 0.9f) return;
    showActionCamera(camActionRotatingPillar, 3, 0, 0.5f);
    stampNow(rotatingPillar, 0.5f);
    shakeCamera(1);
}

}  // namespace vellaro::Level5
