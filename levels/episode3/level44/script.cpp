// The temples of the beams. Two rings turned to their marks send a beam down to its crystal, and the first bridge
// slides over the gorge. The temple's door is pushed open by hand. Inside, charges pushed into a small grid until it is
// full uncover a second grid, and filling that one opens the back door. Behind it a lever draws a wall out of the
// second beam's way, and four rings then bring the second bridge out. Across it, six rings in three frames open the
// tower, whose ladder leads up to the portal, and a third grid uncovers the portal key.
//
// Twelve rings set as the tablet beside each frame shows, all at once, open the niche of the third note by the portal.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/common/refusal.h"
#include "levels/episode3/level44/objects.h"
#include "levels/episode3/level44/push_puzzle.h"
#include "levels/episode3/level44/ring_laser_puzzle.h"

namespace vellaro::Level44 {
namespace {

using namespace LevelBase44;

enum Items { Key };

const Quests quests{"SolveLaserPuzzle1",     "OpenDoor",          "SolvePuzzle1", "SolvePuzzle2", "SolveLaserPuzzle2",
                    "SolvePuzzle2AndGetKey", "SolveLaserPuzzle3", "UseKey"};

const ItemTransformOffset keyInSlot{0, 0, 0, -0.5f, -1.92f, -45.29f, 22};

const GatePortal wayOut{portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camThroughPortal, Key, "UseKey", true};

// The door opens by itself once it is let go of past this.
constexpr float doorOpensPast = 0.6f;
// The wall stands in the second beam's way until the mover is past this.
constexpr float wallClearPast = 0.38f;
constexpr float handDrag = 0.8f;

// A zoom that leads on only once the stamp that opens its way has been given.
struct Gate {
    SceneElement zoom, opener;
};
const Zoom zooms[] = {
    {startZoom, camChoose1, {camStartVia}, 3.5f},
    {laser1Zoom, camPuzzle1, {}, 3},
    {bridge1Zoom, camBridge1, {}, 3},
    {bridgeCrossZoom, camTempleFront, {camAcrossBridge1}, 3},
    {temple1InsideZoom, camTempleInside, {}, 3},
    {windowsZoom, camWindowsPuzzle, {}, 3},
    {templePanelZoom, camKey2, {}, 3},
    {templeDoorInsideZoom, camTempleInsideDoor, {}, 3},
    {p2GoToZoom, camp2Via, {}, 2},
    {rings2MoverZoom, camRingsMover, {}, 2},
    {p2RightZoom, camPuzzle2_2, {}, 2},
    {p2LeftZoom, camPuzzle2_1, {}, 2},
    {acrossBridge2Zoom, camAcrossBridge2, {}, 3},
    {puzzle3_1Zoom, camPuzzle3_1, {}, 1},
    {puzzle3_2Zoom, camPuzzle3_2, {}, 1},
    {puzzle3_3Zoom, camPuzzle3_3, {}, 1},
    {RightPanelZoom, camPkey, {}, 3},
    {towerZoom, camTowerDoor, {}, 3},
    {goUpZoom, camLaddersTop, {camLaddersVia1}, 3},
    {portalZoom, camPortal, {}, 1},
};
const Gate gates[] = {
    {bridgeCrossZoom, bridge1},   {temple1InsideZoom, doorLeft}, {p2GoToZoom, doorTempleIn},
    {acrossBridge2Zoom, bridge2}, {goUpZoom, doorTower},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::snowWalkDeep},
    {camMain, camChoose1, AudioLib::snowRunDeep},
    {camChoose1, camPuzzle1, AudioLib::snowWalkDeep},
    {camChoose1, camBridge1, AudioLib::snowWalkDeep},
    {camBridge1, camTempleFront, AudioLib::rockRun},
    {camTempleFront, camTempleInside, AudioLib::rockWalk},
    {camTempleInside, camKey2, AudioLib::rockWalk},
    {camTempleInside, camWindowsPuzzle, AudioLib::rockWalk},
    {camTempleInside, camTempleInsideDoor, AudioLib::rockWalk},
    {camTempleInsideDoor, camp2Via, AudioLib::snowWalk},
    {camp2Via, camPuzzle2_1, AudioLib::snowWalk},
    {camp2Via, camRingsMover, AudioLib::snowWalk},
    {camp2Via, camPuzzle2_2, AudioLib::snowWalk},
    {camp2Via, camAcrossBridge2, AudioLib::rockRun},
    {camAcrossBridge2, camPuzzle3Choose, AudioLib::rockWalk},
    {camPuzzle3Choose, camPuzzle3_1, AudioLib::rockWalk},
    {camPuzzle3Choose, camPuzzle3_2, AudioLib::rockWalk},
    {camPuzzle3Choose, camPuzzle3_3, AudioLib::rockWalk},
    {camAcrossBridge2, camPkey, AudioLib::rockWalk},
    {camAcrossBridge2, camTowerDoor, AudioLib::rockWalk},
    {camTowerDoor, camLaddersTop, AudioLib::rockRun},
    {camLaddersTop, camPortal, AudioLib::rockRun},
    {camPortal, camThroughPortal, AudioLib::rockWalk},
    {camAcrossBridge2, camPuzzle3_1, AudioLib::rockWalk},
    {camAcrossBridge2, camPuzzle3_2, AudioLib::rockWalk},
    {camAcrossBridge2, camPuzzle3_3, AudioLib::rockWalk},
};

// The secret setting of all twelve rings, within this much of a turn.
struct RingMark {
    SceneElement ring;
    float value;
};
const RingMark secretSetting[] = {
    {p1Ring1, 0.2452558f}, {p1Ring2, 0.4827798f}, {p2Ring1, 0.2417595f}, {p2Ring2, 0.4967524f},
    {p2Ring3, 0.2491754f}, {p2Ring4, 0.5037344f}, {p3Ring1, 0.2451146f}, {p3Ring2, 0.6178641f},
    {p3Ring3, 0.1188244f}, {p3Ring4, 0.4931447f}, {p3Ring5, 0.6031557f}, {p3Ring6, 0.4975314f},
};
constexpr float secretWithin = 0.06f;

// What a solved puzzle sets going, once: its action view, the stamp that opens the way, and its quest.
struct Reward {
    SceneElement actionCamera;
    float actionDelay;
    SceneElement opened;
    float speed, delay;
    const char* quest;
};

struct State {
    RingLaserPuzzle puzzle1, puzzle2, puzzle3;
    PushPuzzle push1, push2, push3;
} state;

Handle<ParticleSystem> snowDrop;

using Mark = PushPuzzle::GridMark;
constexpr Mark N = PushPuzzle::Normal, B = PushPuzzle::Broken;
using Button = PushPuzzle::PushButton;
const Button none{};

void buildRings() {
    const auto build = [](Elements markers, Elements rings, List<int> directions) {
        for (const ElementRef ring : rings) setElementAxis(ring, {0, 0, 1}, RepeatMode::Repeat);
        return RingLaserPuzzle(std::move(markers), std::move(rings), std::move(directions));
    };
    state.puzzle1 = build({empP1Laser1, empP1Laser2, empLaser1Static2, empP1Laser4}, {p1Ring1, p1Ring2}, {-1, 1});
    state.puzzle2 = build(empP2LaserList, p2RingList, {-1, 1, 1, 1});
    state.puzzle2.addLock(0, empRings2Wall);
    state.puzzle3 = build(empP3LaserList, p3RingList, {-1, 1, -1, 1, -1, 1});
}

void buildPushes() {
    state.push1 = PushPuzzle(
        {{N, N, N, N}, {N, N, N, B}, {N, B, B, N}, {N, N, N, N}},
        {{empP1_5, empP1_6, empP1_7, empP1_8},
         {empP1_11, empP1_12, empP1_13, empP1_14},
         {empP1_15, empP1_16, empP1_17, empP1_18},
         {empP1_20, empP1_21, empP1_22, empP1_23}},
        List<Button>{{p2b1, {p2b1_mover1, p2b1_mover2, p2b1_mover3}, {p2b1_h1, p2b1_h2, p2b1_h3}},
                     {p2b2, {p2b2_mover1}, {p2b2_h1}},
                     {p2b3, {p2b3_mover1, p2b3_mover2}, {p2b3_h1, p2b3_h2}},
                     {p2b4, {p2b4_mover1}, {p2b4_h1}}},
        List<Button>{none, {p2b8, {p2b8_mover1}, {p2b8_h1}}, none, {p2b9, {p2b9_mover1}, {p2b9_h1}}},
        List<Button>{
            none, {p2b6, {p2b6_mover1}, {p2b6_h1}}, none, {p2b7, {p2b7_mover1, p2b7_mover2}, {p2b7_h1, p2b7_h2}}},
        List<Button>{{p2b5, {p2b5_mover1}, {p2b5_h1}}, none, none, none}, p2Reset);
    state.push2 = PushPuzzle({{N, N, N}, {B, N, B}}, {{empP2_4, empP2_5, empP2_6}, {{}, empP2_8, {}}},
                             List<Button>{{p1b1, {p1b1_mover1}, {p1b1_h1}}, {p1b2, {p1b2_mover1}, {p1b2_h1}}, none},
                             std::nullopt, List<Button>{{p1b3, {p1b3_mover1}, {p1b3_h1}}, none},
                             List<Button>{{p1b4, {p1b4_mover1}, {p1b14h1}}, none}, p1Reset);
    state.push3 =
        PushPuzzle({{N, N, B}, {N, N, N}, {B, N, N}},
                   {{empP3_3, empP3_4, {}}, {empP3_6, empP3_7, empP3_8}, {{}, empP3_11, empP3_12}},
                   List<Button>{{p3b1, {p3b1_mover1, p3b1_mover2}, {p3b1_h1, p3b1_h2}}, none, none},
                   List<Button>{none, none, {p3b5, {p3b5_mover1, p3b5_mover2}, {p3b5_h1, p3b5_h2}}},
                   List<Button>{{p3b2, {p3b2_mover1}, {p3b2_h1}}, none, none},
                   List<Button>{none, {p3b3, {p3b3_mover1}, {p3b3_h1}}, {p3b4, {p3b4_mover1}, {p3b4_h1}}}, p3Reset);
}

void initSounds() {
    const Reach farther{Sound::DEFAULT_MIN_DISTANCE, 500};
    for (const ElementRef light : {note3Hider.get(), leverRings2.get(), portalKeyHider.get()})
        light->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef heavy : {doorLeft.get(), doorTempleIn.get(), p2Hider.get(), rings2Mover.get()})
        heavy->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef bridge : {bridge1.get(), bridge2.get()})
        bridge->soundSlide = once(AudioLib::rockSlide_05_V3, 1, farther);
    p1Reset->soundActivate = once(AudioLib::rockDragShort);
    for (const ElementRef button : p1bList) button->soundActivate = once(AudioLib::rockDragShort);
    p3Reset->soundActivate = once(AudioLib::rockDragShort);
    for (const ElementRef button : p3bList) button->soundActivate = once(AudioLib::rockDragShort);
    p2Reset->soundActivate = once(AudioLib::rockDragShort);
    for (const ElementRef button : p2bList) button->soundActivate = once(AudioLib::rockDragShort);
    doorTower->soundActivate = once(AudioLib::rockSlide_02_V3);
}

// Grids
// ----------------------------------------------------------------------------------------------------------------------

template <class Visit>
void forEachButton(const PushPuzzle& push, Visit visit) {
    for (const PushPuzzle::Side* side : {&push.topBtns, &push.botBtns, &push.leftBtns, &push.rightBtns}) {
        if (!*side) continue;
        for (const Button& button : **side) {
            if (button.button) visit(button);
        }
    }
}

int chargesPushed(const PushPuzzle& push) {
    int pushed = 0;
    forEachButton(push, [&](const Button& button) { pushed += button.usedCharges; });
    return pushed;
}

// Whether this tap is one that the grid answers, by a push or by refusing one.
bool pressesAButton(const PushPuzzle& push) {
    if (!push.canPress || push.resetTimer >= 0) return false;
    bool pressed = false;
    forEachButton(push,
                  [&](const Button& button) { pressed |= button.button->focused && !isAnimating(button.button); });
    return pressed;
}

// A button whose line is full, or that has no charge left, knocks: the player learns that the way is shut.
void processGrid(PushPuzzle& push, InteractionEventType type) {
    const bool pressed = type == Up && pressesAButton(push);
    const int before = chargesPushed(push);
    push.process(type);
    if (pressed && chargesPushed(push) == before) refuse();
}

// Drags
// -----------------------------------------------------------------------------------------------------------------

void dragDoor(InteractionEventType type) {
    if (!doorLeft->focused) return;
    const bool commit = type == DragEnd;
    stateOffset(doorLeft, difference.y * handDrag, commit);
    if (commit && doorLeft->current > doorOpensPast && stampNow(doorLeft, 1, 0)) solveQuest("OpenDoor");
}

// The lever draws the wall aside, and the second beam is free while the wall is past its mark.
void dragLever(InteractionEventType type) {
    if (!leverRings2->focused) return;
    const bool commit = type == DragEnd;
    stateOffset(leverRings2, difference.x * -handDrag, commit);
    stateOffset(rings2Mover, difference.x * -handDrag, commit);
    if (rings2Mover->current > wallClearPast) {
        if (state.puzzle2.hasLock()) state.puzzle2.removeLock();
    } else if (!state.puzzle2.hasLock()) {
        state.puzzle2.addLock(0, empRings2Wall);
    }
}

// Taps
// ------------------------------------------------------------------------------------------------------------------

void tap() {
    for (const Zoom& zoom : zooms) {
        if (!zoom.target->focused) continue;
        const bool open = std::ranges::none_of(
            gates, [&](const Gate& gate) { return gate.zoom == zoom.target && !wasStamped(gate.opener); });
        if (open) zoom.fly();
    }
    wayOut.tap();
    if (item_PortalKey->focused && wasStamped(portalKeyHider)) {
        takeItem(item_PortalKey, Key, true, true);
        solveQuest("SolvePuzzle2AndGetKey");
    }
}

// Every frame
// -----------------------------------------------------------------------------------------------------------

void reward(bool solved, const Reward& what) {
    if (wasStamped(what.opened) || !solved) return;
    if (what.actionCamera) showActionCamera(what.actionCamera, 1.5f, what.actionDelay, 0.5f);
    stampNow(what.opened, what.speed, what.delay);
    if (what.quest) solveQuest(what.quest);
}

void updateSecret() {
    const bool set = std::ranges::all_of(
        secretSetting, [](const RingMark& mark) { return closeEnough(mark.ring->commited, mark.value, secretWithin); });
    if (!set || !stampNow(note3Hider, 1, 0)) return;
    showActionCamera(camPortal, 2, 0, 0.5f);
    note3->usable = true;
}

void update() {
    reward(state.puzzle1.isSolved(), {camPuzzle1Action, 0.25f, bridge1, 1, 0.5f, "SolveLaserPuzzle1"});
    reward(state.puzzle2.isSolved(), {camPuzzle2Action, 0.5f, bridge2, 0.8f, 0.8f, "SolveLaserPuzzle2"});
    if (!wasStamped(doorTower) && state.puzzle3.isSolved()) snowDrop->play();
    reward(state.puzzle3.isSolved(), {camPuzzle3Action, 0.5f, doorTower, 0.8f, 0.8f, "SolveLaserPuzzle3"});
    reward(state.push2.isSolved, {camKey2Action, 0.25f, p2Hider, 1, 0.5f, "SolvePuzzle1"});
    reward(state.push3.isSolved, {camWindowsPuzzleAction, 0.25f, doorTempleIn, 1, 0.5f, "SolvePuzzle2"});
    reward(state.push1.isSolved, {{}, 0, portalKeyHider, 1, 0.5f, nullptr});
    updateSecret();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initItems({{"Key", item_PortalKey, keyInSlot}});
    state = {};
    buildRings();
    buildPushes();
    for (const ElementRef look : {camPuzzle3Choose.get(), camChoose1.get(), camTempleInside.get()})
        look->cameraType = CameraType::LookX50;
    camAcrossBridge2->cameraType = CameraType::LookX150;
    wayOut.init();
    snowDrop = stoppedParticles("V3SnowDrop");
    pushCamera(camMain);
    note3->usable = false;
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    state.puzzle1.process(type);
    state.puzzle3.process(type);
    state.puzzle2.process(type);
    processGrid(state.push1, type);
    processGrid(state.push2, type);
    // The last grid lies under its cover until the first is full.
    if (wasStamped(p2Hider)) processGrid(state.push3, type);
    switch (type) {
        case Drag:
        case DragEnd:
            dragDoor(type);
            dragLever(type);
            return;
        case Up: return tap();
        case Update: return update();
    }
}

// Only the wall locks a chain: the second, after its first drum.
void block(Archive& archive) {
    archive(state.puzzle1, state.puzzle2, state.puzzle3, state.push1, state.push2, state.push3);
    archive.require(!state.puzzle1.hasLock() && !state.puzzle3.hasLock(), "a chain without a wall is locked");
    const RingLaserPuzzle& walled = state.puzzle2;
    archive.require(!walled.hasLock() || (walled.lockIndex == 0 && walled.lockPosition == empRings2Wall),
                    "a lock is not the wall's");
}

}  // namespace vellaro::Level44
