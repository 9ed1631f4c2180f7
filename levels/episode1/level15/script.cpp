// The temple of the pies. Four signal buttons each open the way to one more court when they are pressed in their
// rhythm of short and long presses, which the turning drum beside each one shows. Five stone pies, weighing one to
// five, lie about the courts: set in the right order on the table, they open the way down, and on each of the five
// scales beside the stair they must make its sum true to unlock the next. At the foot of the stair nine stones swing
// when pushed; when the rays of stones 3, 5, 7 and 9 shine together, and no others, the key doors open. Set the pies
// on the table in one of two other orders, and the flap by the second button opens on the third note.
#include <algorithm>
#include <cmath>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode1/level15/objects.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace vellaro::Level15 {
namespace {

using namespace LevelBase15;

enum Items { Key, Pie1, Pie2, Pie3, Pie4, Pie5 };
constexpr int pieCount = 5;
constexpr int placeCount = 5;
constexpr int spotCount = 18;
constexpr int stoneCount = 9;

const Quests quests{"GetPie4",     "SolveSimon1", "GetPie3",     "SolveSimon2", "GetPie1",     "SolveSimon3",
                    "GetPie2",     "SolveSimon4", "GetPie5",     "OpenClosed",  "SolveBoard1", "SolveBoard2",
                    "SolveBoard3", "SolveBoard4", "SolveBoard5", "SolveLight",  "GetKey",      "UseKey"};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

// A press shorter than this is short; one from it up to the longest counts as long; longer ones match nothing.
constexpr float shortest = 0, middle = 0.55f, longest = 8;
enum Beat { Short, Long };

bool fitsBeat(float duration, int beat) {
    return beat == Short ? shortest <= duration && duration < middle : middle <= duration && duration < longest;
}

// One signal button: when its press began (-1 between presses), its last presses, oldest first, and its rhythm.
template <int length>
struct Signal {
    float start = -1;
    Array<float, length> presses;
    Array<int, length> rhythm;

    Signal(std::initializer_list<int> beats) {
        std::ranges::fill(presses, -1.0f);
        std::ranges::copy(beats, rhythm.begin());
    }
};

// What the level keeps beyond its elements, in the order of its block.
struct State {
    Array<bool, pieCount> solvedGetPies{};
    Signal<4> button1Signal{Short, Short, Short, Long};
    Signal<4> button2Signal{Short, Short, Long, Short};
    Signal<5> button3Signal{Short, Long, Short, Short, Long};
    Signal<6> button4Signal{Short, Long, Short, Short, Long, Short};
    // When each stone was set swinging, on the level clock; long ago for one never pushed.
    Array<float, stoneCount> stamps{};
    // The pie on each place of the table, as its index; -1 for none.
    Array<int, placeCount> placed{};
    Array<int, placeCount> correctPlaced{3, 1, 4, 2, 0};
    Array<int, placeCount> correctPlacedSecret{2, 0, 4, 3, 1};
    Array<int, placeCount> correctPlacedSecret2{0, 2, 4, 1, 3};
    // The pie on each spot of the scales, as its weight; 0 for none.
    Array<int, spotCount> scales{};

    State() {
        std::ranges::fill(stamps, -10000.0f);
        std::ranges::fill(placed, -1);
    }
};
State state;

Handle<ParticleSystem> pParticlesSand;

const Zoom zooms[] = {
    {left, camDeviceA, {}, 0.8f},
    {front, camFront},
    {table, camTablePuzzle},
    {chestZoom, camChest},
    {down2, camDown2},
    {down3, camDown3},
    {down4, camDown4},
    {down5, camDown5},
    {down6, camDown6},
    {down7, camDown7},
    {down8, camDown8},
    {laserPuzzle, camLaserPuzzle},
    {board1, camBoard1},
};

// The ways that open behind something, and what must have moved first.
const GatedZoom gatedZooms[] = {
    {{right, camDeviceB}, blockerB},
    {{backRight, camDeviceC, {}, 1.5f}, blockerC},
    {{backLeft, camDeviceD, {}, 1.5f}, blockerD},
    {{down1, camDown1}, closed2},
    {{board2, camBoard2}, lock1},
    {{board3, camBoard3}, lock2},
    {{board4, camBoard4}, lock3},
    {{board5, camBoard5}, lock4},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandWalk},
    {camMain, camDeviceA, AudioLib::sandWalk},
    {camMain, camDeviceB, AudioLib::sandWalk},
    {camMain, camDeviceC, AudioLib::sandRun},
    {camMain, camDeviceD, AudioLib::sandRun},
    {camMain, camFront, AudioLib::sandWalk},
    {camFront, camTablePuzzle, AudioLib::stoneWalk},
    {camFront, camDeviceC, AudioLib::stoneRun},
    {camFront, camDeviceD, AudioLib::stoneRun},
    {camFront, camDown1, AudioLib::stoneRun},
    {camDown1, camDown2, AudioLib::stoneWalk},
    {camDown2, camBoard1, AudioLib::stoneWalk},
    {camDown2, camDown3, AudioLib::stoneRun},
    {camDown3, camBoard2, AudioLib::stoneWalk},
    {camDown3, camDown4, AudioLib::stoneRun},
    {camDown4, camBoard3, AudioLib::stoneWalk},
    {camDown4, camDown5, AudioLib::stoneRun},
    {camDown5, camBoard4, AudioLib::stoneWalk},
    {camDown5, camDown6, AudioLib::stoneRun},
    {camDown6, camBoard5, AudioLib::stoneWalk},
    {camDown6, camDown7, AudioLib::stoneRun},
    {camDown7, camLaserPuzzle, AudioLib::sandRun},
    {camDown7, camDown8, AudioLib::sandRun},
    {camDown7, camChest, AudioLib::sandRun},
};

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    for (const ElementRef hint : rotatorHintList) hint->soundLoop = looping(AudioLib::stoneCaseSlide, 0.8f, {1, 18});
    for (const ElementRef light : blinkShortList) light->soundActivate = once(AudioLib::lightSignalShort, 0.35f);
    for (const ElementRef light : blinkLongList) light->soundActivate = once(AudioLib::lightSignalLong, 0.35f);
    blockerB->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {150, 350});
    blockerC->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {150, 550});
    blockerD->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {150, 550});
    blockerE->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    noteRock->soundActivate = once(AudioLib::stoneDrop, 0.5f);
    for (const ElementRef pie : item_pieList) pie->soundActivate = once(AudioLib::stoneClickShort);
    closed2->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {100, 150});
    for (const ElementRef lock : lockList) lock->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {50, 150});
    doorOne->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {100, 200});
    keyDoorR->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const ElementRef stone : bList) stone->soundCustom = once(AudioLib::smallStoneSwing, 0.6f);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
}

// The signal buttons ------------------------------------------------------------------------------------------------

// A press is timed on the level clock, from its first held frame to its release, so that a save restored in a later
// run measures it as it was. True when this release completes the rhythm.
template <int length>
bool handleTimedSignal(InteractionEventType type, ElementRef button, Signal<length>& signal, ElementRef blinkShort,
                       ElementRef blinkLong) {
    if ((type != Drag && type != DragEnd) || !button->focused) return false;
    stateSet(button, button->commited + 4 * Time::deltaTime, true);
    if (signal.start == -1) signal.start = LevelTime::time;
    if (type != DragEnd) return false;

    std::shift_left(signal.presses.begin(), signal.presses.end(), 1);
    const float duration = LevelTime::time - signal.start;
    signal.presses[length - 1] = duration;
    signal.start = -1;
    stampNow(fitsBeat(duration, Short) ? blinkShort : blinkLong, 5);
    for (int j = 0; j < length; ++j) {
        if (!fitsBeat(signal.presses[j], signal.rhythm[j])) return false;
    }
    return true;
}

// What each of the first three rhythms lifts, and what its completion solves.
struct Opening {
    SceneElement blocker;
    const char* quest;
};
const Opening openings[] = {{blockerB, "SolveSimon1"}, {blockerC, "SolveSimon2"}, {blockerD, "SolveSimon3"}};

void openBehind(int button) {
    const Opening& opening = openings[button];
    stampNow(opening.blocker, 0.5f, 0.25f);
    showActionCamera(camMain, 1.5f, 0.25f, 0.5f);
    solveQuest(opening.quest);
}

void runSignals(InteractionEventType type) {
    if (handleTimedSignal(type, button1, state.button1Signal, blinkShort1, blinkLong1)) openBehind(0);
    if (handleTimedSignal(type, button2, state.button2Signal, blinkShort2, blinkLong2)) openBehind(1);
    if (handleTimedSignal(type, button3, state.button3Signal, blinkShort3, blinkLong3)) openBehind(2);
    if (handleTimedSignal(type, button4, state.button4Signal, blinkShort4, blinkLong4)) {
        item_pie5->usable = true;
        stampNow(blockerE, 0.5f, 0.25f);
        showActionCamera(camTablePuzzle, 1.5f, 0.25f, 0.5f);
        solveQuest("SolveSimon4");
    }
}

// The swinging stones -----------------------------------------------------------------------------------------------

// A swing of the stones lasts this long a period; a release rewinds a weak push by three periods, a middling one by two
// or one, so that it starts as far into its dying swing as its strength leaves it.
constexpr float swingPeriod = 1.3962635f;

void pushStones(InteractionEventType type) {
    for (int j = 0; j < bList.size(); ++j) {
        if (!bList[j]->focused) continue;
        state.stamps[j] = LevelTime::time - std::clamp(0.5f * difference.x, -0.3f, 0.3f);
        if (type != DragEnd) continue;
        const float strength = std::abs(difference.x) * 0.5f / 0.3f;
        if (strength < 0.1f) {
            state.stamps[j] -= 3 * swingPeriod;
        } else if (strength < 0.4f) {
            state.stamps[j] -= 2 * swingPeriod;
        } else if (strength < 0.7f) {
            state.stamps[j] -= swingPeriod;
        }
    }
}

void swingStones() {
    for (int j = 0; j < bList.size(); ++j) {
        const ElementRef stone = bList[j];
        rsList[j]->visible = true;
        rList[j]->visible = false;
        const float t = LevelTime::time - state.stamps[j];
        const float v = std::sin(4.5f * t) / (0.225f * t * t + 1);
        const float before = stone->current;
        stateSet(stone, 0.17f * v, true);
        const bool backwards = (v > 0.4f && stone->current < before) || (v < -0.4f && stone->current > before);
        if (backwards && !stone->soundCustom.isPlaying()) AudioPlayer::play(stone->soundCustom);
        if (std::abs(v) > 0.2f) {
            rsList[j]->visible = false;
            rList[j]->visible = true;
        }
    }
}

// Exactly the rays of the third, fifth, seventh and ninth stones.
void checkRays() {
    for (int j = 0; j < rList.size(); ++j) {
        if (rList[j]->visible != (j % 2 == 0 && j > 0)) return;
    }
    if (!stampNow(keyDoorR, 0.5f)) return;
    stampNow(keyDoorL, 0.5f);
    item_chestKeyPickup->usable = true;
    showActionCamera(camActionLaserPuzzle, 1.5f, 0, 0.5f);
    solveQuest("SolveLight");
}

// The pies ----------------------------------------------------------------------------------------------------------

ElementRef pieElement(int index) { return item_pieList[index]; }

// The pie on a place or spot goes back into the inventory.
void takeBack(int index) { takeItem(pieElement(index), index + 1, true, true); }

void putPie(int pie, ElementRef place) {
    const ElementRef element = pieElement(pie - 1);
    GameObject& stone = *element->gameObject;
    const GameObject& where = *place->gameObject;
    stone.setPosition(where.position());
    stone.setRotation(where.rotation());
    stone.setLocalScale(where.localScale());
    element->visible = true;
    element->usable = false;
    removeUsedItem();
}

// The pie selected in the inventory, 1 to 5, or 0.
int takePiesAndFindSelected() {
    int selected = 0;
    for (int n = 1; n <= pieCount; ++n) {
        if (pieElement(n - 1)->focused) {
            takeItem(pieElement(n - 1), n, true, true);
            if (!state.solvedGetPies[n - 1]) {
                state.solvedGetPies[n - 1] = true;
                solveQuest(fmt::format("GetPie{}", n));
            }
        }
        if (usingItem(n)) selected = n;
    }
    return selected;
}

void takePiesBack() {
    for (int j = 0; j < cList.size(); ++j) {
        if (!cList[j]->focused || state.placed[j] == -1) continue;
        takeBack(state.placed[j]);
        state.placed[j] = -1;
    }
    for (int i = 0; i < ssList.size(); ++i) {
        if (!ssList[i]->hit || state.scales[i] == 0) continue;
        takeBack(state.scales[i] - 1);
        state.scales[i] = 0;
    }
}

void setOnTable(int pie) {
    for (int j = 0; j < cList.size(); ++j) {
        if (!cList[j]->hit) continue;
        if (state.placed[j] != -1) takeBack(state.placed[j]);
        putPie(pie, cList[j]);
        state.placed[j] = pie - 1;
        Log::info("placed[{}] = {}", j, state.placed[j]);
    }
    if (state.placed == state.correctPlaced && stampNow(closed1)) {
        stampNow(closed2);
        showActionCamera(camActionDoorOpen, 1.5f, 0, 0.5f);
        pParticlesSand->play();
        solveQuest("OpenClosed");
    }
    const bool secretOrder = state.placed == state.correctPlacedSecret || state.placed == state.correctPlacedSecret2;
    if (secretOrder && stampNow(flap, 1, 0.5f)) {
        showActionCamera(camDeviceB, 2, 0.25f, 0.5f);
        note3->usable = true;
    }
}

void setOnScales(int pie) {
    for (int i = 0; i < ssList.size(); ++i) {
        if (!ssList[i]->hit) continue;
        if (state.scales[i] != 0) takeBack(state.scales[i] - 1);
        putPie(pie, ssList[i]);
        state.scales[i] = pie;
    }
}

bool scalesValid(std::initializer_list<int> notZero) {
    return std::ranges::none_of(notZero, [](int i) { return state.scales[i] == 0; });
}

// The five scales: which spots must hold pies, and whether their sum holds.
struct Scale {
    std::initializer_list<int> spots;
    bool (*balances)(const Array<int, spotCount>& s);
};
const Scale boards[] = {
    {{0, 1, 2}, [](const Array<int, spotCount>& s) { return s[0] == s[1] + s[2]; }},
    {{3, 4, 5, 6}, [](const Array<int, spotCount>& s) { return s[3] + s[4] == s[5] + s[6]; }},
    {{7, 8, 9}, [](const Array<int, spotCount>& s) { return s[7] == s[8] - s[9]; }},
    {{10, 11, 12, 13}, [](const Array<int, spotCount>& s) { return s[10] - s[11] == s[12] - s[13]; }},
    {{14, 15, 16, 17}, [](const Array<int, spotCount>& s) { return s[14] + s[16] == s[15] + s[17]; }},
};

// The first four scales each unlock the next; their lock's first turn is the only one that shows, as the fifth's
// door's is, so that a tap at the next scale never cuts away to a lock that has long been open.
void weighBoards() {
    for (int board = 0; board < 4; ++board) {
        if (!scalesValid(boards[board].spots) || !boards[board].balances(state.scales)) continue;
        if (!stampNow(lockList[board], 1, 0.5f)) continue;
        showActionCamera(camActionBoardList[board], 2, 0.25f, 0.5f);
        solveQuest(fmt::format("SolveBoard{}", board + 1));
    }
    if (scalesValid(boards[4].spots) && boards[4].balances(state.scales) && stampNow(doorOne, 1, 0.5f)) {
        chestZoom->usable = true;
        showActionCamera(camActionBoard5, 2, 0.25f, 0.5f);
        solveQuest("SolveBoard5");
    }
}

void handlePies() {
    const int selected = takePiesAndFindSelected();
    if (selected == 0) return takePiesBack();
    setOnTable(selected);
    setOnScales(selected);
    weighBoards();
}

// The entry points ------------------------------------------------------------------------------------------------

void tap() {
    if (noteRock->focused) stampNow(noteRock);
    if (item_chestKeyPickup->focused) {
        takeItem(Key);
        solveQuest("GetKey");
    }
    if (wayOut.tap(Key)) solveQuest("UseKey");
    followZooms(zooms);
    followZooms(gatedZooms);
    handlePies();
}

void update() {
    wayOut.update();
    stateOffset(rotatorHint1, 0.2f * Time::deltaTime, true);
    stateOffset(rotatorHint2, -0.2f * Time::deltaTime, true);
    stateOffset(rotatorHint3, 0.2f * Time::deltaTime, true);
    for (const Elements& lights : {blinkShortList.get(), blinkLongList.get()}) {
        for (const ElementRef light : lights) {
            if (light->current == 1) stampNow(light, -3);
        }
    }
    swingStones();
    checkRays();
    for (const ElementRef button : buttonList) {
        if (!button->focused) stateSet(button, button->commited - 8 * Time::deltaTime, true);
    }
}

}  // namespace

void init() {
    cameraDistanceThreshold = 150;
    objects.initLevel();
    const ItemTransformOffset piePose{-0.02f, 0.07f, 0, -14.25f, 171.8f, -8.9f, 10.85225f};
    initItems({{"Key", item_chestKeyPickup, {-0.01f, 0, 0, -11.4f, -56.46f, -137.2f, 25}},
               {"Pie1", item_pie1, piePose},
               {"Pie2", item_pie2, piePose},
               {"Pie3", item_pie3, piePose},
               {"Pie4", item_pie4, piePose},
               {"Pie5", item_pie5, piePose}});
    initQuests(quests);
    state = {};

    for (const ElementRef stone : bList) setElementAxis(stone, Vector3::up, RepeatMode::Repeat, notANumber, notANumber);
    for (const ElementRef hint : {rotatorHint1.get(), rotatorHint2.get(), rotatorHint3.get()})
        setElementAxis(hint, Vector3::up, RepeatMode::Repeat, notANumber, notANumber);
    camDeviceD->cameraCrane = deviceDCrane;
    camDeviceD->cameraType = CameraType::LookCraneHorizontal;
    for (const Elements& lights : {blinkShortList.get(), blinkLongList.get()}) {
        for (const ElementRef light : lights) light->animateMaterialTo = -1;
    }
    setUsable({item_chestKeyPickup, item_pie5, chestZoom, note3}, false);
    wayOut.init();
    button4->dragPriority = true;
    initSounds();
    pParticlesSand = stoppedParticles("PParticlesSand");
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) {
    runSignals(type);
    switch (type) {
        case Drag:
        case DragEnd: return pushStones(type);
        case Up: return tap();
        case Update: return update();
    }
}

namespace {

template <int length>
void signalRecord(Archive& archive, Signal<length>& signal) {
    archive(signal.start);
    int count = length;
    archive.fixed(count);
    archive.items(signal.presses);
    unchanged(archive, signal.rhythm);
}

}  // namespace

// Every array at the length that init gave it; the rhythms and the table's orders as they were made; each pie on at
// most one place or spot.
void block(Archive& archive) {
    int pies = pieCount;
    archive.fixed(pies);
    archive.items(state.solvedGetPies);
    signalRecord(archive, state.button1Signal);
    signalRecord(archive, state.button2Signal);
    signalRecord(archive, state.button3Signal);
    signalRecord(archive, state.button4Signal);
    int stones = stoneCount;
    archive.fixed(stones);
    archive.items(state.stamps);
    counted(archive, state.placed, -1, pieCount - 1);
    unchanged(archive, state.correctPlaced);
    unchanged(archive, state.correctPlacedSecret);
    unchanged(archive, state.correctPlacedSecret2);
    counted(archive, state.scales, 0, pieCount);
    for (int pie = 0; pie < pieCount; ++pie) {
        const auto onTable = std::ranges::count(state.placed, pie);
        const auto onScales = std::ranges::count(state.scales, pie + 1);
        archive.require(onTable + onScales <= 1, "a pie lies in two places");
    }
}

}  // namespace vellaro::Level15
