#include <bit>

#include "engine/camera_stack.h"
#include "engine/driver/item_steps.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/episode1/level15/objects.h"
#include "platform/core/clock.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

enum Items { Key, Pie1, Pie2, Pie3, Pie4, Pie5 };

// Where the block keeps what the tests look at.
constexpr int stampsAt = 213, placedAt = 253, scalesAt = 349, blockSize = 421;

// The cut-away about to be shown or showing, if any.
ElementRef actionShown() {
    for (const auto& camera : {CameraControls::actionCameraSignal, CameraControls::actionCamera}) {
        if (camera) return camera->reference;
    }
    return {};
}

TEST(Level15, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(15);
    PlayedLevel::expectRegistry(199, {{0, "note3"},
                                      {1, "noteRock"},
                                      {24, "Cube"},
                                      {38, "empBoard2.lock1.lblTwo"},
                                      {77, "empGo4.go4.button4"},
                                      {154, "camMain"},
                                      {198, "pot5.pot_5_3"}});
    using namespace LevelBase15;
    ASSERT_EQ(ssList.size(), 18);
    EXPECT_EQ(ssList[0]->name, "ss1");
    EXPECT_EQ(ssList[9]->name, "ss10");
    EXPECT_EQ(noteList[1]->name, "note2");
    EXPECT_EQ(camActionBoardList[0]->name, "camActionBoard1");
    EXPECT_EQ(buttonList[2]->name, "empGo3.go3.button3");
    EXPECT_EQ(potList[5]->name, "pot12");
    EXPECT_EQ(pot_4_List.size(), 4);
    EXPECT_EQ(lockList[0]->name, "empBoard2.lock1");
}

// Only the last presses count, so a wrong press before the rhythm does no harm; a long one where a short one belongs,
// or one held past the longest, spoils it until it has slid out.
TEST(Level15, TheFirstStoneOpensTheSecondAlcoveOnlyToItsRhythm) {
    const struct {
        const char* presses;
        bool opens;
    } cases[] = {
        {"0.2 0.2 0.2 1", true},  {"1 0.2 0.2 0.2 1", true}, {"0.2 0.2 1 1", false},
        {"0.2 0.2 0.2 9", false}, {"0.2 0.2 0.2", false},
    };
    for (const auto& [presses, opens] : cases) {
        PlayedLevel level(15);
        level.play("tap left");
        std::string steps;
        std::string_view rest = presses;
        while (!rest.empty()) {
            const auto blank = rest.find(' ');
            steps += fmt::format("hold button1 {}\n", rest.substr(0, blank));
            rest = blank == std::string_view::npos ? "" : rest.substr(blank + 1);
        }
        level.play(steps);
        EXPECT_EQ(wasStamped(level["blockerB"]), opens) << presses;
        EXPECT_EQ(isQuestOpen("SolveSimon1"), !opens) << presses;
    }
}

// A scale that is long solved once cut away to its lock at every tap made with a pie in hand, keeping the player from
// the next scale for two seconds each time. Only its lock's first turn shows now.
TEST(Level15, ASolvedScaleShowsItsLockOnceAndNeverAgain) {
    PlayedLevel level(15);
    level.playThrough("SolveBoard1");
    EXPECT_FALSE(actionShown());
    level.play("select Pie2");
    level.tapDirectly("board1");
    EXPECT_FALSE(actionShown()) << "the scale still holds, but its lock is long open";
    EXPECT_TRUE(wasStamped(level["lock1"]));
}

// Pies on the table come back where they lay, and the table goes on from there.
TEST(Level15, PiesSavedHalfwayOnTheTableComeBackAndTheTableGoesOn) {
    PlayedLevel level(15);
    level.playUntil("OpenClosed");
    level.play("use Pie4 c1\n use Pie2 c2");
    const Bytes block = level.savedBlock(blockSize);
    EXPECT_EQ(PlayedLevel::int32At(block, placedAt), 3);
    EXPECT_EQ(PlayedLevel::int32At(block, placedAt + 4), 1);
    level.resume();
    EXPECT_FALSE(PlayedLevel::holds(Pie4));
    EXPECT_TRUE(level["item_pie4"]->visible);
    level.play("use Pie3 c4\n use Pie1 c5");
    EXPECT_FALSE(isQuestOpen("OpenClosed"));
    EXPECT_TRUE(wasStamped(level["closed2"]));
}

// A pie set down takes its place's scale, so a place must be made at the scale the pie is held at, or it shrinks to a
// speck in the ring: on the table it stays the size it lay in the court, on a scale's smaller ring a little smaller.
TEST(Level15, APieSetDownStaysInSightAtItsPlace) {
    PlayedLevel level(15);
    const auto across = [&](const char* pie) {
        const Vector3 size = CameraControls::shownBounds(*level[pie]->gameObject).size();
        return std::max({size.x, size.y, size.z});
    };
    const float lying = across("item_pie4");
    level.playThrough("OpenClosed");
    EXPECT_TRUE(level["item_pie4"]->visible);
    EXPECT_NEAR(across("item_pie4"), lying, 0.1f * lying) << "on the table";
    level.playThrough("SolveBoard1");
    EXPECT_NEAR(across("item_pie5"), 0.72f * lying, 0.1f * lying) << "on the first scale";
}

// A pushed stone is timed on the level clock, which the save carries, so a restore goes on with its swing; a stone
// never pushed stays at rest.
TEST(Level15, AStoneSwingsOnTheLevelClockThroughARestore) {
    PlayedLevel level(15);
    level.playUntil("SolveLight");
    level.play("back to camDown6\n tap down7 laserPuzzle");
    // A run after a restore: its engine clock starts again, while the level clock goes on from the save.
    level.resume();
    ASSERT_GT(LevelTime::time - Time::now(), 10);
    level.play("drag b1 -0.4 0 now");
    level.stage.run(0.3f);
    const float stamp = std::bit_cast<float>(PlayedLevel::int32At(level.savedBlock(blockSize), stampsAt));
    EXPECT_LT(stamp, LevelTime::time);
    EXPECT_GT(stamp, LevelTime::time - 5);
    level.resume();
    level.stage.run(0.2f);
    EXPECT_NE(level["b1"]->current, 0);
    EXPECT_NEAR(level["b2"]->current, 0, 1e-6f);
    EXPECT_FALSE(level["r2"]->visible);
    EXPECT_TRUE(level["rs2"]->visible);
}

// A press of a signal button is timed on the level clock too: held after a restore, it starts at the level's time, not
// at the new run's engine time, so that a save in mid-press measures it whole.
TEST(Level15, ASignalPressStartsOnTheLevelClock) {
    constexpr int firstSignalStart = 9;
    PlayedLevel level(15);
    level.stage.run(15);
    level.resume();
    ASSERT_GT(LevelTime::time - Time::now(), 10);
    const ElementRef button = level["button1"];
    button->focused = button->hit = true;
    for (int frame = 0; frame < 10; ++frame) {
        CameraControls::levelDelegates[level.stage.levelId() - 1].processEvent(InteractionEventType::Drag);
        level.stage.step();
        button->focused = button->hit = true;
    }
    const float start = std::bit_cast<float>(PlayedLevel::int32At(level.savedBlock(blockSize), firstSignalStart));
    EXPECT_LE(start, LevelTime::time);
    EXPECT_GT(start, LevelTime::time - 1);
}

// The particles of the open portal are no element, and no save knew of them.
TEST(Level15, ARestoredOpenPortalKeepsItsParticles) {
    PlayedLevel level(15);
    level.playThrough("UseKey");
    EXPECT_TRUE(LevelBase::portalParticles->activeSelf());
    level.resume();
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(LevelBase::portalParticles->activeSelf());
}

// The block: the pies taken, the four buttons with their presses and rhythms, the stones, the table and the scales.
TEST(Level15, ADamagedBlockStartsTheLevelAfresh) {
    PlayedLevel level(15);
    level.stage.run(1);
    const Bytes block = level.savedBlock(blockSize);
    EXPECT_EQ(PlayedLevel::int32At(block, 0), 5);
    EXPECT_EQ(PlayedLevel::int32At(block, 13), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 181), 6);
    EXPECT_EQ(PlayedLevel::int32At(block, stampsAt - 4), 9);
    EXPECT_EQ(PlayedLevel::int32At(block, scalesAt - 4), 18);

    const struct {
        int offset, value;
        const char* why;
    } damages[] = {
        {0, 6, "six pies"},
        {13, 5, "a longer memory of presses"},
        {37, 2, "a beat that is neither short nor long"},
        {placedAt - 4, 4, "a table of four places"},
        {placedAt, 5, "a sixth pie on the table"},
        {277, 4, "another answer for the table"},
        {scalesAt, 6, "a pie of six on the scales"},
    };
    for (const auto& damage : damages) EXPECT_TRUE(level.refusesSaveWith(damage.offset, damage.value)) << damage.why;
    EXPECT_TRUE(level.refusesSaveWith({{placedAt, 0}, {scalesAt, 1}})) << "the first pie in two places";
    EXPECT_FALSE(level.refusesSaveWith({{placedAt, 0}, {scalesAt + 4, 2}}));
}

}  // namespace
}  // namespace vellaro
