// The builders' court. Around a sunken court stand two small temples, a court of four stone snakes and the great temple
// with its building floor. Three boards of drums on the snakes, each freeing the next, raise the snake board; set at
// their right rests, the snakes open the doors before the portal key. Three cubes lie at hand and three more in the
// small temples: built into a cross on the floor they free a fifth cube, a mesh a sixth, and the final shape opens the
// portal door. The key then goes into the gate, and the gate leads on.
//
// The third note lies under a lid in the left temple, which lifts for the secret shape: columns of one, two, two and
// three on the floor's four corners.
#include "levels/episode2/level24/script.h"
#include "levels/common/saved_arrays.h"

namespace vellaro::Level24 {
namespace {

const Quests quests{
    "RotatorPuzzle1",         "RotatorPuzzle2",     "RotatorPuzzle3",     "GetPortalKey",  "TakeCubesInLeftTemple",
    "TakeCubesInRightTemple", "GetCrossPuzzleCube", "GetWeirdPuzzleCube", "OpenFinalDoor", "UsePortalKey"};

const ItemTransformOffset cubeInSlot{0, 0, 0, 0, 180, 0, 9};
const ItemTransformOffset portalKeyInSlot{0.1f, 0.09f, 0.28f, 0, 0, -86.967f, 16};

// The gate is gone through by its energy, on either face.
const GatePortal wayOut = throughEitherFace(
    {Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, PortalKey, "UsePortalKey");

const Zoom zooms[] = {
    {hint1Zoom, camHint1, {}, 1.75f},
    {templeZoom, camTempleFront, {}, 3},
    {hint2RightZoom, camHint2Behind, {camHint2Right}, 2},
    {hint2LeftZoom, camHint2Behind, {camHint2Left}, 2},
    {templeInsideZoom, camTempleInside},
    {portalDoorZoom, camPortalDoor},
    {portalZoom, camPortal},
    {firstPuzzleZoom, camPuzzle1},
    {secondPuzzleZoom, camPuzzle2},
    {thirdPuzzleZoom, camPuzzle3},
    {fourthPuzzleZoom, camFourthPuzzle},
    {leftCenterZoom, camLeftPiece},
    {rightCenterZoom, camRightPiece},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camPuzzle2, AudioLib::grassWalk},
    {camMain, camPuzzle3, AudioLib::grassWalk},
    {camMain, camPuzzle1, AudioLib::grassWalk},
    {camMain, camHint2, AudioLib::stoneGrassRun},
    {camHint2, camHint2Behind, AudioLib::stoneRun},
    {camMain, camFourthPuzzle, AudioLib::grassWalk},
    {camMain, camHint1, AudioLib::stoneGrassRun},
    {camMain, camTempleFront, AudioLib::stoneGrassRun},
    {camTempleFront, camTempleInside, AudioLib::stoneRun},
    {camTempleInside, camRightPiece, AudioLib::stoneWalk},
    {camTempleInside, camLeftPiece, AudioLib::stoneWalk},
    {camTempleInside, camPortalDoor, AudioLib::stoneWalk},
    {camPortalDoor, camPortal, AudioLib::stoneRun},
};

// The crane that each turning viewpoint circles on.
const std::pair<SceneElement, SceneElement> cranes[] = {
    {camHint1, empCamHint1},     {camTempleInside, empCamTempleInside}, {camPuzzle1, empCamPuzzle1},
    {camPuzzle2, empCamPuzzle2}, {camPuzzle3, empCamPuzzle3},
};

void initSounds() {
    for (const SceneList* buttons :
         {&puzzle1ButtonList, &puzzle2ButtonList, &puzzle3ButtonList, &lastPuzzleButtonList, &puzzleLastLockerList})
        for (const ElementRef button : *buttons) button->soundActivate = once(AudioLib::stoneClickShort);
    for (const SceneList* rotators : {&puzzle1RotatorList, &puzzle2RotatorList, &puzzle3RotatorList})
        for (const ElementRef rotator : *rotators) rotator->soundSlide = once(AudioLib::stoneSlide);
    for (const ElementRef door : {rightDoorCube2.get(), leftDoorCube1.get()})
        door->soundActivate = once(AudioLib::stoneCaseSlide);
    for (const ElementRef cube : item_cubeList) cube->soundActivate = once(AudioLib::stoneCubePut);
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    for (const ElementRef door : {rdoor1.get(), rdoor2.get()}) door->soundSlide = once(AudioLib::stoneSlide);
    portalDoor->soundSlide = once(AudioLib::hugeStoneSlide);
    for (const ElementRef snake : snakeList) snake->soundSlide = once(AudioLib::hugeStoneSlide, 1, {150, 1000});
    Riser->soundSlide = once(AudioLib::stoneCaseSlide, 1, {100, 300});
}

void initViewpoints() {
    camMain->cameraType = CameraType::LookX360;
    for (const ElementRef look : {camHint2.get(), camHint2Behind.get()}) look->cameraType = CameraType::LookX100;
    for (const auto& [view, crane] : cranes) {
        view->cameraType = CameraType::LookCraneHorizontal;
        view->cameraCrane = crane;
    }
}

// Up
// ---------------------------------------------------------------------------------------------------------------------

void takePortalKey() {
    if (item_PortalKey->focused && takeItem(PortalKey, true, true)) solveQuest("GetPortalKey");
}

void tap() {
    const ElementRef top = getCurrentCamera();
    followZooms(zooms);
    if (hint2Zoom->focused) top == camHint2Behind ? popCamera() : pushCamera(camHint2, {.speed = 2});
    if (hint2LeftBackZoom->focused || hint2RightBackZoom->focused) popCamera();
    takePortalKey();
    openHiders();
    if (wayOut.tap()) Portal->usable = true;
    tapLocks();
    tapPuzzleButtons(top);
    Build();
}

// Update
// ---------------------------------------------------------------------------------------------------------------------

void update() {
    rotateRotators(puzzle1RotatorList, state.firstPuzzleNextHotspots);
    rotateRotators(puzzle2RotatorList, state.secondPuzzleNextHotspots);
    rotateRotators(puzzle3RotatorList, state.thirdPuzzleNextHotspots);
    updatePuzzles();
    wayOut.update();
}

void drag(InteractionEventType) {}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    List<ItemDefinition> items;
    for (int i = 0; i < item_cubeList.size(); ++i)
        items.push_back({"Cube" + std::to_string(i + 1), item_cubeList[i], cubeInSlot});
    items.push_back({"PortalKey", item_PortalKey, portalKeyInSlot});
    initItems(items);
    state = State{};
    state.camera = mainCamera;
    initBuilding();
    cameraDistanceThreshold = 100;
    initViewpoints();
    initPuzzles();
    portalKeyZoom->visible = false;
    for (const ElementRef receiver : receiverList) receiver->animateMaterialTo = -1;
    setUsable({note3, Portal, item_PortalKey, portalDoorZoom, item_cube4, item_cube5}, false);
    setVisible({laserSnake2, laserSnake3}, false);
    wayOut.init();
    for (const ElementRef laser : laserSnakeList) laser->laserMaxLength = 100000;
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) {
    // The grid and the targets are read off the restored scene before the first event that could use them.
    if (state.restored) {
        state.restored = false;
        rebuildGridFromScene();
        aimAtRestoredValues();
    }
    route(type, drag, tap, update);
}

// The holders' marks are all -1 and stay so; the lock is one of four or none.
void block(Archive& archive) {
    counted(archive, state.leftTempleCubes, 0, 1);
    archive(state.hiderCheck);
    unchanged(archive, state.testfloor0);
    archive.optionalIndex(state.currentLockedSnakeIndex, lockList.size());
    if (archive.loading()) state.restored = true;
}

}  // namespace vellaro::Level24
