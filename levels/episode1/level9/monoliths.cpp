// The stair of monoliths of level 9. Two levers turn the great monolith a face at a time, and each of the eighteen
// buttons on its faces turns the monolith of its number a quarter. Seven monoliths have a slot for a stick; when a
// slot faces the climb, a stick from the bundle goes into it and the player climbs onto it, a floor higher.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "levels/common/turn_rest.h"
#include "levels/episode1/level9/script.h"

namespace vellaro::Level9 {
namespace {

constexpr float turnSpeed = 0.5f;

// Where each slot faces the climb.
constexpr Array<float, slotCount> stickAngles{0, 0.5f, 0.75f, 0.5f, 0, 0.75f, 0.25f};

// The slots of the first and of the fifth floor stand right from the start, and ask nothing of the player.
bool hasQuest(int slot) { return slot != 0 && slot != 4; }

// The button of the great monolith that turns nothing.
constexpr int idleButton = 7;

std::string withoutEvery(std::string name, std::string_view part) {
    for (size_t at = name.find(part); at != std::string::npos; at = name.find(part)) name.erase(at, part.size());
    return name;
}

// A lever at either end flips to the other and turns the great monolith a face on or back; at the end of its turn
// it stays put, and the earth does not shake.
void tapLever(ElementRef lever, bool forward) {
    if (!lever->focused || (lever->current >= 0.1f && lever->current <= 0.9f)) return;
    state.monolithButtonsNextHotspot = getNextRotationHotspot4(monolithRight, forward);
    if (monolithRight->current != (forward ? 1.0f : 0.0f)) shakeCamera(0.3f);
    stampNow(lever, lever->current < 0.5f ? 1 : -1, 0);
}

bool holdsAStick(int number) {
    return std::ranges::find(state.monolithRotationsWithPlacedSticks, number) !=
           state.monolithRotationsWithPlacedSticks.end();
}

void pressButtons() {
    for (int i = 0; i < monolithCount; ++i) {
        const ElementRef button = state.monolithButtons[i];
        const ElementRef monolith = state.monolithRotations[i];
        Aim& target = state.monolithRotationsNextHotspots[i];
        if (!button->focused || holdsAStick(monolithNumber(monolith)) || target) continue;
        stampNow(button, button->current < 0.5f ? 1 : -1, 0);
        if (i == idleButton) continue;
        target = getNextRotationHotspot4(monolith, true);
        showActionCamera(i < 12 ? camActionMonolithBot : camActionMonolithTop, 0.1f, 0, 0.5f);
    }
}

// The bundle holds a stick for every slot; the last one uses it up, and leads onto the top by way of its ledge.
void placeSticks() {
    for (int k = 0; k < slotCount; ++k) {
        const ElementRef monolith = state.monolithRotationsWithSlots[k];
        if (usingItem(Sticks) && monolith->hit && canStickBePlaced(k)) {
            state.monolithRotationsWithPlacedSticks[k] = monolithNumber(monolith);
            state.allPlacedSticks[k]->visible = true;
            state.currentRotationsCamera = state.floorCameras[k];
            if (state.currentRotationsCamera == camMonolithTop) {
                replaceCamera(camMonolithTop, {.via = {camMonolithTopVia}});
            } else {
                replaceCamera(state.currentRotationsCamera);
            }
            if (k == slotCount - 1 && usingItem(Sticks)) {
                removeUsedItem();
                solveQuest("UseSticks");
            }
        } else if (monolith->focused && state.allPlacedSticks[k]->visible) {
            if (state.floorCameras[k] == camMonolithTop) {
                pushCamera(camMonolithTop, {.via = {camMonolithTopVia}, .speed = 1.5f});
            } else {
                pushCamera(state.floorCameras[k]);
            }
        }
    }
}

}  // namespace

// "monolith16" is 16, "monolithstatic14" 14.
int monolithNumber(ElementRef monolith) {
    const std::string_view name = monolith->shortName();
    const std::string digits =
        withoutEvery(std::string(name), name.find("static") != std::string_view::npos ? "monolithstatic" : "monolith");
    int number = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

int slotNumber(int slot) { return monolithNumber(state.monolithRotationsWithSlots[slot]); }

bool canStickBePlaced(int slot) {
    if (slot < 0 || slot >= slotCount) return false;
    return state.monolithRotationsWithSlots[slot]->current == stickAngles[slot];
}

void initMonoliths() {
    state.monolithButtons = {button1,  button2,  button3,  button4,  button5,  button6,  button7,  button8,  button9,
                             button10, button11, button12, button16, button17, button18, button19, button20, button21};
    state.monolithRotations = {monolith1,  monolith2,  monolith3,  monolith4,  monolith5,  monolith6,
                               monolith7,  monolith8,  monolith9,  monolith10, monolith11, monolith12,
                               monolith16, monolith17, monolith18, monolith19, monolith20, monolith21};
    state.monolithRotationsWithSlots = {monolith2,        monolith6,  monolith7, monolith11,
                                        monolithstatic14, monolith18, monolith19};
    state.allPlacedSticks = {placedStick2,  placedStick6,  placedStick7, placedStick11,
                             placedStick14, placedStick18, placedStick19};
    state.floorCameras = {camFloor2, camFloor3, camFloor4, camFloor5, camFloor6, camFloor7, camMonolithTop};
    state.currentRotationsCamera = camFloor2;
    for (int k = 1; k < slotCount; ++k) state.allPlacedSticks[k]->visible = false;
}

void tapLevers() {
    tapLever(leverDown, true);
    tapLever(leverUp, false);
}

void tapMonoliths() {
    pressButtons();
    placeSticks();
}

// A quarter takes half a second; a monolith turned on from three quarters comes home to 0.
void turnMonoliths() {
    for (int i = 0; i < monolithCount; ++i) {
        Aim& target = state.monolithRotationsNextHotspots[i];
        if (!target) continue;
        const ElementRef monolith = state.monolithRotations[i];
        moveTowardsHotspot(monolith, *target, turnSpeed * LevelTime::deltaTime);
        if (std::fmod(monolith->current * 100, 25.0f) != 0) continue;
        if (monolith->current == 1) stateSet(monolith, 0, true);
        target.reset();
    }
}

void updateMonolithRight() {
    Aim& target = state.monolithButtonsNextHotspot;
    if (!target) return;
    moveTowardsHotspot(monolithRight, *target, turnSpeed * LevelTime::deltaTime);
    if (monolithRight->current == target->position) target.reset();
}

// A slot's quest is solved the first time its monolith faces the climb, stick or none.
void updateSlotQuests() {
    for (int k = 0; k < slotCount; ++k) {
        if (!canStickBePlaced(k) || state.buttonsQuestSolved[k] || !hasQuest(k)) continue;
        state.buttonsQuestSolved[k] = true;
        solveQuest("SolveButton" + std::to_string(k + 1));
    }
}

}  // namespace vellaro::Level9
