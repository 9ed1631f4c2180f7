// The ending of the third episode. The path forks: on the left a note unlocks the door to a sheltered valley, and on
// the right one figure's note wakes another, whose hammer breaks the ice and brings the mountains down.
#include <utility>

#include "engine/notes.h"
#include "levels/special/level63/collapse.h"
#include "levels/special/level63/objects.h"

namespace vellaro::Level63 {
namespace {

using namespace LevelBase63;

const Zoom zooms[] = {
    {startZoom, camFork, {}, 4},
    {surviveZoom, camSurvives, {}, 4},
    {youAlive1Zoom, camSafe1, {}, 2},
    {youAlive2Zoom, camSafe2, {camSafe1Via}, 7},
    {youAlive3Zoom, camSafe3, {camSafe2Via}, 7},
    {youAlive4Zoom, camSafe4, {camSafe3Via}, 7},
    {dieZoom, camLook, {}, 4},
    {up1Zoom, camLaser, {}, 4},
    {up2Zoom, camConstant, {}, 4},
    {youAliveZoom, camYouAlive, {camYouAliveVia}, 4},
};

const Walk walks[] = {
    {{}, camStartAnimation, AudioLib::snowWalkDeep},
    {camStartAnimation, camStart, AudioLib::snowWalkDeep},
    {camStart, camFork, AudioLib::snowWalkDeep},
    {camFork, camSurvives, AudioLib::snowWalkDeep},
    {camSurvives, camYouAlive, AudioLib::snowWalkDeep},
    {camYouAlive, camSafe1, AudioLib::snowWalkDeep},
    {camSafe1, camSafe2, AudioLib::snowWalkDeep},
    {camSafe2, camSafe3, AudioLib::snowWalkDeep},
    {camSafe3, camSafe4, AudioLib::snowWalkDeep},
    {camFork, camLook, AudioLib::snowWalkDeep},
    {camLook, camLaser, AudioLib::rockWalk},
    {camLaser, camConstant, AudioLib::rockWalk},
    {camConstant, camConstant2, AudioLib::rockWalk},
};

// The blow of the hammer that opens each crack of crackList.
constexpr Array blowOfCrack{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 4};
constexpr int lastBlow = 7;

struct State {
    // Blows so far.
    int counter = 0;
    bool postInit = false;
    bool startCamWasTriggered = false;
} state;

void tap() {
    followZooms(zooms);
    if (youAlive3Zoom->focused) takeNote(note5);
    if (youAlive4Zoom->focused) finishLevel({});
    if (note4->focused) takeNote(note4);
    if (breakGuy->focused) ++state.counter;
    if (noeGuy->focused) {
        takeNote(note3);
        noeGuy->usable = false;
    }
}

void updateIce() {
    for (int k = 0; k < crackList.size(); ++k) {
        if (state.counter == blowOfCrack[k]) crackList[k]->visible = true;
    }
    if (state.counter != lastBlow) return;
    state.counter = 0;
    breakGuy->usable = false;
    Collapse::begin();
}

void updateDoor() {
    doorEntrance->usable = !note4->visible;
    if (doorEntrance->commited <= 0.7f) return;
    stampNow(doorEntrance);
    doorEntrance->usable = false;
    youAlive1Zoom->usable = true;
}

void update() {
    Collapse::updateFalls();
    updateIce();
    Collapse::updateEffects();
    if (!std::exchange(state.startCamWasTriggered, true)) {
        pushCamera(camStart, {.speed = 0.2f});
        limitCameraStackFromHere();
    }
    if (!note3->visible && !Collapse::begun()) breakGuy->usable = true;
    updateDoor();
}

}  // namespace

void init() {
    objects.initLevel();
    state = {};
    camFork->cameraType = CameraType::LookX50;
    laser->laserMaxLength = 5000;
    setUsable({doorEntrance, youAlive1Zoom, breakGuy, note3}, false);
    setVisible(crackList, false);
    Collapse::init();
    pushCamera(camStartAnimation);

    doorEntrance->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef crack : crackList) crack->soundActivate = once(AudioLib::iceCracksBig, 0.5f, {100, 200});
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    // The notes open both ways, so those that the engine hid as found already are laid out again.
    if (!std::exchange(state.postInit, true)) setVisible({note1, note2, note3, note4}, true);
    switch (type) {
        case Drag:
        case DragEnd:
            if (doorEntrance->focused) dragBy(type, doorEntrance, 0.5f * difference.y);
            return;
        case Up: return tap();
        case Update: return update();
    }
}

}  // namespace vellaro::Level63
