// The weights. A board of three sliding tokens opens on the first small weight. Four arms pulled to one level free a
// stick, which levers a rock off the way to the balcony. Beyond it two loaded arms and a pulled one, brought level,
// give two climbing picks; set into the wall one below the other, they take the player down to a board of seven tokens
// on a turning disc, behind which lies the key of the key door. The door opens on a third set of arms, whose solution
// leads down to the fourth, which gives the portal key.
//
// Once the first arms are level they are free: set low, high, high, low they raise a hook, and the three weights hung
// on it open the cover of the third note.
#include <algorithm>

#include "levels/episode3/level45/objects.h"
#include "levels/episode3/level45/weights_puzzle.h"

namespace vellaro::Level45 {
namespace {

using namespace LevelBase45;

enum Items { Stick, Pick1, Pick2, Weight1, Weight1n2, Weight3, Key, PortalKey };
// The weights, in the order in which a weight in use is looked for.
constexpr int weightItems[] = {Weight3, Weight1n2, Weight1};
constexpr int noWeight = WeightsPuzzle::emptySlot;

const Quests quests{"OpenDoor", "SolvePuzzle1", "MoveRock",     "PickUpWeights", "SolvePuzzle2",
                    "UsePicks", "GetDoorKey",   "SolvePuzzle3", "GetKey",        "UseKey"};

const ItemTransformOffset weightInSlot{0, 0, 0, -68.2f, 11.2f, -154.59f, 10.5f};
const ItemTransformOffset pickInSlot{0, 0, 0, -55.58f, -74.7f, 67.4f, 8};

const GatePortal wayOut{portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camPortalFinish, PortalKey, "UseKey"};

const Zoom zooms[] = {
    {p1aZoom, camP1a},
    {fork1Zoom, camFork1, {}, 1.2f},
    {p1Zoom, camP1},
    {rocksZoom, camRocks, {}, 1.6f},
    {balconyZoom, camBalconyVia1},
    {jump1Zoom, camBalcony, {camBalconyVia3, camBalconyVia4}, 1.2f},
    {fork2Zoom, camFork2},
    {p2Zoom, camP2, {}, 1.1f},
    {wallDescentZoom, camWallDescent},
    {pick1SpotZoom, camPick1Spot},
    {pick2SpotZoom, camFork3, {camPick2Spot}},
    {p3Zoom, camP3, {camP3Via1}, 1.6f},
    {fork5Zoom, camFork5, {camFork5Via1, camFork5Via2}},
    {groundZoom, camGround, {camGroundVia1}, 1.5f},
    {p4Zoom, camP4, {camP4Via1}, 1.6f},
    {p2aZoom, camP2a, {}, 1.5f},
    {portalZoom, camPortal},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::snowWalk},
    {camMain, camP1a, AudioLib::snowWalk},
    {camP1a, camFork1, AudioLib::snowWalk},
    {camFork1, camP1, AudioLib::snowWalk},
    {camFork1, camRocks, AudioLib::snowWalk},
    {camRocks, camBalconyVia1, AudioLib::snowWalk},
    {camBalconyVia1, camBalcony, AudioLib::rockWalk},
    {camBalcony, camFork2, AudioLib::rockWalk},
    {camFork2, camP2, AudioLib::snowWalk},
    {camFork2, camWallDescent, AudioLib::snowWalk},
    {camWallDescent, camPick1Spot, AudioLib::climbing1},
    {camPick1Spot, camFork3, AudioLib::climbing2},
    {camFork3, camP2a, AudioLib::snowWalk},
    {camFork3, camP3, AudioLib::snowWalk},
    {camP3, camFork5, AudioLib::snowWalkDeep},
    {camFork5, camP4, AudioLib::snowWalkDeep},
    {camFork5, camGround, AudioLib::snowWalkDeep},
    {camGround, camPortal, AudioLib::snowWalk},
    {camPortal, camPortalFinish, AudioLib::snowWalk},
};

// The tokens rest at five places along their slots, the disc at eleven angles round its turn, which its buttons step
// through, and the first arms, once free, at six heights.
const Hotspots doorSliderHotspots = regularHotspots(4);
const Hotspots doorRotatorHotspots = regularHotspots(10);
const Hotspots secretHotspots = regularHotspots(5);
constexpr int discStart = 5, discLast = 10;

constexpr int firstBoardAnswer[] = {2, 1, 4};
constexpr int secondBoardAnswer[] = {3, 0, 3, 2, 1, 4, 1};
constexpr int secretWeightCount = 3;

struct State {
    WeightsPuzzle weightsPuzzle1, weightsPuzzle2, weightsPuzzle3, weightsPuzzle4;
    // Bottom first.
    List<int> placedSecretWeights;
    int doorRotatorPuzzleCurrentHotspot = discStart;
} state;

// The weights shown on the hook's slot: [position from the bottom][kind].
Array<Elements, secretWeightCount> secretVisuals() {
    return {secret1_List.get(), secret2_List.get(), secret3_List.get()};
}

void initSounds() {
    const Sound slide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef moving : {hookSecret, noteHider, p1aToken1, p1aToken2, p1aToken3}) moving->soundSlide = slide;
    p1aBoard->soundActivate = once(AudioLib::doorLarge_01_V3);
    pick1Placed->soundActivate = pick2Placed->soundActivate = once(AudioLib::icePick_V3);
    keyDoor->soundActivate = once(AudioLib::doorLarge_01_V3);
    keyPlaced->soundActivate = once(AudioLib::useSmall_01_V3);
    keyPlaced->soundSlide = once(AudioLib::rockSlide_03_V3);
    p2aR->soundSlide = once(AudioLib::rockSlide_07_V3);
    for (const ElementRef frame : {empP1, empP2, empP3}) frame->soundSlide = once(AudioLib::rockSlide_02_V3);
    empP4->soundSlide = once(AudioLib::rockSlide_01_V3);
    const Sound press = once(AudioLib::stoneButtonPress);
    for (const Elements& weights :
         {p2s11wList.get(), p2s12wList.get(), p2s31wList.get(), p2s32wList.get(), p3s21wList.get(), p3s22wList.get(),
          p3s31wList.get(), p3s32wList.get(), p4s31wList.get(), p4s32wList.get(), p4s41wList.get(), p4s42wList.get()}) {
        for (const ElementRef weight : weights) weight->soundActivate = press;
    }
    stickPlaced->soundActivate = once(AudioLib::crowbar);
    rock->soundActivate = once(AudioLib::avalanche, 0.5f, {Sound::DEFAULT_MIN_DISTANCE, 1000});
    for (const Elements& arms : {p1StickList.get(), p2StickList.get(), p3StickList.get(), p4StickList.get()}) {
        for (const ElementRef arm : arms) arm->soundSlide = once(AudioLib::ropeSlide, 0.2f);
    }
    for (const ElementRef button : p2aBList) button->soundSlide = once(AudioLib::rockDragShort);
    for (const ElementRef token : p2aTokenList) token->soundSlide = slide;
    p2aDoor->soundSlide = slide;
    initWalks(walks);
}

// Slots are [arm][stack position] and weights [arm][stack position][small, large].
void buildPuzzles() {
    const ElementRef none;
    const List<ElementRef> noStack{none, none};
    const Grid<ElementRef> noWeights{noStack, noStack};
    const auto stack = [](ElementRef small, ElementRef large) { return List<ElementRef>{small, large}; };
    state.weightsPuzzle1 =
        WeightsPuzzle(p1PullList, {noStack, noStack, noStack, noStack}, {{noWeights, noWeights, noWeights, noWeights}},
                      p1StickList, 5, {2, 3, 4, 1}, Weight3, {});
    state.weightsPuzzle2 = WeightsPuzzle({none, p2Pull2, none}, {{p2Slot11, p2Slot12}, noStack, {p2Slot31, p2Slot32}},
                                         {{{stack(p2s11w1, p2s11w3), stack(p2s12w1, p2s12w3)},
                                           noWeights,
                                           {stack(p2s31w1, p2s31w3), stack(p2s32w1, p2s32w3)}}},
                                         p2StickList, 6, {2, 5, 0}, Weight3, {});
    state.weightsPuzzle3 = WeightsPuzzle({p3Pull1, none, none}, {noStack, {p3Slot21, p3Slot22}, {p3Slot31, p3Slot32}},
                                         {{noWeights,
                                           {stack(p3s21w1, p3s21w3), stack(p3s22w1, p3s22w3)},
                                           {stack(p3s31w1, p3s31w3), stack(p3s32w1, p3s32w3)}}},
                                         {p3Stick1, p3Stick2, p3Stick3}, 5, {2, 0, 1}, Weight3, {4, 1, 4});
    state.weightsPuzzle4 =
        WeightsPuzzle({none, p4Pull2, none, none}, {noStack, noStack, {p4Slot31, p4Slot32}, {p4Slot41, p4Slot42}},
                      {{noWeights,
                        noWeights,
                        {stack(p4s31w1, p4s31w3), stack(p4s32w1, p4s32w3)},
                        {stack(p4s41w1, p4s41w3), stack(p4s42w1, p4s42w3)}}},
                      p4StickList, 5, {0, 3, 1, 0}, Weight3, {0, 1, 5, 1});
}

int weightInUse() {
    for (const int weight : weightItems) {
        if (usingItem(weight)) return weight;
    }
    return noWeight;
}

// One placement a tap: the first puzzle that takes the weight keeps the event from the rest. The first arms are out of
// the puzzle once they are level, and the third until the key door has opened.
void feedPuzzles(InteractionEventType type) {
    const int weight = weightInUse();
    bool placed = false;
    if (!wasStamped(empP1)) placed = state.weightsPuzzle1.Process(type, weight);
    if (!placed) placed = state.weightsPuzzle2.Process(type, weight);
    if (!placed && wasStamped(keyDoor)) placed = state.weightsPuzzle3.Process(type, weight);
    if (!placed) placed = state.weightsPuzzle4.Process(type, weight);
    if (placed) removeUsedItem();
}

// Tokens slide against the finger's way along their slots, so that on the screen they follow it.
void drag(InteractionEventType type) {
    for (const Elements& tokens : {p1aTokenList.get(), p2aTokenList.get()}) {
        for (const ElementRef token : tokens) {
            if (token->focused) dragBy(type, token, -0.75f * difference.x);
        }
    }
    if (!wasStamped(empP1)) return;
    for (int j = 0; j < p1PullList.size(); ++j) {
        if (p1PullList[j]->focused) dragBy(type, p1StickList[j], 0.5f * difference.y);
    }
}

void weightTaken() {
    if (!item_w1->visible && !item_w3->visible) solveQuest("PickUpWeights");
}

// The first tap gives the first pick, and the second the other. Which one is left shows on the board, which the save
// keeps.
void takePick() {
    if (item_pick1->visible) {
        takeItem(Pick1);
        return;
    }
    takeItem(Pick2);
    p2RewardPickup->usable = false;
}

void takeRewards() {
    if (item_w1->focused) {
        takeItem(Weight1);
        weightTaken();
    }
    if (p1RewardPickup->focused) {
        takeItem(Stick);
        p1RewardPickup->usable = false;
    }
    if (p2RewardPickup->focused) takePick();
    if (p4RewardPickup->focused) {
        takeItem(PortalKey);
        p4RewardPickup->usable = false;
        solveQuest("GetKey");
    }
    if (p2aRewardPickup->focused) {
        takeItem(Key);
        p2aRewardPickup->usable = false;
        solveQuest("GetDoorKey");
    }
    if (item_w3->focused) {
        takeItem(Weight3);
        weightTaken();
    }
    if (item_w1n2->focused) takeItem(Weight1n2);
}

// The stick goes under the rock before it has moved; a tap on it then levers the rock away.
void tapRock() {
    if (!rockInteract->focused) return;
    if (!usingItem(Stick) && stickPlaced->visible) {
        stampNow(stickPlaced, 0.95f);
        stampNow(rock, 0.5f, 0.25f);
        rockInteract->usable = false;
        solveQuest("MoveRock");
    } else if (usingItem(Stick) && !wasStamped(rock)) {
        stickPlaced->visible = true;
        removeUsedItem();
    }
}

// Each spot takes one pick, and only the spot reached from the first lets the player climb on.
void placePicks() {
    if (!usingItem(Pick1) && !usingItem(Pick2)) return;
    if (pick1Spot->focused && !pick1Placed->visible) {
        pick1Placed->visible = true;
        removeUsedItem();
        pick2Spot->usable = pick1SpotZoom->usable = true;
    } else if (pick2Spot->focused && !pick2Placed->visible) {
        pick2Placed->visible = true;
        removeUsedItem();
        pick2SpotZoom->usable = true;
        solveQuest("UsePicks");
    }
}

const ItemPlace keyLock{keyBase, keyPlaced, Key, true};

void placeKey() {
    if (keyLock.put()) stampNow(keyPlaced);
}

// A button goes in and comes back out; each press steps the disc one angle round, the first button one way and the
// second the other, wrapping from the last angle to the first.
void pressDiscButtons() {
    if (wasStamped(p2aDoor)) return;
    int& index = state.doorRotatorPuzzleCurrentHotspot;
    const auto press = [](ElementRef button) {
        if (!button->focused || isAnimating(button)) return false;
        unstamp(button);
        stateSet(button, 0, true);
        stampNow(button, 3);
        return true;
    };
    if (press(p2aB1)) {
        if (index == discLast) {
            index = 0;
            stateSet(p2aR, 0, true);
        }
        ++index;
    }
    if (press(p2aB2)) {
        if (index == 0) {
            index = discLast;
            stateSet(p2aR, 1, true);
        }
        --index;
    }
}

// With no weight in use a tap takes back the top one. A full hook takes no more, even when a restored inventory
// still holds a weight that hangs on it.
void tapSecretSlot() {
    if (!secretSlot->focused || hookSecret->current <= 0.5f) return;
    List<int>& hung = state.placedSecretWeights;
    const int weight = usingItem(Weight1)     ? Weight1
                       : usingItem(Weight1n2) ? Weight1n2
                       : usingItem(Weight3)   ? Weight3
                                              : noWeight;
    if (weight != noWeight) {
        if (hung.size() >= secretWeightCount) return;
        secretVisuals()[hung.size()][weight == Weight3 ? 1 : 0]->visible = true;
        hung.push_back(weight);
        removeUsedItem();
    } else if (!hung.empty()) {
        const int top = hung.back();
        const Elements shown = secretVisuals()[hung.size() - 1];
        hung.pop_back();
        setVisible(shown, false);
        takeItem(top);
    }
}

void tap() {
    followZooms(zooms);
    wayOut.tap();
    takeRewards();
    tapRock();
    placePicks();
    placeKey();
    pressDiscButtons();
    tapSecretSlot();
}

template <std::size_t N>
bool tokensAt(const Elements& tokens, const int (&answer)[N]) {
    for (int i = 0; i < static_cast<int>(N); ++i) {
        if (pickHotspotIndex(tokens[i], doorSliderHotspots) != answer[i]) return false;
    }
    return true;
}

void updateBoards() {
    for (const Elements& tokens : {p1aTokenList.get(), p2aTokenList.get()}) {
        for (const ElementRef token : tokens) {
            if (!token->focused)
                moveTowardsHotspot(token, *pickHotspot(token, doorSliderHotspots), 0.5f * LevelTime::deltaTime);
        }
    }
    if (!wasStamped(p1aBoard) && tokensAt(p1aTokenList, firstBoardAnswer)) {
        stampNow(p1aBoard, 1, 0.25f);
        stampNow(item_w1, 1.5f, 0.25f);
        item_w1->usable = fork1Zoom->usable = true;
        solveQuest("OpenDoor");
    }
    // The disc's angle plays no part.
    if (!wasStamped(p2aDoor) && tokensAt(p2aTokenList, secondBoardAnswer)) {
        stampNow(p2aDoor, 1, 0.25f);
        p2aRewardPickup->usable = true;
        setUsable(p2aTokenList, false);
    }
}

void updatePuzzles() {
    if (!wasStamped(empP1) && state.weightsPuzzle1.IsSolved()) {
        stampNow(empP1, 1, 0.25f);
        p1RewardPickup->usable = true;
        solveQuest("SolvePuzzle1");
    }
    if (!wasStamped(empP2) && state.weightsPuzzle2.IsSolved()) {
        stampNow(empP2, 1, 0.25f);
        p2RewardPickup->usable = true;
        state.weightsPuzzle2.TakeAllWeights();
        solveQuest("SolvePuzzle2");
    }
    if (!wasStamped(empP3) && state.weightsPuzzle3.IsSolved()) {
        stampNow(empP3, 1, 0.25f);
        fork5Zoom->usable = true;
        state.weightsPuzzle3.TakeAllWeights();
        solveQuest("SolvePuzzle3");
    }
    if (!wasStamped(empP4) && state.weightsPuzzle4.IsSolved()) {
        stampNow(empP4, 1, 0.25f);
        p4RewardPickup->usable = true;
        state.weightsPuzzle4.TakeAllWeights();
    }
}

// The lever has done its work once it has run to its end: it is put away and the way to the balcony is open.
void updateStickLever() {
    if (stickPlaced->current != 1) return;
    unstamp(stickPlaced);
    stateSet(stickPlaced, 0, true);
    stickPlaced->visible = false;
    balconyZoom->usable = true;
}

void updateDisc() {
    moveTowardsHotspot(p2aR, doorRotatorHotspots[state.doorRotatorPuzzleCurrentHotspot], 0.2f * LevelTime::deltaTime);
    for (const ElementRef button : p2aBList) {
        if (isAnimating(button) || button->current != 1) continue;
        unstamp(button);
        stampNow(button, -3);
    }
}

// Free of their puzzle, the first arms rest at six heights. Low, high, high, low, they raise the hook; three weights on
// it open the cover of the third note.
void updateSecret() {
    if (!wasStamped(empP1)) return;
    bool hookRises = true;
    for (int j = 0; j < p1PullList.size(); ++j) {
        if (p1PullList[j]->focused) {
            hookRises = false;
            continue;
        }
        snapToHotspot(p1StickList[j], secretHotspots, 0.25f);
    }
    const auto high = [](ElementRef arm) { return arm->current >= 0.9f; };
    const auto low = [](ElementRef arm) { return arm->current <= 0.1f; };
    if (hookRises && low(p1Stick1) && high(p1Stick2) && high(p1Stick3) && low(p1Stick4)) stampNow(hookSecret);
    if (state.placedSecretWeights.size() == secretWeightCount && stampNow(noteHider)) note3->usable = true;
}

void update() {
    if (keyPlaced->commited > 0.9f && !isAnimating(keyPlaced)) stampNow(keyDoor, 0.7f);
    updateBoards();
    updatePuzzles();
    updateStickLever();
    updateDisc();
    updateSecret();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    initItems({{"Stick", item_stick, {0, 0, 0, 59.1f, 106.1f, 108.9f, 8}},
               {"Pick1", item_pick1, pickInSlot},
               {"Pick2", item_pick2, pickInSlot},
               {"Weight1", item_w1, weightInSlot},
               {"Weight1n2", item_w1n2, weightInSlot},
               {"Weight3", item_w3, {0, 0, 0, -68.2f, 11.2f, -154.59f, 9.5f}},
               {"Key", item_key, {0, 0, 0, 179.93f, -26.9f, -12.1f, 13.5f}},
               {"PortalKey", item_portalKey, {0, 0, 0, -6.09f, -26, -54.03f, 14}}});
    buildPuzzles();
    setUsable({note3, fork1Zoom, balconyZoom, pick1SpotZoom, pick2SpotZoom, fork5Zoom, item_w1, p1RewardPickup,
               p2RewardPickup, p2aRewardPickup, p4RewardPickup},
              false);
    wayOut.init();
    for (const ElementRef button : p2aBList) button->animateMaterialTo = 1;
    setVisible({stickPlaced, pick1Placed, pick2Placed, keyPlaced}, false);
    for (const Elements& shown : secretVisuals()) setVisible(shown, false);
    pushCamera(camMain);
    initSounds();
}

void processEvent(InteractionEventType type) {
    feedPuzzles(type);
    route(type, drag, tap, update);
}

// The hook and the pegs hold weights only, and no weight is in two places.
void block(Archive& archive) {
    archive(state.weightsPuzzle1, state.weightsPuzzle2, state.weightsPuzzle3, state.weightsPuzzle4);
    archive.growing(state.placedSecretWeights, secretWeightCount);
    archive.requireRange(state.placedSecretWeights, Weight1, Weight3);
    archive.index(state.doorRotatorPuzzleCurrentHotspot, doorRotatorHotspots.size());
    if (!archive.loading()) return;
    const WeightsPuzzle* puzzles[] = {&state.weightsPuzzle1, &state.weightsPuzzle2, &state.weightsPuzzle3,
                                      &state.weightsPuzzle4};
    for (const WeightsPuzzle* puzzle : puzzles) {
        for (const List<int>& stack : puzzle->placed()) {
            for (const int item : stack)
                archive.require(item == noWeight || between(item, Weight1, Weight3), "a peg holds what is no weight");
        }
    }
    for (const int weight : weightItems) {
        int places = static_cast<int>(std::ranges::count(state.placedSecretWeights, weight));
        for (const WeightsPuzzle* puzzle : puzzles) places += puzzle->countPlaced(weight);
        archive.require(places <= 1, "a weight is in two places");
    }
}

}  // namespace vellaro::Level45
