#include <fmt/format.h>

#include <bit>

#include "engine/archive.h"
#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "lab/eyes.h"
#include "lab/finger.h"
#include "levels/episode3/level56/objects.h"
#include "levels/episode3/level56/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level56::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// A save names elements by their places in the registry, so the order of registration is part of its format.
TEST(Level56, TheRegistryHoldsTheObjectsInTheOrderOfTheSave) {
    PlayedLevel level(56);
    ASSERT_EQ(CameraControls::elementCount(), 466);
    EXPECT_EQ(CameraControls::elements[0], level["note1"]);
    EXPECT_EQ(CameraControls::elements[156], level["empP4S21"]);
    EXPECT_EQ(CameraControls::elements[465], level["portalKeyPlaced"]);
    using namespace LevelBase56;
    EXPECT_EQ(potList[0], pot2.get()) << "by their numbers, not by their registration";
    EXPECT_EQ(potList[6], pot47.get());
    EXPECT_EQ(empP4SList.size(), 21) << "no places for the blocked sockets";
}

// Held still, the oars row: the speed is set from the growing pull each frame, n/360 in the n-th, until it reaches the
// top speed in the 24th. Let go at full speed, the boat runs on about 0.048 of its way in 69 frames.
TEST(Level56, HoldingTheOarsStillRowsUpToTopSpeedAndTheBoatCoastsOnWhenLetGo) {
    PlayedLevel level(56);
    List<float> speeds;
    {
        const Lab::Stage::Watch watch(level.stage, [&] {
            if (level["oarsMove"]->focused && state.velocity > 0) speeds.push_back(state.velocity);
        });
        level.play("hold oarsMove 1 now");
    }
    ASSERT_GE(speeds.size(), 30u);
    for (int n = 1; n <= 23; ++n) EXPECT_NEAR(speeds[n - 1], n / 360.f, 1e-5f) << "frame " << n;
    EXPECT_FLOAT_EQ(speeds[23], state.speedMax);
    EXPECT_FLOAT_EQ(speeds.back(), state.speedMax);
    EXPECT_NEAR(level["oar"]->current, std::fmod(13 * level["empBoat"]->current, 1.f), 0.03f) << "the oars stroke";

    const float letGo = level["empBoat"]->current;
    int coasting = 0;
    {
        const Lab::Stage::Watch watch(level.stage, [&] { coasting += state.velocity > 0; });
        level.play("wait 3");
    }
    EXPECT_NEAR(coasting, 69, 2);
    EXPECT_NEAR(level["empBoat"]->current - letGo, 0.048f, 0.004f);
    EXPECT_FALSE(level["boardsZoom"]->usable) << "far from the ship";
}

// The release rows once more with the pull built up, and only then is the pull let go: a short stroke sends the boat
// on at the speed it had reached, not at the speed of a first frame.
TEST(Level56, AShortStrokeCoastsOnAtTheSpeedItReached) {
    const struct {
        float seconds;
        int heldFrames;
        float travel;
    } strokes[] = {{0.2f, 12, 0.0241f}, {1 / 3.f, 20, 0.0517f}};
    for (const auto& stroke : strokes) {
        PlayedLevel level(56);
        int held = 0;
        {
            const Lab::Stage::Watch watch(level.stage,
                                          [&] { held += level["oarsMove"]->focused && state.velocity > 0; });
            level.play(fmt::format("hold oarsMove {} now\n wait 3", stroke.seconds));
        }
        ASSERT_EQ(held, stroke.heldFrames);
        EXPECT_EQ(state.velocity, 0) << "it has come to rest";
        EXPECT_NEAR(level["empBoat"]->current, stroke.travel, 0.001f) << held << " frames";
    }
}

TEST(Level56, TheBoatArrivesOnlyWhenTheOarsAreLetGoAndTheWayAboardThenOpens) {
    PlayedLevel level(56);
    level.play("hold oarsMove 15");
    EXPECT_TRUE(level["boardsZoom"]->usable);
    EXPECT_FALSE(level["oarsMove"]->usable);
    level.play("wait 3");
    EXPECT_FLOAT_EQ(level["empBoat"]->current, 1) << "it glides to the landing";
}

// Held on after the boat has got there, the oars no longer pull; let go, the boat does not race on, and its save is
// read back.
TEST(Level56, OarsHeldPastTheLandingLeaveASaveThatReadsBack) {
    PlayedLevel level(56);
    level.play("hold oarsMove 20\n wait 1");
    EXPECT_LE(state.velocity, state.speedMax);
    level.play("tap boardsZoom");
    level.resume();
    EXPECT_FALSE(isQuestOpen("SolvePuzzle1") && level["oarsMove"]->usable) << "not a fresh start";
    EXPECT_FALSE(level["oarsMove"]->usable);
}

// Pausing saves the level, also with the oars held. Restored, they are let go, so the boat coasts on as from a
// release and does not gather speed without end, and the level's later saves read back too.
TEST(Level56, ASaveMadeWhileTheOarsAreHeldRestoresToALevelThatSavesAgain) {
    PlayedLevel level(56);
    const auto oars = Lab::screenPointOf(level["oarsMove"]);
    ASSERT_TRUE(oars);
    Lab::Finger finger(level.stage);
    finger.press(*oars);
    level.stage.run(2);
    ASSERT_GT(state.acceleration, 10) << "a long pull";
    level.stage.reopen();
    finger.release();
    level.stage.run(1);
    EXPECT_LE(state.velocity, state.speedMax);
    const float rowed = level["empBoat"]->current;
    ASSERT_GT(rowed, 0.1f);
    level.resume();
    EXPECT_NEAR(level["empBoat"]->current, rowed, 0.01f) << "not a fresh start";
    EXPECT_TRUE(level["oarsMove"]->usable) << "still on the way";
    level.play("hold oarsMove 15");
    EXPECT_TRUE(level["boardsZoom"]->usable);
}

// The top of the second note shows above its snow, but every tap that could reach the page goes to the snow, until
// the snow has been cleared.
TEST(Level56, TheSecondNoteCanBeTakenOnlyOnceItsSnowIsCleared) {
    PlayedLevel level(56);
    level.play("hold oarsMove 15\n tap boardsZoom goInShipZoom afterBarrelZoom beforeDoor1Zoom");
    EXPECT_FALSE(contains(PlayedLevel::reachableOnScreen(), level["note2"]));
    EXPECT_THROW(level.play("note note2"), std::runtime_error);
    level.play("tap note2Move\n note note2");
}

// Every dial shows the size of its cube's group less one, in sixths: the two full rows of the third board are groups of
// four, and the first board's corners stand alone.
TEST(Level56, TheDialsShowTheGroupsFromTheFirstFrame) {
    PlayedLevel level(56);
    level.play("wait 2");
    for (const ElementRef dial : state.cubesPuzzle3.rotators) EXPECT_FLOAT_EQ(dial->current, 3 / 6.f);
    for (const ElementRef dial : state.cubesPuzzle1.rotators) EXPECT_FLOAT_EQ(dial->current, 0);
    EXPECT_FALSE(state.cubesPuzzle3.solved);
}

// The second and fourth boards have sockets that take no cube. A save made with a cube lifted over the second board is
// read back, and the cube goes on to where it was meant to go.
TEST(Level56, ALevelSavedHalfWayThroughABoardWithBlockedSocketsResumesThere) {
    PlayedLevel level(56);
    level.playUntil("SolvePuzzle2AndGetKey");
    level.play("tap shipDeckZoom upFirstLeftZoom p2Zoom\n tap p2S12Select");
    ASSERT_EQ(state.cubesPuzzle2.id, 4);
    level.resume();
    EXPECT_FALSE(isQuestOpen("SolvePuzzle1")) << "not a fresh start";
    EXPECT_EQ(state.cubesPuzzle2.id, 4);
    EXPECT_EQ(state.cubesPuzzle2.layout[0][3], 2);
    EXPECT_FALSE(level["pot2"]->usable) << "the jars in the cabin wait for its door";
    level.play("tap p2S16Select\n tap p2S13Select p2S1Select");
    EXPECT_TRUE(state.cubesPuzzle2.solved);
    EXPECT_TRUE(wasStamped(level["p2Door"]));
    for (const char* opened : {"chestZoom", "pot2", "pot7"}) EXPECT_TRUE(level[opened]->usable) << opened;
}

TEST(Level56, TheChestLidOpensOnlyWhenPulledPastAThird) {
    PlayedLevel level(56);
    level.playUntil("SolvePuzzle2AndGetKey");
    level.play(
        "tap shipDeckZoom upFirstLeftZoom p2Zoom\n tap p2S12Select p2S16Select p2S13Select p2S1Select\n"
        " tap chestZoom\n drag chestHandlePull 0 0.5");
    EXPECT_NEAR(level["chestTop"]->current, 0.25f, 0.02f);
    EXPECT_TRUE(level["chestHandlePull"]->usable);
    EXPECT_FALSE(level["item_key"]->usable);
    level.play("drag chestHandlePull 0 0.3");
    EXPECT_FALSE(level["chestHandlePull"]->usable);
    EXPECT_FLOAT_EQ(level["chestTop"]->current, 1);
    EXPECT_TRUE(level["item_key"]->usable);
}

bool raised(PlayedLevel& level, const char* marker) { return wasStamped(level[marker]); }

// The markers rise in any order; a release that matches none, such as a tap, drops them all.
TEST(Level56, ATapOnTheWheelDropsTheRaisedMarkers) {
    PlayedLevel level(56);
    level.playUntil("SolveKormilo");
    level.play("back 2\n tap shipUpper2Zoom wheelZoom\n turn wheel 0.2\n wait 1\n turn wheel -0.1\n wait 1");
    EXPECT_TRUE(raised(level, "greenMover"));
    EXPECT_TRUE(raised(level, "redMover"));
    level.play("turn wheel -0.1\n wait 1");
    EXPECT_FALSE(raised(level, "redMover")) << "its marker is up already";
    EXPECT_FALSE(raised(level, "greenMover"));
    level.play("turn wheel 0.08\n wait 1\n tap wheel\n wait 1");
    EXPECT_FALSE(raised(level, "yellowMover"));
    EXPECT_FALSE(state.resetWheelHints) << "they are all down again";
    EXPECT_EQ(level["greenMover"]->current, 0);
    EXPECT_FALSE(wasStamped(level["laddersDropper"]));
}

// Once the ladders are down, the wheel follows the colours of the stone: a wrong turn does not count and does not undo.
TEST(Level56, TheSecretOrderCountsOnlyInOrderAndAWrongTurnUndoesNothing) {
    PlayedLevel level(56);
    level.playThrough("SolveKormilo");
    level.play("tap wheelZoom\n turn wheel 0.37\n wait 1");
    EXPECT_EQ(state.secretWheelCount, 0) << "orange is third";
    level.play("turn wheel 0.2\n wait 1\n turn wheel 0.08\n wait 1\n turn wheel -0.1\n wait 1");
    EXPECT_EQ(state.secretWheelCount, 2) << "red comes last";
    EXPECT_FALSE(level["note3"]->usable);
    level.play("turn wheel 0.37\n wait 1\n turn wheel -0.1\n wait 1");
    EXPECT_EQ(state.secretWheelCount, 4);
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_TRUE(wasStamped(level["note3Hider"]));
}

// A solved board takes no more taps: the temple's door sinks so far that nothing of its board can be pressed from the
// door's viewpoint, not even behind the inventory.
TEST(Level56, NothingOfTheSunkenFourthBoardCanBePressed) {
    PlayedLevel level(56);
    level.playThrough("SolvePuzzle4");
    level.play("wait 2\n expect view camP4");
    const List<ElementRef> reached = PlayedLevel::reachableOnScreen();
    for (const ElementRef element : reached)
        EXPECT_EQ(element->name.find("p4Board"), std::string::npos) << element->name;
    EXPECT_TRUE(contains(reached, level["goPortalZoom"]));
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level56, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(56);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UsePortalKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
}

// The block: the four boards, then the rowing's acceleration, speed, step and top speed, the markers' return and the
// secret's count.
int afterTheBoards() {
    BinaryWriter writer;
    Archive archive(writer);
    for (AdjacentCubesPuzzle* board : state.boards()) archive(*board);
    return static_cast<int>(writer.bytes().size());
}

TEST(Level56, ValuesThatPlayCannotMakeMakeTheSaveUnreadable) {
    PlayedLevel probe(56);
    const int rowing = afterTheBoards(), count = rowing + 17;
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"the secret done", count, 4, false},
        {"a fifth turn of the secret", count, 5},
        {"a count below nothing", count, -1},
        {"a boat that slows down as it coasts", rowing, std::bit_cast<int>(-0.1f), false},
        {"a boat that slows down faster than it can coast", rowing, std::bit_cast<int>(-5.0f)},
        {"a boat faster than its top speed", rowing + 4, std::bit_cast<int>(0.5f)},
        {"a boat going backwards at speed", rowing + 4, std::bit_cast<int>(-0.5f)},
        {"a step longer than a second's rowing", rowing + 8, std::bit_cast<int>(0.1f)},
        {"another top speed", rowing + 12, std::bit_cast<int>(0.5f)},
    };
    for (const auto& each : cases) {
        PlayedLevel level(56);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

}  // namespace
}  // namespace vellaro
