#include <bit>

#include "engine/archive.h"
#include "engine/camera_stack.h"
#include "engine/driver/camera_steps.h"
#include "engine/level_base.h"
#include "lab/eyes.h"
#include "levels/episode3/level48/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level48::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level48, ARestoredOpenGateIsLit) {
    PlayedLevel level(48);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
}

// The portal shuts the way back for the moments before the next scene; leaving the lift long before lifts only its own.
TEST(Level48, ThePortalsLockOutlastsTheLifts) {
    PlayedLevel level(48);
    level.playThrough("UseKey");
    EXPECT_FALSE(CameraControls::nowhereToGoBack()) << "the lift let go of its lock at the top";
    level.play("tap portalGate now");
    level.stage.run(0.5f);
    EXPECT_TRUE(CameraControls::nowhereToGoBack());
}

// A panel's last brick still settling as the player turns away: its quest closes all the same.
TEST(Level48, APanelSolvedBehindThePlayersBackClosesItsOwnQuest) {
    const struct {
        const char* quest;
        // The quest's block but its last move, and that move, let go of short of its node.
        const char* leadUp;
        const char* lastMove;
        const char* stillOpen;
    } panels[] = {
        {"SolveTetris3",
         "look -2.4 0\n tap basementRightZoom\n turn p3T -1/4\n drag sliderClick4 0.58 0\n drag sliderClick4 0 1.92\n"
         "turn p3Line -1/4\n turn p3T 1/4\n drag sliderClick4 -1.25 0\n drag sliderClick4 0 -0.58",
         "drag sliderClick5 0 0.4 now", nullptr},
        {"SolveTetrisLeft",
         "back to camElevator\n drag leverLiftZoom -0.6 0 0 0.1 0 -0.1 0 0.1 0 -0.1 0 0.1 0 -0.1 0 0.1 0 -0.1 over 6\n"
         "back to camStart\n look 1.6 0\n tap towerLeftZoom\n turn p4T1 1/4\n turn p4T2 1/4\n"
         "drag p4sqr1Click 0.42 0\n drag p4sqr1Click 0 -0.42\n drag p4sqr1Click 0.42 0\n drag p4sqr1Click 0 -0.42\n"
         "drag p4sqr1Click 0.92 0\n drag p4sqr1Click 0 0.42\n drag p4sqr2Click -1.42 0",
         "drag p4sqr3Click -1.38 0 now", "SolveTetrisRight"},
    };
    for (const auto& panel : panels) {
        PlayedLevel level(48);
        level.playUntil(panel.quest);
        level.play(panel.leadUp);
        level.play(panel.lastMove);
        CameraControls::popCamera();
        level.stage.settle();
        EXPECT_FALSE(isQuestOpen(panel.quest)) << panel.quest;
        if (panel.stillOpen) {
            EXPECT_TRUE(isQuestOpen(panel.stillOpen)) << panel.quest;
        }
    }
}

bool canBePressed(ElementRef element) { return Lab::aimAt(element).pixel.has_value(); }

// Until the top floor's fourth panel has raised its slab, the slab takes every press that would reach the key.
TEST(Level48, TheKeyIsOutOfReachUntilItsSlabRises) {
    PlayedLevel level(48);
    level.playUntil("SolvePuzzle4");
    level.play("tap towerUpZoom upMiddleZoom");
    EXPECT_FALSE(canBePressed(level["item_Key"]));
    level.play(
        "back\n tap upLeftZoom\n tap newP4_7 newP4_12 newP4_14 newP4_15 newP4_17 newP4_19\n back\n tap upMiddleZoom");
    EXPECT_TRUE(canBePressed(level["item_Key"]));
}

// The ways on at the bottom of the shaft are out of sight and reach from every stop of the lift but the last.
TEST(Level48, TheBasementIsReachedOnlyFromTheLiftsLastStop) {
    PlayedLevel level(48);
    level.playUntil("PlaceGear");
    level.play("tap goLiftZoom");
    for (int stop = 0; stop <= 6; ++stop) {
        LevelBase::stateSet(level["elevator"], stop / 6.0f, true);
        level.stage.run(0.2f);
        for (const char* way : {"basementZoom", "leftTopPlacement"})
            EXPECT_EQ(canBePressed(level[way]), stop == 6) << way << " at stop " << stop;
    }
}

// Held at its left end, the lift lever opens its lid only with the middle gear in, and only in one drag.
TEST(Level48, TheLidWantsFiveSecondsOfOneDragWithTheGearIn) {
    // Over to the left end, and kept there with small moves, since only a moving finger counts.
    constexpr const char* wiggle =
        "drag leverLiftZoom -0.6 0 0 0.1 0 -0.1 0 0.1 0 -0.1 0 0.1 0 -0.1 0 0.1 0 -0.1 0 0.1 0 -0.1 0 0.1 0 -0.1 0 0.1 "
        "0 -0.1 0 0.1 0 -0.1 0 0.1 0 -0.1 0 0.1 0 -0.1 over ";
    PlayedLevel level(48);
    level.playUntil("PlaceGear");
    level.play("tap goLiftZoom\n" + std::string(wiggle) + "8");
    EXPECT_FALSE(wasStamped(level["note3Hider"])) << "no gear";
    EXPECT_EQ(state.timeGoingLeftLever, 0);

    level.play("use Gear gearPlace\n" + std::string(wiggle) + "4\n" + wiggle + "4");
    EXPECT_FALSE(wasStamped(level["note3Hider"])) << "two short drags";
    level.play(std::string(wiggle) + "8");
    EXPECT_TRUE(wasStamped(level["note3Hider"]));
    EXPECT_TRUE(level["note3"]->usable);
}

// The block's plain fields follow the ten panels' records.
int afterThePanels() {
    BinaryWriter writer;
    Archive archive(writer);
    archive(state.shapePuzzle1, state.shapePuzzle2, state.shapePuzzle3, state.shapePuzzle4, state.shapePuzzle5);
    archive(state.tetrisPuzzle1, state.tetrisPuzzle2, state.tetrisPuzzle3, state.tetrisPuzzle4, state.tetrisPuzzle5);
    return static_cast<int>(writer.bytes().size());
}

TEST(Level48, AHoldLongerThanTheLidsOrBelowNothingMakesTheSaveUnreadable) {
    const struct {
        float held;
        bool refused;
    } cases[] = {{0, false}, {4.9f, false}, {5.5f, true}, {-0.5f, true}};
    for (const auto& each : cases) {
        PlayedLevel level(48);
        const int timer = afterThePanels() + 4;
        EXPECT_EQ(level.refusesSaveWith(timer, std::bit_cast<int>(each.held)), each.refused) << each.held;
    }
}

}  // namespace
}  // namespace vellaro
