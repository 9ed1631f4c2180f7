// An observatory in the snow, the last of the snowbound temples. A board of lights at the entrance frees the key to the
// gate; behind it two telescopes stand on their rocks, each with two rings on its barrel to set to their marks before
// its cover slides off, and each lens shows what the other telescope's side of the valley holds, low or high as the
// telescope is tilted. The sundial, set as a lens shows, gives the handle of the observatory's door. Inside, three
// boards turn for ever on their frames: the middle one raises the bridges to the side platforms, the left one a key
// that lowers the portal, the right one the portal key.
//
// The portal key, once placed, holds a rope. Tied to the second telescope at the secret place, it pulls on the stone
// by the telescope's rock when the telescope is swung from end to end ten times within two seconds, ending high: the
// stone comes out with the third note.
#include "levels/episode3/level57/script.h"
#include "levels/common/particles.h"
#include "levels/episode3/level57/objects.h"

namespace vellaro::Level57 {
namespace {

using namespace LevelBase57;

enum Items { ItemKey, obsHandle, Key1, PortalKey, Rope };

const Quests quests{"SolvePuzzle1AndGetKey",
                    "UseKey",
                    "SolveRightLens",
                    "SolveLeftLens",
                    "SolveSundialAndGetHandle",
                    "UseHandle",
                    "SolvePuzzleObs1",
                    "SolvePuzzleObs2AndGetKey",
                    "SolvePuzzleObs3AndGetPortalKey",
                    "UseKeyAndPortalKey"};

const GatePortal wayOut{portalGate,      zadnji,    portalKeyPlace,      portalKeyPlaced,
                        camPortalFinish, PortalKey, "UseKeyAndPortalKey"};

const Zoom zooms[] = {
    {fork1Zoom, camFork1, {}, 2},
    {p1ViewZoom, camP1, {camP1ViewVia1, camP1ViewVia2}, 2},
    {gateZoom, camGate, {camGateVia1}, 2},
    {fork2Zoom, camFork2, {}, 2},
    {sundialZoom, camSundial, {}, 2},
    {tele1Zoom, camTele1Via2, {camTele1Via1, camTele1Via1New}, 2},
    {tele2Zoom, camTele2Via3, {camTele2Via2, camTele2Via2New}, 2},
    {obsDoorZoom, camObsDoor, {camObsDoorVia1, camObsDoorVia2}, 3},
    {tele1PuzzleZoom, camTele1Puzzle, {}, 2},
    {tele1LookZoom, camTele1Look, {}, 0.4f},
    {tele2PuzzleZoom, camTele2Puzzle, {}, 2},
    {tele2LookZoom, camTele2Look, {}, 0.4f},
    {obsInsideZoom, camObsInside, {}, 2},
    {platform1Zoom, camPlatform1, {}, 2},
    {obsP1Zoom, camObsP1, {}, 2},
};

// The zooms that wait for something to have moved first.
const GatedZoom gatedZooms[] = {
    {{platform2Zoom, camObsP2, {}, 2}, bridgeLeft},
    {{platform3Zoom, camObsP3, {}, 2}, bridgeRight},
    {{portal2ZoomFromSmall, camPortalLook, {}, 2}, bridgeMid},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::snowWalk},
    {camMain, camFork1, AudioLib::rockWalk},
    {camFork1, camP1, AudioLib::snowWalk},
    {camFork1, camGate, AudioLib::snowWalk},
    {camGate, camFork2, AudioLib::snowWalk},
    {camFork2, camTele1Via2, AudioLib::snowWalk},
    {camTele1Via2, camTele1Puzzle, AudioLib::snowRockWalk},
    {camTele1Via2, camTele1Look, AudioLib::rockWalk},
    {camFork2, camSundial, AudioLib::snowWalk},
    {camFork2, camTele2Via3, AudioLib::snowWalk},
    {camTele2Via3, camTele2Puzzle, AudioLib::snowRockWalk},
    {camTele2Via3, camTele2Look, AudioLib::rockWalk},
    {camFork2, camObsDoor, AudioLib::rockRun},
    {camObsDoor, camObsInside, AudioLib::rockWalk},
    {camObsInside, camPlatform1, AudioLib::rockWalk},
    {camPlatform1, camObsP1, AudioLib::rockWalk},
    {camPlatform1, camObsP2, AudioLib::rockWalk},
    {camPlatform1, camPortalSmall, AudioLib::rockWalk},
    {camPlatform1, camObsP3, AudioLib::rockWalk},
    {camPortalSmall, camPortalLook, AudioLib::rockWalk},
    {camPlatform1, camPortalLook, AudioLib::rockWalk},
};

// A board: its buttons, its reset, and what each button toggles besides itself.
struct BoardPlan {
    List<SceneElement> buttons;
    SceneElement reset;
    Rows<int> adjacents;
};
const BoardPlan& boardPlan(int board) {
    static const BoardPlan plans[] = {
        {{p1B1, p1B2, p1B3, p1B4, p1B5, p1B6, p1B7, p1B8},
         p1Reset,
         {{1}, {0, 2}, {1, 3}, {2, 4, 5}, {3, 5}, {3, 4, 6}, {5, 7}, {6}}},
        {{obsP1B1, obsP1B2, obsP1B3, obsP1B4, obsP1B5, obsP1B6, obsP1B7, obsP1B8},
         midReset,
         {{1, 3, 4}, {0, 2, 5}, {1, 3, 6}, {0, 2, 7}, {5, 7, 0}, {4, 6, 1}, {5, 7, 2}, {4, 6, 3}}},
        {{obsP2B1, obsP2B2, obsP2B3, obsP2B4, obsP2B5, obsP2B6, obsP2B7, obsP2B8, obsP2B9},
         leftResetButton,
         {{1}, {0, 2}, {1, 3}, {2, 4}, {3, 5, 8}, {4, 6, 8}, {5, 7}, {6, 8}, {7, 4, 5}}},
        {{obsP3B1, obsP3B2, obsP3B3, obsP3B4, obsP3B5, obsP3B6, obsP3B7, obsP3B8},
         rightResetButton,
         {{1, 7}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 0}}},
    };
    return plans[board];
}

// The telescopes: the rings that open each one's cover, its handle, and the lens with its two pictures.
struct Telescope {
    SceneElement ring1, ring2, cover, action, lookZoom, pull, handle, barrel;
    const Handle<MeshRenderer>& lens;
    int lowView;
    int& shown;
    const char* quest;
};
const Telescope& telescope(int k) {
    static const Telescope telescopes[] = {
        {tele1R1, tele1R2, tele1Cover, camTele1PuzzleAction, tele1LookZoom, tele1HandlePull, tele1Handle, tele1,
         state.tele1LensRenderer, 0, state.lastFrameLens1Texture, "SolveLeftLens"},
        {tele2R1, tele2R2, tele2Cover, camTele2PuzzleAction, tele2LookZoom, tele2HandlePull, tele2Handle, tele2,
         state.tele2LensRenderer, 2, state.lastFrameLens2Texture, "SolveRightLens"},
    };
    return telescopes[k];
}

// Where the sundial's rings stand when it opens, in sixths of a turn.
constexpr int sundialCode[] = {3, 2, 4};

Handle<ParticleSystem> pParticlesSnowDrop;

// The set-up
// -----------------------------------------------------------------------------------------------------------

ButtonAdjacencyPuzzle buildBoard(const BoardPlan& plan) {
    ButtonAdjacencyPuzzle board(Elements(plan.buttons.begin(), plan.buttons.end()), plan.reset);
    board.registerSolution(plan.adjacents);
    return board;
}

void initViewpoints() {
    camFork1->cameraType = CameraType::LookX50;
    camFork2->cameraType = CameraType::LookX100;
    camObsInside->cameraType = camPlatform1->cameraType = CameraType::LookX50;
    const SceneElement cranes[][2] = {{camObsP1, empObsP1}, {camObsP2, empObsP2}, {camObsP3, empObsP3}};
    for (const auto& [view, crane] : cranes) {
        view->cameraType = CameraType::LookCraneHorizontal;
        view->cameraCrane = crane;
    }
}

// The observatory's boards turn on their frames for ever.
void turnTheFrames() {
    for (const ElementRef frame : {obsP1Skeleton, obsP2Skeleton, obsP3Skeleton}) {
        frame->repeatMode = RepeatMode::Repeat;
        stampNow(frame, 0.4f);
    }
}

void initLenses() {
    state.lenses =
        LensViews::attach(levelContainer->object(), {camTele2View, camTele2ViewUp, camTele1ViewDown, camTele1View});
    state.tele1LensRenderer = LensViews::surfaceOf(tele1Lens);
    state.tele2LensRenderer = LensViews::surfaceOf(tele2Lens);
    state.lenses->show(state.tele1LensRenderer, state.lastFrameLens1Texture);
    state.lenses->show(state.tele2LensRenderer, state.lastFrameLens2Texture);
}

void initRings() {
    state.hotspot2 = regularHotspots(1);
    state.hotspot6 = regularHotspots(6);
    const struct {
        SceneElement ring;
        int start;
    } starts[] = {{tele1R1, 1}, {tele1R2, 3}, {tele2R1, 2}, {tele2R2, 4}, {sundialR1, 1}, {sundialR2, 4}};
    for (const auto& [ring, start] : starts) currentToHotspot(ring, state.hotspot6[start]);
}

void initSounds() {
    tele1->soundCustom = once(AudioLib::cable, 0.2f, {1000, 2000});
    note3Pullout->soundActivate = once(AudioLib::rockHit);
    p1Reset->soundActivate = once(AudioLib::rockDragShort);
    p1Board->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef button : p1BList) button->soundCustom = once(AudioLib::buttonActivate, 0.5f);
    item_keyPlaced->soundActivate = once(AudioLib::useSmall_01_V3);
    item_keyPlaced->soundSlide = once(AudioLib::rockSlide_03_V3);
    doorRight->soundActivate = once(AudioLib::doorLarge_01_V3);
    sundialBase->soundSlide = once(AudioLib::rockSlide_02_V3);
    for (const ElementRef ring : sundialRList) ring->soundSlide = once(AudioLib::rockSlide_05_V3);
    tele1Cover->soundSlide = once(AudioLib::rockSlide_03_V3);
    tele1->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef ring : tele1RList) ring->soundSlide = once(AudioLib::rockSlide_07_V3);
    tele2Cover->soundSlide = once(AudioLib::rockSlide_03_V3);
    tele2->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef ring : tele2RList) ring->soundSlide = once(AudioLib::rockSlide_07_V3);
    obsHandlePlaced->soundActivate = once(AudioLib::useSmall_01_V3);
    obsHandlePlaced->soundSlide = once(AudioLib::rockSlide_04_V3);
    obsDoor->soundActivate = once(AudioLib::doorLarge_01_V3);
    midReset->soundActivate = once(AudioLib::rockDragShort);
    p2Holder->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {50, 500});
    hider1->soundSlide = once(AudioLib::rockSlide_04_V3);
    bridgeLeft->soundSlide = once(AudioLib::rockSlide_01_V3, 1, {50, 500});
    bridgeMid->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {50, 500});
    keyPlacedLeftTop->soundActivate = once(AudioLib::useSmall_01_V3);
    for (const ElementRef button : obsP1BList) button->soundCustom = once(AudioLib::buttonActivate, 0.5f);
    leftResetButton->soundActivate = once(AudioLib::rockDragShort);
    for (const ElementRef button : obsP2BList) button->soundCustom = once(AudioLib::buttonActivate, 0.5f);
    buttonLeftHolder->soundSlide = once(AudioLib::rockSlide_03_V3);
    keyRiserLeft->soundSlide = once(AudioLib::rockSlide_04_V3);
    rightResetButton->soundActivate = once(AudioLib::rockDragShort);
    for (const ElementRef button : obsP3BList) button->soundCustom = once(AudioLib::buttonActivate, 0.5f);
    buttonRightHolder->soundSlide = once(AudioLib::rockSlide_03_V3);
    keyRiserRight->soundSlide = once(AudioLib::rockSlide_04_V3);
}

// Tapping
// --------------------------------------------------------------------------------------------------------------

void followGatedZooms() {
    followZooms(gatedZooms);
    // Past the middle board, the way to the portal shows it from afar until the middle bridge is out.
    if (portal2Zoom->focused && wasStamped(p2Holder)) {
        pushCamera(wasStamped(bridgeMid) ? camPortalLook : camPortalSmall, {.speed = 2});
    }
}

// Tap areas over the items; the keys of the boards once their risers have brought them up far enough.
const Pickup pickups[] = {{keyPickup, ItemKey, "SolvePuzzle1AndGetKey"},
                          {obsHandlePickup, obsHandle, "SolveSundialAndGetHandle"},
                          {KeyItem, Key1, "SolvePuzzleObs2AndGetKey", keyRiserLeft, 0.9f},
                          {portalKeyPickupArea, PortalKey, "SolvePuzzleObs3AndGetPortalKey", keyRiserRight, 0.9f}};

// The placed portal key holds the rope, which a second tap takes.
void takeRope() {
    if (!portalKeyPlace->focused || !portalKeyPlaced->visible) return;
    takeItem(Rope);
    portalKeyPlace->visible = false;
}

// The keys turn in their locks; the observatory's handle only shows in its place.
const ItemPlace keyLocks[] = {{keyPlace, item_keyPlaced, ItemKey, true},
                              {leftTopPlacement, keyPlacedLeftTop, Key1, true}};
const ItemPlace handlePlace{obsHandlePlace, obsHandlePlaced, obsHandle, true};

void placeKeys() {
    for (const ItemPlace& lock : keyLocks) {
        if (lock.put()) stampNow(lock.placed);
    }
    if (handlePlace.put()) obsHandlePlace->usable = false;
}

void updateSecretRope();

void tieRope() {
    if (!usingItem(Rope) || !secretPlaceZoom->focused) return;
    removeUsedItem();
    state.setSecretRope = true;
    AudioPlayer::play(tele1->soundCustom);
    updateSecretRope();
}

// The lenses let their pictures go with the scene; going through only leaves the lenses blank.
void goThrough() {
    if (!portalGate->focused || !wayOut.isOpen()) return;
    for (const Handle<MeshRenderer>& lens : {state.tele1LensRenderer, state.tele2LensRenderer})
        state.lenses->show(lens, -1);
}

void tap() {
    followZooms(zooms);
    followGatedZooms();
    takePickups(pickups);
    takeRope();
    goThrough();
    wayOut.tap();
    placeKeys();
    tieRope();
}

// Dragging
// -------------------------------------------------------------------------------------------------------------

void openSecret() {
    state.setSecretRope = false;
    for (const ElementRef piece : breakList) {
        piece->visible = true;
        stampNow(piece);
    }
    setVisible(placedSecretList, false);
    stampNow(note3Pullout);
    secretPlaceZoom->visible = false;
}

// Each touch of the end that is due counts; ten, the last of them high, pull the stone out. Only a tied rope pulls.
void countSwing(InteractionEventType type) {
    if (type == DragEnd) {
        state.numOfRopeSwitches = 0;
        return;
    }
    if (!state.setSecretRope || !closeEnough(tele2->current, state.nextExpectedValueForSwitch, 0.01f)) return;
    const int count = ++state.numOfRopeSwitches;
    if (count == 1) state.timeUntilSwitchReset = swingSeriesTime;
    if (count >= swingsToOpen && state.nextExpectedValueForSwitch == 1) openSecret();
    state.nextExpectedValueForSwitch = 1 - state.nextExpectedValueForSwitch;
}

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    for (const ElementRef ring : tele1RList) {
        if (ring->focused) stateOffset(ring, -difference.y, commit);
    }
    for (const ElementRef ring : tele2RList) {
        if (ring->focused) stateOffset(ring, difference.y, commit);
    }
    for (const ElementRef ring : sundialRList) {
        if (ring->focused) dragRotate(type, ring, true, 1, 20);
    }
    if (obsHandlePlaced->focused) stateOffset(obsHandlePlaced, -difference.x, commit);
    if (tele2HandlePull->focused) {
        stateOffset(tele2Handle, difference.x, commit);
        stateOffset(tele2, difference.x, commit);
        countSwing(type);
    }
    if (tele1HandlePull->focused) {
        stateOffset(tele1Handle, -difference.x, commit);
        stateOffset(tele1, -difference.x, commit);
    }
}

// Every frame
// ----------------------------------------------------------------------------------------------------------

// One piece of the rope shows, the one that reaches the telescope at its present tilt; none when it stands at its top.
void updateSecretRope() {
    const int length = placedSecretList.size();
    bool shown = false;
    for (int j = 0; j < length; ++j) {
        const ElementRef piece = placedSecretList[length - 1 - j];
        const bool reaches = !shown && static_cast<float>(j + 1) / length > tele2->current;
        piece->visible = reaches;
        shown = shown || reaches;
    }
    if (state.timeUntilSwitchReset <= 0) return;
    state.timeUntilSwitchReset -= LevelTime::deltaTime;
    if (state.timeUntilSwitchReset <= 0) state.numOfRopeSwitches = 0;
}

void updateBoards() {
    const ButtonAdjacencyPuzzle& entrance = state.adjacencyPuzzle1;
    if (entrance.solved && !entrance.animating && !wasStamped(p1Board)) {
        p1Reset->usable = false;
        stampNow(p1Board);
        keyPickup->usable = true;
    }
    const ButtonAdjacencyPuzzle& middle = state.adjacencyPuzzleObs1;
    if (middle.solved && !middle.animating && !wasStamped(p2Holder)) {
        stampNow(p2Holder);
        // The board may be solved when its last buttons settle, after the player has walked away.
        if (isAt(camObsP1)) popCamera();
        obsP1Zoom->visible = false;
        setUsable({platform2Zoom, platform3Zoom, portal2Zoom}, true);
        solveQuest("SolvePuzzleObs1");
    }
    const ButtonAdjacencyPuzzle& left = state.adjacencyPuzzleObs2;
    if (left.solved && !left.animating && !wasStamped(keyRiserLeft)) stampNow(buttonLeftHolder);
    const ButtonAdjacencyPuzzle& right = state.adjacencyPuzzleObs3;
    if (right.solved && !right.animating && !wasStamped(keyRiserRight)) stampNow(buttonRightHolder);
}

void openEntrance() {
    if (item_keyPlaced->commited <= 0.9f || isAnimating(item_keyPlaced) || wasStamped(doorLeft)) return;
    pParticlesSnowDrop->play();
    stampNow(doorLeft, 0.7f);
    stampNow(doorRight, 0.7f);
    fork2Zoom->usable = true;
    solveQuest("UseKey");
}

void openObservatory() {
    if (obsHandlePlaced->commited <= 0.8f) return;
    if (obsHandlePlaced->soundActivate.source) obsHandlePlaced->soundActivate.source->mute = true;
    if (wasStamped(obsDoor)) return;
    stampNow(obsHandlePlaced);
    stampNow(obsDoor);
    setUsable({obsInsideZoom, platform1Zoom}, true);
    solveQuest("UseHandle");
}

void lowerPortal() {
    if (!runEnded(keyPlacedLeftTop)) return;
    stampNow(bridgeMid);
    stampNow(portalDowner);
}

// A ring let go glides to its nearest sixth; one that comes to rest on the last is at its first.
void settleLensRings() {
    const float dt = LevelTime::deltaTime;
    for (const ElementRef ring : {tele1R1, tele1R2, tele2R1, tele2R2}) {
        if (ring->focused) continue;
        if (selectedHotspot(ring, state.hotspot6) == 6) stateSet(ring, 0, true);
        moveTowardsHotspot(ring, *pickHotspot(ring, state.hotspot6), dt * 0.5f);
    }
}

void openCover(const Telescope& scope) {
    if (selectedHotspot(scope.ring1, state.hotspot6) != 0 || selectedHotspot(scope.ring2, state.hotspot6) != 0) return;
    if (wasStamped(scope.cover)) return;
    stampNow(scope.cover, 0.5f);
    showActionCamera(scope.action, 1, 0, 0.5f);
    scope.lookZoom->usable = true;
    setUsable({scope.ring1, scope.ring2}, false);
    solveQuest(scope.quest);
}

// Let go, a telescope rests at either end of its tilt; its lens shows its high picture above half-way.
void settleTelescope(const Telescope& scope) {
    if (!scope.pull->focused) {
        moveTowardsHotspot(scope.handle, *pickHotspot(scope.handle, state.hotspot2), LevelTime::deltaTime);
        stateSet(scope.barrel, scope.handle->current, true);
    }
    const int view = scope.lowView + (scope.barrel->current > 0.5f ? 1 : 0);
    if (view == scope.shown) return;
    scope.shown = view;
    state.lenses->show(scope.lens, view);
}

void updateSundial() {
    const float dt = LevelTime::deltaTime;
    for (const ElementRef ring : sundialRList) {
        if (!ring->focused) moveTowardsHotspot(ring, *pickHotspot(ring, state.hotspot6), dt * 0.5f);
    }
    for (int i = 0; i < sundialRList.size(); ++i) {
        const ElementRef ring = sundialRList[i];
        if (ring->focused || selectedHotspot(ring, state.hotspot6) != sundialCode[i]) return;
    }
    if (wasStamped(sundialBase)) return;
    stampNow(sundialBase, 0.5f);
    showActionCamera(camSundial, 1.5f, 0, 0.5f);
    setUsable(sundialRList, false);
    obsHandlePickup->usable = true;
}

void raiseTheWays() {
    if (p2Holder->current > 0.8f) {
        for (const ElementRef opened : {hider2, hider1, bridgeLeft, bridgeRight}) stampNow(opened);
    }
    if (buttonLeftHolder->current > 0.9f) {
        stampNow(keyRiserLeft);
        KeyItem->usable = true;
    }
    if (buttonRightHolder->current > 0.9f) {
        stampNow(keyRiserRight);
        portalKeyPickupArea->usable = true;
    }
}

void update() {
    if (state.setSecretRope) updateSecretRope();
    updateBoards();
    openEntrance();
    openObservatory();
    lowerPortal();
    settleLensRings();
    openCover(telescope(0));
    openCover(telescope(1));
    settleTelescope(telescope(1));
    settleTelescope(telescope(0));
    updateSundial();
    raiseTheWays();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initViewpoints();
    state = {};
    turnTheFrames();
    initLenses();
    setVisible({item_keyPlaced, obsHandlePlaced, portalKeyPlaced, keyPlacedLeftTop}, false);
    setUsable({keyPickup, obsHandlePickup}, false);
    setVisible(placedSecretList, false);
    setVisible(breakList, false);
    initItems({{"ItemKey", item_key, {0, 0, 0, -126.7f, 76.7f, 13.6f, 13}},
               {"obsHandle", item_obsHandle, {0, 0, 0, 15.9f, -55.4f, -134.6f, 20}},
               {"Key1", item_key2, {0, 0, 0, -53.5f, -105.6f, -77.5f, 21}},
               {"PortalKey", item_portalKey, {0, 0, 0, 36.03f, -156.369f, -98.072f, 21}},
               {"Rope", item_Rope, {0.116f, 0.183f, -0.006f, 35.8f, -111.7f, -97.8f, 30}}});
    for (int b = 0; b < boardCount; ++b) *state.boards()[b] = buildBoard(boardPlan(b));
    initRings();
    setUsable({fork2Zoom, tele1LookZoom, tele2LookZoom, KeyItem, portalKeyPickupArea, obsInsideZoom, platform1Zoom},
              false);
    wayOut.init();
    pParticlesSnowDrop = stoppedParticles("V3SnowDrop");
    for (const ElementRef ring : {sundialR1, sundialR2, sundialR3, tele1R1, tele1R2, tele2R1, tele2R2})
        ring->repeatMode = RepeatMode::Repeat;
    pushCamera(camMain);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    for (ButtonAdjacencyPuzzle* board : state.boards()) board->process(type);
    route(type, drag, tap, update);
}

// The lenses' pictures, the four boards and the rope's swings. A series of swings is never longer than the ten and
// the one more that a series begun high takes, nor its time longer than a series is given; it ends at most a frame
// below nothing. The lenses show what the save says from the moment it is read.
void block(Archive& archive) {
    archive.range(state.lastFrameLens1Texture, 0, 1);
    archive.range(state.lastFrameLens2Texture, 2, 3);
    for (ButtonAdjacencyPuzzle* board : state.boards()) archive(*board);
    archive(state.setSecretRope);
    archive.range(state.numOfRopeSwitches, 0, swingsToOpen + 1);
    archive.range(state.nextExpectedValueForSwitch, 0, 1);
    archive(state.timeUntilSwitchReset);
    archive.require(state.timeUntilSwitchReset >= -1 && state.timeUntilSwitchReset <= swingSeriesTime,
                    "a series of swings runs longer than it is given");
    if (!archive.loading()) return;
    state.lenses->show(state.tele1LensRenderer, state.lastFrameLens1Texture);
    state.lenses->show(state.tele2LensRenderer, state.lastFrameLens2Texture);
}

}  // namespace vellaro::Level57
