/*
 * Plays level 5's puzzles through scripts of taps, drags and used items, and checks what each one
 * opens, refuses or keeps after a restore. The stone patterns, the weights on the table, the chain
 * of buttons and the pillar's levers are driven mostly through play(), which lets the motion
 * finish unless a tap ends in "now". Results are read from stamps, element values and open quests.
 * The last test damages single integers of the saved block and expects the save to be refused.
 */
#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode1/level5/objects.h"
#include "levels/episode1/level5/weights.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The stones of the door's pattern, and those that the bridge's pattern adds where the door's takes either.
constexpr const char* doorPattern = "tap g2 g3 g4 g7 g9 g10 g12 g15 g16 g17 g20 g21 g25";
// Together with the thirteen stones above, these four make up the bridge's seventeen.
constexpr const char* bridgeOnlyStones = "tap g14 g18 g19 g23";

// Guards the registry order, because saves refer to elements by their place in it. That order is
// not number order: g10 comes straight after g1, and item_bp2 at 135 precedes item_bp1 at 138. The
// lists have to sort this out for themselves.
TEST(Level5, ElementsKeepTheirPlacesInTheRegistryAndTheListsTheirNumberOrder) {
    PlayedLevel level(5);
    PlayedLevel::expectRegistry(173, {{0, "aa"},
                                      {19, "bpPlacement1"},
                                      {23, "bpPlacement8"},
                                      {32, "emp.rotatingPillar"},
                                      {100, "frontStand.g1"},
                                      {101, "frontStand.g10"},
                                      {133, "portalGate.portal"},
                                      {135, "item_bp2"},
                                      {138, "item_bp1"},
                                      {172, "pot6.pot6_1"}});
    using namespace LevelBase5;
    // The lists count from zero while the names count from one, so gList[1] is g2 and bList[3] is
    // b4.
    EXPECT_EQ(gList.size(), 25);
    EXPECT_EQ(gList[1]->name, "frontStand.g2");
    EXPECT_EQ(bpPlacementList[4]->name, "bpPlacement5");
    EXPECT_EQ(item_bpList[0]->name, "item_bp1");
    EXPECT_EQ(bList[3]->name, "backgroundCube4.b4");
    EXPECT_EQ(camUpViaList.size(), 2);
    EXPECT_EQ(backgroundCubeList.size(), 3) << "the first block bears no number";
    EXPECT_EQ(potList.size(), 9);
}

// The door's pattern with its four free stones pressed in is the bridge's as well.
TEST(Level5, TheDoorsPatternWithItsFreeStonesInOpensTheBridgeInTheSameFrameAndOnlyBothLetThePlayerIn) {
    PlayedLevel level(5);
    level.play(doorPattern);
    level.play("tap g18 g19 g23");
    EXPECT_TRUE(wasStamped(level["doorLeft"]));
    EXPECT_FALSE(wasStamped(level["bridgeOutside"])) << "g14 is still out";
    level.play("tap bridgeZoom");
    level.tapDirectly("camEnterZoom");
    level.stage.settle();
    EXPECT_TRUE(CameraControls::getCurrentCamera() == level["camBridge"]) << "the bridge is still up";

    PlayedLevel both(5);
    both.play(bridgeOnlyStones);
    both.play("tap g2 g3 g4 g7 g9 g10 g12 g15 g16 g17 g20 g21");
    EXPECT_FALSE(wasStamped(both["doorLeft"]));
    // g25 is the last stone that both patterns lack. With "now" the script does not wait for it,
    // so the 0.3 seconds that follow catch it still moving.
    both.play("tap g25 now");
    both.stage.run(0.3f);
    EXPECT_FALSE(wasStamped(both["doorLeft"])) << "a stone on its way is neither in nor out";
    both.stage.settle();
    ASSERT_TRUE(wasStamped(both["doorLeft"]));
    // Equal stamps show that one stone set off both in the same frame.
    EXPECT_EQ(both["doorLeft"]->stamp, both["bridgeOutside"]->stamp);
    both.play("tap bridgeZoom camEnterZoom");
    EXPECT_TRUE(CameraControls::getCurrentCamera() == both["camEnter"]);
}

TEST(Level5, EitherCheckerboardOpensTheFlapWhateverTheDoorAndBridge) {
    PlayedLevel level(5);
    level.play("tap g1 g3 g5 g7 g9 g11 g13 g15 g17 g19 g21 g23 g25");
    EXPECT_TRUE(wasStamped(level["flap"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_TRUE(isQuestOpen("OpenDoor") && isQuestOpen("OpenBridge"));

    PlayedLevel other(5);
    other.playThrough("OpenDoor");
    // Starting from the bridge's seventeen stones, these taps let nine odd ones out and press 6,
    // 8, 22 and 24 in. The twelve even stones remain, which is the other checkerboard.
    other.play("tap g3 g6 g7 g8 g9 g15 g17 g19 g21 g22 g23 g24 g25");
    EXPECT_TRUE(wasStamped(other["flap"]));
}

// All five weights are gathered; the bridge's places first, then the key's.
TEST(Level5, OnlyExactlyTheCombinationsPlacesCountAndEachWorksOnce) {
    PlayedLevel level(5);
    level.playUntil("ComboBridge");
    level.play(
        "tap tableZoom\n use bp1 bpPlacement1\n use bp2 bpPlacement4\n use bp3 bpPlacement6\n use bp4 bpPlacement7");
    EXPECT_FALSE(level["bpPlacement7"]->visible) << "a place that holds a weight takes no other";
    level.play("use bp5 bpPlacement10");
    EXPECT_FALSE(wasStamped(level["upBridge"])) << "a weight too many off the combination";
    // Tapping a weight on the table puts it back in the inventory and frees its place, which shows
    // again.
    level.play("tap item_bp5");
    EXPECT_TRUE(level["bpPlacement10"]->visible);
    EXPECT_TRUE(PlayedLevel::holds(Level5::bp5));
    // Places 1, 4, 6, 7 and 9 are now filled, which is the bridge's combination; 10 in place of 9
    // was not enough.
    level.play("use bp5 bpPlacement9");
    EXPECT_FALSE(isQuestOpen("ComboBridge"));
    EXPECT_TRUE(level["camChestZoom"]->usable);

    // Taken off and put back, the bridge's places change nothing more.
    const float stamp = level["upBridge"]->stamp;
    level.play("tap item_bp5\n use bp5 bpPlacement9");
    // A second opening would have given a new stamp, so an unchanged one shows that the
    // combination did not fire again.
    EXPECT_EQ(level["upBridge"]->stamp, stamp);
    EXPECT_FALSE(wasStamped(level["keyCoverLid"]));
}

// Covers the chain b1 to b4, where pressing one button brings up the next. A button may be pressed
// while it is still rising, and then goes straight down.
TEST(Level5, EachButtonRisesOnceTheOneBeforeIsDownAndTheLastStopsWhereThePillarRises) {
    PlayedLevel level(5);
    level.playUntil("PressKey1");
    level.play("tap b1 now");
    EXPECT_TRUE(level["b2"]->usable) << "before it has risen";
    level.tapDirectly("b2");
    level.stage.settle();
    EXPECT_EQ(level["b2"]->current, 1) << "straight to the end";
    EXPECT_FALSE(isQuestOpen("PressKey2"));
    level.play("tap b3");
    // Risen but not yet pressed, a button rests at 0.5; pressed right down, as b2 was, it reads 1.
    EXPECT_EQ(level["b4"]->current, 0.5f);
    level.play("tap camB4Zoom b4");
    EXPECT_TRUE(wasStamped(level["rotatingPillar"]));
    EXPECT_GE(level["b4"]->current, 0.9f);
    // Unlike b2, the last button stops partway, so its value is checked against a narrow band and
    // not against 1.
    EXPECT_LT(level["b4"]->current, 0.91f);
}

TEST(Level5, TheLeversTurnTheSectionsOnlyWhileThePillarStandsAndTheBridgeIsShut) {
    PlayedLevel level(5);
    level.playUntil("PressKey1");
    level.play("tap leverOne");
    EXPECT_EQ(level["pillarTop"]->current, 0) << "the pillar is still down";

    level.playThrough("PressKey4");
    // The second tap comes 0.1 seconds into the turn. Had it counted, the section would end at 0.5
    // and not at 0.25.
    level.play("tap leverOne now");
    level.stage.run(0.1f);
    level.play("tap leverOne now");
    level.stage.settle();
    EXPECT_EQ(level["pillarTop"]->current, 0.25f) << "a tap while it turns is lost";

    level.play("tap leverOne leverOne leverOne");
    EXPECT_EQ(level["pillarTop"]->current, 0) << "a whole turn is none";
    // The fourth quarter brings the section to 1, which is stored as 0, in current and in the
    // committed value differently: current wraps while commited keeps the 1.
    EXPECT_EQ(level["pillarTop"]->commited, 1);
    // Three, two and one quarter turns put the top at 0.75, the middle at 0.5 and the lower
    // section at 0.25, which solves the slider.
    level.play("tap leverOne leverOne leverOne\n tap leverTwo leverTwo\n tap leverThree");
    EXPECT_FALSE(isQuestOpen("SolveSlider"));
    EXPECT_TRUE(level["camOutRightSideZoom"]->usable);
    level.play("tap leverThree");
    EXPECT_EQ(level["pillarDown"]->current, 0.25f) << "the sections stop with the bridge open";
}

// A section restored between two quarters has lost its aim, and its committed value is still the quarter it left: its
// lever's next tap sends it on to the next quarter, not back to where it stands still.
TEST(Level5, ASectionSavedInMidTurnGoesOnToTheNextQuarter) {
    PlayedLevel level(5);
    level.playThrough("PressKey4");
    // Left turning by "now", so that the save is made between 0 and 0.25.
    level.play("tap leverTwo now");
    const float midway = level.resumeMidway("pillarMiddle", 0.2f, 0.05f, 0.2f);
    EXPECT_EQ(level["pillarMiddle"]->current, midway) << "it rests where it stood";
    level.play("tap leverTwo");
    EXPECT_EQ(level["pillarMiddle"]->current, 0.25f);
    level.play("tap leverTwo");
    // From a full quarter the lever again moves the section by exactly one more.
    EXPECT_EQ(level["pillarMiddle"]->current, 0.5f);
}

TEST(Level5, TheMachinesLeverDropsOncePastHalfwayAndStays) {
    PlayedLevel level(5);
    level.play("tap machine3Zoom\n drag leverFive 0 -0.6");
    EXPECT_FALSE(wasStamped(level["leverFive"]));
    EXPECT_TRUE(level["leverFive"]->usable);
    // This drag is shorter than the first, yet it passes halfway, because the lever keeps the way
    // it has already been pulled.
    level.play("drag leverFive 0 -0.4");
    EXPECT_TRUE(wasStamped(level["leverFive"]));
    EXPECT_FALSE(level["leverFive"]->usable);
    EXPECT_EQ(level["leverFive"]->current, 1);
}

TEST(Level5, ARestoredOpenPortalHasItsParticlesAndTheTableKeepsItsWeights) {
    PlayedLevel level(5);
    level.playThrough("PlaceKey");
    level.resume();
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    EXPECT_TRUE(level["portal"]->usable);
    // These five places hold the weights of the key's combination, and an occupied place is
    // hidden.
    for (const char* place : {"bpPlacement1", "bpPlacement2", "bpPlacement3", "bpPlacement8", "bpPlacement11"})
        EXPECT_FALSE(level[place]->visible) << place;
    level.play("back to camEnter\n tap tableZoom item_bp1");
    EXPECT_TRUE(level["bpPlacement1"]->visible) << "the restored table still knows which weight stands where";
}

// The block: four masks of 25, twelve places, two combinations of five places, four buttons.
TEST(Level5, ADamagedBlockStartsTheLevelAfresh) {
    // Each mask is a count and 25 integers, 104 bytes, so the four end at 416. The places take 4 +
    // 12 * 4 = 52 bytes, up to 468, and the two combinations 24 each, up to 516. A count and one
    // byte for each of the four buttons bring the block to 524.
    constexpr int placed = 416, bridgeCombination = 468, pressed = 516;
    // Places in the registry.
    constexpr int firstWeight = 138, portal = 133;
    PlayedLevel level(5);
    level.playUntil("ComboKey");
    const Bytes block = level.savedBlock(524);
    EXPECT_EQ(PlayedLevel::int32At(block, 0), 25);
    EXPECT_EQ(PlayedLevel::int32At(block, placed), 12);
    EXPECT_EQ(PlayedLevel::int32At(block, pressed), 4);
    // A place stores the registry index of the weight on it; here the first place holds item_bp1.
    EXPECT_EQ(PlayedLevel::int32At(block, placed + 4), firstWeight);

    EXPECT_FALSE(level.refusesSaveWith(4, 2)) << "a mask may take either";
    // A refused save starts the level afresh: this one needs the weights still on the table.
    EXPECT_TRUE(level.refusesSaveWith(placed + 8, firstWeight)) << "one weight on two places";
    // Wrong counts, a mask entry above 2, and combination places outside 0 to 11 must each be
    // refused.
    for (const auto& [offset, value] : {std::pair{0, 26},
                                        {4, 3},
                                        {placed, 11},
                                        {bridgeCombination + 4, 12},
                                        {bridgeCombination + 8, -1},
                                        {pressed, 5}})
        EXPECT_TRUE(level.refusesSaveWith(offset, value)) << offset;
    // The portal's 133 is a valid registry index, so a range check on the registry alone would let
    // it through.
    EXPECT_TRUE(level.refusesSaveWith(placed + 8, portal)) << "only a weight stands on a place";
}

}  // namespace
}  // namespace vellaro
