#include <bit>
#include <string>

#include "engine/archive.h"
#include "engine/camera_stack.h"
#include "engine/driver/camera_steps.h"
#include "engine/level_base.h"
#include "lab/eyes.h"
#include "levels/episode3/level46/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level46::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

// The lift lever held up and rocked, so that the finger keeps moving, for that many seconds.
std::string rockLeverUp(int seconds) {
    std::string steps = "drag leverElevator 0 0.6";
    for (int i = 0; i < 3 * seconds; ++i) steps += " 0 -0.1 0 0.1";
    return steps + " over " + std::to_string(seconds);
}

bool canBePressed(ElementRef element) { return Lab::aimAt(element).pixel.has_value(); }

constexpr const char* intoTheLift =
    "back to camMid\n tap goElevatorZoom\n use Triangle trianglePlace\n tap elevInsideZoom";

TEST(Level46, ARestoredOpenGateIsLit) {
    PlayedLevel level(46);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("PlaceTriangleUseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(level["portalGate"]->usable);
    EXPECT_TRUE(portalEffectShows());
}

// The way back is shut while the lift rides, open again at the top, and shut for good once the portal is gone through.
TEST(Level46, ThePortalsLockOutlastsTheLifts) {
    PlayedLevel level(46);
    level.playUntil("PlaceTriangleUseKey");
    level.play(intoTheLift);
    level.play(rockLeverUp(3));
    EXPECT_GT(level["holderElevator"]->current, 0);
    EXPECT_TRUE(CameraControls::nowhereToGoBack()) << "riding";
    level.play(rockLeverUp(12) + "\n expect view camElevatorTurn");
    EXPECT_FALSE(CameraControls::nowhereToGoBack()) << "the lift let go of its lock at the top";
    level.play("tap portalZoom\n use PortalKey portalKeyPlace\n tap portalGate now");
    level.stage.run(0.5f);
    EXPECT_TRUE(CameraControls::nowhereToGoBack());
}

// The lift goes only as far as the lever is worked, and stays there when it is let go.
TEST(Level46, TheLiftMovesOnlyWhileItsLeverIsWorked) {
    PlayedLevel level(46);
    level.playUntil("PlaceTriangleUseKey");
    level.play(std::string(intoTheLift) + "\n drag leverElevator 0 0.6 over 0.2");
    const float before = level["holderElevator"]->current;
    EXPECT_GT(before, 0);
    EXPECT_LT(before, 0.03f);
    level.play("wait 2");
    EXPECT_EQ(level["holderElevator"]->current, before);
    EXPECT_EQ(level["leverElevator"]->current, 0.5f) << "let go, it comes back to the middle";
    EXPECT_TRUE(CameraControls::nowhereToGoBack()) << "between its stops";
}

// Only with the sun to the front does a handle draw its bolt; else it turns the drum, and only up and down.
TEST(Level46, TheBoltsSlideOnlyWithTheDrumAtItsFirstRest) {
    PlayedLevel level(46);
    level.playUntil("OpenDoorMechanism");
    level.play("back to camMid\n look 1.6 0\n tap goLeftZoom\n tap houseRDoorZoom\n drag doorMechLMove -1.6 0");
    EXPECT_EQ(level["doorMechL"]->current, 0);
    EXPECT_FLOAT_EQ(level["doorMech"]->current, 1 / 3.f);
    level.play("drag doorMechLMove 0 1/3\n drag doorMechRMove 1.6 0");
    EXPECT_FLOAT_EQ(level["doorMech"]->current, 1 / 6.f);
    EXPECT_EQ(level["doorMechR"]->current, 0);
    // Let go short of the end, a bolt stays where it is and can be drawn again.
    level.play("drag doorMechRMove 0 1/3\n drag doorMechRMove 1.2 0");
    EXPECT_NEAR(level["doorMechR"]->current, 0.6f, 0.01f);
    EXPECT_FALSE(wasStamped(level["doorMechR"]));
    level.play("drag doorMechRMove 0.4 0\n drag doorMechLMove -1.6 0");
    EXPECT_FALSE(isQuestOpen("OpenDoorMechanism"));
    EXPECT_TRUE(level["houseLZoom"]->usable);
}

// The first board has no tall capsule, so it always agrees; the other three must all have every pointer on a tall one.
TEST(Level46, TheNoteWantsEveryPointerOfTheTallBoardsAtOnce) {
    PlayedLevel level(46);
    level.stage.run(0.1f);
    EXPECT_TRUE(state.aimPuzzle1.allPointedAtTwos);
    level.playThrough("SolveAim4GetKey");
    EXPECT_FALSE(canBePressed(level["note3"])) << "behind its slab";
    EXPECT_TRUE(state.aimPuzzle3.allPointedAtTwos) << "the third board's answer is all on its tall capsule";
    level.play("back to camHouseR\n tap p4bZoom\n turn p4bR3 0.099");
    EXPECT_TRUE(state.aimPuzzle4.allPointedAtTwos);
    EXPECT_FALSE(wasStamped(level["noteHider"])) << "the second board has a pointer on its short capsule";
    EXPECT_TRUE(state.aimPuzzle4.solved);

    level.play("back to camFork0\n tap right2Zoom\n tap goInHouse2Zoom\n turn p2bR1 -0.07\n drag p2bR1 0 -0.15");
    EXPECT_TRUE(wasStamped(level["noteHider"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_TRUE(state.aimPuzzle2.solved) << "a board once solved stays so";
    level.play("back to camFork0\n tap right1Zoom\n tap houseRZoom\n tap houseRItemZoom");
    EXPECT_TRUE(canBePressed(level["note3"]));
}

// The block is the seven records. Each mine field's counts, buttons and lamps are the level's own, and an aim board
// never has more pointers on a capsule than it has pointers.
int minesLength() {
    BinaryWriter writer;
    Archive archive(writer);
    archive(state.minePuzzle1, state.minePuzzle2, state.minePuzzle3);
    return static_cast<int>(writer.bytes().size());
}

TEST(Level46, ARecordOfOtherBoardsMakesTheSaveUnreadable) {
    // The first field: its buttons (14), its lamps (3), their two middles, its selections; then its two counts.
    constexpr int firstCount = 4 + 14 * 4 + 4 + 3 * 4 + 4 + 2 * 12 + 4 + 14 + 4;
    const struct {
        const char* what;
        bool afterMines;
        int offset, value;
        bool refused;
    } cases[] = {
        {"the field's own count", false, firstCount, 1, false},
        {"another count", false, firstCount, 2, true},
        {"another number of buttons", false, 0, 15, true},
        {"a capsule aimed at by both pointers", true, 40, 2, false},
        {"more pointers than the board has", true, 40, 3, true},
        {"a negative count of pointers", true, 40, -1, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(46);
        const int offset = (each.afterMines ? minesLength() : 0) + each.offset;
        EXPECT_EQ(level.refusesSaveWith(offset, each.value), each.refused) << each.what;
    }
}

}  // namespace
}  // namespace vellaro
