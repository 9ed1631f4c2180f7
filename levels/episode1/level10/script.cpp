// The temple of the signal stones. Four push buttons answer rhythms: each release is a short or a long press, and a
// door opens when the latest presses of its button make that door's rhythm. Three boards of nine stones open three
// more doors when they stand as a display of nine bars shows, and two pullers choose which board the bars show. A
// conductor in its socket lights a beam that passes the open gate, or bounces off the raised receiver when the gate is
// shut and frees the pole. The pole and the plank laid across it make a lever that lifts the portal key. Once the key
// is in, a fourth button shows in the portal's gate; its own rhythm opens the flap over the third note.
#include <algorithm>
#include <cmath>

#include "levels/episode1/level10/objects.h"

namespace vellaro::Level10 {
namespace {

using namespace LevelBase10;

enum Items { Key, Pole, Plank, Conductor };

// The open list is the hints' order: the pole's door comes before the pole.
const Quests quests{"OpenRightDoor1",       "OpenRightDoor2", "GetPlank", "GetScrew",    "UseScrew", "GetPole",
                    "OpenPoleAndPlankDoor", "UsePole",        "UsePlank", "OpenKeyDoor", "GetKey",   "UseKey"};
const Quests openOrder{"OpenRightDoor1", "OpenRightDoor2",       "GetPlank", "GetScrew",
                       "UseScrew",       "OpenPoleAndPlankDoor", "GetPole",  "UsePole",
                       "UsePlank",       "OpenKeyDoor",          "GetKey",   "UseKey"};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

// A press shorter than this is short; one of `longest` or more fits no rhythm at all.
constexpr float mid = 0.55f;
constexpr float longest = 8;

// A rhythm, oldest press first: whether each press of it is long.
template <int length>
using Rhythm = Array<bool, length>;

// What a button remembers: when its press began (-1 when none is held), and the lengths of its latest presses, oldest
// first, for each rhythm that it answers (-1 while a place is still empty).
template <int length>
using Presses = Array<float, length>;

struct State {
    float showLaser = -1;
    Array<float, 4> started{-1, -1, -1, -1};
    Presses<4> signals1{-1, -1, -1, -1};
    Presses<4> signals3{-1, -1, -1, -1};
    Presses<4> signals2A{-1, -1, -1, -1};
    Presses<5> signals2B{-1, -1, -1, -1, -1};
    Presses<7> signals4{-1, -1, -1, -1, -1, -1, -1};
};
State state;

constexpr Rhythm<4> rhythm1{false, true, false, false};
constexpr Rhythm<4> rhythm3{false, false, true, false};
constexpr Rhythm<4> rhythm2A{false, true, true, false};
constexpr Rhythm<5> rhythm2B{true, false, false, false, true};
constexpr Rhythm<7> rhythm4{true, true, false, false, false, true, true};

// The bars' rows: the first while both pullers rest at 0, then the boards' answers. A 1 is a stone that stays out (its
// bar rises), a -1 a stone pressed in (its bar sinks).
constexpr int boardSize = 9;
constexpr Array<Array<float, boardSize>, 4> hintMap{{
    {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {-1, -1, -1, -1, 1, -1, -1, -1, -1},
    {1, -1, 1, -1, -1, -1, 1, -1, 1},
    {-1, 1, -1, 1, -1, 1, -1, 1, -1},
}};

const Hotspots& pullerHotspots = hotspots1;

// A board, the row of the bars that it must match, its door and the view that watches the door open.
struct Board {
    const SceneList& stones;
    int row;
    SceneElement door, watch;
};
const Board boards[] = {
    {hList, 3, doorLeft4, camLookC3},
    {jList, 1, doorLeft, camLookC2},
    {gList, 2, doorStraight, camLookC1},
};

const Zoom zooms[] = {
    {step1, camStep1}, {lookoutZoom, camLookout}, {step2, camStep2}, {step3, camStep3}, {zoomC1, camC1},
    {zoomC2, camC2},   {sim1, camSimon1},         {sim2, camSimon2}, {sim3, camSimon3}, {zoomHint, camHint},
};

// Ways that open with a door, and the door's value past which they do.
struct Passage {
    SceneElement target, door;
    float open;
    SceneElement camera;
    List<SceneElement> via = {};
    float speed = 1;
};
const Passage passages[] = {
    {insideTurnAround, gate2, 0.8f, camInsideTurn},
    {stepLeft1, doorLeft, 0.9f, camLeft2, {camLeft1}, 0.8f},
    {stepRight1, doorRight1, 0.9f, camRight1},
    {stepRight2, doorRight2, 0.9f, camRight2},
};
const Passage laterPassages[] = {
    {step4, doorStraight, 0.9f, camStep4},
    {stepRight5, doorRight4, 0.9f, camBack2, {camBackVia1, camBackVia2}},
    {zoomLeft4, doorLeft4, 0.9f, camLeft4},
    {stepRight4, doorRight3, 0.9f, camRamp},
};
const Zoom laterZooms[] = {
    {stepRight3, camRight3, {}, 0.8f},
    {zoomLeft3, camLeftB, {camLeftBVia}, 0.9f},
    {zoomC3, camC3},
    {zoomLeft5, camTop, {camLeft6}, 0.8f},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandWalk},
    {camMain, camStep1, AudioLib::sandWalk},
    {camStep1, camStep2, AudioLib::sandWalk},
    {camStep2, camSimon1, AudioLib::sandWalk},
    {camStep2, camRight1, AudioLib::sandWalk},
    {camRight1, camSimon3, AudioLib::sandWalk},
    {camRight1, camRight2, AudioLib::sandWalk},
    {camRight2, camHint, AudioLib::sandWalk},
    {camRight2, camRight3, AudioLib::sandRun},
    {camRight3, camSimon2, AudioLib::sandRun},
    {camRight3, camRamp, AudioLib::sandRun},
    {camRight3, camBack2, AudioLib::sandRun},
    {camStep2, camStep3, AudioLib::sandWalk},
    {camStep3, camC1, AudioLib::sandWalk},
    {camStep3, camStep4, AudioLib::sandWalk},
    {camStep1, camC2, AudioLib::sandWalk},
    {camStep1, camLeft2, AudioLib::sandRun},
    {camLeft2, camLookout, AudioLib::stoneWalk},
    {camLeft2, camInsideTurn, AudioLib::sandWalk},
    {camInsideTurn, camLeftB, AudioLib::sandRun},
    {camLeftB, camC3, AudioLib::sandWalk},
    {camLeftB, camLeft4, AudioLib::sandWalk},
    {camLeft4, camTop, AudioLib::stoneRun},
};

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    for (const SceneList* board : {&jList, &gList, &hList}) {
        for (const ElementRef stone : *board) stone->soundActivate = once(AudioLib::stoneClick);
    }
    for (const SceneElement door :
         {doorStraight, doorLeft, gate2, doorLeft4, doorRight1, doorRight2, doorRight3, doorRight4}) {
        door->soundSlide = looping(AudioLib::hugeStoneSlide);
    }
    rotatorHint->soundLoop = looping(AudioLib::stoneCaseSlide, 1, {0, 8});
    rotatorHint2->soundLoop = looping(AudioLib::stoneCaseSlide, 1, {0, 9});
    rotatorHint3->soundLoop = looping(AudioLib::stoneCaseSlide, 1, {0, 9});
    for (const ElementRef lamp : blinkShortList) lamp->soundActivate = once(AudioLib::lightSignalShort, 0.5f);
    for (const ElementRef lamp : blinkLongList) lamp->soundActivate = once(AudioLib::lightSignalLong, 0.5f);
    for (const SceneElement puller : {puller1, puller2}) puller->soundSlide = looping(AudioLib::stoneSlide, 1, {5, 10});
    // The bars of a row rise one after the other, so that a change of row is heard as a ripple.
    constexpr float delays[3][2] = {{0, 0.1f}, {0.15f, 0.25f}, {0.3f, 0.4f}};
    for (int k = 0; k < bList.size(); ++k)
        bList[k]->soundSlide = {AudioLib::stoneClickLong, delays[k % 3][0], delays[k % 3][1]};
    conductorPlaced->soundActivate = once(AudioLib::stoneScrew, 1, {60, 80});
    for (const SceneElement ray : {rayBounce, rayBounceBad, rayPass}) {
        ray->soundLoop = looping(AudioLib::laserLoop, 0.8f, {50, 65});
        ray->soundActivate = once(AudioLib::laserTurnOn, 0.8f);
    }
    receiver->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    item_pole->soundActivate = once(AudioLib::dropMetalBar);
    polePlaced->soundActivate = once(AudioLib::putMetalPole, 0.5f);
    plankPlaced->soundActivate = once(AudioLib::putMetalPlank);
    pp1->soundActivate = once(AudioLib::stonePillarsCrashDelayed, 0.5f);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
}

// The buttons ---------------------------------------------------------------------------------------------------------

template <int length>
bool fits(const Presses<length>& presses, const Rhythm<length>& rhythm) {
    for (int i = 0; i < length; ++i) {
        const float low = rhythm[i] ? mid : 0;
        const float high = rhythm[i] ? longest : mid;
        if (!(low <= presses[i] && presses[i] < high)) return false;
    }
    return true;
}

template <int length>
void record(Presses<length>& presses, float duration) {
    for (int i = 0; i + 1 < length; ++i) presses[i] = presses[i + 1];
    presses[length - 1] = duration;
}

// The button goes in while it is held, and the press is timed on the level's clock, which a save carries, so a press
// restored in a later run is measured from where it was.
bool pressOrRelease(InteractionEventType type, ElementRef button, float& started, float& duration) {
    if (!button->focused) return false;
    stateOffset(button, 4 * LevelTime::deltaTime, true);
    if (started == -1) started = LevelTime::time;
    if (type != DragEnd) return false;
    duration = LevelTime::time - started;
    started = -1;
    return true;
}

void blink(float duration, ElementRef shortLamp, ElementRef longLamp) {
    stampNow(0 <= duration && duration < mid ? shortLamp : longLamp, 5);
}

void openByRhythm(ElementRef door, const char* quest) {
    if (stampNow(door, 1)) solveQuest(quest);
}

void pressButtons(InteractionEventType type) {
    float duration = 0;
    if (pressOrRelease(type, button, state.started[0], duration)) {
        record(state.signals1, duration);
        blink(duration, blinkShort1, blinkLong1);
        if (fits(state.signals1, rhythm1)) openByRhythm(doorRight1, "OpenRightDoor1");
    }
    if (pressOrRelease(type, button2, state.started[1], duration)) {
        record(state.signals2A, duration);
        record(state.signals2B, duration);
        blink(duration, blinkShort3, blinkLong3);
        const bool first = fits(state.signals2A, rhythm2A) && stampNow(doorRight3, 1);
        if (first) {
            solveQuest("OpenPoleAndPlankDoor");
        } else if (fits(state.signals2B, rhythm2B)) {
            openByRhythm(doorRight4, "OpenKeyDoor");
        }
    }
    if (pressOrRelease(type, button3, state.started[2], duration)) {
        record(state.signals3, duration);
        blink(duration, blinkShort2, blinkLong2);
        if (fits(state.signals3, rhythm3)) openByRhythm(doorRight2, "OpenRightDoor2");
    }
    if (pressOrRelease(type, button4, state.started[3], duration)) {
        record(state.signals4, duration);
        blink(duration, blinkShort4, blinkLong4);
        if (fits(state.signals4, rhythm4) && stampNow(flap, 1, 0.5f)) {
            showActionCamera(camLeftB, 2, 0.25f, 0.5f);
            note3->usable = true;
        }
    }
}

void releaseButtons() {
    for (const SceneElement pressed : {button, button2, button3, button4}) {
        if (!pressed->focused) stateTowards(pressed, 0, 8, true, false);
    }
}

void dimLamps() {
    for (const SceneList* lamps : {&blinkShortList, &blinkLongList}) {
        for (const ElementRef lamp : *lamps) {
            if (lamp->current == 1) stampNow(lamp, -3);
        }
    }
}

// The gate and the beam
// -------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    if (receiver->focused) dragBy(type, receiver, -0.5f * difference.y);
    if (gate2Proxy->focused) {
        const bool commit = type == DragEnd;
        for (const SceneElement leaf : {gate2, gate3}) {
            stateSet(leaf, leaf->commited + 0.2f * difference.y, commit);
        }
    }
    if (puller1->focused) dragBy(type, puller1, difference.y);
    if (puller2->focused) dragBy(type, puller2, difference.y);
    pressButtons(type);
}

// Let go past half-way the gate rises by itself, let go below a fifth it falls shut; between, it stays.
void settleGate() {
    if (gate2Proxy->focused) return;
    if (gate2->current > 0.5f) {
        for (const SceneElement leaf : {gate2, gate3}) stateTowards(leaf, 1, 0.5f, true, false);
    }
    if (gate2->current < 0.2f) {
        for (const SceneElement leaf : {gate2, gate3}) stateTowards(leaf, 0, 0.5f, true, false);
    }
}

constexpr float gateLetsBeamPass = 0.075f;

void showBeam() {
    setVisible({rayPass, rayBounce, rayBounceBad}, false);
    if (!waitForTimer(state.showLaser, 0.75f, false)) return;
    if (gate2->current >= gateLetsBeamPass) {
        rayPass->visible = true;
    } else if (receiver->current > 0.9f) {
        rayBounce->visible = true;
    } else {
        rayBounceBad->visible = true;
    }
}

void releasePole() {
    if (receiver->current <= 0.9f || gate2->current >= gateLetsBeamPass || !conductorPlaced->visible) return;
    if (!stampNow(clamp1, 1, 1)) return;
    showActionCamera(camOverview, 2.5f, 0, 0.5f);
    stampNow(clamp2, 1, 1);
    stampNow(item_pole, 1, 1);
    item_pole->usable = true;
}

// The boards and the bars ---------------------------------------------------------------------------------------------

// A stone is right out (below 0.1) where its row has a 1, and right in (above 0.9) where it has a -1.
bool boardRight(const Board& board) {
    for (int k = 0; k < boardSize; ++k) {
        const float value = board.stones[k]->current;
        if (hintMap[board.row][k] == 1 ? value >= 0.1f : value <= 0.9f) return false;
    }
    return true;
}

// The view of the door is shown only as the door starts to open: shown again every frame while the board stayed
// right, it held the player there with no way back.
void updateBoards() {
    for (const Board& board : boards) {
        if (boardRight(board) && stampNow(board.door, 0.5f, 0.2f)) showActionCamera(board.watch, 1, 0, 0.5f);
    }
}

void updateBars() {
    for (const SceneElement puller : {puller1, puller2}) {
        if (!puller->focused) snapToHotspot(puller, pullerHotspots, 0.1f);
    }
    const int row = 2 * pickHotspotIndex(puller1, pullerHotspots) + pickHotspotIndex(puller2, pullerHotspots);
    for (int k = 0; k < boardSize; ++k) stateOffset(bList[k], hintMap[row][k] * LevelTime::deltaTime, true);
}

void turnHints() {
    stateOffset(rotatorHint, 0.2f * LevelTime::deltaTime, true);
    stateOffset(rotatorHint2, 0.2f * LevelTime::deltaTime, true);
    stateOffset(rotatorHint3, -0.2f * LevelTime::deltaTime, true);
}

// The placed key sinks into the gate, and the secret button rises in its place.
void showSecretButton() {
    if (chestKey->current != 1 || button4->visible) return;
    chestKey->visible = false;
    button4->visible = true;
}

// Taps
// ------------------------------------------------------------------------------------------------------------------

void follow(std::span<const Passage> ways) {
    for (const Passage& way : ways) {
        if (way.target->focused && way.door->current > way.open) {
            pushCamera(way.camera, {.via = Elements(way.via.begin(), way.via.end()), .speed = way.speed});
        }
    }
}

void tapStones() {
    for (const SceneList* board : {&gList, &hList, &jList}) {
        for (const ElementRef stone : *board) {
            if (!stone->focused) continue;
            const float way = wasStamped(stone) ? -stone->direction : 1;
            stampNow(stone, way);
        }
    }
}

void placePoleAndPlank() {
    if (ItemPlace{placePole, polePlaced, Pole}.put()) solveQuest("UsePole");
    if (polePlaced->visible && ItemPlace{placePole, plankPlaced, Plank}.put()) {
        placePole->usable = false;
        solveQuest("UsePlank");
    }
}

// The plank across the pole is a lever: pressed down, it lifts the key out of its pillars.
void pressLever() {
    if (!plankPlaced->focused) return;
    for (const SceneElement lifted : {item_chestKeyFloor, pp1, pp2, plankPlaced}) stampNow(lifted, 1);
}

void placeConductorInSocket() {
    if (!ItemPlace{placeConductor, conductorPlaced, Conductor}.put()) return;
    showActionCamera(camLookLaserActivated, 1, 0.3f, 0.5f);
    stampTimer(state.showLaser);
    conductorPowerActive->visible = true;
    conductorPowerInactive->visible = false;
    solveQuest("UseScrew");
}

const Pickup pickups[] = {
    {item_conductor, Conductor, "GetScrew"},
    {item_pole, Pole, "GetPole"},
    {item_plank, Plank, "GetPlank"},
};

void tap() {
    follow(passages);
    followZooms(zooms);
    tapStones();
    placePoleAndPlank();
    pressLever();
    takePickups(pickups);
    placeConductorInSocket();
    follow(laterPassages);
    followZooms(laterZooms);
    if (item_chestKeyFloor->focused && item_chestKeyFloor->current > 0.9f) {
        takeItem(Key);
        solveQuest("GetKey");
    }
    if (wayOut.tap(Key)) {
        placeKey->visible = false;
        solveQuest("UseKey");
    }
}

void update() {
    dimLamps();
    settleGate();
    showBeam();
    releasePole();
    updateBoards();
    releaseButtons();
    updateBars();
    turnHints();
    showSecretButton();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests, openOrder);
    initItems({{"Key", item_chestKeyFloor, {0, 0, 0, 165.1f, 127.2f, 42.8f, 12}},
               {"Pole", item_pole, {0.03f, 0.1f, 0, -124.247f, -138.624f, -3.96499f, 26}},
               {"Plank", item_plank, {0, 0, 0, -64, 136.09f, -85.3f, 16}},
               {"Conductor", item_conductor, {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}}});
    itemAltObjects[Pole] = item_poleInventory;
    itemAltObjects[Plank] = item_plankInventory;
    for (const SceneElement hint : {rotatorHint, rotatorHint2, rotatorHint3}) {
        setElementAxis(hint, {0, 1, 0}, RepeatMode::Repeat);
    }
    for (const SceneElement view : {camStep1, camStep2, camRight3}) view->cameraType = CameraType::LookX100;
    camInsideTurn->cameraType = CameraType::LookX360;

    state = {};
    artifact->usable = false;
    button4->visible = false;
    note3->usable = false;
    wayOut.init();
    for (const SceneList* board : {&jList, &gList, &hList}) {
        for (const ElementRef stone : *board) stone->animateMaterialTo = 1;
    }
    for (const SceneList* lamps : {&blinkShortList, &blinkLongList}) {
        for (const ElementRef lamp : *lamps) lamp->animateMaterialTo = -1;
    }
    for (const SceneElement pressed : {button, button2, button3}) pressed->animateMaterialTo = 1;
    setVisible({conductorPlaced, conductorPowerActive, plankPlaced, polePlaced}, false);
    item_pole->usable = false;
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

namespace {

// A start is -1 or a moment of the level's clock; a length is -1 or a press's.
template <class Items>
void pressesOf(Archive& archive, Items& items) {
    int length = items.size();
    archive.fixed(length);
    archive.items(items);
    archive.require(std::ranges::all_of(items, [](float value) { return value >= -1 && std::isfinite(value); }),
                    "a press is out of time");
}

void start(Archive& archive, float& started) {
    archive(started);
    archive.require(started >= -1 && std::isfinite(started), "a press began out of time");
}

}  // namespace

// Each sequence at its length; the level's layout, which runs from the beam's timer through the four buttons.
void block(Archive& archive) {
    archive(state.showLaser);
    archive.require(std::isfinite(state.showLaser), "the beam's timer is not a time");
    start(archive, state.started[0]);
    pressesOf(archive, state.signals1);
    start(archive, state.started[2]);
    pressesOf(archive, state.signals3);
    start(archive, state.started[1]);
    pressesOf(archive, state.signals2A);
    pressesOf(archive, state.signals2B);
    start(archive, state.started[3]);
    pressesOf(archive, state.signals4);
}

}  // namespace vellaro::Level10
