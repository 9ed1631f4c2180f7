/*
 * Plays level 21 from a fresh PlayedLevel in each test and checks the state it leaves behind. A
 * test may jump ahead with playUntil, which stops with the named quest still open, or playThrough,
 * which finishes it. From there, gesture scripts go through play, and stage.run or stage.settle
 * moves time on. Quest, inventory and hand checks read shared state that takes no level argument,
 * so they speak of the level now running.
 */
#include <bit>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "frontend/in_game_widgets.h"
#include "lab/eyes.h"
#include "lab/finger.h"
#include "levels/episode2/level21/objects.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The stones that the door's pattern presses in, and those of the other pattern, by their numbers.
constexpr const char* doorPattern = "tap g3 g6 g8 g10 g11 g15 g16 g17 g19 g20 g22 g23 g24";
// Twelve stones, exactly those that the thirteen of doorPattern leave out of the 25.
constexpr const char* oppositeOfDoorPattern = "tap g1 g2 g4 g5 g7 g9 g12 g13 g14 g18 g21 g25";
// Seven of these twelve are also in doorPattern and five are not, so this is neither that pattern
// nor its opposite.
constexpr const char* secretPattern = "tap g3 g7 g8 g9 g11 g12 g14 g15 g17 g18 g19 g23";

// A failed find counts as dark, and the null test must come before the call through the reference.
bool gateIsLit() {
    const ObjectRef light = GameObject::find("portalV3Effect");
    return light && light->activeInHierarchy();
}

// A press where the thing is seen, whatever may be in the way.
void pressWhereItShows(PlayedLevel& level, ElementRef element) {
    const auto pixel = Lab::screenPointOf(element);
    // A failed ASSERT leaves just this helper, not the test that called it. The null test comes
    // first because onScreen needs the pixel itself.
    ASSERT_TRUE(pixel && Lab::onScreen(*pixel));
    Lab::Finger(level.stage).tap(*pixel);
    level.stage.settle();
}

TEST(Level21, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(21);
    // The stand's names are placed as text, not by number: g1 is at 34, g10 to g19 fill 35 to 44,
    // g2 follows at 45, g20 to g25 run to 51, and g3 to g9 end at 58.
    PlayedLevel::expectRegistry(92, {{0, "pot234"},
                                     {34, "stand.g1"},
                                     {35, "stand.g10"},
                                     {45, "stand.g2"},
                                     {58, "stand.g9"},
                                     {75, "pot28.po28_3"},
                                     {91, "pot55.pot55_3"}});
    using namespace LevelBase21;
    EXPECT_EQ(gList.size(), 25);
    // Here the order is by number, so stone n sits at index n - 1.
    EXPECT_EQ(gList[1]->name, "stand.g2");
    EXPECT_EQ(gList[24]->name, "stand.g25");
    EXPECT_EQ(pot28_List.size(), 3) << "pot28_3 is spelt po28_3";
    // The list closes up over a number it lacks, so index 2 holds number 4.
    EXPECT_EQ(pot28_List[2]->name, "pot28.pot28_4");
    EXPECT_EQ(po28_List.size(), 1);
    ASSERT_EQ(potList.size(), 7);
    EXPECT_EQ(potList[6]->name, "pot234") << "by its number, not its place";
    EXPECT_EQ(noteList.size(), 3);
}

TEST(Level21, TheDoorLetGoOfTooSoonStaysAndPastFourTenthsSinksByItself) {
    PlayedLevel level(21);
    level.play("drag door 0 -0.7");
    EXPECT_FALSE(wasStamped(level["door"]));
    EXPECT_NEAR(level["door"]->current, 0.35f, 0.03f);
    EXPECT_TRUE(isQuestOpen("OpenDoor"));
    EXPECT_FALSE(level["bridgeZoom"]->usable);

    // Travel adds up over drags: 0.7 gave about 0.35, so another 0.2 brings about 0.45, past the
    // 0.4 at which the door runs on to 1.
    level.play("drag door 0 -0.2");
    EXPECT_FALSE(isQuestOpen("OpenDoor"));
    EXPECT_EQ(level["door"]->current, 1);
    EXPECT_FALSE(level["door"]->usable);
    EXPECT_TRUE(level["bridgeZoom"]->usable);
}

// The bridge creeps only while the lever is held over; let go, the lever springs back and the bridge waits. Once past
// half-way the bridge runs on by itself.
TEST(Level21, TheBridgeSlidesOnlyWhileTheLeverIsHeldUntilItIsHalfWay) {
    PlayedLevel level(21);
    level.playUntil("UseLever");
    level.play("tap bridgeZoom");
    const ElementRef bridge = level["bridge"], handle = level["handle"];
    EXPECT_FLOAT_EQ(bridge->current, 0.1f);
    level.play("hold handle 1");
    EXPECT_FLOAT_EQ(bridge->current, 0.1f) << "a lever at rest drives nothing";

    level.play("drag handle 0.8 0 over 0.6");
    const float letGoAt = bridge->current;
    EXPECT_GT(letGoAt, 0.12f);
    // The bridge must still be short of half-way here, or it would run on by itself and the wait
    // below would prove nothing.
    EXPECT_LT(letGoAt, 0.5f);
    level.stage.run(2);
    EXPECT_FLOAT_EQ(bridge->current, letGoAt);
    EXPECT_EQ(handle->current, 0) << "sprung back";
    EXPECT_TRUE(isQuestOpen("UseLever"));

    level.play("drag handle 1.1 0 0 0.6 over 3");
    EXPECT_FALSE(isQuestOpen("UseLever"));
    EXPECT_EQ(bridge->current, 1);
    EXPECT_TRUE(level["islandZoom"]->usable);
}

TEST(Level21, TheOppositeOfThePatternOpensTheDoorAndAStoneStillMovingMatchesNothing) {
    PlayedLevel level(21);
    level.playUntil("EnterCombination");
    level.play("tap islandZoom");
    level.play(oppositeOfDoorPattern);
    EXPECT_FALSE(isQuestOpen("EnterCombination"));
    EXPECT_TRUE(wasStamped(level["finalDoor"]));
    EXPECT_TRUE(level["doorZoom"]->usable);

    // From here isQuestOpen answers for this second level, so the checks below no longer concern
    // the first.
    PlayedLevel again(21);
    again.playUntil("EnterCombination");
    again.play("tap islandZoom");
    again.play("tap g1 g2 g4 g5 g7 g9 g12 g13 g14 g18 g21");
    // With "now" the script returns without waiting for the stone, so eleven stones are at rest
    // and the twelfth is still moving.
    again.play("tap g25 now");
    again.stage.run(0.2f);
    EXPECT_TRUE(isQuestOpen("EnterCombination")) << "g25 is on its way in";
    again.stage.settle();
    EXPECT_FALSE(isQuestOpen("EnterCombination"));
}

TEST(Level21, AStoneTappedAgainOnItsWayTurnsBackOnlyPastHalfWay) {
    PlayedLevel level(21);
    level.playUntil("EnterCombination");
    level.play("tap islandZoom\n tap g1 now");
    level.stage.run(0.1f);
    level.play("tap g1 now");
    EXPECT_GT(level["g1"]->direction, 0) << "below half-way a second tap is refused";
    // Some 0.3 seconds after the first tap the stone is past half-way but not yet home, so this
    // tap can turn it back.
    level.stage.run(0.2f);
    level.play("tap g1 now");
    EXPECT_LT(level["g1"]->direction, 0);
    level.stage.settle();
    EXPECT_EQ(level["g1"]->current, 0);
}

// The key stands behind the temple's last door, which takes every press on it until the pattern has opened it.
TEST(Level21, TheLastDoorCoversTheKeyUntilItIsOpen) {
    PlayedLevel level(21);
    level.playUntil("EnterCombination");
    level.play("tap islandZoom");
    // The press lands on the door in front, so the key stays where it is and its quest stays open.
    pressWhereItShows(level, level["item_portalKey"]);
    EXPECT_FALSE(CameraControls::inventory[0]);
    EXPECT_TRUE(isQuestOpen("GetKey"));

    level.play(doorPattern);
    level.play("tap doorZoom item_portalKey");
    EXPECT_FALSE(isQuestOpen("GetKey"));
}

TEST(Level21, TheSecretPatternOpensTheNoteWhetherOrNotTheDoorIsOpen) {
    PlayedLevel level(21);
    level.playUntil("EnterCombination");
    level.play("tap islandZoom");
    level.play(secretPattern);
    EXPECT_TRUE(wasStamped(level["note3Lid"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_FALSE(wasStamped(level["finalDoor"]));
    EXPECT_TRUE(isQuestOpen("EnterCombination"));
}

// The brightest that a hand shows over one of its strokes.
float brightest(PlayedLevel& level, Handle<Image> hand) {
    float alpha = 0;
    // Eighty frames are about 1.33 seconds. The hand pulses, so a single sample could catch it
    // dim; the peak cannot, and it stays exactly 0 for a hand that never shows. Each call also
    // moves the level on by that time.
    for (int frame = 0; frame < 80; ++frame) {
        level.stage.run(1.0f / 60);
        alpha = std::max(alpha, hand->color.a);
    }
    return alpha;
}

// The door's hand shows until the door is open; the hand on the inventory waits for the key, pulses while it lies
// there, and goes while it is selected.
TEST(Level21, EachHandShowsOnlyWhileItsGestureIsTheNextOne) {
    PlayedLevel level(21);
    level.stage.run(2);
    EXPECT_GT(brightest(level, InGameUI::tutorialDragDown), 0.8f);
    EXPECT_EQ(brightest(level, InGameUI::tutorialItem), 0);
    level.playThrough("OpenDoor");
    EXPECT_EQ(brightest(level, InGameUI::tutorialDragDown), 0);

    level.playThrough("GetKey");
    level.stage.run(1.5f);
    EXPECT_GT(brightest(level, InGameUI::tutorialItem), 0.9f);
    level.play("select PortalKey");
    EXPECT_EQ(brightest(level, InGameUI::tutorialItem), 0);
    EXPECT_GT(brightest(level, InGameUI::tutorialPlaceKey), 0.5f) << "at the socket, with the key in hand";
}

TEST(Level21, ARestoredOpenPortalIsLitWithBothFaces) {
    PlayedLevel level(21);
    EXPECT_FALSE(gateIsLit());
    level.playThrough("UseKey");
    EXPECT_TRUE(gateIsLit());
    // The effect has to be lit again from the restored state, not just left on from play.
    level.resume();
    for (const char* shown : {"item_portalKeyPlaced", "prednji", "zadnji"}) EXPECT_TRUE(level[shown]->visible) << shown;
    EXPECT_TRUE(level["Portal"]->usable);
    EXPECT_TRUE(gateIsLit());
}

// The level is not of this build's campaign: it was started by name, and leads back to the menu.
TEST(Level21, GoingThroughThePortalLeadsToTheMainMenu) {
    PlayedLevel level(21);
    level.playThrough("UseKey");
    level.play("tap Portal now");
    // The tap does not wait, so this gives the change of scene time to finish.
    level.stage.run(3);
    EXPECT_EQ(Scenes::active(), "MainMenu");
}

TEST(Level21, ATimeOutOfRangeMakesTheSaveUnreadable) {
    PlayedLevel level(21);
    level.stage.run(1);
    // The patch is written as an int, so bit_cast passes the float's own bits; a plain conversion
    // would store the integer -1, whose bits are no valid float. Of the two negative times tried,
    // -1 is accepted and -0.5 refused.
    EXPECT_FALSE(level.refusesSaveWith(0, std::bit_cast<int>(-1.0f)));
    EXPECT_FALSE(level.refusesSaveWith(4, std::bit_cast<int>(12.5f)));
    EXPECT_TRUE(level.refusesSaveWith(0, std::bit_cast<int>(-0.5f)));
    // This bit pattern is a NaN. Every ordered comparison with it is false, so a bare test for
    // "below zero" would let it through.
    EXPECT_TRUE(level.refusesSaveWith(4, 0x7FC00000)) << "no number";
}

}  // namespace
}  // namespace vellaro
