// The first level of the snowbound temples. The gate is dragged down, two levers raise two blocks of ice into a bridge,
// a keypad opens the temple, a lid turned like a wheel slides out the drawer with the key, and the key opens the gate.
// Once the temple is open, two more patterns on the keypad turn its pillar and then its column, which hides a note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/episode3/level41/objects.h"
#include "levels/episode3/level41/tutorial.h"

namespace vellaro::Level41 {
namespace {

using namespace LevelBase41;

enum Items { PortalKey };

const Quests quests{"LowerTheGate", "RaiseBridge", "SolveKeypad", "GetKey", "UseKey"};

// A keypad shows a pattern, or its opposite, when each button is all the way in where the row holds 1 and all the way
// out where it holds 0.
using Pattern = Array<int, 8>;
using Patterns = Array<Pattern, 2>;
constexpr Patterns correctMasks{{{1, 0, 0, 1, 1, 0, 0, 1}, {0, 1, 1, 0, 0, 1, 1, 0}}};
constexpr Patterns secretMask1{{{1, 1, 1, 0, 1, 0, 1, 1}, {0, 0, 0, 1, 0, 1, 0, 0}}};
constexpr Patterns secretMask2{{{1, 1, 0, 1, 0, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0, 0}}};

const ItemTransformOffset portalKeyInSlot{0, 0, 0, 35.8f, -111.7f, -97.8f, 23};

const GatePortal wayOut{portalGate, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalThrough, PortalKey, "UseKey"};

const Zoom zooms[] = {
    {bridgeZoom, camBeforeBridge},
    {templeLeftZoom, camTempleLeftZoom},
    {templeRightZoom, camTempleRightZoom},
    {templeZoom, camFinalDoor, {}, 1.5f},
    {templeDoorZoom, camTempleInside},
    {chestZoom, camTempleInsideChest},
    {portalZoom, camPortal},
};

const Walk walks[] = {
    {{}, camDoor1, AudioLib::snowWalkDeep},
    {camDoor1, camBeforeBridge, AudioLib::snowWalkDeep},
    {camBeforeBridge, camTemple, AudioLib::snowWalk},
    {camTemple, camTempleLeftZoom, AudioLib::snowWalkDeep},
    {camTemple, camTempleRightZoom, AudioLib::snowWalkDeep},
    {camTemple, camFinalDoor, AudioLib::rockRun},
    {camFinalDoor, camTempleInside, AudioLib::rockWalk},
    {camTempleInside, camTempleInsideChest, AudioLib::rockWalk},
    {camTempleInside, camPortal, AudioLib::rockWalk},
    {camPortal, camPortalThrough, AudioLib::rockWalk},
};

// The snow that the temple doors shake down. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSnowDrop;
Tutorial tutorial;

void initSounds() {
    const Reach farther{Sound::DEFAULT_MIN_DISTANCE, 500};
    for (const Elements& keypad : {pList.get(), p1_List.get()}) {
        for (const ElementRef button : keypad) button->soundActivate = once(AudioLib::rockDragShort);
    }
    for (const ElementRef stone : {doorEntrance, pillarRotator, columnRight})
        stone->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef lever : {handleLeft, handleRight}) lever->soundSlide = once(AudioLib::lever_01_V3);
    for (const ElementRef ice : {iceBlock1, iceBlock2})
        ice->soundActivate = once(AudioLib::lvl43batchLake_V3, 1, farther);
    templeDoors->soundSlide = once(AudioLib::rockSlide_05_V3, 1, farther);
    wheelLid->soundSlide = once(AudioLib::weirdMotor);
    drawer->soundSlide = once(AudioLib::rockSlide_04_V3);
}

// Still moving, a button matches no pattern.
bool checkButtons(const Elements& buttons, const Patterns& masks) {
    return std::ranges::any_of(masks, [&](const Pattern& mask) {
        for (int i = 0; i < mask.size(); ++i) {
            const float value = buttons[i]->current;
            if (mask[i] ? value <= 0.9f : value >= 0.1f) return false;
        }
        return true;
    });
}

struct IceLever {
    SceneElement lever, area, block, otherBlock;
    // Where the block lets the player step onto the bridge, if it does.
    SceneElement wayOnto;
};

// Each lever raises its block of ice, and whichever comes second completes the bridge. Only the near block, the left
// lever's, can be stepped onto.
const IceLever iceLevers[] = {
    {handleLeft, handleLeftZoom, iceBlock1, iceBlock2, overBridgeZoom},
    {handleRight, handleRightZoom, iceBlock2, iceBlock1},
};

void raiseIce(const IceLever& ice) {
    if (ice.lever->current <= 0.5f) return;
    stampNow(ice.lever);
    if (stampNow(ice.block) && wasStamped(ice.otherBlock)) {
        solveQuest("RaiseBridge");
        templeZoom->usable = true;
    }
    ice.lever->usable = false;
    ice.area->usable = false;
    if (ice.wayOnto) ice.wayOnto->usable = true;
}

void drag(InteractionEventType type) {
    if (doorEntrance->focused) dragBy(type, doorEntrance, 0.5f * difference.y);
    if (handleLeftZoom->focused && handleLeftZoom->usable) stateOffset(handleLeft, 1.1f * differenceFrame.x, true);
    if (handleRightZoom->focused && handleRightZoom->usable) stateOffset(handleRight, -1.1f * differenceFrame.x, true);
    for (const IceLever& ice : iceLevers) raiseIce(ice);
    // The drawer slides out as the lid turns, and back as it turns back.
    if (wheelLid->focused) stateOffset(drawer, dragRotate(type, wheelLid, true, -1, 20), true);
}

// Across the bridge when it is whole; else only onto the first block.
void crossBridge() {
    if (wasStamped(iceBlock2)) {
        pushCamera(camTemple, {.via = {camIce2}});
    } else {
        pushCamera(camIce1);
    }
}

// A button runs to its other end in half a second. Until the pillar has turned, the second keypad is out of play.
void pressKeypads() {
    for (int i = 0; i < pList.size(); ++i) {
        if (pList[i]->focused) toggle(pList[i], 2);
        if (p1_List[i]->focused && wasStamped(pillarRotator)) toggle(p1_List[i], 2);
    }
}

void tap() {
    followZooms(zooms);
    if (overBridgeZoom->focused) crossBridge();
    if (item_portalKey->focused) {
        takeItem(PortalKey);
        solveQuest("GetKey");
    }
    wayOut.tap();
    pressKeypads();
}

void lowerGate() {
    if (doorEntrance->commited <= 0.7f || !stampNow(doorEntrance)) return;
    solveQuest("LowerTheGate");
    doorEntrance->usable = false;
    bridgeZoom->usable = true;
}

// Let go of past 0.7, the lid and the drawer go the rest of the way.
void openDrawer() {
    if (wheelLid->commited <= 0.7f) return;
    wheelLid->usable = false;
    stampNow(wheelLid);
    stampNow(drawer);
}

void openTemple() {
    if (wasStamped(templeDoors) || !checkButtons(pList, correctMasks)) return;
    stampNow(templeDoors, 0.5f, 0.3f);
    solveQuest("SolveKeypad");
    pParticlesSnowDrop->play();
    showActionCamera(camGateAction, 2, 0, 0.5f);
    templeDoorZoom->usable = true;
}

// Only once the temple is open: one pattern turns the pillar round to the second keypad, whose pattern turns the
// column.
void updateSecret() {
    if (!templeDoorZoom->usable) return;
    if (!wasStamped(pillarRotator)) {
        if (checkButtons(pList, secretMask1)) stampNow(pillarRotator);
    } else if (checkButtons(p1_List, secretMask2) && stampNow(columnRight)) {
        note3->usable = true;
    }
}

void update() {
    tutorial.update(usingItem(PortalKey));
    lowerGate();
    openDrawer();
    openTemple();
    updateSecret();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initItems({{"PortalKey", item_portalKey, portalKeyInSlot}});
    wayOut.init();
    for (const Elements& keypad : {pList.get(), p1_List.get()}) {
        for (const ElementRef button : keypad) button->animateMaterialTo = 2;
    }
    tutorial.init();
    setUsable({bridgeZoom, overBridgeZoom, overBridge2Zoom, templeZoom1, templeZoom, templeDoorZoom}, false);
    pParticlesSnowDrop = stoppedParticles("V3SnowDrop");
    camTemple->cameraType = CameraType::LookX50;
    camTempleInside->cameraType = CameraType::LookX50;
    note3->usable = false;
    pushCamera(camDoor1);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) { archive(tutorial.itemInInventoryTime, tutorial.itemSelectedTime); }

}  // namespace vellaro::Level41
