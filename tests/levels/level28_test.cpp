#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "levels/episode2/level28/script.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level28::state;
using LevelBase::isQuestOpen, LevelBase::stampNow, LevelBase::stateSet, LevelBase::wasStamped;

// The places in the block: the running puzzle, the route's places, the speed, the ship's viewpoint, the dock, the
// route, then the seven puzzles' records, the first of which begins with its gear count and its gears.
constexpr int context = 0, standardIndex = 4, offIndex = 8, speed = 12, dock = 44, routeAt = 45, firstRecord = 49;
constexpr int firstSpeed = firstRecord + 4 + 6 * 4 + 4;
constexpr int blockSize = 1369;

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

int floatBits(float value) {
    int bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

ElementRef pushed() {
    return CameraControls::cameraSignalPush.empty() ? ElementRef{} : CameraControls::cameraSignalPush.back()->reference;
}

// The player aboard, the ship launched and lying at the quay.
void board(PlayedLevel& level) {
    level.playThrough("SolveRotationPuzzle2");
    level.play("back to camMain\n tap startZoom\n tap insideShipZoom");
}

// Gives each gear of a puzzle its speed, as a finger's sweep would, and lets the puzzle run.
void spin(PlayedLevel& level, int puzzle, std::initializer_list<float> speeds, float seconds) {
    state.currentContextIndex = puzzle;
    state.lastFrameCamera = CameraControls::getCurrentCamera();
    int i = 0;
    for (const float each : speeds) state.contexts[puzzle].directions[i++] = each;
    level.stage.run(seconds);
}

// The ship lies `back` units before a waypoint of the first branch, heading for it.
void headFor(int waypoint, float back) {
    state.currentRoute = Level28::A;
    state.currentOffWPIndex = waypoint;
    const Vector3 at = LevelBase28::wpaList[waypoint]->gameObject->position();
    const Vector3 before = LevelBase28::wpaList[waypoint - 1]->gameObject->position();
    LevelBase28::empShip->gameObject->setPosition(at + (before - at).normalized() * back);
}

void driveLever(PlayedLevel& level, float to, float seconds) {
    stateSet(level["lever"], to, true);
    level.stage.run(seconds);
}

TEST(Level28, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(28);
    PlayedLevel::expectRegistry(438, {{0, "gem2Placement"},
                                      {2, "note3"},
                                      {232, "camMain"},
                                      {319, "Portal"},
                                      {373, "note1"},
                                      {407, "note2"},
                                      {437, "gem1Placement"}});
    using namespace LevelBase28;
    ASSERT_EQ(MHCubeList.size(), 2);
    EXPECT_EQ(MHCubeList[0]->name, "MHCube05");
    EXPECT_EQ(pot51_List.size(), 3);
    EXPECT_EQ(potList.size(), 14);
    ASSERT_EQ(wpList.size(), 16);
    EXPECT_EQ(wpList[1]->name, "standardWP.wp2");
    EXPECT_EQ(rotPuzzList.size(), 46);
    EXPECT_EQ(letsgoList.size(), 2);
    EXPECT_EQ(letsgo2_List.size(), 2);
    EXPECT_EQ(pList[6]->name, "door1Bottom.p51");
}

TEST(Level28, AFreshLevelHasEveryQuestOpenTheShipAtItsFirstWaypointAndTheGateLit) {
    PlayedLevel level(28);
    for (const char* quest : {"SolveRotationPuzzle2", "GetKey2", "OpenFinalDoor"}) EXPECT_TRUE(isQuestOpen(quest));
    for (const char* hidden : {"keyTempleInsideZoom", "gem3Placed", "lighthouseInsideZoom", "rotPuzz82",
                               "lighthouseLightSmall1", "islandPlatoInsideZoom"})
        EXPECT_FALSE(level[hidden]->visible) << hidden;
    for (const char* unusable : {"insideShipZoom", "note1", "Portal"}) EXPECT_FALSE(level[unusable]->usable);
    EXPECT_FALSE(level["chain2Puzzle3"]->usable);
    EXPECT_EQ(level["camInsideShip"]->cameraType, CameraType::LookX360);
    EXPECT_TRUE(active("portalV3Effect"));
    const Bytes block = level.savedBlock(blockSize);
    EXPECT_EQ(PlayedLevel::int32At(block, routeAt), 0);
    EXPECT_EQ(PlayedLevel::int32At(block, standardIndex), 0);
    EXPECT_EQ(PlayedLevel::int32At(block, speed), floatBits(20));
    EXPECT_EQ(PlayedLevel::int32At(block, firstRecord), 6);
}

// A route, a place or a puzzle out of its list, a record of another shape or a gear faster than a turn a second.
TEST(Level28, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"the last route", {{routeAt, 4}}, false},
        {"a sixth route", {{routeAt, 5}}, true},
        {"an eighth puzzle", {{context, 7}}, true},
        {"the last standard place", {{standardIndex, 16}}, false},
        {"a standard place past the ring", {{standardIndex, 17}}, true},
        {"a branch place past every branch", {{offIndex, 12}}, true},
        {"a place past the fourth branch's end while on it", {{routeAt, 4}, {offIndex, 4}}, true},
        {"a record of five gears", {{firstRecord, 5}}, true},
        {"a gear at full speed", {{firstSpeed, floatBits(-1)}}, false},
        {"a gear at twice full speed", {{firstSpeed, floatBits(2)}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(28);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

TEST(Level28, ARestoreBringsBackTheVoyageAndThePuzzlesAndForgetsTheLeversLastWay) {
    PlayedLevel level(28);
    state.currentRoute = Level28::C;
    state.currentOffWPIndex = 4;
    state.currentStandardWPIndex = 9;
    state.boatSpeed = 55;
    state.dockSlowDown = true;
    state.currentContextIndex = 5;
    state.lastFrameCamera = level["camRotPuzz7"];
    state.contexts[5].directions[2] = -0.75f;
    state.contexts[3].isFinished = true;
    state.lastSwitch = 1;
    level.resume();
    EXPECT_EQ(state.currentRoute, Level28::C);
    EXPECT_EQ(state.currentOffWPIndex, 4);
    EXPECT_EQ(state.currentStandardWPIndex, 9);
    EXPECT_TRUE(state.dockSlowDown);
    EXPECT_EQ(state.currentContextIndex, 5);
    EXPECT_EQ(state.contexts[5].directions[2], -0.75f);
    EXPECT_TRUE(state.contexts[3].isFinished);
    EXPECT_EQ(state.lastSwitch, -1);
}

// A second play in the same run starts with no puzzle looked at and no pose of the ship's viewpoint.
TEST(Level28, AStartForgetsTheLastPlaysPuzzleAndShipsViewpoint) {
    {
        PlayedLevel level(28);
        state.currentContextIndex = 4;
        state.lastFrameCamera = level["camRotPuzz6"];
        state.camInsideShipPastFramePos = {5, 6, 7};
        state.rodeLastFrame = true;
    }
    PlayedLevel level(28);
    EXPECT_EQ(state.currentContextIndex, 0);
    EXPECT_EQ(state.camInsideShipPastFramePos, Vector3{});
    EXPECT_FALSE(state.rodeLastFrame);
    EXPECT_NE(state.lastFrameCamera, level["camRotPuzz6"]);
}

TEST(Level28, EachGearPuzzleFinishesOnItsOwnPatternAndNotWithAGearStanding) {
    const struct {
        int puzzle;
        std::initializer_list<float> speeds;
        bool finished;
    } cases[] = {
        {0, {1, -1, 1, -1, 1, -1}, true},
        {0, {1, -1, 1, -1, 1, 1}, false},
        {1, {1, -1, -1}, true},
        {1, {1, -1, 0}, false},
        {3, {1, 1, 1, -1, -1, -1}, true},
        {3, {1, -1, 1, -1, -1, -1}, false},
        {4, {1, -1, 1, -1, 1, 1, 1}, true},
        {5, {1, 1, -1, -1, 1, 1, -1, -1}, true},
        {6, {-1, 0, -1, 0, -1, 1, 1}, true},
        {6, {-1, 0, 0, 0, -1, 1, 1}, false},
    };
    for (const auto& each : cases) {
        PlayedLevel level(28);
        spin(level, each.puzzle, each.speeds, 1.5f);
        EXPECT_EQ(state.contexts[each.puzzle].isFinished, each.finished) << each.puzzle;
    }
}

// In the barrel temple's board the third and sixth gears always run down; elsewhere a gear runs down only when slow.
TEST(Level28, SlowDownGearsRunDownAndOthersKeepTurning) {
    PlayedLevel level(28);
    spin(level, 0, {1, -1, 1, -1, 1, -1}, 2);
    EXPECT_NEAR(state.contexts[0].directions[2], 0.6f, 0.02f);
    EXPECT_EQ(state.contexts[0].directions[0], 1);
    spin(level, 3, {0.09f, 0.1f}, 1);
    EXPECT_NEAR(state.contexts[3].directions[0], 0, 1e-6f);
    EXPECT_EQ(state.contexts[3].directions[1], 0.1f);
}

// A finished door board opens its door, lets the ship by and freezes once the door is half open.
TEST(Level28, ADoorBoardOpensItsDoorAndFreezes) {
    PlayedLevel level(28);
    spin(level, 5, {1, 1, -1, -1, 1, 1, -1, -1}, 1.5f);
    EXPECT_TRUE(wasStamped(level["door2"]));
    EXPECT_TRUE(wasStamped(level["door2Top"]));
    EXPECT_FALSE(isQuestOpen("SolveRotationPuzzle7"));
    EXPECT_FALSE(level["door2PuzzleZoom"]->usable);
    level.stage.run(2);
    EXPECT_FALSE(level["rotPuzz74"]->usable);
}

// Before, a gem dropped on a socket that already showed one was used up, and the third socket could never be filled.
TEST(Level28, AGemGoesOnlyIntoAnEmptySocketAndTheThirdOpensTheLighthouse) {
    PlayedLevel level(28);
    for (const int gem : {Level28::Gem1, Level28::Gem2, Level28::Gem3}) CameraControls::takeItem(gem, false, false);
    CameraControls::pushCamera(level["camLighthouseEnter"]);
    level.stage.run(3);
    level.play("use Gem2 gem2Placement");
    EXPECT_TRUE(level["gem2Placed"]->visible);
    EXPECT_FALSE(PlayedLevel::holds(Level28::Gem2));
    level.play("use Gem1 gem2Placement");
    EXPECT_TRUE(PlayedLevel::holds(Level28::Gem1)) << "a filled socket takes no gem";
    level.play("use Gem1 gem1Placement\n use Gem3 gem3Placement");
    EXPECT_FALSE(isQuestOpen("OpenFinalDoor"));
    level.stage.run(2.5f);
    EXPECT_TRUE(wasStamped(level["lighthouseDoor"]));
    EXPECT_TRUE(level["lighthouseInsideZoom"]->visible);
}

// The first drive after a restore is no turn-about. Before, backing a ship that waited for the main door, then driving
// forward, took the waypoint beyond the door, and the ship sailed through it.
TEST(Level28, AfterARestoreTheShipStillWaitsBeforeAShutDoorAndCanBackAway) {
    PlayedLevel level(28);
    board(level);
    headFor(1, 30);
    level.resume();
    level.play("expect view camInsideShip");
    const Vector3 waiting = LevelBase28::empShip->gameObject->position();
    driveLever(level, 0.1f, 0.5f);
    driveLever(level, 0.9f, 1);
    EXPECT_EQ(state.currentOffWPIndex, 1);
    EXPECT_LT(distance(LevelBase28::empShip->gameObject->position(), waiting), 0.01f);
    EXPECT_EQ(state.boatSpeed, Level28::MIN_BOAT_SPEED);
    driveLever(level, 0.1f, 0.5f);
    EXPECT_EQ(state.currentRoute, Level28::Standard) << "backing away from the door turns the ship about";
    EXPECT_GT(distance(LevelBase28::empShip->gameObject->position(), waiting), 1);
}

// A ship stops within ten of the waypoint before a shut door; the door's waypoint must lie well past it, or the ship
// would be there already when it stops.
TEST(Level28, EachShutDoorsWaypointLiesWellPastTheOneBefore) {
    PlayedLevel level(28);
    const struct {
        const char *before, *blocked;
    } ways[] = {{"wpa0", "wpa1"}, {"wpc1", "wpc2"}, {"wpb0", "wpb1"}, {"wpc7", "wpd1"}};
    for (const auto& [before, blocked] : ways) {
        EXPECT_GT(distance(level[before]->gameObject->position(), level[blocked]->gameObject->position()), 20)
            << blocked;
    }
}

// The ship stops by itself at a dock: the released lever glides back to the middle.
TEST(Level28, TheShipSailsToTheFirstDockAndStopsThere) {
    PlayedLevel level(28);
    board(level);
    driveLever(level, 1, 8);
    EXPECT_EQ(state.currentStandardWPIndex, 1);
    EXPECT_TRUE(state.dockSlowDown);
    EXPECT_NEAR(level["lever"]->current, 0.5f, 0.011f);
    EXPECT_LT(distance(LevelBase28::empShip->gameObject->position(), level["wp0"]->gameObject->position()), 30);
}

// The engine puts the camera at the viewpoint before the script moves the ship; riding carries it the rest of the way,
// so that the view keeps its place on the deck however fast the ship goes.
TEST(Level28, TheViewAboardKeepsUpWithTheShip) {
    PlayedLevel level(28);
    board(level);
    const auto offset = [&] {
        const ViewpointPose viewpoint = viewpointPose(level["camInsideShip"]);
        return viewpoint.rotation.inverse() * (CameraControls::mainCamera->object().position() - viewpoint.position);
    };
    level.stage.run(2);
    const Vector3 atRest = offset();
    const Vector3 quay = LevelBase28::empShip->gameObject->position();
    stateSet(level["lever"], 1, true);
    for (int frame = 0; frame < 90; ++frame) {
        level.stage.step();
        ASSERT_LT(distance(offset(), atRest), 0.01f) << frame;
    }
    EXPECT_GT(distance(LevelBase28::empShip->gameObject->position(), quay), 30);
}

// From the ship only what lies within reach answers a tap.
TEST(Level28, ATapFromTheShipReachesOnlyNearThings) {
    PlayedLevel level(28);
    board(level);
    const auto tap = [&](const char* name) {
        CameraControls::focusObject = level[name];
        level.tapDirectly(name);
        CameraControls::focusObject = {};
    };
    tap("lighthouseEnterZoom");
    EXPECT_FALSE(pushed());
    tap("rotItem");
    EXPECT_FALSE(PlayedLevel::holds(Level28::RotItem));
    tap("startZoom");
    EXPECT_EQ(pushed(), level["camShipEnter"]);
}

TEST(Level28, TheBoardingPlacesLeadAboardOnlyFromTheirOwnView) {
    PlayedLevel level(28);
    level.playThrough("SolveRotationPuzzle2");
    level.play("back to camMain");
    level.tapDirectly("insideShipZoom");
    EXPECT_EQ(pushed(), level["camShipEnter"]);
    level.stage.run(2);
    level.tapDirectly("insideShipZoom");
    EXPECT_EQ(pushed(), level["camInsideShip"]);
}

TEST(Level28, ThingsAreTakenOnlyOnceTheirCoversHaveOpened) {
    const struct {
        const char *pickup, *cover;
        int item;
    } things[] = {
        {"gem1", "barrelCover1", Level28::Gem1},
        {"gem2", "lastIslandCover", Level28::Gem2},
        {"doorKey", "keyInsideBoxLid", Level28::DoorKey},
        {"gem3", "portalkeyLid", Level28::Gem3},
    };
    for (const auto& each : things) {
        PlayedLevel level(28);
        level.tapDirectly(each.pickup);
        EXPECT_FALSE(PlayedLevel::holds(each.item)) << each.pickup;
        stampNow(level[each.cover], 1);
        level.tapDirectly(each.pickup);
        EXPECT_TRUE(PlayedLevel::holds(each.item)) << each.pickup;
    }
}

// A cover let go at 0.7 falls shut, at 0.71 it stays open.
TEST(Level28, ACoverStaysOpenOnlyWhenLiftedPastSevenTenths) {
    for (const float lifted : {0.7f, 0.71f}) {
        PlayedLevel level(28);
        level["barrelCover2"]->focused = true;
        stateSet(level["barrelCover2"], lifted, true);
        CameraControls::difference = {};
        CameraControls::levelDelegates[27].processEvent(InteractionEventType::DragEnd);
        level["barrelCover2"]->focused = false;
        level.stage.run(1);
        EXPECT_EQ(wasStamped(level["barrelCover2"]), lifted > 0.7f) << lifted;
        EXPECT_EQ(level["barrelCover2"]->current > 0.9f, lifted > 0.7f) << lifted;
    }
}

// A lever let go half way falls back; past half way it rises and fires once.
TEST(Level28, AHandleLeverFiresOnlyWhenLetGoPastHalfWay) {
    PlayedLevel level(28);
    stateSet(level["keyDoorLever"], 0.5f, true);
    level.stage.run(1);
    EXPECT_EQ(level["keyDoorLever"]->current, 0);
    EXPECT_FALSE(wasStamped(level["keyTempleGate"]));
    stateSet(level["keyDoorLever"], 0.6f, true);
    level.stage.run(1);
    EXPECT_TRUE(wasStamped(level["keyTempleGate"]));
    EXPECT_TRUE(level["keyTempleInsideZoom"]->visible);
    EXPECT_FALSE(isQuestOpen("OpenOuterTemple3Door"));
}

// The chains start half a turn round; the first home raises the grille and frees the second.
TEST(Level28, TheFirstChainHomeFreesTheSecond) {
    PlayedLevel level(28);
    level.stage.run(1);
    EXPECT_FALSE(wasStamped(level["riser"]));
    for (const ElementRef piece : LevelBase28::chain1PuzzleList) stateSet(piece, 0.97f, true);
    level.stage.run(0.5f);
    EXPECT_TRUE(wasStamped(level["riser"]));
    EXPECT_FALSE(isQuestOpen("SolveChainPuzzle1"));
    EXPECT_TRUE(level["chain2Puzzle3"]->usable);
    EXPECT_FALSE(level["chain1Puzzle3"]->usable);
}

}  // namespace
}  // namespace vellaro
