#include "engine/camera_stack.h"
#include "engine/driver/camera_steps.h"
#include "engine/level_base.h"
#include "levels/episode1/level7/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// Where the island-four pillars are turned.
void goToTheSquareOfPillars(PlayedLevel& level) {
    level.playUntil("OpenLadder");
    level.play("tap islandThreeOneZoom islandFourOneZoom");
}

bool portalParticlesShow() { return LevelBase::portalParticles && LevelBase::portalParticles->activeInHierarchy(); }

TEST(Level7, ElementsKeepTheirPlacesAndTheButtonListsGoByNumber) {
    PlayedLevel level(7);
    PlayedLevel::expectRegistry(141, {{0, "note2"},
                                      {55, "empPillar1.pillarOne.Icosphere"},
                                      {61, "PillarParentForRotation.pillarThree.bridgeButton"},
                                      {112, "pillarSixButton1"},
                                      {114, "note1"},
                                      {140, "pot9.pot9_3"}});
    using namespace LevelBase7;
    ASSERT_EQ(pillarSixButtonList.size(), 10);
    EXPECT_EQ(pillarSixButtonList[0]->name, "pillarSixButton1") << "registered late, it still comes first";
    EXPECT_EQ(pillarSixButtonList[9]->name, "pillarSixButton10");
    EXPECT_EQ(pillarFiveButtonList[1]->name, "pillarFiveButton2");
    EXPECT_EQ(fallingList.size(), 5);
    // The lines skip 9, and the plain "line" has no number.
    ASSERT_EQ(lineList.size(), 8);
    EXPECT_EQ(lineList[0]->shortName(), "line2");
    EXPECT_EQ(lineList[7]->shortName(), "line10");
    ASSERT_EQ(potList.size(), 6);
    EXPECT_EQ(potList[5]->name, "pot13");
    EXPECT_EQ(pot3_List.size(), 4);
    EXPECT_EQ(bList.size(), 1);
}

// The committed value moves only when the finger lets go, so a button held past six tenths and let go lower opens
// nothing; let go past it, the bridge comes down and the pillar can no longer be turned.
TEST(Level7, TheBridgeButtonOpensOnlyWhenLetGoPastSixTenths) {
    PlayedLevel level(7);
    level.playUntil("OpenFirstBridge");
    level.play("tap bridgeOneZoom\n tap pillarThree pillarThree");
    const ElementRef button = level["bridgeButton"];
    level.play("drag bridgeButton 0 -0.8 0 0.4");
    EXPECT_NEAR(button->commited, 0.4f, 0.05f);
    EXPECT_TRUE(isQuestOpen("OpenFirstBridge"));
    EXPECT_FALSE(level["bridgeTwoZoom"]->usable);

    level.play("drag bridgeButton 0 -0.3");
    EXPECT_FALSE(isQuestOpen("OpenFirstBridge"));
    EXPECT_EQ(level["bridgeTwo"]->current, 1);
    EXPECT_TRUE(level["bridgeTwoZoom"]->usable);
    EXPECT_FALSE(level["pillarThree"]->usable);
}

// A save taken in the middle of a quarter turn keeps the value but not the aim. A tap then carries the stone on to the
// next quarter, and it turns on from there as before, for the pillars as for the pieces.
TEST(Level7, AStoneSavedInMidTurnGoesOnToTheNextQuarter) {
    PlayedLevel level(7);
    goToTheSquareOfPillars(level);
    level.play("tap pillarTwo now");
    level.stage.run(0.2f);
    ASSERT_GT(level["pillarTwo"]->current, 0.05f);
    ASSERT_LT(level["pillarTwo"]->current, 0.2f);
    level.resume();
    EXPECT_FALSE(Level7::state.pillars[1].target);
    level.play("tap pillarTwo");
    EXPECT_EQ(level["pillarTwo"]->current, 0.25f);
    level.play("tap pillarTwo");
    EXPECT_EQ(level["pillarTwo"]->current, 0.5f);

    PlayedLevel pieces(7);
    pieces.playUntil("SolvePillar4");
    pieces.play("tap bridgeTwoZoom pillarFourZoom");
    const float start = pieces["pillarFourPieceFour"]->current;
    pieces.play("tap pillarFourPieceFour now");
    pieces.stage.run(0.2f);
    pieces.resume();
    pieces.play("tap pillarFourPieceFour");
    EXPECT_EQ(pieces["pillarFourPieceFour"]->current, start + 0.25f);
}

// A quarter past 0.75 ends at 1, which looks like 0 and reads 0, so the next tap turns it to 0.25; only the angles of
// one of the patterns raise the stairs, and the camera shakes while the pillars grind.
TEST(Level7, TheFourPillarsRaiseTheStairsOnlyInOneOfThePatterns) {
    PlayedLevel level(7);
    goToTheSquareOfPillars(level);
    const ElementRef one = level["pillarOne"];
    level.play("tap pillarOne pillarOne pillarOne pillarOne");
    EXPECT_EQ(one->current, 0);
    level.play("tap pillarOne now");
    level.stage.run(0.1f);
    EXPECT_GE(CameraControls::shakeTimestamp, LevelTime::time) << "shaking while it turns";
    level.stage.settle();
    EXPECT_EQ(one->current, 0.25f);

    // Pattern A's angles, but on other pillars: 0.25, 0.5, 0.75, 0.
    level.play("tap pillarTwo pillarTwo pillarSeven pillarSeven pillarSeven");
    EXPECT_FALSE(wasStamped(level["stairs"]));
    EXPECT_TRUE(isQuestOpen("OpenLadder"));
    // Pattern C: 0.5, 0.25, 0, 0.75.
    level.play("tap pillarOne pillarTwo pillarTwo pillarTwo pillarSeven pillarEight pillarEight pillarEight");
    EXPECT_TRUE(wasStamped(level["stairs"]));
    EXPECT_FALSE(isQuestOpen("OpenLadder"));
    EXPECT_TRUE(level["islandFourStairsZoom"]->usable);
}

// A wrong button lifts every one that is in and starts the row over; the wrong one is not its first, even when it is
// the first button.
TEST(Level7, AWrongButtonStartsTheRowOver) {
    PlayedLevel level(7);
    level.playUntil("SolvePillar6");
    level.play("back\n tap pillarSix");
    level.play("tap pillarSixButton1 pillarSixButton2 pillarSixButton3");
    EXPECT_EQ(Level7::state.currentPillarSixButton, 4);
    level.play("tap pillarSixButton5");
    for (const char* button : {"pillarSixButton1", "pillarSixButton2", "pillarSixButton3", "pillarSixButton5"})
        EXPECT_EQ(level[button]->current, 0) << button;
    EXPECT_EQ(Level7::state.currentPillarSixButton, 1);
    level.play("tap pillarSixButton1 pillarSixButton2 pillarSixButton3 pillarSixButton4 pillarSixButton5");
    level.play("tap pillarSixButton6 pillarSixButton7 pillarSixButton8 pillarSixButton9 pillarSixButton10");
    EXPECT_FALSE(isQuestOpen("SolvePillar6"));
    EXPECT_EQ(level["bridgeThree"]->current, 0.5f) << "two pillars of the island are done";
}

// From one pillar of buttons to the other the view takes the place of the first, so one step back leads off the
// island's middle.
TEST(Level7, GoingBetweenThePillarsOfButtonsNeverDeepensTheWayBack) {
    PlayedLevel level(7);
    level.playUntil("SolvePillar6");
    level.play("back\n tap pillarSix");
    const auto depth = CameraControls::cameraStack.size();
    level.play("tap pillarFive");
    EXPECT_EQ(CameraControls::cameraStack.size(), depth);
    level.play("expect view camPillarFive\n back\n expect view camIslandTwo");
}

TEST(Level7, TheKeyComesOutOfTheWallOnlyOnceBothRocksBeforeItAreBroken) {
    PlayedLevel level(7);
    level.playUntil("GetKey");
    level.play("tap islandFourStairsZoom chestZoom\n use Pickaxe falling1");
    level.tapDirectly("item_chestKeyWall");
    EXPECT_TRUE(isQuestOpen("GetKey"));
    level.play("use Pickaxe falling2\n tap item_chestKeyWall");
    EXPECT_FALSE(isQuestOpen("GetKey"));
    EXPECT_TRUE(PlayedLevel::holds(Level7::Key));
    EXPECT_TRUE(PlayedLevel::holds(Level7::Pickaxe)) << "the pickaxe stays in hand";
}

// The sand bursts on the first turn of the first pillar only, also after a restore; and a restored open portal shows
// its particles, which no save knows of.
TEST(Level7, TheSandBurstsOnceAndARestoredPortalShowsItsParticles) {
    PlayedLevel level(7);
    goToTheSquareOfPillars(level);
    level.play("tap pillarOne");
    EXPECT_TRUE(Level7::pParticlesSand->isPlaying());
    level.resume();
    EXPECT_TRUE(Level7::state.didParticle);
    level.play("tap pillarOne");
    EXPECT_FALSE(Level7::pParticlesSand->isPlaying());

    PlayedLevel portal(7);
    EXPECT_FALSE(portalParticlesShow());
    portal.playThrough("UseKey");
    EXPECT_TRUE(portalParticlesShow());
    portal.resume();
    EXPECT_TRUE(portal["portal"]->usable);
    EXPECT_TRUE(portal["portalEnergy"]->visible);
    EXPECT_TRUE(portalParticlesShow());
}

// The block: two flags, the pieces and both rows of buttons as counted references, the two counters from 1 to 10 and
// three flags. A save whose arrays or counters do not fit is refused, and the level starts afresh.
TEST(Level7, ADamagedBlockStartsTheLevelAfresh) {
    PlayedLevel level(7);
    level.playUntil("SolvePillar6");
    level.play("back\n tap pillarSix\n tap pillarSixButton1 pillarSixButton2");
    const Bytes block = level.savedBlock(121);
    EXPECT_EQ(PlayedLevel::int32At(block, 2), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 22), 10);
    EXPECT_EQ(PlayedLevel::int32At(block, 66), 10);
    EXPECT_EQ(PlayedLevel::int32At(block, 114), 3);

    EXPECT_FALSE(level.refusesSaveWith(110, 10));
    EXPECT_TRUE(level.refusesSaveWith(2, 5)) << "a fifth piece";
    EXPECT_TRUE(level.refusesSaveWith(22, 9)) << "a row of nine";
    EXPECT_TRUE(level.refusesSaveWith(6, PlayedLevel::int32At(block, 10))) << "pieces out of their order";
    EXPECT_TRUE(level.refusesSaveWith(110, 0));
    EXPECT_TRUE(level.refusesSaveWith(114, 11));
}

}  // namespace
}  // namespace vellaro
