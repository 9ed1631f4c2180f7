// The first level of the desert, and the one that teaches its gestures. A door in the oasis wall is dragged down, a
// lever held over to one side slides a bridge across the water to the island, a pattern on a grid of twenty-five stones
// opens the temple's last door, and behind it lie the key and the portal. A second pattern on the same grid opens the
// cover of a note.
#include <algorithm>

#include "frontend/in_game_widgets.h"
#include "levels/common/key_hands.h"
#include "levels/common/particles.h"
#include "levels/episode2/level21/objects.h"

namespace vellaro::Level21 {
namespace {

using namespace LevelBase21;
using InGameUI::tutorialDragDown, InGameUI::tutorialDragRight, InGameUI::tutorialItem, InGameUI::tutorialPlaceKey;

enum Items { PortalKey };

const Quests quests{"OpenDoor", "UseLever", "EnterCombination", "GetKey", "UseKey"};

// A mask has one entry for each stone of the grid, row by row: 1 pressed in, 0 out.
using Mask = Array<int, 25>;
using Masks = Array<Mask, 2>;
// The door opens to its pattern and to the pattern's opposite.
constexpr Masks correctMasks{{
    {0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0},
    {1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1},
}};
constexpr Array<Mask, 1> correctSecretMasks{{
    {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0},
}};

const ItemTransformOffset portalKeyInSlot{0, 0, 0, 24.672f, -90.56f, -68.865f, 16.305f};

// The portal's front energy is the gate's; its back shows with it.
const GatePortal wayOut{.gate = Portal,
                        .energy = prednji,
                        .keyTarget = portalKeyHit,
                        .keyPlaced = item_portalKeyPlaced,
                        .cameraThrough = camPortalFinish,
                        .keyItem = PortalKey,
                        .quest = "UseKey",
                        .targetIsHit = true,
                        .backEnergy = zadnji};

const Zoom zooms[] = {
    {bridgeZoom, camBridge},   {islandZoom, camIsland}, {symbolsZoom, camWallRight},
    {deviceZoom, camWallLeft}, {doorZoom, camTop},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camBridge, AudioLib::grassRun},
    {camBridge, camIsland, AudioLib::stoneRun},
    {camIsland, camWallRight, AudioLib::grassWalk},
    {camIsland, camWallLeft, AudioLib::grassWalk},
    {camIsland, camTop, AudioLib::stoneGrassRun},
};

// What the level keeps beyond its elements: the times from which the hands on the key fade in.
KeyHands keyHands;

// The sand that the last door shakes down from its lintel. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesFallingSand2;

void initSounds() {
    handle->soundSlide = looping(AudioLib::lever, 0.6f);
    bridge->soundSlide = once(AudioLib::hugeStoneSlide);
    door->soundSlide = looping(AudioLib::hugeStoneSlide);
    finalDoor->soundSlide = looping(AudioLib::hugeStoneSlide, 0.7f);
    note3Lid->soundSlide = looping(AudioLib::stoneSlide, 0.7f);
    for (const ElementRef button : gList) button->soundActivate = once(AudioLib::stoneClick);
}

// Still moving, a stone matches no mask.
template <int count>
bool CheckButtons(const Array<Mask, count>& masks) {
    return std::ranges::any_of(masks, [](const Mask& mask) {
        for (int i = 0; i < mask.size(); ++i) {
            const float value = gList[i]->current;
            if (mask[i] ? value <= 0.9f : value >= 0.1f) return false;
        }
        return true;
    });
}

Vector3 beside(ElementRef element, Vector3 offset) { return element->gameObject->position() + offset; }

// The hands show each gesture where and while it is the next one. Offsets are in the world, whose +x is the screen's
// left wherever they show.
void showHands() {
    const float now = LevelTime::time;
    const float arrivedAt = cameraStack.empty() ? now : cameraStack.back()->timestamp;
    const bool keySelected = usingItem(PortalKey);

    const float doorHand = isAt(camTop) ? 0 : clamp01(1 - 1.4f * door->current);
    animateTutorialObject(tutorialDragDown, beside(door, {3.5f, 3.5f, 0}), {0, -4, 0}, doorHand);
    const bool leverNext = isAt(camBridge) && !islandZoom->usable && !handle->focused;
    animateTutorialObject(tutorialDragRight, beside(handle, {2, 6.35f, 0}), {-4, 0, 0},
                          leverNext ? clamp01(2 * (now - arrivedAt) - 0.5f) : 0);
    const float keyHand = isAt(camTop) && keySelected ? keyHands.placeKeyStrength() : 0;
    animateTutorialObjectScale(tutorialPlaceKey, beside(portalKeyHit, {0, 0.35f, 0}), keyHand);
    keyHands.update(keySelected);
}

void drag(InteractionEventType type) {
    if (door->focused) dragBy(type, door, 0.5f * difference.y);
    if (handle->focused) dragBy(type, handle, -0.95f * difference.x);
}

void tap() {
    followZooms(zooms);
    for (const ElementRef button : gList) {
        if (button->focused) toggle(button, 2);
    }
    if (item_portalKey->focused) {
        takeItem(PortalKey);
        solveQuest("GetKey");
    }
    if (wayOut.tap()) Portal->usable = true;
}

// Let go of past 0.4, the door sinks the rest of the way by itself.
void openDoor() {
    if (wasStamped(door)) door->usable = false;
    if (door->focused || door->commited <= 0.4f || !stampNow(door)) return;
    solveQuest("OpenDoor");
    bridgeZoom->usable = true;
}

// The bridge slides only while the lever is held over; let go, the lever springs back. Past half-way the bridge runs
// on by itself, and from then on the lever rests where it was left until the bridge is nearly over.
void slideBridge() {
    const float step = LevelTime::deltaTime;
    if (handle->focused && handle->current > 0 && !wasStamped(bridge))
        stateOffset(bridge, handle->current * 0.35f * step, true);
    if (!handle->focused && (!wasStamped(bridge) || bridge->current > 0.85f))
        stateOffset(handle, -2 * std::max(0.1f, handle->current) * step, true);
    if (bridge->current <= 0.5f || islandZoom->usable || !stampNow(bridge, 0.6f)) return;
    solveQuest("UseLever");
    showActionCamera(camBridge, 1, 0, 0.5f);
    islandZoom->usable = true;
}

void openFinalDoor() {
    if (wasStamped(finalDoor) || !CheckButtons(correctMasks)) return;
    solveQuest("EnterCombination");
    doorZoom->usable = true;
    stampNow(finalDoor, 0.5f);
    showActionCamera(camGateAction, 1.5f, 0, 0.5f);
    pParticlesFallingSand2->play();
}

void openSecret() {
    if (wasStamped(note3Lid) || !CheckButtons(correctSecretMasks)) return;
    showActionCamera(camWallLeft, 0.5f, 0, 0.5f);
    stampNow(note3Lid);
    note3->usable = true;
}

void update() {
    showHands();
    openDoor();
    slideBridge();
    openFinalDoor();
    openSecret();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"PortalKey", item_portalKey, portalKeyInSlot}});
    initQuests(quests);
    keyHands = {};
    wayOut.init();
    setUsable({bridgeZoom, islandZoom, doorZoom, Portal, note3}, false);
    for (const auto& hand : {tutorialDragDown, tutorialDragRight, tutorialItem, tutorialPlaceKey})
        hand->object().setActive(true);
    for (const ElementRef button : gList) button->animateMaterialTo = 2;
    camIsland->cameraType = CameraType::LookX100;
    stateOffset(bridge, 0.1f, true);
    pParticlesFallingSand2 = stoppedParticles("FallingSand2");
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) { keyHands.block(archive); }

}  // namespace vellaro::Level21
