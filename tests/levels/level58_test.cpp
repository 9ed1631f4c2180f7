#include <bit>

#include "engine/archive.h"
#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "lab/eyes.h"
#include "lab/finger.h"
#include "levels/episode3/level58/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level58::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level58, ARestoredOpenGateIsLit) {
    PlayedLevel level(58);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UsePortalKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["pKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
    EXPECT_TRUE(state.portalGateUsable);
}

// Frozen, the stairs let the player slide back to where they stood; a slide that another move has already displaced
// must not take that move back afterwards.
TEST(Level58, OnlyASlideThatHappensComesBack) {
    PlayedLevel level(58);
    level.playUntil("UseKeyAndMeltIce");
    level.play(
        "back to camMain\n tap startRightZoom startRightZoomUp\n tap stairsRightIceZoom\n expect view "
        "rightFrozenStairs");
    EXPECT_FALSE(wasStamped(level["iceStairs"]));

    CameraControls::pushCamera(level["rightVia1"]);
    level.tapDirectly("stairsRightIceZoom");
    EXPECT_EQ(state.dRemoveSlipCamera, -1);
    level.stage.run(1);
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["rightVia1"]);
}

// Once the tree has burst, the zooms past the columns stop at the fork by its nook; from there the same zooms go on to
// the third column, which the level still needs.
TEST(Level58, AfterTheTreeTheThirdColumnIsStillReached) {
    PlayedLevel level(58);
    level.playUntil("SolveMove1");
    ASSERT_GT(level["explode1"]->current, 0.1f);
    level.play("back to camLaserBetwenColumns\n tap column3Zoom\n expect view camChooseNote");
    level.play("tap column3Zoom\n expect view camLaser3Column");
    level.play("back to camLaserBetwenColumns\n tap column2Zoom column2MoveForwardZoom\n expect view camChooseNote");
    level.play("tap column3Zoom\n expect view camLaser3Column");
}

// With the first two columns chained, the third shows its beam at a half turn too, but only a quarter turn reaches the
// door's crystal.
TEST(Level58, OnlyAQuarterTurnOfTheThirdColumnOpensTheDoor) {
    PlayedLevel level(58);
    level.playUntil("OpenLaserDoor");
    level.play("drag leverLaser1 0.65 0\n back to camMain\n tap startRightZoom startRightZoomUp stairsRightIceZoom");
    level.play("tap column1Zoom\n drag laserSetter1 1.25 0\n tap column1MoveForwardZoom column2Zoom");
    level.play("drag laserSetter2 1.25 0\n drag laserSetter2 1.25 0\n tap column2MoveForwardZoom");
    level.play("drag laserSetter3 1.25 0\n drag laserSetter3 1.25 0");
    EXPECT_NEAR(level["laserSetter3"]->current, 0.5f, 0.001f);
    EXPECT_TRUE(level["laserBeamColumn3"]->visible);
    EXPECT_FALSE(wasStamped(level["laserDoor"]));
    level.play("drag laserSetter3 1.25 0");
    EXPECT_TRUE(wasStamped(level["laserDoor"]));
    EXPECT_FALSE(isQuestOpen("OpenLaserDoor"));
}

// The script lets the way on to the court be taken at any time; the shut laser door takes the presses meant for it.
TEST(Level58, TheShutLaserDoorTakesThePressesForTheCourt) {
    PlayedLevel level(58);
    level.playUntil("OpenLaserDoor");
    level.play("back to camMain\n tap startRightZoom startRightZoomUp stairsRightIceZoom columnBetwenZoom column3Zoom");
    level.play("tap column3DZoom\n expect view cam3DVia1");
    const auto way = Lab::screenPointOf(level["column3DCloseZoom"]);
    ASSERT_TRUE(way && Lab::onScreen(*way));
    Lab::Finger(level.stage).tap(*way);
    level.stage.settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["cam3DVia1"]);
}

bool onTheTree(ElementRef beam) {
    const ElementRef hit = beam->laserHit;
    return hit && std::string_view(hit->name).starts_with("explode");
}

// Either gun alone may lie on the tree for as long as it likes; both at once burst it. Until the laser door opens, the
// left gun is out of reach and its beam passes the tree by.
TEST(Level58, TheTreeBurstsOnlyUnderBothBeams) {
    PlayedLevel level(58);
    EXPECT_FALSE(onTheTree(level["laserBeamLeft"]));
    level.playThrough("OpenLaserBridge");
    level.play(
        "back to camMain\n tap startLeftZoom startLeftUpZoom firstPlatformZoom firstPlatformRightZoom\n"
        "drag leverLaser1 0.633 0");
    level.stage.run(2);
    EXPECT_TRUE(onTheTree(level["laserBeamRight"]));
    EXPECT_FALSE(onTheTree(level["laserBeamLeft"]));
    EXPECT_FALSE(wasStamped(level["explode1"]));
    EXPECT_EQ(state.secretTreeHitAmount, 0);

    level.play(
        "back to camMain\n tap startRightZoom startRightZoomUp stairsRightIceZoom columnBetwenZoom column3Zoom\n"
        "tap column3DZoom goOverBridgeZoom\n drag leverLaser2 -0.958 0");
    EXPECT_TRUE(wasStamped(level["explode1"]));
}

// The block's plain fields follow the twelve puzzles' records.
int afterThePuzzles() {
    BinaryWriter writer;
    Archive archive(writer);
    archive(state.laserPuzzle1, state.laserPuzzle2, state.laserPuzzle3, state.laserPuzzle4, state.laserPuzzle5,
            state.laserPuzzle6, state.laserPuzzle7, state.laserPuzzle8, state.laserPuzzle9);
    archive(state.dragPuzzle1, state.dragPuzzle2, state.dragPuzzle3);
    return static_cast<int>(writer.bytes().size());
}

TEST(Level58, ValuesOutOfTheirRangeMakeTheSaveUnreadable) {
    constexpr int backButton = 1, doorTimer = 5, stairsHit = 13, treeHit = 17, slipTimer = 21;
    const struct {
        int field;
        float value;
        bool refused;
    } cases[] = {
        {stairsHit, 0.5f, false}, {stairsHit, 1.5f, true}, {treeHit, -0.1f, true}, {treeHit, 0.69f, false},
        {doorTimer, -2, true},    {slipTimer, 12, false},  {backButton, 3, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(58);
        EXPECT_EQ(level.refusesSaveWith(afterThePuzzles() + each.field, std::bit_cast<int>(each.value)), each.refused)
            << each.field << " at " << each.value;
    }
}

}  // namespace
}  // namespace vellaro
