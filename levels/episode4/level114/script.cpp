// The lodestones. Three arrow boards guard a key and three magnet boards the portal key. A small magnet pulls open the
// grove, where a pickaxe lies; the key drops a block through the floor. Below it the pickaxe frees the pillars, which
// can then be moved into steps to the portal.
#include "levels/episode4/level114/arrow_board.h"
#include "levels/episode4/level114/big_magnets.h"
#include "levels/episode4/level114/magnet_puzzle.h"
#include "levels/episode4/level114/objects.h"

namespace vellaro::Level114 {
namespace {

using namespace LevelBase114;
using enum MagnetPuzzleTypes;

// The values follow the order of the rows that init hands to initItems, SmallMagnet at 0 to
// PortalKey at 3.
enum Items { SmallMagnet, Pickaxe, Key, PortalKey };

// The walls, the pickups and the solveQuest calls name quests by these exact strings, so a renamed
// entry has to be changed there as well.
const Quests quests{"GetSmallMagnet",
                    "SolveLeftPuzzleOne",
                    "SolveLeftPuzzleTwo",
                    "SolveLeftPuzzleThree-GetKey",
                    "SolveRightPuzzleOne",
                    "SolveRightPuzzleTwo",
                    "SolveRightPuzzleThree-GetPortalKey",
                    "PlaceSmallMagnet",
                    "SolveSmallMagnetPuzzle-GetPickaxe",
                    "PlaceKey",
                    "BreakBoulders",
                    "SolveUndergroundMagnetsPuzzle",
                    "PlacePortalKey"};

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal, 2};

// A row here does not mean that the way is open. StairsL2, StairsL3, StairsR2 and StairsR3 are
// also rewards of the walls and stay unusable until the wall before them is solved; GroveEnter
// waits for the gate and Underground for the key.
const Zoom zooms[] = {
    {Entrance, camEntrance, {camViaStairsMain}, 2},
    {StairsZoom, camStairs, {}, 2},
    {StairsR1, camStairsR1, {viaStairsR1}, 2},
    {StairsR2, camStairsR2, {}, 2},
    {StairsR3, camStairsR3, {}, 2},
    {StairsL1, camStairsL1, {viaStairsL1}, 2},
    {StairsL2, camStairsL2, {}, 2},
    {StairsL3, camStairsL3, {}, 2},
    {Crossroad, camCrossroad, {}, 2},
    {GroveLever, camGrove01, {}, 2},
    {GroveEnter, camGrove03, {camGrove02}, 2},
    {BigMagnet, camMagnet02, {camMagnet01}, 2},
    {Underground, camUGStart, {camUGEnter}, 2},
    {UndergroundPanel, camUGPanel, {}, 2},
    {Rock01aZoom, camUGRock01, {camUGDown}, 2},
    {Rock01bZoom, camUGRock01, {camUGDown}, 2},
    {Rock02Zoom, camUGRock02, {}, 2},
    {PortalZoom, camPortal, {camViaPool0, camViaPool1, camViaPool2, camViaPool3}, 2},
    {PortalNote, camNote, {camViaPool0, camViaPool1, camViaNote}, 2},
};

// Each row joins two views with the sound of the steps between them. A new zoom between views that
// have no row yet needs one here too.
const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsStone},
    {camMain, camEntrance, AudioLib::footstepsStone},
    {camEntrance, camStairs, AudioLib::footstepsLeaves},
    {camStairs, camStairsL1, AudioLib::footstepsStone},
    {camStairsL1, camStairsL2, AudioLib::footstepsStone},
    {camStairsL2, camStairsL3, AudioLib::footstepsStone},
    {camStairs, camCrossroad, AudioLib::footstepsStone},
    {camCrossroad, camGrove01, AudioLib::footstepsStone},
    {camStairs, camStairsR1, AudioLib::footstepsStone},
    {camStairsR1, camStairsR2, AudioLib::footstepsStone},
    {camStairsR2, camStairsR3, AudioLib::footstepsStone},
    {camCrossroad, camMagnet02, AudioLib::footstepsStone},
    {camCrossroad, camUGStart, AudioLib::footstepsStone},
    {camUGStart, camUGPanel, AudioLib::footstepsStone},
    {camGrove01, camGrove03, AudioLib::footstepsStone},
    {camUGPanel, camUGRock01, AudioLib::footstepsStone},
    {camUGRock01, camUGRock02, AudioLib::footstepsStone},
    {camCrossroad, camPortal, AudioLib::footstepsStone},
    {camCrossroad, camNote, AudioLib::footstepsStone},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

// A wall across one of the stairs, and what is behind it. The last wall's quest closes when its key is taken.
template <class Puzzle>
struct Wall {
    Puzzle puzzle;
    // Either the zoom to the next wall or, at the last wall, the key itself.
    SceneElement reward;
    // Null at the last wall of each stair: there the row in pickups closes the quest.
    const char* quest = nullptr;

    void init() {
        puzzle.init();
        reward->usable = false;
    }
    void update() {
        // The puzzle answers true in a single frame, so the reward is released and the quest
        // closed once, not in every later frame.
        if (!puzzle.update()) return;
        reward->usable = true;
        if (quest) solveQuest(quest);
    }
};

// clang-format off
Wall<ArrowBoard> leftWalls[] = {
    {ArrowBoard({PuzzleWallL_1, CircleButton1, CubeButton1, ArrowGrid1_List, ArrowSet1_List, ResetTile1_List, 2,
                 { 0, -1,
                  -1,  1}, {0, 3}, {2, 3}}),
     StairsL2, "SolveLeftPuzzleOne"},
    {ArrowBoard({PuzzleWallL_2, CircleButton2, CubeButton2, ArrowGrid2_List, ArrowSet2_List, ResetTile2_List, 3,
                 { 0,  1, -1,
                  -1, -1, -1,
                  -1, -1,  2}, {2, 1, 3}, {2, 4, 6}}),
     StairsL3, "SolveLeftPuzzleTwo"},
    {ArrowBoard({PuzzleWallL_3, CircleButton3, CubeButton3, ArrowGrid3_List, ArrowSet3_List, ResetTile3_List, 4,
                 { 0,  1, -1, -1,
                  -1, -1,  2, -1,
                  -1, -1, -1, -1,
                   3, -1, -1, -1}, {2, 1, 1, 1}, {5, 6, 9, 10}}),
     keyPickUp},
};

// The links of a cell run up, right, down, left. On the first board the marked magnet starts on
// cell 0 with a fixed one below it on cell 5, both at direction 0, so it is held there. Two taps
// on the lower one bring it to 2, and the marked one is pushed to cell 1 and on to cell 2. Turned
// to 1 there, with the magnet on cell 4 tapped three times to 3, it is pushed right to cell 3, the
// goal.
Wall<MagnetPuzzle> rightWalls[] = {
    {MagnetPuzzle({.wall = PuzzleWallR_1, .elements = Magnet1_List,
                   .types = {MovableMagnet, Grid, Grid, Grid, StaticMagnet, StaticMagnet},
                   .rotationStart = {0, 0, 0, 0, 0, 0},
                   .gridPath = {{1, 0, 5, 0}, {2, 1, 0, 1}, {2, 3, 1, 4}, {3, 3, 3, 2}, {4, 4, 4, 4}, {5, 5, 5, 5}},
                   .markedPiece = 0, .goalCell = 3}),
     StairsR2, "SolveRightPuzzleOne"},
    {MagnetPuzzle({.wall = PuzzleWallR_2, .elements = Magnet2_List,
                   .types = {Blocker, Grid, Grid, MovableMagnet, Grid, MovableMagnet, StaticMagnet, StaticMagnet},
                   .rotationStart = {0, 0, 0, 0, 0, 0, 0, 0},
                   .gridPath = {{1, 0, 4, 2}, {1, 1, 0, 1}, {2, 0, 3, 7}, {2, 3, 6, 3},
                                {4, 5, 4, 3}, {5, 5, 5, 4}, {6, 6, 6, 6}, {7, 7, 7, 7}},
                   .markedPiece = 3, .goalCell = 1}),
     StairsR3, "SolveRightPuzzleTwo"},
    {MagnetPuzzle({.wall = PuzzleWallR_3, .elements = Magnet03_List,
                   .types = {Blocker, MovableMagnet, Grid, Grid, StaticMagnet, MovableMagnet, Grid, StaticMagnet},
                   .rotationStart = {0, 2, 0, 0, 0, 0, 0, 0},
                   .gridPath = {{0, 0, 6, 5}, {1, 1, 2, 1}, {1, 2, 3, 2}, {2, 3, 4, 3},
                                {4, 4, 4, 4}, {5, 0, 5, 2}, {0, 6, 7, 6}, {7, 7, 7, 7}},
                   .markedPiece = 5, .goalCell = 6}),
     portalKeyPickUp},
};
// clang-format on

const Pickup pickups[] = {
    {portalKeyPickUp, PortalKey, "SolveRightPuzzleThree-GetPortalKey"},
    {keyPickUp, Key, "SolveLeftPuzzleThree-GetKey"},
    {MagnetPickUp, SmallMagnet, "GetSmallMagnet"},
    {PickAxePickUp, Pickaxe, "SolveSmallMagnetPuzzle-GetPickaxe"},
};

// Each jams a piece of the underground panel, where a mark shows it.
const struct Boulder {
    // The first blow breaks the whole stone and shows the cracked one; the second breaks that and
    // hides the mark.
    SceneElement whole, cracked, mark;
    // Index of the piece handed to BigMagnets::unblock.
    int piece;
} boulders[] = {{Boulder1_0, Boulder1_1, StoneIcon1, 7}, {Boulder2_0, Boulder2_1, StoneIcon2, 1}};

const SceneElement drivenByHandle[] = {MagnetSliderBase, Gear1, Gear2};
// Pulled this far back, the gate rolls open by itself, and from then on it is in the carriage's way.
constexpr float gateLetsGo = 0.5f;

// Shared by the crane and the two things that fall, so that they keep the same pace.
constexpr float craneSpeed = 0.2f;
// Not derived from craneSpeed: if that changes, this has to be timed anew, or the crash is heard
// too early or too late.
constexpr float secondsToImpact = 4.5f;

// Lives as long as the program, so init sets it back. A new field has to be passed on in block as
// well.
struct State {
    // The small magnet has caught the gate.
    bool smallMagnetPullDoor = false;
    // The level time at which the falling block is heard; 0 for none.
    float floorShardHitTime = 0;
} state;

void initSounds() {
    GroveMagnetHandle->soundSlide = looping(AudioLib::lever, 0.3f);
    MagnetSliderBase->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f, {50, 1000});
    GroveGate->soundSlide = looping(AudioLib::stoneDoor, 0.5f);
    GroveEnter->soundCustom = once(AudioLib::iceExplosion, 1, {900, 1000});
    BigMagnetBase->soundActivate = once(AudioLib::hugeStoneSlide, 0.7f, everywhere);
    FloorShard->soundCustom = once(AudioLib::iceExplosion, 1, {10000, 10000});
    for (const auto& rock : {rockNote2, rockNote2alt}) rock->soundActivate = once(AudioLib::crowbar, 1, {50, 1000});
    // This sound and the next are only kept on these elements: strike plays this one for any
    // broken stone, and tap plays the other when note3 is focused.
    MagnetMovePanel->soundCustom = once(AudioLib::icePick_V3, 1, {50, 10000});
    MagnetFloater_H->soundCustom = once(AudioLib::shakeBranch, 1, {50, 10000});
    initWalks(walks);
}

// The handle stops short of its limit under the finger, and snaps to it at the release.
void dragHandle(InteractionEventType type) {
    if (!GroveMagnetHandle->focused) return;
    const float limit = wasStamped(GroveGate) ? gateLetsGo : 1;
    // The change counts from the committed position, not from the last frame. With 0.3 committed,
    // a difference of -2 gives 0.6 and the handle goes to 0.9. At -3 it would reach 1.2, so it
    // stays where it was until the release sets it to 1.
    const float change = difference.x * -0.3f;
    if (GroveMagnetHandle->commited + change < limit) {
        dragBy(type, GroveMagnetHandle, change);
    } else if (type == DragEnd) {
        stateSet(GroveMagnetHandle, limit, true);
    }
    // The parts copy the handle's current state in every drag event, but the last argument is true
    // only at the release, as the drag is not final before.
    for (const auto& part : drivenByHandle) stateSet(part, GroveMagnetHandle->current, type == DragEnd);
}

void updateGate() {
    if (!GroveMagnetHandle->focused) {
        snapToHotspot(GroveMagnetHandle, hotspots1, 1);
        for (const auto& part : drivenByHandle) snapToHotspot(part, hotspots1, 1);
    }
    // Read after the snapping above, so a released handle that runs back by itself pulls the gate
    // just as a dragged one does.
    const float handle = GroveMagnetHandle->current;
    // The catch needs the handle at its far end with the magnet on it. The stamp on the gate keeps
    // it from being caught again once it has rolled open.
    if (closeEnough(handle, 1, 0.01f) && wasStamped(MagnetPlaced) && !wasStamped(GroveGate))
        state.smallMagnetPullDoor = true;
    if (!state.smallMagnetPullDoor) return;
    // The gate mirrors the carriage: with the handle back at 0.8 the gate stands at 0.2. At 0.5 or
    // below this step is skipped and the gate is let go.
    if (handle > gateLetsGo) return stateSet(GroveGate, 1 - handle, true);
    // From this stamp on, dragHandle limits the handle to gateLetsGo.
    stampNow(GroveGate);
    state.smallMagnetPullDoor = false;
    GroveEnter->usable = true;
    AudioPlayer::play(GroveEnter->soundCustom);
}

void updateFloorShard() {
    if (state.floorShardHitTime == 0 || state.floorShardHitTime >= LevelTime::time) return;
    // Cleared before the sound is played, so the crash is heard once.
    state.floorShardHitTime = 0;
    AudioPlayer::play(FloorShard->soundCustom);
}

void update() {
    wayOut.update();
    updateGate();
    updateFloorShard();
    for (auto& wall : leftWalls) wall.update();
    BigMagnets::update();
    for (auto& wall : rightWalls) wall.update();
}

void placeKey() {
    // The stamp on the crane is the guard for all that follows: a second try finds it stamped and
    // uses up nothing.
    if (!stampNow(BigMagnetBase, craneSpeed)) return;
    for (const auto& falling : {BigBlock, FloorShard}) stampNow(falling, craneSpeed);
    removeUsedItem();
    keyPlaced->visible = true;
    solveQuest("PlaceKey");
    showActionCamera(camMagnetCinema, 2, 1, 2);
    Underground->usable = true;
    // A key placed at level time 100 lets the crash be heard in the first update after 104.5.
    state.floorShardHitTime = LevelTime::time + secondsToImpact;
}

void placeSmallMagnet() {
    // The handle is checked first, so a try with the carriage elsewhere leaves no stamp and the
    // magnet stays in the player's hands. updateGate reads the stamp later.
    if (!atStart(GroveMagnetHandle) || !stampNow(MagnetPlaced)) return;
    removeUsedItem();
    MagnetPlaced->visible = true;
    solveQuest("PlaceSmallMagnet");
}

// True when this tap has broken the stone.
bool strike(ElementRef stone) {
    // usedOn comes first, or a tap elsewhere would stamp the stone. The stamp then lets each stone
    // break only once.
    if (!usedOn(Pickaxe, stone) || !stampNow(stone)) return false;
    stone->usable = stone->visible = false;
    AudioPlayer::play(MagnetMovePanel->soundCustom);
    return true;
}

void strikeBoulder(const Boulder& boulder) {
    if (strike(boulder.whole)) {
        // The else holds one tap to one blow: the cracked stone that has just appeared is not
        // struck by the same tap.
        boulder.cracked->usable = boulder.cracked->visible = true;
    } else if (strike(boulder.cracked)) {
        BigMagnets::unblock(boulder.piece);
        boulder.mark->visible = false;
        // The marks double as the count of boulders left. After the first is gone the other mark
        // is still visible, and the quest stays open.
        if (!StoneIcon1->visible && !StoneIcon2->visible) solveQuest("BreakBoulders");
    }
}

// One rock a blow; the note is under the second.
void strikeRubble() {
    // The first blow stamps rockNote2alt and returns. The second finds that stamped, stamps
    // rockNote2 and goes on to free the note. Any later one finds both stamped and returns.
    if (stampNow(rockNote2alt, 2) || !stampNow(rockNote2, 2)) return;
    note2RubbleTarget->usable = false;
    note2->usable = true;
}

void tap() {
    followZooms(zooms);
    takePickups(pickups);
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    if (usedOn(Key, keyPlacedTarget)) placeKey();
    if (usedOn(SmallMagnet, MagnetSliderTarget)) placeSmallMagnet();
    // The pickaxe is not removed after use, unlike the key and the small magnet: two boulders at
    // two blows each and two rocks over the note make six blows in all.
    for (const Boulder& boulder : boulders) strikeBoulder(boulder);
    for (auto& wall : leftWalls) wall.puzzle.tap();
    BigMagnets::tap();
    for (auto& wall : rightWalls) wall.puzzle.tap();
    if (usingItem(Pickaxe) && note2RubbleTarget->focused) strikeRubble();
    if (note3->focused) AudioPlayer::play(MagnetFloater_H->soundCustom);
}

}  // namespace

void init() {
    // The level's objects are set up before anything below changes their flags, cameras or sounds.
    objects.initLevel();
    state = {};
    initQuests(quests);
    camCrossroad->cameraType = CameraType::LookX150;
    camStairs->cameraType = CameraType::LookX100;
    for (const auto& camera : {camUGStart, camUGRock01, camUGRock02}) camera->cameraType = CameraType::LookX50;
    pushCamera(camMain);
    initItems({{"SmallMagnet", MagnetPickUp, {-0.06f, -0.05f, -0.05f, -55, 214, 15, 2.5f}},
               {"Pickaxe", PickAxePickUp, {0.101f, 0.28f, -0.226f, -138, 140, 7, 5}},
               {"Key", keyPickUp, {0, 0, 0, 164, -8, -34, 15.5f}},
               {"PortalKey", portalKeyPickUp, {0, 0, 0, -29, 41, -71, 7.5f}}});
    wayOut.init();
    initSounds();

    setVisible({keyPlaced, MagnetPlaced}, false);
    setUsable({GroveEnter, Underground, note2}, false);
    // Locks the rewards again and puts each board back to its start.
    for (auto& wall : leftWalls) wall.init();
    BigMagnets::init();
    for (auto& wall : rightWalls) wall.init();
}

void processEvent(InteractionEventType type) {
    // An event without a case here does nothing.
    switch (type) {
        case Drag:
        case DragEnd: return dragHandle(type);
        case Up: return tap();
        case Update: return update();
    }
}

void block(Archive& archive) {
    // The order of these calls is the order in which the archive meets the data, so it has to stay
    // as it is for archives already written.
    archive(state.smallMagnetPullDoor, state.floorShardHitTime);
    for (auto& wall : leftWalls) wall.puzzle.block(archive);
    BigMagnets::block(archive);
    for (auto& wall : rightWalls) wall.puzzle.block(archive);
}

}  // namespace vellaro::Level114
