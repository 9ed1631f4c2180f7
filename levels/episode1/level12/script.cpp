// The temple of the six signs. Six stone signs lie about the ruin, and the stand before it takes them in one order
// only; then its puller lets the chest key go. Three hand pumps do the heavy work: the first lifts the block that
// carries the ring, which screws the front door open; the second works a jack under a rock, so that the lift's bolt can
// be drawn and the lift's cover opens; the third works the same jack at the top, under the chest, which sinks with it
// once a lever has freed its holder. Three stone hands inside open a cover on seven spinners, and turned back to
// nought the spinners set a wheel turning. The chest key opens the chest on the portal key. All three pump handles
// up at once open a flap on the third note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode1/level12/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level12 {
namespace {

using namespace LevelBase12;

enum Items { Key, ChestKey, Ring, Symbol1, Symbol2, Symbol3, Symbol4, Symbol5, Symbol6, Raiser };
constexpr int firstSymbol = Symbol1;
constexpr int lastSymbol = Symbol6;
constexpr int symbolCount = 6;
constexpr int spinnerCount = 7;
constexpr int handCount = 3;
constexpr int emptySlot = -1;

const Quests quests{"GetSymbol4",      "GetRing",        "OpenDoor",   "GetRaiser",      "OpenElevatorCover",
                    "GetSymbol6",      "GetSymbol3",     "LowerChest", "GetSymbol1",     "SolveFirstHand",
                    "SolveSecondHand", "SolveThirdHand", "GetSymbol5", "SolveRotations", "GetSymbol2",
                    "GetChestKey",     "GetKey",         "UseKey"};

const LevelPortal wayOut =
    LevelPortal::ofTheSands(portal, portalEnergy, portalPlacement, chestKeyPlaced, camThroughPortal);

// The sign that each place of the stand wants, from the left.
constexpr Array<int, symbolCount> correctSlots{Symbol4, Symbol5, Symbol6, Symbol1, Symbol2, Symbol3};

// The lift's lever rests down, in the middle and up; the bolt is either in or drawn.
const Hotspots& handleHotspots = hotspots2;
const Hotspots& leverHotspots = hotspots1;
// The notches of a hand: its two ends are wide, the three between narrow.
const Hotspots handHotspots{{0, 0.2f}, {0.3f, 0.1f}, {0.5f, 0.1f}, {0.7f, 0.1f}, {1, 0.2f}};
const Hotspots spinnerHotspots = regularHotspots(6);

// A hand, the notch that it must stand in, and what that solves.
struct Hand {
    SceneElement hand;
    int notch;
    const char* quest;
};
const Hand hands[handCount] = {
    {hand1, 3, "SolveFirstHand"},
    {hand2, 1, "SolveSecondHand"},
    {hand3, 4, "SolveThirdHand"},
};

// Where each spinner starts, as its notch.
constexpr Array<int, spinnerCount> spinnerStarts{0, 2, 4, 0, 5, 3, 1};

// A pump: a fall of the handle lifts what it works, by so much for each unit of the fall.
struct Pump {
    SceneElement handle, lifted;
    float factor;
    // What must be in place for the pump to lift anything; none when it is always.
    SceneElement needs = {};
};
const Pump pumps[] = {
    {p1, p4, 0.3f * 0.75f},
    {leftRaiserP, rock, 0.15f * 0.75f, raiserLeft},
    {topP, raiserTop, 0.15f * 0.75f, raiserTop},
};

const Zoom zooms[] = {
    {groundPuzzleZoom, camGroundPuzzle},
    {frontDoorZoom, camFrontDoor},
    {blockPuzzleZoom, camBlockPuzzle},
    {leftMachineZoom, camLeftMachine},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandStoneWalk},
    {camMain, camGroundPuzzle, AudioLib::sandStoneRun},
    {camMain, camBlockPuzzle, AudioLib::sandStoneRun},
    {camMain, camFrontDoor, AudioLib::stoneRun},
    {camFrontDoor, camInside, AudioLib::stoneWalk},
    {camInside, camLeftMachine, AudioLib::stoneWalk},
    {camInside, camHand1, AudioLib::stoneWalk},
    {camInside, camHand2, AudioLib::stoneWalk},
    {camInside, camHand3, AudioLib::stoneWalk},
    {camInside, camTopLeft, AudioLib::stoneWalk},
    {camInside, camTopChest, AudioLib::stoneWalk},
    {camInside, camPortalTop, AudioLib::stoneRun},
};

// What the level keeps beyond its elements. The three arrays of elements are fixed at the start; the rest changes.
struct State {
    Array<ElementRef, symbolCount> symbols;
    Array<ElementRef, symbolCount> slots;
    Array<ElementRef, spinnerCount> spinners;
    // The sign in each place of the stand, or none.
    Array<int, symbolCount> filledSlots{emptySlot, emptySlot, emptySlot, emptySlot, emptySlot, emptySlot};
    Array<bool, symbolCount> solvedGetSymbols{};
    bool solvedGetRaiser = false;
    bool solvedLowerChest = false;
    Array<bool, handCount> solvedHands{};
    bool didParticle = false;
};
State state;

// The dust that the lift shakes down on its first climb. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSand;

void initSounds() {
    chestKeyPlaced->soundActivate = once(AudioLib::gateStoneInsert);
    portal->soundLoop = looping(AudioLib::portalAmbience);
    portalEnergy->soundActivate = once(AudioLib::portalOpen);
    p1->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    for (const ElementRef symbol : item_symbolList) symbol->soundActivate = once(AudioLib::stoneClick);
    ringScrew->soundActivate = once(AudioLib::stoneScrew);
    frontDoor->soundSlide = looping(AudioLib::hugeStoneSlide);
    leftRaiserP->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    raiserLeft->soundActivate = once(AudioLib::putMetalPart, 0.6f);
    liftActivator->soundSlide = looping(AudioLib::stoneSlide);
    elevatorCover->soundSlide = looping(AudioLib::stoneCaseSlide, 0.7f);
    elevator->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {500, 500});
    topP->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    for (const ElementRef hand : handList) hand->soundSlide = looping(AudioLib::stoneSlide);
    puzzleCover->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const ElementRef spinner : upSList) spinner->soundSlide = looping(AudioLib::stoneSlide, 1, {5, 20});
    chest->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {20, 45});
    raiserTop->soundActivate = once(AudioLib::putMetalPart, 0.5f);
    topHolder->soundSlide = looping(AudioLib::stoneCaseSlide);
    puller->soundSlide = looping(AudioLib::stoneCaseSlide);
    placedKey->soundActivate = once(AudioLib::stoneScrew);
    chestLid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    rock->soundCustom = once(AudioLib::stonePillarDrop, 0.7f);
    AudioPlayer::create3DSource(rock->soundCustom, *rock->gameObject);
    elevatorLever->soundSlide = looping(AudioLib::lever);
    topLever->soundSlide = looping(AudioLib::lever, 0.6f);
    raiserTop->soundSlide = looping(AudioLib::metalPartSlide, 0.7f, {10, 40});
    raiserLeft->soundSlide = looping(AudioLib::metalPartSlide, 0.5f);
    rotator->soundSlide = looping(AudioLib::windmillWhoosh, 1, {10, 300});
    note2Rock->soundSlide = looping(AudioLib::stoneSlide);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
}

// The pumps, levers, hands and spinners ---------------------------------------------------------------------------

// Only a fall of the handle lifts, so a stroke back up does nothing, and what was lifted stays where it was raised.
void pump(InteractionEventType type, const Pump& pump) {
    if (!pump.handle->focused) return;
    const float moved = stateOffset(pump.handle, -0.95f * difference.y, type == DragEnd);
    if (pump.needs && !pump.needs->visible) return;
    stateOffset(pump.lifted, std::abs(std::max(0.0f, -moved)) * pump.factor, true);
}

void drag(InteractionEventType type) {
    if (elevatorLever->focused && liftActivator->current > 0.9f) dragBy(type, elevatorLever, difference.y);
    pump(type, pumps[0]);
    if (liftActivator->focused && rock->current > 0.7f) dragBy(type, liftActivator, -0.5f * difference.x);
    for (const Hand& hand : hands) {
        if (hand.hand->focused) dragBy(type, hand.hand, -0.5f * difference.x);
    }
    pump(type, pumps[1]);
    pump(type, pumps[2]);
    for (const ElementRef spinner : state.spinners) {
        if (spinner->focused) dragBy(type, spinner, 0.4f * difference.y - 0.4f * difference.x);
    }
    if (topLever->focused) {
        dragBy(type, topLever, 0.5f * difference.y);
        if (raiserTop->current > 0.74f || topLever->current < 0.1f)
            stateOffset(topHolder, topLever->current * Time::deltaTime, true);
    }
}

// The lift goes up with its lever down and down with it up, and stops with it in the middle. While it is away from the
// bottom, nothing behind the lift's own view is reachable.
void updateElevator() {
    if (!elevatorLever->focused) snapToHotspot(elevatorLever, handleHotspots, 0.5f);
    const float lever = elevatorLever->current;
    if (lever < 0.4f) {
        if (stampNow(elevator, 0.1f)) {
            limitCameraStackFromHere();
            if (!state.didParticle) {
                state.didParticle = true;
                pParticlesSand->play();
            }
        }
    } else if (lever < 0.6f) {
        unstamp(elevator);
    } else {
        stampNow(elevator, -0.1f);
    }
    if (elevator->current <= 0 && !isAnimating(elevator)) unlockCameraStackLimit();
}

bool elevatorAtTop() { return elevator->current >= 1 && !isAnimating(elevator); }

void updateHands() {
    bool allRight = true;
    for (int i = 0; i < handCount; ++i) {
        const Hand& hand = hands[i];
        snapToHotspot(hand.hand, handHotspots, 0.5f);
        const bool right = pickHotspotIndex(hand.hand, handHotspots) == hand.notch;
        if (right && !state.solvedHands[i]) {
            state.solvedHands[i] = true;
            solveQuest(hand.quest);
        }
        allRight = allRight && right;
    }
    if (!allRight || !stampNow(puzzleCover, 1)) return;
    showActionCamera(camTopLeft, 1, 0, 0.5f);
    item_symbol5->usable = true;
    setUsable(upSList, true);
}

void updateLiftActivator() {
    if (liftActivator->commited <= 0.9f) return;
    liftActivator->usable = false;
    if (!stampNow(elevatorCover, 1)) return;
    showActionCamera(camInside, 2, 0, 0.5f);
    solveQuest("OpenElevatorCover");
}

// Held up by its holder, the chest rides the jack only above 0.74 and stays there else; freed, it sinks with the jack
// all the way.
void updateChest() {
    const float dt = Time::deltaTime;
    if (wasStamped(topHolder)) {
        if (!topP->focused) stateOffset(raiserTop, -0.1f * dt, true);
        boundsSet(chest, 0, 1);
        stateSet(chest, raiserTop->current, true);
    } else {
        if (!topP->focused && raiserTop->current > 0.74f) stateOffset(raiserTop, -0.1f * dt, true);
        boundsSet(chest, 0.74f, 1);
        if (raiserTop->current > 0.74f) {
            stateSet(chest, raiserTop->current, true);
        } else {
            stateOffset(chest, -dt, true);
        }
    }
    item_symbol1->usable = chest->current < 0.5f;
    if (chest->current < 0.6f && !state.solvedLowerChest) {
        state.solvedLowerChest = true;
        solveQuest("LowerChest");
    }
}

void updateTopLever() {
    if (topLever->focused) return;
    stateOffset(topLever, -Time::deltaTime, true);
    if (topHolder->current > 0.5f) stampNow(topHolder, 1);
}

void updateSpinners() {
    for (const ElementRef spinner : state.spinners) {
        if (!spinner->focused) snapToHotspot(spinner, spinnerHotspots, 0.2f);
    }
    if (!wasStamped(puzzleCover) || rotator->usable) return;
    const bool allAtNought = std::ranges::all_of(
        state.spinners, [](ElementRef spinner) { return selectedHotspot(spinner, spinnerHotspots) == 0; });
    if (!allAtNought) return;
    rotator->usable = true;
    showActionCamera(camShowRotation, 4, 0, 0.5f);
    solveQuest("SolveRotations");
}

void updateSecret() {
    if (p1->current != 1 || leftRaiserP->current != 1 || topP->current != 1 || wasStamped(flap)) return;
    stampNow(flap, 1, 0.5f);
    showActionCamera(camActionFlap, 2, 0.25f, 0.5f);
    note3->usable = true;
}

// The stand ---------------------------------------------------------------------------------------------------------

bool isSequenceCorrect() { return state.filledSlots == correctSlots; }

// The largest sign that is selected, or none.
int symbolInUse() {
    for (int item = lastSymbol; item >= firstSymbol; --item) {
        if (usingItem(item)) return item;
    }
    return emptySlot;
}

// A sign taken, from where it lay or from the stand. Only a take that succeeds frees its place and counts: with the
// bag full, the sign stays where it is.
void takeSymbol(int j) {
    const int item = firstSymbol + j;
    if (!takeItem(item)) return;
    std::ranges::replace(state.filledSlots, item, emptySlot);
    if (!state.solvedGetSymbols[j]) {
        state.solvedGetSymbols[j] = true;
        solveQuest("GetSymbol" + std::to_string(j + 1));
    }
    if (state.symbols[j] == item_symbol3) symbolFw->usable = false;
}

void tapStand() {
    const int used = symbolInUse();
    for (int j = 0; j < symbolCount; ++j) {
        if (state.symbols[j]->focused) takeSymbol(j);
        if (used != emptySlot && state.slots[j]->hit && state.filledSlots[j] == emptySlot) {
            state.filledSlots[j] = used;
            removeUsedItem();
            if (isSequenceCorrect() && stampNow(puller, 1)) {
                item_bp4->usable = true;
                solveQuest("GetChestKey");
            }
        }
        if (state.filledSlots[j] == emptySlot) {
            state.slots[j]->usable = true;
        } else {
            const ElementRef symbol = state.symbols[state.filledSlots[j] - firstSymbol];
            const GameObject& place = *state.slots[j]->gameObject;
            symbol->gameObject->setPosition(place.position());
            symbol->gameObject->setRotation(place.rotation());
            symbol->visible = true;
            state.slots[j]->usable = false;
        }
    }
}

// Items ---------------------------------------------------------------------------------------------------------------

void openChest() {
    if (!usedOn(ChestKey, slot) || chest->current >= 0.4f || !stampNow(chestLid, 1)) return;
    stampNow(item_portalKey, 1);
    setUsable({note1, item_portalKey}, true);
    removeUsedItem();
    placedKey->visible = true;
}

// Under the rock, or on the top of the stand.
const ItemPlace jackPlaces[] = {{placeRaiser, raiserLeft, Raiser}, {placeRaiserTop, raiserTop, Raiser}};

void placeJack() {
    for (const ItemPlace& place : jackPlaces) {
        if (place.put()) place.target->usable = false;
    }
}

// Taken from under the rock, the jack lets it drop.
void takeJackBack() {
    if (!raiserLeft->focused) return;
    takeItem(raiserLeft, Raiser, true, true);
    placeRaiser->usable = true;
    if (rock->current > 0) AudioPlayer::play(rock->soundCustom);
}

// The ring rides on the block that the first pump lifts out of the ground, and can be taken once that is half-way up.
const Pickup pickups[] = {
    {item_bp4, ChestKey}, {item_ringKeyPickup, Ring, "GetRing", p4, 0.5f}, {item_portalKey, Key, "GetKey"}};

void tapItems() {
    takePickups(pickups);
    tapStand();
    if (item_raiserPickup->focused) {
        takeItem(Raiser);
        if (!state.solvedGetRaiser) {
            state.solvedGetRaiser = true;
            solveQuest("GetRaiser");
        }
    }
    openChest();
    placeJack();
    takeJackBack();
    if (ItemPlace{screw, ringScrew, Ring}.put()) {
        stampNow(frontDoor, 1);
        solveQuest("OpenDoor");
    }
}

// The entry points
// ------------------------------------------------------------------------------------------------------

void tap() {
    if (note2Rock->focused) stampNow(note2Rock, 1);
    followZooms(zooms);
    if (insideZoom->focused && wasStamped(frontDoor)) pushCamera(camInside);
    if (elevatorAtTop()) {
        if (topChestZoom->focused) pushCamera(camTopChest);
        if (topLeftZoom->focused) pushCamera(camTopLeft);
        if (climbPortal->focused) pushCamera(camPortalTop);
    }
    if (wayOut.tap(Key)) solveQuest("UseKey");
    tapItems();
    if (!wasStamped(elevator)) {
        if (hand1Zoom->focused) pushCamera(camHand1);
        if (hand2Zoom->focused) pushCamera(camHand2);
        if (hand3Zoom->focused) pushCamera(camHand3);
    }
}

void update() {
    wayOut.update();
    updateElevator();
    if (!raiserLeft->visible) stateOffset(rock, -10 * Time::deltaTime, true);
    if (rotator->usable) stateOffset(rotator, 0.1f * Time::deltaTime, true);
    snapToHotspot(liftActivator, leverHotspots, 2);
    updateHands();
    updateLiftActivator();
    stateSet(raiserLeft, rock->current, true);
    updateChest();
    updateTopLever();
    updateSpinners();
    updateSecret();
}

}  // namespace

void init() {
    objects.initLevel();
    const ItemTransformOffset symbolPose{0.01f, 0.05f, 0, -65.99f, 215, -15.75f, 31};
    initItems(
        {{"Key", item_portalKey, {0, 0, 0, -24.692f, -342.953f, -163.825f, 25}},
         {"ChestKey", item_bp4, {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}},
         {"Ring", item_ringKeyPickup, {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}},
         {"Symbol1", item_symbol1, symbolPose},
         {"Symbol2", item_symbol2, symbolPose},
         {"Symbol3", item_symbol3, symbolPose},
         {"Symbol4", item_symbol4, symbolPose},
         {"Symbol5", item_symbol5, symbolPose},
         {"Symbol6", item_symbol6, symbolPose},
         {"Raiser", item_raiserPickup, {0.1198131f, -0.1083392f, -0.1506068f, -7.431f, 204.46f, 43.414f, 1.463934f}}});
    initQuests(quests);
    state = {};
    for (int j = 0; j < symbolCount; ++j) {
        state.symbols[j] = item_symbolList[j];
        state.slots[j] = slotList[j];
    }
    setUsable({item_symbol5, note1, note3, item_portalKey}, false);

    for (int i = 0; i < spinnerCount; ++i) {
        const ElementRef spinner = upSList[i];
        setElementAxis(spinner, {0, 0, 1}, RepeatMode::Repeat);
        state.spinners[i] = spinner;
        spinner->usable = false;
        currentToHotspot(spinner, spinnerHotspots[spinnerStarts[i]]);
    }

    for (const ElementRef hidden : {ringScrew.get(), raiserLeft.get(), raiserTop.get(), placedKey.get()})
        hidden->visible = false;
    setUsable({item_symbol1, item_bp4, rotator}, false);
    camInside->cameraType = CameraType::LookX200;
    camMain->cameraType = CameraType::LookYP40;
    setElementAxis(rotator, {0, 0, 1}, RepeatMode::Repeat);
    elevatorLever->dragPriority = true;
    stateSet(elevatorLever, 0.5f, true);

    wayOut.init();
    initSounds();
    pParticlesSand = stoppedParticles("PParticlesSand");
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The stand's places hold each sign once at most; a damaged save of them starts the level afresh.
void block(Archive& archive) {
    unchanged(archive, state.symbols);
    unchanged(archive, state.slots);
    unchanged(archive, state.spinners);
    counted(archive, state.filledSlots, emptySlot, lastSymbol);
    archive.require(
        std::ranges::none_of(state.filledSlots, [](int item) { return item != emptySlot && item < firstSymbol; }),
        "a place of the stand holds no sign");
    for (int item = firstSymbol; item <= lastSymbol; ++item)
        archive.require(std::ranges::count(state.filledSlots, item) <= 1, "a sign stands in two places");
    counted(archive, state.solvedGetSymbols, 0, 1);
    archive(state.solvedGetRaiser, state.solvedLowerChest);
    counted(archive, state.solvedHands, 0, 1);
    archive(state.didParticle);
}

}  // namespace vellaro::Level12
