/*
 * Plays level 41 through scripted gestures and checks element states, open quests and the save
 * block. Each test builds its own PlayedLevel and usually plays up to the quest it is about, so no
 * test depends on another. Stamps and `current` values show what moved, while isQuestOpen shows
 * whether the move counted as progress.
 */
#include "engine/level_base.h"
#include "lab/eyes.h"
#include "lab/finger.h"
#include "platform/scene/camera.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// Goes by the lookup alone: the effect must not be findable before the key is used, which the
// first check of ARestoredOpenGateIsLit confirms.
bool gateIsLit() { return GameObject::find("portalV3Effect") != nullptr; }

// A press where the thing is seen, whatever may be in the way.
void pressWhereItShows(PlayedLevel& level, ElementRef element) {
    const auto pixel = Lab::screenPointOf(element);
    // A failed ASSERT leaves only this helper, so the calling test runs on without the tap.
    ASSERT_TRUE(pixel && Lab::onScreen(*pixel));
    Lab::Finger(level.stage).tap(*pixel);
    level.stage.settle();
}

TEST(Level41, ARestoredOpenGateIsLit) {
    PlayedLevel level(41);
    EXPECT_FALSE(gateIsLit());
    level.playThrough("UseKey");
    EXPECT_TRUE(gateIsLit());
    level.resume();
    EXPECT_TRUE(level["item_portalKeyPlaced"]->visible);
    EXPECT_TRUE(gateIsLit());
}

TEST(Level41, TheLidCoversTheKeyUntilTheDrawerIsOut) {
    PlayedLevel level(41);
    level.playUntil("GetKey");
    level.play("tap templeZoom templeDoorZoom chestZoom");
    pressWhereItShows(level, level["item_portalKey"]);
    EXPECT_FALSE(CameraControls::inventory[0]) << "closed";
    // Half open is still short of the 0.7 at which the lid goes the rest of the way; the further
    // 0.25 below brings it to 0.75.
    level.play("turn wheelLid -0.5");
    pressWhereItShows(level, level["item_portalKey"]);
    EXPECT_TRUE(isQuestOpen("GetKey"));
    EXPECT_FALSE(CameraControls::inventory[0]);

    level.play("turn wheelLid -0.25\n tap item_portalKey");
    EXPECT_FALSE(isQuestOpen("GetKey"));
}

TEST(Level41, TheDrawerFollowsTheLidBothWaysUntilItIsLetGoPastSevenTenths) {
    PlayedLevel level(41);
    level.playUntil("GetKey");
    // Negative turns open: 0.4 out and 0.25 back leave 0.15, and the drawer must read the same as
    // the lid.
    level.play("tap templeZoom templeDoorZoom chestZoom\n turn wheelLid -0.4\n turn wheelLid 0.25");
    EXPECT_NEAR(level["drawer"]->current, 0.15f, 0.02f);
    EXPECT_NEAR(level["wheelLid"]->current, 0.15f, 0.02f);
    // 0.15 + 0.6 = 0.75 is past 0.7, so both run on to 1 and the lid can't be turned back.
    level.play("turn wheelLid -0.6");
    EXPECT_FALSE(level["wheelLid"]->usable);
    EXPECT_EQ(level["drawer"]->current, 1);
    EXPECT_EQ(level["wheelLid"]->current, 1);
}

// The hands at the levers move across the screen by offsets in the world.
TEST(Level41, BeforeTheBridgeTheWorldsXRunsToTheLeftOfTheScreen) {
    PlayedLevel level(41);
    level.playUntil("RaiseBridge");
    level.play("tap bridgeZoom");
    const Vector3 left = level["handleLeft"]->gameObject->position();
    const auto leftPixel = Lab::pixelOf(left), rightPixel = Lab::pixelOf(level["handleRight"]->gameObject->position());
    // One unit along the world's x from the left handle; a smaller pixel x lies further left.
    const auto further = Lab::pixelOf(left + Vector3{1, 0, 0});
    ASSERT_TRUE(leftPixel && rightPixel && further);
    EXPECT_LT(leftPixel->x, rightPixel->x);
    EXPECT_LT(further->x, leftPixel->x);
}

TEST(Level41, TheRightLeverAloneRaisesOnlyTheFarBlockAndLeadsNowhere) {
    PlayedLevel level(41);
    level.playUntil("RaiseBridge");
    level.play("tap bridgeZoom\n drag handleRightZoom 1 0");
    EXPECT_TRUE(wasStamped(level["iceBlock2"]));
    EXPECT_FALSE(wasStamped(level["iceBlock1"]));
    EXPECT_FALSE(level["overBridgeZoom"]->usable);
    EXPECT_TRUE(isQuestOpen("RaiseBridge"));

    level.play("drag handleLeftZoom -1 0");
    EXPECT_FALSE(isQuestOpen("RaiseBridge"));
    EXPECT_TRUE(level["templeZoom"]->usable);
}

TEST(Level41, OnTheNearBlockAloneThePlayerStopsShortOfTheTemple) {
    PlayedLevel level(41);
    level.playUntil("RaiseBridge");
    // The view must go back from the near block before the right lever can be dragged.
    level.play("tap bridgeZoom\n drag handleLeftZoom -1 0\n tap overBridgeZoom\n expect view camIce1\n back");
    level.play("drag handleRightZoom 1 0\n tap overBridgeZoom\n expect view camTemple");
}

TEST(Level41, TheOppositeOfThePatternOpensTheTempleAndTheSecretsWaitForIt) {
    PlayedLevel level(41);
    level.playUntil("SolveKeypad");
    level.play("tap overBridgeZoom templeRightZoom p4 p6");
    EXPECT_FALSE(wasStamped(level["pillarRotator"]));
    // It faces away, behind the first keypad.
    level.tapDirectly("p1_3");
    EXPECT_FALSE(wasStamped(level["p1_3"]));

    // With the taps above, p4 is tapped twice and p2, p3, p6 and p7 once each.
    level.play("tap p4 p2 p3 p7");
    EXPECT_TRUE(wasStamped(level["templeDoors"]));
    EXPECT_FALSE(isQuestOpen("SolveKeypad"));
    EXPECT_FALSE(wasStamped(level["pillarRotator"]));
}

TEST(Level41, ATimestampThatIsNoNumberMakesTheSaveUnreadable) {
    constexpr int notANumberBits = 0x7FC00000;
    PlayedLevel level(41);
    // A plain 0 at the same offset is accepted, so the refusal below comes from the value and not
    // from the place.
    EXPECT_FALSE(level.refusesSaveWith(4, 0));
    EXPECT_TRUE(level.refusesSaveWith(4, notANumberBits));
}

}  // namespace
}  // namespace vellaro
