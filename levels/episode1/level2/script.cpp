// The flooded temple of the six weights. Nineteen stone sockets take the weights: out in the sand they open two
// covers, the temple's door and, with six at once, the case of the key; inside, on the map table, each raises a bridge
// out of the water of the court. The weights go into the inventory and back into any empty socket, so the player
// carries them from one task to the next. Four bridges raised together bring up the stone that holds the third note.
#include <algorithm>
#include <string>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode1/level2/objects.h"

namespace vellaro::Level2 {
namespace {

using namespace LevelBase2;

enum Items { Key, Weight1, Weight2, Weight3, Weight4, Weight5, Weight6 };

constexpr int weightCount = 6, slotCount = 19, empty = -1;

const Quests quests{"CollectZeroBlock", "CollectFirstBlock", "CollectSecondBlock", "OpenDoors", "CrossToTheLeft",
                    "CrossToTheRight",  "OpenBox",           "CrossToTheGate"};

const ItemTransformOffset keyInSlot{0, 0, 0, -66.4f, 4.4f, -152.14f, 25};
const ItemTransformOffset weightInSlot{-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26};

// The sockets by what they do, counted from 0 as in `State::slots`.
constexpr Array<int, 6> keySlots{0, 1, 2, 3, 4, 9};
constexpr int leftCoverSlot = 5, rightCoverSlot = 6;
constexpr Array<int, 2> doorSlots{7, 8};
// Socket 10 + i raises bridge i.
constexpr int firstBridgeSlot = 10, bridgeCount = 9;
constexpr Array<int, 4> secretSlots{16, 10, 11, 18};

// How far the case of the key has opened for each number of its sockets filled, before all six free the key.
constexpr Array<float, 6> keyDoorSteps{0, 0.4f, 0.7f, 0.8f, 0.9f, 1};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

const Zoom zooms[] = {
    {tableZoom, camTable},     {leftWallZoom, camLeftWall}, {rightWallZoom, camRightWall},
    {leftPanel, camLeftPanel}, {rightPanel, camRightPanel},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandWalk},
    {camMain, camLeftPanel, AudioLib::sandWalk},
    {camMain, camRightPanel, AudioLib::sandWalk},
    {camMain, camRightWall, AudioLib::sandRun},
    {camLeftPanel, camRightWall, AudioLib::sandWalk},
    {camLeftPanel, camLeftWall, AudioLib::sandWalk},
    {camMain, camLeftWall, AudioLib::sandRun},
    {camMain, camInside, AudioLib::stoneRun},
    {camLeftPanel, camInside, AudioLib::stoneRun},
    {camInside, camTable, AudioLib::stoneWalk},
    {camInside, camMiddleStone, AudioLib::stoneRun},
    {camTable, camMiddleStone, AudioLib::stoneWalk},
    {camMiddleStone, camLeftIsland, AudioLib::stoneRun},
    {camMiddleStone, camRightIsland, AudioLib::stoneRun},
    {camMiddleStone, camTop, AudioLib::stoneRun},
};

// What the level keeps beyond its elements. Everything that shows follows from `slots` in every frame.
struct State {
    // Whether the player has been through the temple's door.
    bool goneInside = false;
    // The weight in each socket, or `empty`.
    Array<int, slotCount> slots = Array<int, slotCount>::filled(empty);
    // The level time at which the four sockets of the secret were first all filled; idle, or `spent` once it has fired.
    float secretTimer = idleTimer;
};
constexpr float spent = -2;
State state;

// The sand that the table's cover shakes loose. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSand;

bool filled(int slot) { return state.slots[slot] != empty; }

template <int count>
int filledAmong(const Array<int, count>& slots) {
    int n = 0;
    for (const int slot : slots) n += filled(slot);
    return n;
}

int weightItem(int weight) { return Weight1 + weight; }

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    for (const ElementRef weight : item_bpList) weight->soundActivate = once(AudioLib::stoneScrew);
    for (const ElementRef bridge : {a1, a2}) bridge->soundActivate = once(AudioLib::stoneBlockWater);
    for (const ElementRef bridge : {a3, a4, a5}) bridge->soundActivate = once(AudioLib::stoneBlockWater, 1, {50, 80});
    for (const ElementRef bridge : {a6, a7, a8, a9, secretBridge})
        bridge->soundActivate = once(AudioLib::stoneBlockWater, 1, {50, 120});
    coverLeft->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {20, 60});
    coverRight->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {20, 70});
    keyDoor->soundSlide = once(AudioLib::stoneCaseSlide);
    door1->soundSlide = once(AudioLib::hugeStoneSlide);
    tableCover->soundSlide = once(AudioLib::stoneCaseSlide);
    note2Rock->soundActivate = once(AudioLib::stoneDrop);
}

// A weight set into a socket lies where the socket holds it.
void setInto(int slot, int weight) {
    state.slots[slot] = weight;
    const ElementRef stone = item_bpList[weight], socket = cbList[slot];
    stone->gameObject->setPosition(socket->gameObject->position());
    stone->gameObject->setRotation(socket->gameObject->rotation());
    stone->visible = true;
}

// Let go of past 0.45, the cover slides the rest of the way off the table by itself.
void drag(InteractionEventType type) {
    if (!latch->focused) return;
    dragBy(type, tableCover, -0.2f * difference.y);
    if (tableCover->commited <= 0.45f || !stampNow(tableCover)) return;
    latch->usable = false;
    item_bp1->usable = true;
    pParticlesSand->play();
}

// The first time through the door is a quest of its own.
void goIn() {
    if (!goInside->focused) return;
    if (getCurrentCamera() == camLeftPanel)
        pushCamera(camInside, {.via = {camLeftPanelVia}, .speed = 0.75f});
    else
        pushCamera(camInside);
    if (state.goneInside) return;
    state.goneInside = true;
    solveQuest("OpenDoors");
}

// The ways over the water go only where their bridges stand.
void crossBridges() {
    if (middleStoneZoom->focused && filled(13)) pushCamera(camMiddleStone);
    if (leftIslandZoom->focused && filled(12)) pushCamera(camLeftIsland);
    if (rightIslandZoom->focused && filled(14) && filled(15)) pushCamera(camRightIsland);
    if (topZoom->focused && filled(17)) pushCamera(camTop, {.speed = 1.65f});
}

// A weight that lies loose is taken by a tap on it. One that is taken from where it lies in a socket leaves that
// socket empty, so that it is never in a socket and in the hand at once. Gives the selected weight, or `empty`.
int takeLooseWeights() {
    static constexpr Array<const char*, weightCount> solves{
        nullptr, nullptr, "CollectSecondBlock", "CrossToTheRight", "CollectFirstBlock", "CrossToTheLeft"};
    int selected = empty;
    for (int k = 0; k < weightCount; ++k) {
        if (item_bpList[k]->focused && takeItem(weightItem(k))) {
            item_bpList[k]->usable = false;
            for (int& slot : state.slots)
                if (slot == k) slot = empty;
            if (solves[k]) solveQuest(solves[k]);
        }
        if (usingItem(weightItem(k))) selected = k;
    }
    return selected;
}

// A tap on a filled socket takes its weight back, unless a weight is in hand; the one in hand goes only into an empty
// socket.
void useSockets(int selected) {
    for (int j = 0; j < slotCount; ++j) {
        const ElementRef socket = cbList[j];
        const int held = state.slots[j];
        if (selected == empty && socket->focused && held != empty && takeItem(weightItem(held))) {
            // The first quest asks for the case's weight once; taking it back later closes nothing more.
            if (held == 1 && isQuestOpen("CollectZeroBlock")) solveQuest("CollectZeroBlock");
            state.slots[j] = empty;
        }
        if (selected != empty && socket->hit && held == empty) {
            setInto(j, selected);
            removeUsedItem();
        }
    }
}

void tap() {
    if (itemKey->focused) {
        takeItem(Key);
        solveQuest("OpenBox");
    }
    if (wayOut.tap(Key)) solveQuest("CrossToTheGate");
    if (note2Rock->focused && stampNow(note2Rock)) {
        note2Rock->usable = false;
        note1->usable = true;
    }
    followZooms(zooms);
    goIn();
    crossBridges();
    useSockets(takeLooseWeights());
}

// Three of the bridges rise where the player cannot see them from the table, so a cut-away shows them.
void raiseBridges() {
    for (int i = 0; i < bridgeCount; ++i) {
        const bool shown = i == 0 || i == 1 || i == 5;
        const bool up = filled(firstBridgeSlot + i);
        if (!stampNow(aList[i], up ? 1 : -1, up && shown ? 0.5f : 0) || !up || !shown) continue;
        showActionCamera(i == 0 ? camOverview1 : camOverview2, 1.5f, 0, 0.5f);
    }
}

void openKeyCase() {
    const int n = filledAmong(keySlots);
    itemKey->usable = n == keySlots.size();
    stateTowards(keyDoor, n == keySlots.size() ? 1 : 0.2f * keyDoorSteps[n], 1, true, false);
}

void followCover(ElementRef cover, int slot, ElementRef weight) {
    if (stampNow(cover, filled(slot) ? 1 : -1)) weight->usable = filled(slot);
}

void openDoor() {
    const int m = filledAmong(doorSlots);
    stateTowards(door1, m == 0 ? 0 : m == 1 ? 0.3f : 1, 1, true, false);
    goInside->usable = m == doorSlots.size();
}

// Once started, the timer runs out even if the sockets are emptied meanwhile, and it fires once.
void startSecret() {
    if (filledAmong(secretSlots) == secretSlots.size() && state.secretTimer == idleTimer) stampTimer(state.secretTimer);
}

void revealSecret() {
    if (!waitForTimer(state.secretTimer, 1, true)) return;
    stampNow(secretBridge, 0.5f);
    showActionCamera(camSecret, 1.5f, 0, 0.5f);
    note3->usable = true;
    state.secretTimer = spent;
}

void update() {
    wayOut.update();
    startSecret();
    raiseBridges();
    openKeyCase();
    followCover(coverLeft, leftCoverSlot, item_bp5);
    followCover(coverRight, rightCoverSlot, item_bp3);
    openDoor();
    revealSecret();
}

}  // namespace

void init() {
    objects.initLevel();
    List<ItemDefinition> items{{"Key", itemKey, keyInSlot}};
    for (int k = 0; k < weightCount; ++k)
        items.push_back({"Weight" + std::to_string(k + 1), item_bpList[k], weightInSlot});
    initItems(items);
    initQuests(quests);
    state = {};
    camMiddleStone->cameraType = CameraType::LookX200;
    camInside->cameraType = CameraType::LookX100;
    wayOut.init();
    // Weight 2 starts in the key's case, and weight 1 on the map table under its cover.
    setInto(0, 1);
    setInto(17, 0);
    setUsable({goInside, item_bp1, item_bp5, item_bp3, itemKey, note3, note1}, false);
    initSounds();
    pParticlesSand = stoppedParticles("PParticlesSand");
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    archive(state.goneInside);
    counted(archive, state.slots, empty, weightCount - 1);
    for (int k = 0; k < weightCount; ++k)
        archive.require(std::ranges::count(state.slots, k) <= 1, "a weight lies in two sockets");
    archive(state.secretTimer);
    archive.require(state.secretTimer == idleTimer || state.secretTimer == spent || state.secretTimer >= 0,
                    "the secret's timer is out of range");
}

}  // namespace vellaro::Level2
