// Four islands in the sand, joined by bridges. On the first a pillar carries the button that lowers the bridge to the
// second; there a pillar of four pieces and two pillars of ten buttons each raise the third bridge a step. On the third
// island two cracked pillars are broken with a pickaxe, and on the fourth four pillars are turned to stand as a column
// shows them, which raises the stairs to the portal. The portal's key lies in a wall behind two rocks.
//
// A rock on the first island hides the second note; a cracked rock on the fourth, which only the pickaxe breaks, the
// third.
#include "levels/episode1/level7/script.h"
#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "platform/core/random.h"

namespace vellaro::Level7 {
namespace {

const Quests quests{"OpenFirstBridge", "SolvePillar4", "SolvePillar6", "SolvePillar5", "GetPickaxe",
                    "UsePickaxe",      "OpenLadder",   "GetKey",       "UseKey"};

const ItemTransformOffset pickaxeInSlot{-0.17f, 0.53f, -0.2567689f, -70.146f, -42.682f, -315.782f, 10};
const ItemTransformOffset keyInSlot{-0.0148f, 0.01f, 0.003214f, -35.36f, 11.227f, 175.805f, 26};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

const Zoom zooms[] = {
    {bridgeOneZoom, camBridgeOne},
    {bridgeTwoZoom, camIslandTwo},
    {pillarFourZoom, camPillarFour},
    {pillarNine, camPillarNine},
    {bridgeThreeZoom, camIslandThreeOne},
    {islandThreeOneZoom, camIslandFour},
    {islandFourOneZoom, camIslandFourPillars},
    {islandFourStairsZoom, camIslandFourUp, {camIslandFourUpVia}},
    {chestZoom, camChest},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandWalk},
    {camMain, camBridgeOne, AudioLib::sandWalk},
    {camBridgeOne, camIslandTwo, AudioLib::stoneRun},
    {camIslandTwo, camPillarFour, AudioLib::sandWalk},
    {camIslandTwo, camPillarSix, AudioLib::sandWalk},
    {camIslandTwo, camPillarFive, AudioLib::sandRun},
    {camIslandTwo, camIslandThreeOne, AudioLib::stoneRun},
    {camIslandThreeOne, camIslandFour, AudioLib::sandWalk},
    {camIslandFour, camPillarNine, AudioLib::sandRun},
    {camIslandFour, camIslandFourPillars, AudioLib::sandWalk},
    {camIslandFour, camIslandFourUp, AudioLib::stoneRun},
    {camIslandFourUp, camChest, AudioLib::stoneRun},
};

void initSounds() {
    for (const ElementRef pillar : {pillarOne, pillarTwo, pillarSeven, pillarEight})
        pillar->soundSlide = looping(AudioLib::earthquake, 0.8f);
    for (const ElementRef stone : {pillarThree, bridgeTwo, bridgeThree, stairs})
        stone->soundSlide = looping(AudioLib::hugeStoneSlide);
    bridgeButton->soundSlide = looping(AudioLib::stoneSlide);
    for (const ElementRef piece : {pillarFourPieceFour, pillarFourPieceThree, pillarFourPieceTwo, pillarFourPieceOne})
        piece->soundSlide = once(AudioLib::stoneCaseSlide, 0.6f);
    for (const ElementRef button : pillarSixButtonList) button->soundActivate = once(AudioLib::stoneClick);
    for (const ElementRef button : pillarFiveButtonList) button->soundActivate = once(AudioLib::stoneClick);
    for (const ElementRef part : {islandThreePillarOnePart, islandThreePillarTwoPart})
        part->soundActivate = once(AudioLib::stonePillarCrash, 0.35f);
    for (const ElementRef rock : fallingList) rock->soundActivate = once(AudioLib::stoneDrop, 0.7f);
    noteRock->soundActivate = once(AudioLib::stoneDrop2, 0.7f);
    noteRockPick->soundActivate = once(AudioLib::hitStonesDrop, 0.6f);
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    initWalks(walks);
}

// Pulled down past six tenths and let go, the button lowers the second bridge.
void drag(InteractionEventType type) {
    if (bridgeButton->focused) stateOffset(bridgeButton, difference.y, type == DragEnd);
    if (bridgeButton->commited <= 0.6f || !stampNow(bridgeButton, 1, 0)) return;
    solveQuest("OpenFirstBridge");
    showActionCamera(camActionBridgeOne, 2, 0, 0.5f);
    stampNow(bridgeTwo, 1, 0.5f);
    setUsable({bridgeButton, pillarThree}, false);
    bridgeTwoZoom->usable = true;
}

// The fifth and the sixth pillar stand side by side: going from one to the other takes the place of the first on the
// way back.
void showPillar(ElementRef camera, ElementRef neighbour) {
    if (isAt(neighbour)) {
        replaceCamera(camera);
    } else {
        pushCamera(camera);
    }
}

void checkIfIslandThreeSolved() {
    if (!wasStamped(islandThreePillarOnePart) || !wasStamped(islandThreePillarTwoPart)) return;
    islandThreeOneZoom->usable = true;
    solveQuest("UsePickaxe");
}

// The pickaxe stays in hand: it breaks the two pillars of the third island, the five rocks and the note's rock.
void strike() {
    if (!usingItem(Pickaxe)) return;
    const SceneElement pillars[][2] = {{islandThreePillarOneWhole, islandThreePillarOnePart},
                                       {islandThreePillarTwoWhole, islandThreePillarTwoPart}};
    for (const auto& [whole, part] : pillars) {
        if (!whole->hit) continue;
        whole->usable = false;
        stampNow(part, 1, 0);
        checkIfIslandThreeSolved();
    }
    for (const ElementRef rock : fallingList) {
        if (rock->hit) stampNow(rock, 1, 0);
    }
}

void tap() {
    if (noteRock->focused) {
        stampNow(noteRock, 1, 0);
        note2->usable = true;
    }
    if (noteRockPick->focused && usingItem(Pickaxe)) {
        stampNow(noteRockPick, 1, 0);
        note3->usable = true;
    }
    followZooms(zooms);
    if (pillarFive->focused) showPillar(camPillarFive, camPillarSix);
    if (pillarSix->focused) showPillar(camPillarSix, camPillarFive);
    if (wayOut.tap(Key)) solveQuest("UseKey");
    if (item_pickaxeArea->focused) {
        takeItem(Pickaxe);
        item_pickaxeArea->usable = false;
        solveQuest("GetPickaxe");
    }
    if (item_chestKeyWall->focused && wasStamped(falling1) && wasStamped(falling2)) {
        takeItem(Key);
        solveQuest("GetKey");
    }
    tapPillars();
    strike();
}

void update() {
    wayOut.update();
    rotatePillars();
    raiseBridgeThree();
}

void initCameras() {
    camMain->cameraType = CameraType::LookX100;
    camIslandTwo->cameraType = CameraType::LookX100;
    const SceneElement cranes[][2] = {{camPillarNine, pillarNineCrane},
                                      {camPillarFour, pillarFourCrane},
                                      {camPillarFive, pillarFiveCrane},
                                      {camPillarSix, pillarSixCrane}};
    for (const auto& [camera, crane] : cranes) {
        camera->cameraCrane = crane;
        camera->cameraType = CameraType::LookCraneHorizontal;
    }
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initItems({{"Pickaxe", item_pickaxe, pickaxeInSlot}, {"Key", item_chestKeyWall, keyInSlot}});
    bridgeButton->dragPriority = true;
    state = {};
    initPillars();
    initCameras();
    chestKey->visible = false;
    setUsable({note2, note3, islandFourStairsZoom, bridgeThreeZoom, bridgeTwoZoom, islandThreeOneZoom}, false);
    // The pieces of the fourth pillar start a quarter or a half turned, never where they belong.
    for (const ElementRef piece : state.pillarFourPieces) {
        const float start = state.pillarHotspots[Random::game.range(1, 3)].position;
        stateSet(piece, start, true);
    }
    for (const ElementRef button : pillarFiveButtonList) button->animateMaterialTo = 1;
    for (const ElementRef button : pillarSixButtonList) button->animateMaterialTo = 1;
    wayOut.init();
    initSounds();
    pParticlesSand = stoppedParticles("PParticlesSand");
    pParticlesSand1 = stoppedParticles("PParticlesSand (1)");
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The pieces and the buttons are the same in every play, so a save that names others is not this level's. The
// counters are places from 1 in a row of ten.
void block(Archive& archive) {
    archive(state.didParticle, state.didParticle1);
    unchanged(archive, state.pillarFourPieces);
    unchanged(archive, state.pillarSixbuttons);
    unchanged(archive, state.pillarFivebuttons);
    archive.range(state.currentPillarFiveButton, 1, 10);
    archive.range(state.currentPillarSixButton, 1, 10);
    archive(state.pillar4Solved, state.pillar5Solved, state.pillar6Solved);
}

}  // namespace vellaro::Level7
