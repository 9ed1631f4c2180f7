// The court of the two beams. A stone cover slides up off a panel of five levers, and the levers set down, up, down,
// down, up open a box with the third of four quarter stones. Two laser balls stand in the court, each turned from a
// view that rides it: the small one's beam on its eye slides the short bridge to the lever ledge across, the big one's
// raises the great bridge to the upper terrace, where the four quarters, set into the moving wall, free the portal key.
// The big beam held on its eye also lifts a second eye out of the terrace, which it may then be swung onto while it
// sinks again: that opens the flap over the third note.
#include <iterator>

#include "levels/episode1/level4/objects.h"
#include "platform/core/log.h"

namespace vellaro::Level4 {
namespace {

using namespace LevelBase4;

enum Items { PuzzlePieceOne, PuzzlePieceTwo, PuzzlePieceThree, PuzzlePieceFour, Key };

// The quarters lie alike in a slot, and any of them fits any place in the wall.
const ItemTransformOffset pieceInSlot{-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26};
const ItemTransformOffset keyInSlot{0, 0, 0, 165.1f, 127.2f, 42.8f, 25};

const Quests quests{"TakeScrew2", "OpenBridge", "TakeScrew1", "OpenUpBridge", "SolveLevers",
                    "TakeScrew4", "TakeKey",    "GetKey",     "PlaceKey"};
// The levers come before the upper bridge in the hints, since the lever ledge is the nearer.
const Quests questsInHintOrder{"TakeScrew2", "OpenBridge", "TakeScrew1", "SolveLevers", "OpenUpBridge",
                               "TakeScrew4", "TakeKey",    "GetKey",     "PlaceKey"};

constexpr int leverCount = 4 + 1, pieceCount = 4;
// A lever pulled down stands at 1: down, up, down, down, up.
constexpr Array<float, leverCount> leverSolution{1, 0, 1, 1, 0};

const SceneElement levers[leverCount] = {leverOne, leverTwo, leverThree, leverFour, leverFive};
const SceneElement puzzlePlacements[pieceCount] = {puzzlePieceOnePlacement, puzzlePieceTwoPlacement,
                                                   puzzlePieceThreePlacement, puzzlePieceFourPlacement};
// For the lists that the engine takes; good for this play only.
Elements allLevers() { return {std::begin(levers), std::end(levers)}; }

const SceneElement pieces[pieceCount] = {item_puzzlePieceOne, item_puzzlePieceTwo, item_puzzlePieceThree,
                                         item_puzzlePieceFour};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

const Zoom zooms[] = {
    {bigBallSelectZoom, camBigBall, {camBallVia}},
    {smallBallSelectZoom, camSmallBall},
    {leftZoom, camLeft, {}, 1.5f},
    {leversZoom, camLevers},
    {boxZoom, camBox},
    // The foot of the ladders is a viewpoint of its own.
    {stairsZoom, camUpVia1},
    {puzzleZoom, camPuzzle},
    {chestZoom, camChest},
    {ladders, camUp, {camUpVia2}},
};

const Pickup pickups[] = {
    {item_puzzlePieceOne, PuzzlePieceOne, "TakeScrew1"},
    {item_puzzlePieceTwo, PuzzlePieceTwo, "TakeScrew2"},
    {item_puzzlePieceThree, PuzzlePieceThree, "SolveLevers"},
    {item_puzzlePieceFour, PuzzlePieceFour, "TakeScrew4"},
    {item_chestKeyWall, Key, "GetKey"},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::stoneWalk},           {camMain, camBigBall, AudioLib::stoneWalk},
    {camMain, camSmallBall, AudioLib::stoneWalk}, {camMain, camLeft, AudioLib::stoneRun},
    {camLeft, camUpVia1, AudioLib::stoneRun},     {camLeft, camBox, AudioLib::stoneRun},
    {camLeft, camLevers, AudioLib::stoneWalk},    {camUpVia1, camUp, AudioLib::stoneRun},
    {camUp, camBridge, AudioLib::stoneWalk},      {camBridge, camPuzzle, AudioLib::stoneRun},
    {camBridge, camChest, AudioLib::stoneRun},
};

// How many quarters are in the wall. Everything else that changes lives in the elements.
int placedPuzzlePieces = 0;

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    smallBall->soundLoop = looping(AudioLib::laserLoop, 1, {35, 36});
    bigBall->soundLoop = looping(AudioLib::laserLoop, 1, {70, 71});
    for (const SceneElement piece : pieces) piece->soundActivate = once(AudioLib::stoneScrew);
    for (const SceneElement lever : levers) lever->soundSlide = looping(AudioLib::stoneSlide);
    bridgeLevers->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {140, 200});
    bridge->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {230, 400});
    leversCover->soundSlide = looping(AudioLib::stoneCaseSlide);
    box->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {70, 140});
    movingWall->soundSlide = looping(AudioLib::stoneCaseSlide);
    smallMiddle->soundActivate = once(AudioLib::laserDetect, 1, {50, 250});
    bigMiddle->soundActivate = once(AudioLib::laserDetect, 1, {100, 300});
    noteMiddle->soundActivate = once(AudioLib::laserDetect, 1, {100, 250});
    flap->soundSlide = once(AudioLib::stoneSlide, 1, {50, 100});
    initWalks(walks);
}

// Each ball is turned from the view that rides it: the big one all round and a little up or down, the small one only
// over the court's left half.
void initBalls() {
    for (const SceneElement laser : {smallBallLaser, bigBallLaser}) laser->laserMaxLength = 10000;
    for (const SceneElement light : {smallMiddle, bigMiddle, noteMiddle}) light->animateMaterialTo = -1;

    camBigBall->cameraType = CameraType::LookCraneFree;
    camBigBall->cameraCrane = bigBall;
    camBigBall->cameraMinY = 320;
    camBigBall->cameraMaxY = 345;

    camSmallBall->cameraType = CameraType::LookCraneFree;
    camSmallBall->cameraCrane = smallBall;
    camSmallBall->cameraMinX = 166;
    camSmallBall->cameraMaxX = 315;
    camSmallBall->cameraMinY = 330;
    camSmallBall->cameraMaxY = 355;

    // The receiver moves under the beam that rests on it, so that beam is traced anew in every frame.
    empNoteReciver->invalidateLaser = true;
    noteMiddle->invalidateLaser = true;
}

// The cover, let go of more than nearly half-way up, slides the rest of the way by itself and frees the levers.
void dragCover(InteractionEventType type) {
    if (!leversCover->focused || wasStamped(leversCover)) return;
    dragBy(type, leversCover, 0.4f * difference.y);
    if (leversCover->commited > 0.45f && stampNow(leversCover)) setUsable(allLevers(), true);
}

void drag(InteractionEventType type) {
    dragCover(type);
    for (const SceneElement lever : levers) {
        if (lever->focused) dragBy(type, lever, 0.9f * difference.y);
    }
}

// A lever held by the finger at either end of its way counts as well.
void checkLevers() {
    for (int i = 0; i < leverCount; ++i) {
        if (levers[i]->current != leverSolution[i]) return;
    }
    showActionCamera(camActionBox, 2, 0, 0.5f);
    stampNow(box, 1, 1);
    setUsable(allLevers(), false);
    item_puzzlePieceThree->usable = true;
}

void updateLevers() {
    if (!leverOne->visible || !leverOne->usable) return;
    for (const SceneElement lever : levers) snapWhenReleased(lever, hotspots1, 1);
    checkLevers();
}

// The great bridge stands while the big beam is on its eye, and the receiver rises with it; off the eye, the bridge
// goes down and the receiver sinks, slowly.
void followBigBeam() {
    if (bigBallLaser->laserHit == bigTarget) {
        if (stampNow(bridge, 1, 0.25f)) {
            stampNow(bigMiddle, 3);
            solveQuest("OpenUpBridge");
        }
        stateTowards(empNoteReciver, 1, 1, true, false);
    } else {
        if (stampNow(bridge, -1, 0.25f)) stampNow(bigMiddle, -3);
        stateTowards(empNoteReciver, 0, 0.1f, true, false);
    }
}

void followNoteBeam() {
    if (bigBallLaser->laserHit == noteMiddle) {
        if (stampNow(flap, 1, 1)) {
            showActionCamera(camActionFlap, 2, 1, 0.5f);
            note3->usable = true;
        }
        stampNow(noteMiddle, 3);
    } else {
        stampNow(noteMiddle, -3);
    }
}

// The lever ledge can be gone to only while its bridge is across.
void followSmallBeam() {
    if (smallBallLaser->laserHit == smallTarget) {
        if (!stampNow(bridgeLevers, 1, 0.25f)) return;
        leversZoom->usable = true;
        stampNow(smallMiddle, 3);
        solveQuest("OpenBridge");
    } else if (stampNow(bridgeLevers, -1, 0.25f)) {
        leversZoom->usable = false;
        stampNow(smallMiddle, -3);
    }
}

void update() {
    updateLevers();
    followBigBeam();
    followNoteBeam();
    followSmallBeam();
    wayOut.update();
}

ElementRef getUsedItem() {
    for (int piece = PuzzlePieceOne; piece <= PuzzlePieceFour; ++piece) {
        if (usingItem(piece)) return pieces[piece];
    }
    return {};
}

void checkIfPuzzleIsCompleted() {
    if (placedPuzzlePieces != pieceCount || !stampNow(movingWall)) return;
    solveQuest("TakeKey");
    item_chestKeyWall->usable = true;
}

// The quarter takes the place's pose, and the place goes.
void placePiece(ElementRef piece, ElementRef placement) {
    ++placedPuzzlePieces;
    removeUsedItem();
    GameObject& stone = *piece->gameObject;
    const GameObject& place = *placement->gameObject;
    stone.setRotation(place.rotation());
    stone.setLocalPosition(place.localPosition());
    stone.setLocalScale(place.localScale());
    piece->usable = false;
    piece->visible = true;
    placement->visible = false;
    checkIfPuzzleIsCompleted();
}

void tap() {
    followZooms(zooms);
    if (overBridgeZoom->focused && bridge->current > 0.5f) pushCamera(camBridge);
    takePickups(pickups);
    if (wayOut.tap(Key)) solveQuest("PlaceKey");
    for (const SceneElement placement : puzzlePlacements) {
        const ElementRef piece = getUsedItem();
        if (piece && placement->hit) placePiece(piece, placement);
    }
}

}  // namespace

void init() {
    cameraDistanceThreshold = 110;
    objects.initLevel();
    initItems({{"PuzzlePieceOne", item_puzzlePieceOne, pieceInSlot},
               {"PuzzlePieceTwo", item_puzzlePieceTwo, pieceInSlot},
               {"PuzzlePieceThree", item_puzzlePieceThree, pieceInSlot},
               {"PuzzlePieceFour", item_puzzlePieceFour, pieceInSlot},
               {"Key", item_chestKeyWall, keyInSlot}});
    initQuests(quests, questsInHintOrder);

    placedPuzzlePieces = 0;
    note3->usable = false;
    leversZoom->usable = false;
    setUsable(allLevers(), false);
    Log::info("{}", wayOut.particles);
    wayOut.init();
    setUsable({item_puzzlePieceThree, item_chestKeyWall}, false);
    initBalls();
    initSounds();
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) { archive.range(placedPuzzlePieces, 0, pieceCount); }

}  // namespace vellaro::Level4
