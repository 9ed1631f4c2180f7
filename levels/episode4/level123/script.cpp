// The floating acropolis. Pistons make a stair to the key of the teleport. Up there, two rooms of three panels give a
// key each. One key opens the way to the basement and the portal's key; both together bring up the portal.
#include "levels/common/key_place.h"
#include "levels/episode4/level123/objects.h"
#include "levels/episode4/level123/puzzles.h"
#include "levels/episode4/level123/teleport.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace vellaro::Level123 {
namespace {

using namespace LevelBase123;

// The values index itemObjects in tap(), so they follow the order in which init() hands the items
// to initItems(). A new item goes in the same place in both.
enum Items { KeyTeleport, KeyWater, KeyElevator, PortalKey };

const Quests quests{"GetKeyTeleport",       "Teleport",
                    "SolveLeftPuzzleDoor",  "SolveLeftPuzzle1",
                    "SolveLeftPuzzle2",     "SolveLeftPuzzle3-GetKeyElevator",
                    "SolveRightPuzzleDoor", "SolveRightPuzzle1",
                    "SolveRightPuzzle2",    "SolveRightPuzzle3-GetKeyWater",
                    "SolveFinalPuzzle1",    "SolveFinalPuzzle2-GetPortalKey",
                    "PlacePortalKey"};

const ItemTransformOffset keyPose{0, 0, 0, 164, -8, -34, 15.5f};

const struct {
    Items item;
    const char* quest;
} pickUps[] = {
    {PortalKey, "SolveFinalPuzzle2-GetPortalKey"},
    {KeyTeleport, "GetKeyTeleport"},
    {KeyElevator, "SolveLeftPuzzle3-GetKeyElevator"},
    {KeyWater, "SolveRightPuzzle3-GetKeyWater"},
};

// Either key fits either pedestal, which then gives back its own.
const struct {
    SceneElement base, placed;
    Items item;
} pedestals[] = {{ElevatorKeyBase, ElevatorKeyPlaced, KeyElevator}, {WaterKeyBase, WaterKeyPlaced, KeyWater}};

// In thirds of a piston's way.
constexpr Array pistonStairsCorrect{1, 2, 3};
const Hotspots hotspots3 = regularHotspots(3);

// The drag that slides each switch out, as `difference` has it.
constexpr Array<Vector2, 8> doorInput{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// Switch i belongs to correct[i] here and to doorInput[i] above: 0 means that it stays in, 1 that
// it is slid all the way out. The lists must therefore keep the same order.
struct Door {
    SceneElement slab, roomZoom;
    const SceneList& switches;
    Array<int, 8> correct;
    const char* quest;
};

const Door doors[] = {
    {AcroDoorL, RoomLZoom, DoorLSwitchList, {0, 1, 0, 1, 0, 1, 0, 1}, "SolveLeftPuzzleDoor"},
    {AcroDoorR, RoomRZoom, DoorRSwitchList, {1, 0, 1, 1, 1, 0, 1, 1}, "SolveRightPuzzleDoor"},
};

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};

// The other zooms use 2, so at this speed the view all but jumps to its new place.
constexpr float teleportSpeed = 150;

const Zoom zooms[] = {
    {AcroEnterZoom,
     camAcroEnter,
     {camViaStairs1, camViaStairs2, camViaStairs3, camViaStairs4, camViaStairs5, camViaStairs6},
     2},
    {CrossroadZoom, camCrossroad, {}, 2},
    {RiverZoom, camRiver, {camViaCrossroad1}, 2},
    {TeleportZoom, camTeleport, {}, 2},
    {TeleportKeyZoom, camTeleportKey, {}, 2},
    {RiverKeyZoom, camRiverKey, {}, 2},
    {RiverCtrlZoom, camRiverCtrl, {camViaRiver1, camViaRiver2}, 2},
    {AcroStartZoom, camAcroStart, {}, teleportSpeed},
    {TeleportNoteZoom, camTeleportNote, {}, teleportSpeed},
    {AcroMiddleZoom, camAcroMiddle, {}, 2},
    {AcroLeftZoom, camAcroLeft, {}, 2},
    {AcroRightZoom, camAcroRight, {}, 2},
    {RoomLZoom, camRoomL, {}, 2},
    {RoomRZoom, camRoomR, {}, 2},
    {Shapes1Zoom, camShapes1, {}, 2},
    {Shapes2Zoom, camShapes2, {}, 2},
    {Shapes3Zoom, camShapes3, {}, 2},
    {Sudoku1Zoom, camSudoku1, {}, 2},
    {Sudoku2Zoom, camSudoku2, {}, 2},
    {Sudoku3Zoom, camSudoku3, {}, 2},
    {PortalZoom, camPortal, {}, 2},
    {BasementZoom, camBasement, {camViaBasement1, camViaBasement2}, 2},
    {Mirror2Zoom, camMirror2, {}, 2},
    {Mirror3Zoom, camMirror3, {}, 2},
};

const ClipVariants &leaves = AudioLib::footstepsLeaves, &stone = AudioLib::footstepsStone;

const Walk walks[] = {
    {{}, camMain, leaves},
    {camMain, camCrossroad, leaves},
    {camCrossroad, camRiver, leaves},
    {camRiver, camRiverCtrl, stone},
    {camRiver, camRiverKey, stone},
    {camCrossroad, camTeleportKey, leaves},
    {camCrossroad, camTeleport, leaves},
    {camTeleport, camAcroStart, stone},
    {camAcroStart, camAcroEnter, stone},
    {camAcroEnter, camAcroMiddle, stone},
    {camAcroEnter, camAcroLeft, stone},
    {camAcroLeft, camRoomL, stone},
    {camRoomL, camSudoku1, stone},
    {camRoomL, camSudoku2, stone},
    {camRoomL, camSudoku3, stone},
    {camAcroEnter, camAcroRight, stone},
    {camAcroRight, camRoomR, stone},
    {camRoomR, camShapes1, stone},
    {camRoomR, camShapes2, stone},
    {camRoomR, camShapes3, stone},
    {camAcroMiddle, camPortal, stone},
    {camAcroMiddle, camBasement, stone},
    {camBasement, camMirror2, stone},
    {camBasement, camMirror3, stone},
    {camPortal, camThroughPortal, stone},
};

Teleport teleport;

void initSounds() {
    constexpr Reach far{50, 1000};
    for (const ElementRef piston : PistonMid_List) piston->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    for (const Door& door : doors) {
        for (const ElementRef slider : door.switches) slider->soundSlide = once(AudioLib::rockSlide_04_V3);
        door.slab->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f, far);
    }
    for (const auto& panel : {Mirror2_Panel, Sudoku2Panel, Shapes2_Panel})
        panel->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    for (const auto& base : {Sudoku1_Base, Sudoku2_Base, Sudoku3_Base, Shapes1_Base, Shapes2Base, Shapes3_Base,
                             Mirror2_Base, Mirror3_Base}) {
        base->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    }
    for (const auto& key : {TeleportKeyPlaced, ElevatorKeyPlaced, WaterKeyPlaced})
        key->soundActivate = once(AudioLib::stoneClick);
    PortalElevator->soundSlide = looping(AudioLib::hugeStoneSlide, 0.6f, far);
    FloatingBase11Debris->soundActivate = once(AudioLib::rockHit, 1, far);
    FloatingPillarNote2Debris->soundActivate = once(AudioLib::stonePillarsHitCrash2, 1, far);
    WaterLvl->soundActivate = once(AudioLib::waterFill, 1, {150, 250});
    rockNote1->soundActivate = once(AudioLib::shakeBranch);
    Mirror3_Panel->soundSlide = looping(AudioLib::stoneCaseSlide);
    initWalks(walks);
}

void drag(InteractionEventType type) {
    if (const int i = focusedIndex(PistonMid_List); i >= 0) dragBy(type, PistonMid_List[i], difference.y * -0.4f);
    for (const Door& door : doors) {
        const int i = focusedIndex(door.switches);
        // The dot product keeps the part of the drag that lies along the switch's way. For {1, 1},
        // a move of (0.1, 0.1) gives 0.2 * 0.7 = 0.14, while (0.1, -0.1), straight across, gives
        // 0.
        if (i >= 0) dragBy(type, door.switches[i], dot(difference.xy(), doorInput[i]) * 0.7f);
    }
    teleport.drag(type);
}

void bob(ElementRef pillar, float speed, float end) {
    // The value climbs and then starts over from 0, with no way back down. At a speed of 0.2 and
    // an end of 1, a round takes about 5 seconds.
    pillar->current += Time::deltaTime * speed;
    if (pillar->current > end) pillar->current = 0;
}

// The pillar with the note bobs in the first part of its frames, and falls in the rest.
void updateFloatingPillars() {
    for (const ElementRef pillar : FloatingPillarList) bob(pillar, 0.2f, 1);
    // Once tap() has stamped the debris, the pillar must be left alone. Bobbing would put it back
    // to 0 as soon as it passed 0.3, and the fall that update() waits for would not reach its end.
    if (!wasStamped(FloatingBase11Debris)) bob(FloatingPillarNote2, 0.08f, 0.3f);
}

void updatePedestals() {
    // Counts the full pedestals, whichever key stands on them. One opens the basement and two the
    // portal, so with both in place the basement is shut until a key is taken back.
    const int keys = ElevatorKeyPlaced->visible + WaterKeyPlaced->visible;
    BasementZoom->usable = keys == 1;
    PortalZoom->usable = keys == 2;
    // Chosen anew each frame, so that lifting a key runs these movements backwards.
    stampNow(WaterLvl, keys > 0 ? 0.5f : -0.5f);
    stampNow(PortalElevator, keys == 2 ? 0.5f : -0.5f);
    stampNow(ElevatorPath, keys > 0 ? 0.5f : -0.5f);
}

void updatePistons() {
    // Starts out true, and a piston off its mark clears it. Moving one later shuts the way to the
    // key again.
    RiverKeyZoom->usable = true;
    for (int i = 0; i < PistonMid_List.size(); ++i) {
        snapWhenReleased(PistonMid_List[i], hotspots3, 1);
        RiverPillarList[i]->current = PistonMid_List[i]->current;
        // Compared in thirds: pistons at 1/3, 2/3 and 1 give 1, 2 and 3, and the small tolerance
        // absorbs rounding. Snapping has to come first, as a hand would hardly stop that close.
        // There are three marks, so the list may hold no more than three pistons.
        RiverKeyZoom->usable &= closeEnough(PistonMid_List[i]->current * 3, pistonStairsCorrect[i], 0.01f);
    }
}

void updateDoor(const Door& door) {
    bool allRight = true;
    for (int i = 0; i < door.switches.size(); ++i) {
        snapWhenReleased(door.switches[i], hotspots1, 1);
        allRight &= closeEnough(door.switches[i]->current, door.correct[i], 0.01f);
    }
    // The slab is stamped once all switches fit, and a second stamp is refused, so the quest and
    // the zoom are dealt with once. Moving a switch afterwards does not close the door.
    if (!allRight || !stampNow(door.slab)) return;
    solveQuest(door.quest);
    door.roomZoom->usable = true;
}

void update() {
    wayOut.update();
    updateFloatingPillars();
    updatePedestals();
    updatePistons();
    for (const Door& door : doors) updateDoor(door);
    SumPlates::update();
    Prisms::update();
    Sequences::update();
    teleport.update();
    // The last step of the fall that tap() starts: the pillar has run through its frames, the
    // debris goes off once, and the second note can be reached.
    if (atEnd(FloatingPillarNote2) && stampNow(FloatingPillarNote2Debris)) note2->usable = true;
}

void tapPedestals() {
    // A tap either fills a pedestal or empties it; the `else` keeps a key just put down from being
    // picked up by the same tap. If takeBack() fails, the key stays in place.
    for (const auto& [base, placed, item] : pedestals) {
        // A full pedestal would swallow the second key, and with it the level.
        if (base->hit && !placed->visible && (usingItem(KeyElevator) || usingItem(KeyWater))) {
            removeUsedItem();
            placed->visible = true;
        } else if (placed->hit && placed->visible && takeBack(item, placed)) {
            placed->visible = false;
        }
    }
}

void tap() {
    followZooms(zooms);
    for (const auto& [item, quest] : pickUps) {
        if (itemObjects[item]->focused && takeItem(item)) solveQuest(quest);
    }
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    if (usedOn(KeyTeleport, TeleportKeyBase)) teleport.switchOn();
    tapPedestals();
    teleport.tap();
    SumPlates::tap();
    Prisms::tap();
    Sequences::tap();
    if (rockNote1->focused && stampNow(rockNote1, 2)) note1->usable = true;
    // The pillar's stamp has a delay of 1, so that the debris goes first and the pillar follows. A
    // base that was already stamped refuses, and so the fall is not started twice.
    if (note2Target->focused && stampNow(FloatingBase11Debris, 2)) stampNow(FloatingPillarNote2, 2, 1);
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    for (const auto& view : {camCrossroad, camRiver, camAcroMiddle, camRoomL, camRoomR, camBasement}) {
        view->cameraType = CameraType::LookX50;
    }
    camAcroEnter->cameraType = CameraType::LookX100;
    pushCamera(camMain);
    initItems({{"KeyTeleport", TeleportKeyPickUp, keyPose},
               {"KeyWater", WaterKeyPickUp, keyPose},
               {"KeyElevator", ElevatorKeyPickUp, keyPose},
               {"PortalKey", portalKeyPickUp, {0, 0, 0, -29, 41, -71, 7.5f}}});
    wayOut.init();
    initSounds();

    setVisible({ElevatorKeyPlaced, WaterKeyPlaced}, false);
    // Released in the course of play: the water key by the last prism panel, the first note by its
    // rock, the second by the fallen pillar.
    setUsable({ElevatorKeyPickUp, WaterKeyPickUp, portalKeyPickUp, note1, note2}, false);
    // updatePedestals() and updatePistons() set three of these anew each frame; the two rooms stay
    // shut until updateDoor() opens them.
    setUsable({RiverKeyZoom, RoomLZoom, RoomRZoom, BasementZoom, PortalZoom}, false);
    // Random starting points keep the pillars from bobbing in step.
    for (const ElementRef pillar : FloatingPillarList) pillar->current = Random::game.range(0.0f, 0.5f);
    for (const Door& door : doors) {
        for (const ElementRef slider : door.switches) slider->dragPriority = true;
    }
    teleport.init();
    SumPlates::init();
    // Has to run before the first tap, update or block(), as the panels reach their tables through
    // a pointer that is set here.
    Prisms::init();
    Sequences::init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    // The teleport's state goes in two parts, around that of the puzzles. The order of these calls
    // is the order of the data, so changing it would make existing saves unreadable.
    teleport.blockHead(archive);
    SumPlates::block(archive);
    Prisms::block(archive);
    Sequences::block(archive);
    teleport.blockTail(archive);
}

}  // namespace vellaro::Level123
