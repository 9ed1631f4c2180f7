// A green sea among islands, crossed by a ship. On the quay a small gear puzzle raises three stone blocks off the
// ship's launch button; pushed home, the button launches the ship and lowers its drawbridge. From then on the player
// stands in the ship, drives it with a lever, steers it at the forks with a wheel, and goes ashore where the ship has
// come near enough. Ashore, gear puzzles open a temple and three doors across the water ways, handle levers raise
// gates, barrel covers are lifted, two chains are turned home, and a door key, a missing gear and three gems are found.
// The three gems in the lighthouse's sockets open it, and in it stands the gate.
#include "levels/episode2/level28/script.h"
#include "levels/common/particles.h"

namespace vellaro::Level28 {
namespace {

const Quests quests{"SolveRotationPuzzle2",
                    "SolveRotationPuzzle1",
                    "GetKey1",
                    "OpenOuterTemple3Door",
                    "SolveChainPuzzle1",
                    "GetDoorKey",
                    "UseDoorKey",
                    "SolveRotationPuzzle5",
                    "SolveRotationPuzzle7",
                    "GetGear",
                    "GetGem3",
                    "SolveRotationPuzzle6",
                    "GetKey2",
                    "OpenFinalDoor"};

const Zoom zooms[] = {
    {startZoom, camShipEnter},
    {wheelShipLeftZoom, camRotPuzz2},
    {islandBarrelsZoom, camIslandBarrels},
    {islandBarrelsBarrels2Zoom, camIslandBarrelBarrel},
    {islandBarrelsBarrels3Zoom, camIslandBarrel2},
    {islandBarrelsBarrels4Zoom, camIslandBarrel5},
    {islandBarrelsBarrels5Zoom, camIslandBarrel4},
    {islandBarrelsTempleZoom, camBarrelPuzzle},
    {housePortalKeyHintZoom, camPortalHint},
    {islandTempleDoorKeyDoorZoom, camIslandTempleDoorKeyDoor},
    {islandPlatoInsideZoom, camislandInsidePlatoKey},
    {hiddenIslandInsideZoom, camInsideHidden},
    {islandMiddleLeftTopZoom, camIslandMiddleLeftTop},
    {islandMiddleLeftTopDoorZoom, camIslandMiddleLeftTopDoor, {camIslandMiddleLeftTopDoorVia0}, 0.8f},
    {islandTempleDoorKeyZoom, camIslandTempleDoorKey},
    {islandBarrelsBarrelsZoom, camIslandBarrel3},
    {keyTempleInsideZoom, camKeyTempleInside},
    {p1Zoom, camRotPuzz},
    {p3Zoom, camRotPuzz3},
    {keyPanelZoom, camKeyPanel},
    {doorMainKeyholezoom, camDoorMainKeyhole},
    {door1PuzzleZoom, camRotPuzz5},
    {door2PuzzleZoom, camRotPuzz7},
    {door3PuzzleZoom, camRotPuzz6},
    {islandInsideZoom, camIslandMain},
    {lighthouseEnterZoom, camLighthouseEnter},
    {lighthouseInsideZoom, camLighthouseInside, {}, 0.2f},
    {houseInsideZoom, camRotPuzz8},
    {housePortalKeyZoom, camHousePortalKey},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camShipEnter, AudioLib::grassWalk},
    {camMain, camRotPuzz2, AudioLib::grassWalk},
    {camShipEnter, camInsideShip, AudioLib::stoneWalk},
    {camInsideShip, camIslandBarrels, AudioLib::stoneGrassWalk},
    {camIslandBarrels, camBarrelPuzzle, AudioLib::stoneWalk},
    {camBarrelPuzzle, camIslandBarrelsTemple, AudioLib::stoneWalk},
    {camIslandBarrelsTemple, camIslandBarrelBarrel, AudioLib::stoneWalk},
    {camIslandBarrelsTemple, camIslandBarrel3, AudioLib::stoneWalk},
    {camIslandBarrelsTemple, camIslandBarrel2, AudioLib::stoneWalk},
    {camIslandBarrelsTemple, camIslandBarrel5, AudioLib::stoneWalk},
    {camIslandBarrelsTemple, camIslandBarrel4, AudioLib::stoneWalk},
    {camInsideShip, camIslandMiddleLeftTop, AudioLib::woodWalk},
    {camIslandMiddleLeftTop, camIslandMiddleLeftTopDoor, AudioLib::grassWalk},
    {camIslandMiddleLeftTopDoor, camRotPuzz8, AudioLib::stoneWalk},
    {camRotPuzz8, camPortalHint, AudioLib::stoneWalk},
    {camRotPuzz8, camHousePortalKey, AudioLib::stoneWalk},
    {camInsideShip, camIslandTempleDoorKey, AudioLib::woodWalk},
    {camIslandTempleDoorKey, camIslandTempleDoorKeyDoor, AudioLib::stoneWalk},
    {camIslandTempleDoorKeyDoor, camKeyTempleInside, AudioLib::stoneWalk},
    {camKeyTempleInside, camRotPuzz, AudioLib::stoneWalk},
    {camKeyTempleInside, camKeyPanel, AudioLib::stoneWalk},
    {camKeyTempleInside, camRotPuzz3, AudioLib::stoneWalk},
    {camInsideShip, camLighthouseEnter, AudioLib::stoneWalk},
    {camInsideShip, camDoorMainKeyhole, AudioLib::woodWalk},
    {camInsideShip, camRotPuzz5, AudioLib::woodWalk},
    {camInsideShip, camRotPuzz6, AudioLib::woodWalk},
    {camInsideShip, camIslandMain, AudioLib::stoneWalk},
    {camIslandMain, camislandInsidePlatoKey, AudioLib::stoneWalk},
    {camInsideShip, camRotPuzz7, AudioLib::woodWalk},
    {camInsideShip, camHiddenIslandMain, AudioLib::stoneWalk},
    {camHiddenIslandMain, camInsideHidden, AudioLib::stoneWalk},
    {camLighthouseEnter, camLighthouseInside, AudioLib::stoneWalk},
};

// What a tap takes, once what covers it has begun to open.
const Pickup pickups[] = {
    {gem1, Gem1, "GetKey1", barrelCover1},
    {gem2, Gem2, "GetKey2", lastIslandCover},
    {doorKey, DoorKey, "GetDoorKey", keyInsideBoxLid},
    {rotItem, RotItem, "GetGear"},
    {gem3, Gem3, "GetGem3", portalkeyLid},
};

// From inside the ship only what lies near it answers a tap.
bool outOfShipsReach(ElementRef top) {
    if (top != camInsideShip || !focusObject || !focusObject->gameObject) return false;
    return distance(focusObject->gameObject->position(), camInsideShip->gameObject->position()) >= SHIP_RANGE;
}

// The boarding place and the hidden island's landing lead into the ship from their own view, and to themselves from
// elsewhere; going aboard shuts the way back below the ship.
void tapBoardingZooms(ElementRef top) {
    const struct {
        SceneElement zoom, ashore;
    } boardings[] = {{insideShipZoom, camShipEnter}, {hiddenIslandZoom, camHiddenIslandMain}};
    for (const auto& [zoom, ashore] : boardings) {
        if (!zoom->focused) continue;
        if (top != ashore) {
            pushCamera(ashore);
            continue;
        }
        pushCamera(camInsideShip);
        limitCameraStackFromHere();
    }
    if (insideBarrelsZoom->focused && wasStamped(doorTempleSecond)) pushCamera(camIslandBarrelsTemple);
}

void useDoorKey() {
    if (!usedOn(DoorKey, doorMainKeyhole)) return;
    for (const ElementRef door : {doorMain.get(), doorMain1.get(), doorMain2.get(), doorMain3.get()})
        stampNow(door, 0.6f, 0.25f);
    effects.pParticlesSand1->play();
    mainDoorKeyPlaced->visible = true;
    showActionCamera(camDoorMainAction, 2, 0.1f, 0.5f);
    popCamera();
    removeUsedItem();
    doorMainKeyholezoom->visible = false;
    solveQuest("UseDoorKey");
}

void useMissingGear() {
    if (!usedOn(RotItem, rotItemPlacement)) return;
    rotPuzz82->visible = true;
    rotItemPlacement->visible = false;
    removeUsedItem();
}

void tap() {
    const ElementRef top = topCamera();
    if (outOfShipsReach(top)) return;
    followZooms(zooms);
    tapBoardingZooms(top);
    if (prednji->focused || zadnji->focused) finishLevel(camPortalFinish);
    takePickups(pickups);
    useDoorKey();
    useMissingGear();
    tapGems();
}

void drag(InteractionEventType type) {
    dragGears(type);
    dragShip(type);
    dragIslands(type);
    dragHandleLevers(type);
    dragIntroButton(type);
}

void update() {
    updateNote();
    settleShipControls();
    updateHandleLevers();
    sail();
    closeCovers();
    rideWithShip();
    const ElementRef top = topCamera();
    selectGearPuzzle(top);
    stopShipOutsideIt(top);
    handleCurrentRotPuzzle();
    reactToFirstGearPuzzles();
    updateChains();
    reactToLaterGearPuzzles(top);
    updateLighthouse();
    soundShip();
}

void initSounds() {
    const Reach near{50, 70};
    waterfallGO1->soundLoop = once(AudioLib::waterfallLoop, 1, {30, 120});
    empShip->soundCustom = once(AudioLib::moveLogsWater, 0.4f, near);
    for (const ElementRef block : {letsgo2.get(), letsgo2_1.get(), letsgo2_2.get()})
        block->soundSlide = once(AudioLib::stoneCaseSlide, 0.25f, near);
    for (const ElementRef cover : barrelCoverList) cover->soundSlide = once(AudioLib::stoneCaseSlide, 0.6f, near);
    for (const RotContext& puzzle : state.contexts) {
        for (const ElementRef gear : puzzle.elements) gear->soundSlide = once(AudioLib::gear, 0.4f, near);
    }
    for (const SceneList* chain : {&chain1PuzzleList, &chain2PuzzleList}) {
        for (const ElementRef piece : *chain) piece->soundSlide = once(AudioLib::gear, 1, near);
    }
    for (const ElementRef handle :
         {introButton.get(), lever.get(), keyDoorLever.get(), lastIslandCoverHandle.get(), hiddenIslandLever.get()})
        handle->soundSlide = once(AudioLib::stoneSlide, 1, near);
    for (const ElementRef door : {drawbridge.get(), doorMain1.get(), doorMain2.get(), doorMain3.get(), door1.get(),
                                  door1Side.get(), door2Right.get(), door2Left.get(), door2.get()})
        door->soundSlide = once(AudioLib::stonePillarWaterLoop, 1, near);
    for (const ElementRef gate : {doorTempleSecond.get(), keyTempleGate.get(), riser.get(), lighthouseDoor.get(),
                                  lastIslandCover.get(), door2Top.get(), hiddenIslandGate.get()})
        gate->soundSlide = once(AudioLib::hugeStoneSlide, 1, near);
    for (const ElementRef lid : {keyInsideBoxLid.get(), portalkeyLid.get()})
        lid->soundSlide = once(AudioLib::stoneCaseSlide, 1, near);
    // The third gem screws in with the other two.
    for (const ElementRef placed : {gem1Placed.get(), gem2Placed.get(), gem3Placed.get()})
        placed->soundActivate = once(AudioLib::stoneScrew, 1, near);
    mainDoorKeyPlaced->soundActivate = once(AudioLib::gateStoneInsert, 1, near);
}

void initCameras() {
    camInsideShip->cameraType = CameraType::LookX360;
    for (const ElementRef look : {camIslandBarrelsTemple.get(), camKeyTempleInside.get(), camShipEnter.get()})
        look->cameraType = CameraType::LookX100;
    camRotPuzz8->cameraType = CameraType::LookX200;
}

void hideAtStart() {
    insideShipZoom->usable = false;
    for (const ElementRef hidden :
         {keyTempleInsideZoom.get(), mainDoorKeyPlaced.get(), hiddenIslandInsideZoom.get(), gem1Placed.get(),
          gem2Placed.get(), gem3Placed.get(), lighthouseInsideZoom.get(), islandPlatoInsideZoom.get(), rotPuzz82.get()})
        hidden->visible = false;
    setUsable({note1, Portal}, false);
}

void findEffects() {
    effects.pParticlesSand1 = stoppedParticles("FallingSand");
    effects.pParticlesSand2 = stoppedParticles("FallingSand (1)");
    effects.pParticlesSand3 = stoppedParticles("FallingSand (2)");
    effects.pParticlesSand4 = stoppedParticles("FallingSand (3)");
}

}  // namespace

ElementRef topCamera() { return cameraStack.empty() ? ElementRef{} : getCurrentCamera(); }

void init() {
    objects.initLevel();
    initQuests(quests);
    initItems({{"Gem1", gem1, {0, 0, 0, -36.8f, -51.1f, -29.3f, 25}},
               {"Gem2", gem2, {0, 0, 0, -36.8f, -51.1f, -29.3f, 25}},
               {"Gem3", gem3, {0, 0, 0, -36.8f, -51.1f, -29.3f, 25}},
               {"DoorKey", doorKey, {0, 0, 0, -141.1f, -116.5f, 14.9f, 11}},
               {"RotItem", rotItem, {0, 0, 0, -48.7f, -16, -61.4f, 17}}});
    // A new play, also a second one in the same run, starts with no puzzle looked at and the ship's viewpoint unseen.
    state = {};
    initGearPuzzles();
    initIslands();
    initCameras();
    initVoyage();
    hideAtStart();
    findEffects();
    initSounds();
    initWalks(walks);
    registerPortalSounds(Portal, portalKeyPlaced, prednji);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The route and both of its places are checked against the lists, so a save of another level's making starts afresh.
void block(Archive& archive) {
    archive.index(state.currentContextIndex, puzzleCount);
    archive.index(state.currentStandardWPIndex, routeList(Standard).size());
    int longest = 0;
    for (int route = A; route < routeCount; ++route) longest = std::max(longest, routeList(route).size());
    // Back on the standard route the branch's place may stand one past either end of the branch it left.
    archive.range(state.currentOffWPIndex, -1, longest);
    archive(state.boatSpeed, state.camInsideShipPastFrameRot, state.camInsideShipPastFramePos, state.dockSlowDown);
    archive.index(state.currentRoute, routeCount);
    if (state.currentRoute != Standard)
        archive.requireRange(state.currentOffWPIndex, 0, routeList(state.currentRoute).size() - 1);
    archive.requireRange(state.boatSpeed, 0, MAX_BOAT_SPEED);
    for (RotContext& puzzle : state.contexts) archive(puzzle);
    // A restore is a new start for the lever: its first drive is no turn-about.
    if (archive.loading()) {
        state.lastSwitch = -1;
        state.rodeLastFrame = false;
    }
}

}  // namespace vellaro::Level28
