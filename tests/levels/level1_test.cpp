#include <bit>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "frontend/in_game_widgets.h"
#include "levels/episode1/level1/objects.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The stones of the main door's pattern, and how the maze on the flap is reached from it.
constexpr const char* doorPattern = "tap g3 g8 g12 g13 g14 g17 g19 g21 g22 g24 g25";
constexpr const char* doorPatternToMaze = "tap g1 g2 g4 g5 g6 g8 g10 g11 g12 g14 g15 g17 g18 g19 g20 g22 g23";

TEST(Level1, ElementsKeepTheirPlacesInTheRegistryAndTheListsGoByNumber) {
    PlayedLevel level(1);
    PlayedLevel::expectRegistry(83, {{0, "note3"},
                                     {14, "portalGate.chestKey"},
                                     {37, "stand"},
                                     {38, "stand.g2"},
                                     {47, "stand.g24"},
                                     {61, "stand.g1"},
                                     {62, "stand.g25"},
                                     {66, "ground.gate.handle"},
                                     {82, "pot3.pot3_2"}});
    using namespace LevelBase1;
    ASSERT_EQ(gList.size(), 25);
    EXPECT_EQ(gList[0]->name, "stand.g1") << "by its number, not its place";
    EXPECT_EQ(gList[24]->name, "stand.g25");
    EXPECT_EQ(pot1_List[3]->name, "pot1.pot1_4");
    EXPECT_EQ(bList.size(), 1) << "b has no number";
    EXPECT_EQ(potList.size(), 3);
}

TEST(Level1, TheGateLetGoOfTooSoonStaysAndPastHalfwayLowersItselfForGood) {
    PlayedLevel level(1);
    level.play("drag gate 0 -1");
    EXPECT_NEAR(level["gate"]->current, 0.4f, 0.03f);
    EXPECT_FALSE(wasStamped(level["gate"]));
    EXPECT_FALSE(level["bridgeZoom"]->usable);

    level.play("drag gate 0 -0.3");
    EXPECT_EQ(level["gate"]->current, 1);
    EXPECT_FALSE(level["gate"]->usable);
    EXPECT_TRUE(level["bridgeZoom"]->usable);
    EXPECT_FALSE(isQuestOpen("LowerTheGate"));
    EXPECT_TRUE(isQuestOpen("OpenBridge"));
    EXPECT_FALSE(InGameUI::tutorialDragDown->object().activeSelf());
}

// A bar let go of short of half-way slides back shut, and past it on open; the bridge waits for both.
TEST(Level1, EachBarSnapsToTheNearerEndAndTheBridgeRisesOnlyWithBothOpen) {
    PlayedLevel level(1);
    level.playUntil("OpenBridge");
    level.play("drag doorLockR 0.3 0");
    EXPECT_EQ(level["doorLockR"]->current, 0);
    level.play("drag doorLockR 0.45 0");
    EXPECT_EQ(level["doorLockR"]->current, 1);
    EXPECT_FALSE(wasStamped(level["b1"]));
    EXPECT_FALSE(level["overBridge"]->usable);

    level.play("drag doorLockL -0.45 0");
    EXPECT_TRUE(wasStamped(level["b1"]));
    EXPECT_TRUE(level["overBridge"]->usable);
    EXPECT_TRUE(isQuestOpen("SolveKeypad"));
}

TEST(Level1, TheDoorWaitsForEveryStoneToComeToRest) {
    PlayedLevel level(1);
    level.playUntil("SolveKeypad");
    level.play("tap deviceZoom\n tap g3 g8 g12 g13 g14 g17 g19 g21 g22 g24");
    level.play("tap g25 now");
    level.stage.run(0.2f);
    EXPECT_FALSE(wasStamped(level["mainDoor"])) << "g25 is on its way in";
    level.stage.settle();
    EXPECT_TRUE(wasStamped(level["mainDoor"]));
    EXPECT_TRUE(level["climbUp"]->usable);
    EXPECT_FALSE(wasStamped(level["flap"]));
}

// The maze on the flap opens it in any of its four turns, before the door is open as well as after.
TEST(Level1, TheMazeInAnyTurnOpensTheFlap) {
    const char* mazes[] = {"tap g1 g2 g3 g4 g5 g6 g10 g11 g13 g15 g18 g20 g21 g23 g24 g25",
                           "tap g1 g3 g4 g5 g10 g11 g12 g13 g15 g16 g20 g21 g22 g23 g24 g25",
                           "tap g1 g2 g3 g5 g6 g8 g11 g13 g15 g16 g20 g21 g22 g23 g24 g25",
                           "tap g1 g2 g3 g4 g5 g6 g10 g11 g13 g14 g15 g16 g21 g22 g23 g25"};
    for (const char* maze : mazes) {
        PlayedLevel level(1);
        level.playUntil("SolveKeypad");
        level.play("tap deviceZoom");
        level.play(maze);
        EXPECT_TRUE(wasStamped(level["flap"])) << maze;
        EXPECT_TRUE(level["note3"]->usable) << maze;
        EXPECT_FALSE(wasStamped(level["mainDoor"])) << maze;
    }
    PlayedLevel level(1);
    level.playUntil("SolveKeypad");
    level.play("tap deviceZoom");
    level.play(doorPattern);
    level.play(doorPatternToMaze);
    EXPECT_TRUE(wasStamped(level["flap"]));
}

// The particles are no element, so no save knows of them: an open portal that is restored shows them all the same.
TEST(Level1, ARestoredOpenPortalHasItsParticlesInTheirOwnPlace) {
    PlayedLevel level(1);
    const ObjectRef particles = LevelBase::portalParticles;
    EXPECT_FALSE(particles->activeInHierarchy());
    EXPECT_EQ(particles->parent(), level["portalEnergy"]->gameObject);
    EXPECT_EQ(particles->localPosition(), (Vector3{0, 0, -0.35f})) << "the pose that the effect is made with";
    EXPECT_EQ(particles->localEulerAngles(), (Vector3{270, 0, 0}));

    level.playThrough("UseKey");
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    level.resume();
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(level["portalEnergy"]->visible);
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
}

// The hand on the inventory fades in over a second after the key arrives, pulsing. Its clock is the level's and its
// times are saved in the block, so a restore carries on with the fading rather than showing the hand whole.
TEST(Level1, TheHandOnTheKeyGoesOnFadingInAfterARestore) {
    PlayedLevel level(1);
    level.playUntil("GetKey");
    level.play("tap climbUp itemKey now");
    level.stage.run(0.25f);
    level.stage.reopen();
    float fadedIn = 0;
    for (int frame = 0; frame < 12; ++frame) {
        level.stage.run(1.0f / 60);
        const float pulse = 0.5f + 0.5f * std::sin(6 * LevelTime::time);
        if (pulse > 0.3f) fadedIn = std::max(fadedIn, InGameUI::tutorialItem->color.a / pulse);
    }
    EXPECT_GT(fadedIn, 0.15f);
    EXPECT_LT(fadedIn, 0.7f);
}

// Saved while a bar slides home, while the bridge rises and with the stones half set, the level goes on from there.
TEST(Level1, ALevelRestoredInTheMiddleOfItsMechanismsGoesOn) {
    PlayedLevel level(1);
    level.playUntil("OpenBridge");
    level.play("drag doorLockR 0.45 0 now");
    level.resume();
    level.stage.settle();
    EXPECT_EQ(level["doorLockR"]->current, 1);

    level.play("drag doorLockL -0.45 0 now");
    level.stage.run(1.2f);
    ASSERT_TRUE(wasStamped(level["b1"]));
    level.resume();
    level.stage.settle();
    EXPECT_EQ(level["b1"]->current, 1);
    EXPECT_TRUE(level["overBridge"]->usable);

    level.play("tap overBridge deviceZoom\n tap g3 g8 g12 g13 g14");
    level.resume();
    level.play("tap g17 g19 g21 g22 g24 g25");
    EXPECT_TRUE(wasStamped(level["mainDoor"]));
}

TEST(Level1, ATimeOutOfRangeStartsTheLevelAfresh) {
    PlayedLevel level(1);
    level.stage.run(1);
    EXPECT_FALSE(level.refusesSaveWith(0, std::bit_cast<int>(-1.0f)));
    EXPECT_FALSE(level.refusesSaveWith(4, std::bit_cast<int>(12.5f)));
    EXPECT_TRUE(level.refusesSaveWith(0, std::bit_cast<int>(-0.5f)));
    EXPECT_TRUE(level.refusesSaveWith(4, 0x7FC00000)) << "no number";
}

// The level is not of this build's campaign: it was started by name, and leads back to the menu.
TEST(Level1, GoingThroughThePortalLeadsToTheMainMenu) {
    PlayedLevel level(1);
    level.playThrough("UseKey");
    level.play("drag portal 3 0");
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camTop"]) << "a press that becomes a drag goes nowhere";
    level.play("tap portal now");
    level.stage.run(3);
    EXPECT_EQ(Scenes::active(), "MainMenu");
}

}  // namespace
}  // namespace vellaro
