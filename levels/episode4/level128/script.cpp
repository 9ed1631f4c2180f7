// The first bonus level. Two levers bring two islands in from the sea. On each, three boards lift the player from step
// to step of a tower, up to a key and a rope to ride down on. The two keys open the vault of the portal key.
#include "levels/episode4/level128/boards.h"
#include "levels/episode4/level128/objects.h"

namespace vellaro::Level128 {
namespace {

using namespace LevelBase128;

// Same order as the entries given to initItems in init; keep the two in step.
enum Items { KeyA, KeyB, PortalKey };

const Quests quests{"MoveIslandA",
                    "SolveLeftPuzzle1",
                    "SolveLeftPuzzle2",
                    "SolveLeftPuzzle3-GetKeyA",
                    "MoveIslandB",
                    "SolveRightPuzzle1",
                    "SolveRightPuzzle2",
                    "SolveRightPuzzle3-GetKeyB",
                    "PlaceKeys-GetPortalKey",
                    "PlacePortalKey"};

// From the first viewpoint to a zip line.
constexpr int deepestCameraStack = 8;
constexpr Reach acrossTheSea{50, 10000};

// One board of a tower. Solving it sets `mover` going: a lift, or at the top the board itself, which bears the key.
struct Storey {
    // The mover's stamp is also the record that the board is done. From then on tap no longer
    // passes taps to that board, so a solved board cannot be disturbed.
    SceneElement zoom, camera, mover;
    const char* quest;
};

struct Island {
    SceneElement land, lever, zoom, camera, cinema;
    const char* quest;
    // From the bottom up: climb opens the storey that follows the solved one, and treats the last
    // as the top.
    Array<Storey, boardsPerIsland> storeys;
    // Seconds from a board's last move until its mover starts.
    float delay;
    Items key;
    SceneElement keyPickUp, zipZoom, zipHandle, zipCamera;

    // climb compares addresses with this, so it has to return the element of the array and not a
    // copy.
    const Storey& top() const { return storeys[boardsPerIsland - 1]; }
};

const Island islands[] = {
    {.land = IslandA,
     .lever = ACtrlLever,
     .zoom = IslandAZoom,
     .camera = camIslandA,
     .cinema = camIslandCinemaA,
     .quest = "MoveIslandA",
     .storeys = {{{PuzzleA1Zoom, camPuzzleA1, BaseA1, "SolveLeftPuzzle1"},
                  {PuzzleA2Zoom, camPuzzleA2, BaseA2, "SolveLeftPuzzle2"},
                  {PuzzleA3Zoom, camPuzzleA3, PuzzleA3, "SolveLeftPuzzle3-GetKeyA"}}},
     .delay = 0,
     .key = KeyA,
     .keyPickUp = AKeyPickUp,
     .zipZoom = ZipAZoom,
     .zipHandle = ZipLineHandleA,
     .zipCamera = camZipA},
    {.land = IslandB,
     .lever = BCtrlLever,
     .zoom = IslandBZoom,
     .camera = camIslandB,
     .cinema = camIslandCinemaB,
     .quest = "MoveIslandB",
     .storeys = {{{PuzzleB1Zoom, camPuzzleB1, PlatformB1, "SolveRightPuzzle1"},
                  {PuzzleB2Zoom, camPuzzleB2, PlatformB2, "SolveRightPuzzle2"},
                  {PuzzleB3Zoom, camPuzzleB3, PuzzleB3, "SolveRightPuzzle3-GetKeyB"}}},
     .delay = 0.5f,
     .key = KeyB,
     .keyPickUp = BKeyPickUp,
     .zipZoom = ZipBZoom,
     .zipHandle = ZipLineHandleB,
     .zipCamera = camZipB},
};
// The places in the array matter: the first island goes with boards.left and the second with
// boards.right, storey by storey.
const Island &leftIsland = islands[0], &rightIsland = islands[1];

// The visible placed key is what marks a lock as filled; there is no other record of it.
struct VaultLock {
    SceneElement base, placed, bolt;
};
const VaultLock vaultLocks[] = {{AKeyBase, AKeyPlaced, LockA}, {BKeyBase, BKeyPlaced, LockB}};

const LevelPortal wayOut{.portal = portal,
                         .energy = portalEnergy,
                         .keyTarget = portalKeyTarget,
                         .keyPlaced = portalKeyPlaced,
                         .cameraThrough = camThroughPortal};

// The zip lines are missing here because rideZipLine pushes their cameras itself, and also has to
// start the handle and limit the way back.
const Zoom zooms[] = {
    {BridgeZoom, camBridge, {}, 2},
    {RoomZoom, camRoom, {camViaRoom1, camViaRoom2, camViaRoom3}, 1.5f},
    {PortalZoom, camPortal, {camViaPortal1}, 2},
    {IslandCrossZoom, camIslandCross, {}, 2},
    {IslandCtrlZoom, camIslandCtrl, {camViaCtrl1}, 2},
    {IslandAZoom, camIslandA, {}, 2},
    {PuzzleA1Zoom, camPuzzleA1, {camViaA1, camViaA2}, 1.5f},
    {PuzzleA2Zoom, camPuzzleA2, {camViaA3}, 1.5f},
    {PuzzleA3Zoom, camPuzzleA3, {}, 1.5f},
    {IslandBZoom, camIslandB, {}, 2},
    {PuzzleB1Zoom, camPuzzleB1, {camViaB1, camViaB2}, 1.5f},
    {PuzzleB2Zoom, camPuzzleB2, {camViaB3}, 1.5f},
    {PuzzleB3Zoom, camPuzzleB3, {}, 1.5f},
};

// On each island the walks form a ring: up the three boards, on to the zip line, and down it to
// the island's view again.
const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camBridge, AudioLib::footstepsStone},
    {camBridge, camRoom, AudioLib::footstepsLeaves},
    {camBridge, camPortal, AudioLib::footstepsStone},
    {camBridge, camIslandCross, AudioLib::footstepsLeaves},
    {camIslandCross, camIslandCtrl, AudioLib::footstepsLeaves},
    {camIslandCross, camIslandA, AudioLib::footstepsLeaves},
    {camIslandA, camPuzzleA1, AudioLib::footstepsStone},
    {camPuzzleA1, camPuzzleA2, AudioLib::footstepsStone},
    {camPuzzleA2, camPuzzleA3, AudioLib::footstepsStone},
    {camPuzzleA3, camZipA, AudioLib::footstepsStone},
    {camZipA, camIslandA, AudioLib::footstepsLeaves},
    {camIslandCross, camIslandB, AudioLib::footstepsLeaves},
    {camIslandB, camPuzzleB1, AudioLib::footstepsStone},
    {camPuzzleB1, camPuzzleB2, AudioLib::footstepsStone},
    {camPuzzleB2, camPuzzleB3, AudioLib::footstepsStone},
    {camPuzzleB3, camZipB, AudioLib::footstepsStone},
    {camZipB, camIslandB, AudioLib::footstepsLeaves},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

Boards boards;

void initSounds() {
    PortalKeyDoor->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const auto& mass : {BaseA1, BaseA2, PlatformB1, PlatformB2, IslandA, IslandB, note2cubeButton})
        mass->soundSlide = looping(AudioLib::hugeStoneSlide, 1, acrossTheSea);
    for (const Island& island : islands) {
        island.lever->soundSlide = looping(AudioLib::rockSlide_04_V3);
        island.zipHandle->soundSlide = looping(AudioLib::ropeSlide, 1, acrossTheSea);
    }
    for (const VaultLock& lock : vaultLocks) lock.bolt->soundSlide = looping(AudioLib::stoneSlide);
    note2cube->soundSlide = looping(AudioLib::iceExplosion, 1, acrossTheSea);
    for (const auto& door : {note2cubeDoor, note3Door})
        door->soundSlide = looping(AudioLib::stoneSlide, 0.6f, acrossTheSea);
    initWalks(walks);
}

void drag(InteractionEventType type) {
    for (const Island& island : islands) {
        // The lever can be dragged back and forth until its island has been set moving, and not
        // after.
        if (island.lever->focused && !wasStamped(island.land)) dragBy(type, island.lever, difference.y);
    }
    for (const SliderBoard& board : boards.left) board.drag(type);
}

void updateLever(const Island& island) {
    // Nothing is decided while the lever is held. On release it moves to the nearer end, and the
    // island starts as it passes 0.9: let go at 0.7, it goes on up and sets the island off; let go
    // at 0.3, it falls back.
    if (island.lever->focused) return;
    snapToHotspot(island.lever, hotspots1, 1);
    if (island.lever->current <= 0.9f || !stampNow(island.land, 0.25f, 0.5f)) return;
    solveQuest(island.quest);
    island.zoom->usable = true;
    showActionCamera(island.cinema, 5, 0, 0.5f);
}

// A lift never comes down again, so Back ends at it. The top board sinks half-way, to bring its key within reach.
void climb(const Island& island, int storey) {
    const Storey& solved = island.storeys[storey];
    // A solved board leads here in every update, so the stamp makes sure that the rest runs once.
    if (!stampNow(solved.mover, 1, island.delay)) return;
    if (&solved == &island.top()) {
        // The stamp sends the board towards its maximum, so the lower limit is what stops it
        // half-way. Its quest is left to takeKey, which also lifts the limit.
        solved.mover->max = 0.5f;
        island.keyPickUp->usable = true;
        return;
    }
    solveQuest(solved.quest);
    // The way in from the ground is closed as soon as the first lift has gone up. For the second
    // storey it is closed already. After storey 0 is solved, only the zoom of storey 1 leads on.
    island.storeys[0].zoom->usable = false;
    island.storeys[storey + 1].zoom->usable = true;
    // Called while the player still stands at the solved board, so that view becomes the lowest
    // one that Back can reach.
    limitCameraStackFromHere();
}

void updateRightBoard(int storey) {
    boards.right[storey].update();
    if (boards.right[storey].solved()) climb(rightIsland, storey);
}

// The player can leave during the last walk. The lift then waits for them, or it would lock them out of the tower.
void updateLeftBoard(int storey) {
    SliderBoard& board = boards.left[storey];
    board.update();
    // The board also has to be free of a running swap. If the player is elsewhere the test simply
    // fails, and it succeeds in the first update after they return to this board's view.
    if (board.solved() && !boards.swap.partner && isAt(leftIsland.storeys[storey].camera)) climb(leftIsland, storey);
}

void landFromZipLine(const Island& island) {
    // Both are needed: the handle stays at its end after the ride, and only the camera test keeps
    // the landing from repeating.
    if (!isAt(island.zipCamera) || !atEnd(island.zipHandle)) return;
    // The limit set at the start of the ride is lifted before the island's view is pushed.
    // Removing loops then takes the tower's views off the stack, so that it does not grow with
    // each trip round the ring.
    unlockCameraStackLimit();
    pushCamera(island.camera, {.speed = 1.5f, .removeLoops = true});
}

void update() {
    wayOut.update();
    // Before anything can move a tile, so that no slider tile moves without its bar after a load.
    boards.attachTilesIfDue();
    for (const Island& island : islands) updateLever(island);
    // The swap moves on before the boards are tested, so a swap that ends in this update can solve
    // its board in the same one.
    boards.updateSelection();
    for (int storey = 0; storey < boardsPerIsland; ++storey) updateRightBoard(storey);
    for (const Island& island : islands) landFromZipLine(island);
    for (int storey = 0; storey < boardsPerIsland; ++storey) updateLeftBoard(storey);
}

// The board sinks the rest of its way, and uncovers the zip line.
void takeKey(const Island& island) {
    takeItem(island.key);
    solveQuest(island.top().quest);
    island.zipZoom->usable = true;
    const ElementRef board = island.top().mover;
    // climb has stamped this board already, and a second stamp would have no effect until the
    // first is taken off.
    unstamp(board);
    // The key can be taken while the board is still sinking towards 0.5. It is put there outright,
    // so the second half always starts from the same place: taken at 0.3, it jumps to 0.5 and then
    // sinks to 1.
    board->current = 0.5f;
    board->max = 1;
    stampNow(board);
}

// Either key fits either lock.
void tapVaultLock(const VaultLock& lock) {
    // A filled lock takes no second key. The key that shows is the lock's own, whichever of the
    // two was used, so the picture does not tell which key went in.
    if (lock.placed->visible || !(usedOn(KeyA, lock.base) || usedOn(KeyB, lock.base))) return;
    removeUsedItem();
    lock.placed->visible = true;
    stampNow(lock.bolt);
    // Run for each key placed: the first stops here, and the second, in whatever order the locks
    // are filled, opens the door.
    if (!AKeyPlaced->visible || !BKeyPlaced->visible) return;
    stampNow(PortalKeyDoor);
    portalKeyPickUp->usable = true;
}

void rideZipLine(const Island& island) {
    pushCamera(island.zipCamera, {.speed = 1.5f});
    stampNow(island.zipHandle, 0.2f);
    // The limit is set after the push, so that it holds at the zip line's own view and the player
    // cannot step back in mid-ride. landFromZipLine takes it off.
    limitCameraStackFromHere();
}

void tapSecrets() {
    if (note2cubeButton->focused && stampNow(note2cubeButton)) {
        // The cube starts one second after the button and the door two, but the note can be used
        // at once.
        stampNow(note2cube, 1, 1);
        stampNow(note2cubeDoor, 1, 2);
        note2->usable = true;
    }
    if (StatueCircle->focused && !wasStamped(note3Door)) {
        StatueCircle->current += 0.2f;
        // Each tap adds a fifth. From 0, four taps reach 0.8 and the fifth about 1, which passes
        // 0.9 without relying on an exact sum. The door's stamp then ends the counting.
        if (StatueCircle->current > 0.9f) note3->usable = stampNow(note3Door);
    }
}

void tap() {
    followZooms(zooms);
    if (portalKeyPickUp->focused) {
        takeItem(PortalKey);
        solveQuest("PlaceKeys-GetPortalKey");
    }
    for (const Island& island : islands) {
        if (island.keyPickUp->focused) takeKey(island);
    }
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    for (const VaultLock& lock : vaultLocks) tapVaultLock(lock);
    for (int storey = 0; storey < boardsPerIsland; ++storey) {
        // Every open board is offered the tap together with the shared swap, which is how a tile
        // picked by one tap is known to the next.
        if (!wasStamped(rightIsland.storeys[storey].mover)) boards.right[storey].tap(boards.swap);
    }
    for (const Island& island : islands) {
        if (island.zipZoom->focused) rideZipLine(island);
    }
    for (int storey = 0; storey < boardsPerIsland; ++storey) {
        if (!wasStamped(leftIsland.storeys[storey].mover)) boards.left[storey].tap();
    }
    tapSecrets();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    for (const auto& view : {camIslandCross, camBridge, camIslandA, camIslandB})
        view->cameraType = CameraType::LookX100;
    pushCamera(camMain);
    const ItemTransformOffset keyPose{0, 0, 0, -193, -6, -33, 16};
    initItems(
        {{"KeyA", AKeyPickUp, keyPose}, {"KeyB", BKeyPickUp, keyPose}, {"PortalKey", portalKeyPickUp, portalKeyPose}});
    wayOut.init();
    initSounds();
    boards.init();

    setVisible({AKeyPlaced, BKeyPlaced}, false);
    setUsable({portalKeyPickUp, note2, note3}, false);
    for (const Island& island : islands) {
        // The first storey's zoom is not in the list. It needs no lock of its own, because the
        // island's zoom is shut until the lever has brought the land in.
        setUsable({island.zoom, island.storeys[1].zoom, island.top().zoom, island.keyPickUp, island.zipZoom}, false);
        setElementAxis(island.zipCamera, Vector3::right, RepeatMode::Repeat);
    }
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    archive(boards);
    // Lifts and zip lines move this index, so it is part of the level's saved state. The greatest
    // depth is the main view, bridge, crossing, island, three boards and zip line: eight views.
    archive.range(cameraStackLockIndex, 1, deepestCameraStack);
}

}  // namespace vellaro::Level128
