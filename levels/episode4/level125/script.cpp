// The last lesson. Cubes from the quarry, printed with the right codes, open the ways to three temples. Their lasers
// feed a freeze ray, and that cools the lava in which the portal stands.
#include "levels/episode4/level125/lasers.h"
#include "levels/episode4/level125/teleports.h"
#include "levels/episode4/level125/telescope.h"
#include "levels/episode4/level125/temples.h"

namespace vellaro::Level125 {
namespace {

using namespace LevelBase125;

// Each string is one quest, even where dashes join several steps, and it must be the same, letter
// for letter, as the one given to solveQuest. The first, for example, is solved in
// Teleports::placeKey, those with a cube are named in the table of destinations, and those with a
// lever in the table of controls.
const Quests quests{"GetTeleportKey1-PlaceTeleportKey1",
                    "GetPickaxe",
                    "GetCubes",
                    "MountainScan-MakeCube1-PlaceCube1",
                    "SolveTemple2Puzzle1",
                    "SolveTemple2Puzzle2",
                    "SolveTemple2Puzzle3",
                    "PullLever1",
                    "MakeCube2-PlaceCube2",
                    "SolveTemple3Puzzle1",
                    "SolveTemple3Puzzle2",
                    "SolveTemple3Puzzle3",
                    "PullLever2",
                    "MakeCube3-PlaceCube3",
                    "SolveTemple4Puzzle1",
                    "SolveTemple4Puzzle2",
                    "SolveTemple4Puzzle3",
                    "PullLever3",
                    "PullLeverFinal",
                    "GetPortalKey",
                    "PlacePortalKey"};

// Shared by the teleport key and the three cubes.
const ItemTransformOffset cubePose{0, 0, 0, -48, 7, -176, 60};

const LevelPortal wayOut{
    portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal, 1, "PortalParticlesV4Level125"};

// The ways on foot. The jumps are the teleports' own.
const Zoom zooms[] = {
    {FirstTeleportZoom, cam1TeleportPuzzle, {camViaMain1}, 2},
    {QuarryZoom, camQuarry, {camViaQuarry1}, 2},
    {Temple1Zoom, camTemple1, {camViaTemple1}, 2},
    {Temple1RoofZoom, camTemple1Roof, {camViaT1Stairs0, camViaT1Stairs1, camViaT1Stairs2, camViaT1Stairs3}},
    {Temple1PrinterZoom, camTemple1Printer, {}, 2},
    {Temple1TeleCtrlZoom, camTemple1TeleCtrl, {}, 2},
    {TelescopeViewerZoom, camTelescopeViewer, {}, 2},
    {VulcanoZoom, camVulcano, {camViaLava0, camViaLava1}, 2},
    {VulcanoHutZoom,
     camVulcanoHut,
     {camViaVulcano0, camViaVulcano1, camViaVulcano2, camViaVulcano3, camViaVulcano4},
     2},
    {Temple2Zoom, camTemple2, {camVia2Temple0, camVia2Temple1, camVia2Temple2}},
    {T2Puzzle1Zoom, camT2Puzzle1},
    {T2Puzzle2Zoom, camT2Puzzle2},
    {T2Puzzle3Zoom, camT2Puzzle3},
    {T2CtrlZoom, camT2Ctrl},
    {Temple3Zoom, camTemple3, {camVia3Temple0, camVia3Temple1, camVia3Temple2}},
    {T3Puzzle1Zoom, camT3Puzzle1},
    {T3Puzzle2Zoom, camT3Puzzle2},
    {T3Puzzle3Zoom, camT3Puzzle3},
    {T3CtrlZoom, camT3Ctrl},
    {Temple4Zoom, camTemple4, {camVia4Temple0, camVia4Temple1, camVia4Temple2}},
    {T4Puzzle1Zoom, camT4Puzzle1},
    {T4Puzzle2Zoom, camT4Puzzle2},
    {T4Puzzle3Zoom, camT4Puzzle3},
    {T4CtrlZoom, camT4Ctrl},
    {PortalKeyZoom, camPortalKey},
    {PortalZoom, camPortal},
};

// Each entry joins two views that are linked on foot and gives the sound of the steps. The first
// has no starting view, only camMain. Jumps between platforms are not listed. The two walks from
// camVulcano to the portal and its key sound of ice, since their zooms become usable only when the
// lava has been cooled.
const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsGround},
    {camMain, cam1TeleportPuzzle, AudioLib::footstepsGround},
    {camPlatoe1, camQuarry, AudioLib::footstepsGround},
    {camPlatoe1, camTemple1, AudioLib::footstepsGround},
    {camTemple1, camTemple1Printer, AudioLib::footstepsStone},
    {camTemple1, camTemple1TeleCtrl, AudioLib::footstepsStone},
    {camTemple1, camTemple1Roof, AudioLib::footstepsStone},
    {camTemple1Roof, camTelescopeViewer, AudioLib::footstepsStone},
    {camPlatoe5, camVulcano, AudioLib::footstepsGround},
    {camVulcano, camPortal, AudioLib::iceFootsteps},
    {camVulcano, camPortalKey, AudioLib::iceFootsteps},
    {camPlatoe5, camVulcanoHut, AudioLib::footstepsGround},
    {camPlatoe2, camTemple2, AudioLib::footstepsStone},
    {camTemple2, camT2Puzzle1, AudioLib::footstepsStone},
    {camTemple2, camT2Puzzle2, AudioLib::footstepsStone},
    {camTemple2, camT2Puzzle3, AudioLib::footstepsStone},
    {camT2Puzzle3, camT2Ctrl, AudioLib::footstepsStone},
    {camPlatoe3, camTemple3, AudioLib::footstepsStone},
    {camTemple3, camT3Puzzle1, AudioLib::footstepsStone},
    {camTemple3, camT3Puzzle2, AudioLib::footstepsStone},
    {camTemple3, camT3Puzzle3, AudioLib::footstepsStone},
    {camT3Puzzle3, camT3Ctrl, AudioLib::footstepsStone},
    {camPlatoe4, camTemple4, AudioLib::footstepsStone},
    {camTemple4, camT4Puzzle1, AudioLib::footstepsStone},
    {camTemple4, camT4Puzzle2, AudioLib::footstepsStone},
    {camTemple4, camT4Puzzle3, AudioLib::footstepsStone},
    {camT4Puzzle3, camT4Ctrl, AudioLib::footstepsStone},
};

// These outlive a single run of the level, so the init methods must put back whatever an earlier
// run left in them. A new field that init does not reset would carry over into the next start.
Printer printer;
Teleports teleports;
Telescope telescope;
PrismTemple temple2;
TileTemple temple3;
ButtonTemple temple4;

void initCameras() {
    for (const auto& camera : {camPlatoe1, camTemple2, camTemple3, camTemple4, camTemple1Roof})
        camera->cameraType = CameraType::LookX50;
    camTemple1TeleCtrl->cameraType = CameraType::LookX100;
    camTemple1->cameraType = CameraType::LookX150;
    // The starting view; the zooms and jumps lead on from here.
    pushCamera(camMain);
}

void initRocks() {
    rockNote1->soundCustom = once(AudioLib::crowbar, 1, {50, 10000});
    rockNote1->soundActivate = once(AudioLib::rockDragShort, 1, {50, 10000});
    rockNote2_2->soundCustom = once(AudioLib::crowbar, 1, {50, 1000});
    // The notes lie under rocks. The first is freed when its rock slides away, the second when
    // rockNote2_1 is broken.
    setUsable({note1, note2}, false);
}

void pickUp() {
    if (portalKeyPickUp->focused) {
        takeItem(PortalKey);
        solveQuest("GetPortalKey");
    }
    // No quest is solved here, because taking this key and placing it count as one quest, which is
    // solved when the key is in its place.
    if (Teleport1KeyPickUp->focused) takeItem(TeleportKey1);
    if (PickAxePickUp->focused) {
        takeItem(Pickaxe);
        solveQuest("GetPickaxe");
    }
}

// A rock that has gone cannot be heard, so another one that stays makes the sound.
void breakRock(ElementRef rock, ElementRef heardFrom, ElementRef freed) {
    rock->visible = false;
    AudioPlayer::play(heardFrom->soundCustom);
    // Some rocks hide nothing, and for those freed is empty.
    if (freed) freed->usable = true;
}

void swingPickaxe() {
    // This runs parallel to Ore_List, so the two must keep the same length and order. A hit on
    // rock 3 frees CubeBlank2PickUp, while rocks 0, 2 and 4 are empty.
    const Elements inOre{{}, CubeBlank1PickUp, {}, CubeBlank2PickUp, {}, CubeBlank3PickUp};
    if (const int k = hitIndex(Ore_List); k >= 0) breakRock(Ore_List[k], rockNote1, inOre[k]);
    // rockNote2_0 frees nothing when it breaks; it only has to be cleared away.
    if (rockNote2_0->focused) breakRock(rockNote2_0, rockNote2_2, {});
    if (rockNote2_1->focused) breakRock(rockNote2_1, rockNote2_2, note2);
}

// Every part gets every tap and decides by focus whether it is meant.
void tap() {
    followZooms(zooms);
    pickUp();
    printer.tap();
    // Comes after the printer, which may have just stored the marks of a cube taken in this same
    // tap; the teleports then read the codes as they are now.
    teleports.tap(printer.cubeCurrent);
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    if (usingItem(Pickaxe)) swingPickaxe();
    temple2.tap();
    temple3.tap();
    temple4.tap();
    // The note is freed only if stampNow returns true.
    if (rockNote1->focused && stampNow(rockNote1, 2)) note1->usable = true;
}

void update() {
    wayOut.update();
    teleports.update();
    Lasers::update();
    temple2.update();
    temple3.update();
    temple4.update();
    // The printer comes last, so when it opens the note's door, the teleports notice it in the
    // next frame.
    printer.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initCameras();
    // The entries stand in the same order as the Items enum and carry no id of their own. All
    // three cubes share the printer's cube as their model, which is why takeCubeFrom moves that
    // one model and why the marks of each held copy have to be set apart from it.
    initItems({{"TeleportKey1", Teleport1KeyPickUp, cubePose},
               {"Pickaxe", PickAxePickUp, {0.101f, 0.28f, -0.226f, -138, 140, 7, 5}},
               {"Cube1", CubeKeyPlaced, cubePose},
               {"Cube2", CubeKeyPlaced, cubePose},
               {"Cube3", CubeKeyPlaced, cubePose},
               {"PortalKey", portalKeyPickUp, {0, 0, 0, -29, 41, -71, 9}}});
    wayOut.init();
    initWalks(walks);
    initRocks();
    printer.init();
    teleports.init();
    telescope.init();
    temple2.init();
    temple3.init();
    temple4.init();
    // Also shuts the zooms to the portal and its key, which stay shut until the lava is cooled.
    Lasers::init();
}

void processEvent(InteractionEventType type) {
    switch (type) {
        case Drag:
        // The telescope treats both events alike, while the levers are told which of the two it
        // is. Events not named here are ignored.
        case DragEnd: telescope.drag(); return Lasers::drag(type);
        case Up: return tap();
        case Update: return update();
    }
}

// The order of these calls is the layout of the saved data: moving, adding or removing one changes
// how everything after it is read.
void block(Archive& archive) {
    teleports.particlesBlock(archive);
    for (Code& code : printer.cubeCurrent) archive.range(code, 0, 1);
    // This one counts from 1, so its range is 0 to 3, with 0 for no cube yet.
    archive.range(printer.currentPlacedCube, 0, cubeCount);
    archive.optionalIndex(teleports.placedCubeIndex, cubeCount);
    archive(telescope);
    temple2.block(archive);
    temple3.block(archive);
    // The fourth temple keeps only its timer here; its puzzles are read from the buttons
    // themselves.
    archive(temple4.setupTemple4PuzzlesTime, printer.isPrinting);
    archive(teleports.fade.teleportTime, teleports.fade.teleportBacktrack, teleports.teleportBacktrackCamera);
    archive(printer.noteCodeSolved);
    // A slot leads either nowhere or to one of these three. They are the cameras in the table of
    // destinations, and a new destination would have to be added here as well.
    archive.optionalMember(teleports.teleportTarget, {camPlatoe2, camPlatoe3, camPlatoe4});
}

}  // namespace vellaro::Level125
