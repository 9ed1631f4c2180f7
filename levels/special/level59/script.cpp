// The secret level of the third episode. A bridge leads aboard a spaceship; with its doors shut and its engines up it
// takes off, and with its rotors set it flies to the moon. There is no end but the menu.
#include <algorithm>

#include "levels/special/level59/flight.h"
#include "levels/special/level59/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level59 {
namespace {

using namespace LevelBase59;

// Places in a list: the buttons that must be down, and no others; or the hotspots that two controls must share out.
using Places = std::span<const int>;
constexpr int closeDoorsButtons[] = {0, 7};
constexpr int openDoorsButtons[] = {3, 6};
constexpr int takeOffSwitches[] = {0, 1, 3, 5};
constexpr int landingSwitches[] = {0, 1, 2, 3, 4, 5};
constexpr int engineLeversHotspot[] = {1, 4};
constexpr int rotatorIndexes[] = {7, 5};

const Hotspots hotspots6 = regularHotspots(5);
constexpr float pressedHighlight = -0.7f;
// The local scale at which a span of the bridge is whole and at which it bears the next, and its growth in a second.
constexpr float wholeSpan = 10000, bearingSpan = 9000, spanGrowth = 40000;

const Zoom zooms[] = {
    {outZoom, camMoon, {}, 2},      {outZoom2, camMoon2, {}, 2},   {go1Zoom, camAdvance1, {}, 2},
    {go2Zoom, camAdvance2, {}, 2},  {go3Zoom, camAdvance3, {}, 2}, {go4Zoom, camInside, {camVia1, camVia2}, 2},
    {goClickZoom, camPanel, {}, 2}, {lever1Zoom, camEngine1},      {lever3Zoom, camEngine2},
    {windowZoom, camWindow},        {lever4Zoom, camRoto1},        {lever2Zoom, camRoto2},
};
const Zoom boarding{goShipZoom, camShip, {camVias}, 2};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandWalk},
    {camMain, camAdvance1, AudioLib::sandWalk},
    {camAdvance1, camAdvance2, AudioLib::sandWalk},
    {camAdvance2, camAdvance3, AudioLib::sandWalk},
    {camAdvance3, camInside, AudioLib::sandWalk},
    {camInside, camPanel, AudioLib::rockWalk},
    {camPanel, camShip, AudioLib::rockWalk},
    {camShip, camWindow, AudioLib::rockWalk},
    {camShip, camEngine2, AudioLib::rockWalk},
    {camShip, camEngine1, AudioLib::rockWalk},
    {camShip, camRoto1, AudioLib::rockWalk},
    {camShip, camRoto2, AudioLib::rockWalk},
    {camShip, camMoon, AudioLib::snowWalkDeep},
    {camMoon, camMoon2, AudioLib::snowWalkDeep},
};

struct State {
    bool animateStairs = false;
    bool doorsOpened = false;
} state;

void initSounds() {
    constexpr Reach cabin{50, 1000}, outside{10000, 10000};
    for (const auto& lever : {engineHandle1, engineHandle2}) lever->soundSlide = once(AudioLib::rockSlide_04_V3);
    const Sound click = once(AudioLib::rockDragShort, 1, cabin);
    for (const SceneList& panel : {btnList, startBList}) {
        for (const ElementRef button : panel) button->soundActivate = click;
    }
    buttonFly->soundActivate = click;
    for (const ElementRef rotor : rotoList) rotor->soundSlide = once(AudioLib::rockSlide_07_V3, 1, cabin);
    hiderBtn->soundSlide = once(AudioLib::rockSlide_04_V3, 1, cabin);
    door1->soundActivate = once(AudioLib::sfDoor, 1, cabin);
    engineRiser2->soundActivate = once(AudioLib::sfIndicator, 1, cabin);
    for (const ElementRef span : pathList) span->soundActivate = once(AudioLib::sfBridge, 1, outside);
    spaceShit->soundCustom = looping(AudioLib::rocketIdle, 1, outside);
    celling1->soundCustom = once(AudioLib::rocketTakeOff, 1, outside);
    celling2->soundCustom = looping(AudioLib::rocketAudio, 1, outside);
    celling3->soundCustom = once(AudioLib::rocketLand, 1, outside);
    celling4->soundCustom = looping(AudioLib::heavyWind, 1, outside);
    initWalks(walks);
}

bool among(Places places, int place) { return std::ranges::count(places, place) > 0; }

bool onlyDown(const Elements& buttons, Places places) {
    for (int k = 0; k < buttons.size(); ++k) {
        if (among(places, k) ? buttons[k]->current < 0.5f : buttons[k]->current > 0.5f) return false;
    }
    return true;
}

// One at each of the two places, in either order.
bool shareOut(ElementRef first, ElementRef second, const Hotspots& hotspots, Places places) {
    const int a = pickHotspotIndex(first, hotspots), b = pickHotspotIndex(second, hotspots);
    return a != b && among(places, a) && among(places, b);
}

float sizeOf(ElementRef span) { return span->gameObject->localScale().x; }

void drag(InteractionEventType type) {
    for (const auto& lever : {engineHandle1, engineHandle2}) {
        if (lever->focused) dragBy(type, lever, 0.3f * difference.y);
    }
    for (const ElementRef rotor : rotoList) {
        if (rotor->focused) stateOffset(rotor, dragRotate(type, rotor, false), true);
    }
}

bool courseIsSet() {
    return onlyDown(startBList, landingSwitches) && door1->current > 0.5f && engineRiser1->current > 0.5f &&
           shareOut(roto1, roto2, hotspots8, rotatorIndexes);
}

void pressFly() {
    if (onlyDown(startBList, takeOffSwitches) && !Flight::tookOff()) Flight::takeOff();
    toggle(buttonFly, 1);
    if (Flight::tookOff() && courseIsSet()) Flight::flyToMoon();
}

void tap() {
    followZooms(zooms);
    if (buttonPath->focused) {
        state.animateStairs = true;
        buttonPath->animateMaterialTo = pressedHighlight;
    }
    if (goShipZoom->focused && sizeOf(path4) > bearingSpan) boarding.fly();
    if (const int k = focusedIndex(btnList); k >= 0) toggle(btnList[k], 1);
    if (const int k = focusedIndex(startBList); k >= 0) toggle(startBList[k], 3);
    if (buttonFly->focused) pressFly();
}

// Shuts them with a direction of 1 and opens them with -1. The buttons that did it come up again.
void moveDoors(float direction, Places buttons) {
    limitCameraStackFromHere();
    for (const auto& door : {door1, door2}) stampNow(door, direction, 0.25f);
    for (const int k : buttons) stampNow(btnList[k], -1);
}

void updateDoors() {
    // They lock the way back, which must not catch a player who has left while the last button sank.
    if (!isAt(camShip) || !cameraSignalPush.empty()) return;
    if (onlyDown(btnList, closeDoorsButtons) && !wasStamped(door1)) {
        moveDoors(1, closeDoorsButtons);
        AudioPlayer::play2D(spaceShit->soundCustom);
        AudioPlayer::stopSoundtrack();
    }
    if (!state.doorsOpened && Flight::tookOff() && onlyDown(btnList, openDoorsButtons)) {
        state.doorsOpened = true;
        moveDoors(-1, openDoorsButtons);
        AudioPlayer::play2D(celling4->soundCustom);
        outZoom->visible = true;
    }
}

void growBridge() {
    for (const ElementRef span : pathList) {
        span->visible = true;
        GameObject& object = *span->gameObject;
        object.setLocalScale(moveTowards(object.localScale(), Vector3::all(wholeSpan), spanGrowth * Time::deltaTime));
        if (sizeOf(span) <= bearingSpan) return;
    }
}

void updateControls() {
    for (const ElementRef rotor : rotoList) snapWhenReleased(rotor, hotspots8, 2);
    for (const auto& lever : {engineHandle1, engineHandle2}) snapWhenReleased(lever, hotspots6, 3);
    if (shareOut(engineHandle1, engineHandle2, hotspots6, engineLeversHotspot)) {
        for (const auto& riser : {engineRiser1, engineRiser2}) stampNow(riser, 1, 0.25f);
        engineHandle1->usable = engineHandle2->usable = false;
    }
    if (door1->current > 0.9f && engineRiser1->current > 0.9f && !wasStamped(hiderBtn)) {
        stampNow(hiderBtn, 1, 0.5f);
        stampNow(empShaker1, 3);
        empShaker1->repeatMode = RepeatMode::Repeat;
    }
}

void update() {
    updateDoors();
    Flight::updateSky();
    // The landing has taken the bridge in, and it must not grow back.
    if (Flight::landed()) state.animateStairs = false;
    if (state.animateStairs) growBridge();
    updateControls();
    Flight::updateSound();
}

}  // namespace

void init() {
    objects.initLevel();
    state = {};
    for (const auto& view : {camMain, camAdvance1, camAdvance2, camAdvance3, camInside})
        view->cameraType = CameraType::LookX50;
    camShip->cameraType = CameraType::LookX360;
    setVisible(pathList, false);
    outZoom->visible = false;
    Flight::init();
    for (const SceneList& panel : {btnList, startBList}) {
        for (const ElementRef button : panel) button->animateMaterialTo = pressedHighlight;
    }
    for (const ElementRef rotor : rotoList) setElementAxis(rotor, Vector3::up, RepeatMode::Repeat);
    pushCamera(camMain);
    initSounds();
}

void processEvent(InteractionEventType type) {
    if (type == Drag || type == DragEnd) drag(type);
    if (type == Up) tap();
    Flight::followStages();
    if (type == Update) update();
}

// Every visit starts afresh.
void block(Archive&) {}

}  // namespace vellaro::Level59
