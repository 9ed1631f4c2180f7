#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode1/level4/objects.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The walkthrough's aims, from each ball's rest: the small beam onto its eye, the big one onto its eye, and from there
// onto the receiver's eye while it stands raised.
constexpr const char* aimSmallBeam = "tap smallBallSelectZoom\n look 7/6 -1/3";
constexpr const char* aimBigBeam = "tap bigBallSelectZoom\n look 2.8953 -0.3353";
constexpr const char* bigBeamToReceiver = "look -1.117 -0.334";

TEST(Level4, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(4);
    PlayedLevel::expectRegistry(107, {{0, "camBallVia"},
                                      {4, "empNoteReciver.noteMiddle"},
                                      {43, "leversCover.cube"},
                                      {61, "smallBall.smallBallLaser"},
                                      {78, "portalGate.portalEnergy"},
                                      {89, "pot28.po28_3"},
                                      {106, "pot9.pot9_3"}});
    using namespace LevelBase4;
    EXPECT_EQ(cube->name, "leversCover.cube");
    EXPECT_EQ(Cube->name, "Cube");
    ASSERT_EQ(pot28_List.size(), 3) << "pot28_3 is spelt po28_3";
    EXPECT_EQ(pot28_List[2]->name, "pot28.pot28_4");
    EXPECT_EQ(po28_List.size(), 1);
    ASSERT_EQ(camUpViaList.size(), 3);
    EXPECT_EQ(camUpViaList[0]->name, "camUpVia0");
    EXPECT_EQ(floorInnerList.size(), 1);
    ASSERT_EQ(potList.size(), 6);
    EXPECT_EQ(potList[0]->name, "pot5");
    EXPECT_EQ(potList[5]->name, "pot28");
}

TEST(Level4, TheCoverLetGoOfBelowNearlyHalfWayStaysAndPastItOpensAndFreesTheLevers) {
    PlayedLevel level(4);
    level.playUntil("SolveLevers");
    const ElementRef cover = level["leversCover"];
    level.play("drag leversCover 0 -1");
    EXPECT_FALSE(wasStamped(cover));
    EXPECT_NEAR(cover->current, 0.4f, 0.03f) << "left where it was let go";
    EXPECT_FALSE(level["leverOne"]->usable);

    level.play("drag leversCover 0 -0.3");
    EXPECT_TRUE(wasStamped(cover));
    EXPECT_EQ(cover->current, 1);
    for (const char* lever : {"leverOne", "leverTwo", "leverThree", "leverFour", "leverFive"})
        EXPECT_TRUE(level[lever]->usable) << lever;
}

// A lever let go of part of the way snaps to its nearer end. The box opens only to the whole pattern, and from then on
// the levers are dead.
TEST(Level4, TheLeversOpenTheBoxOnlyToTheirPatternAndThenStayAsTheyAre) {
    PlayedLevel level(4);
    level.playUntil("SolveLevers");
    level.play("drag leversCover 0 -1.5\n drag leverOne 0 -0.4\n drag leverTwo 0 -0.7");
    EXPECT_EQ(level["leverOne"]->current, 0) << "let go below half-way";
    EXPECT_EQ(level["leverTwo"]->current, 1);
    level.play("drag leverThree 0 -1.2\n drag leverFour 0 -1.2\n drag leverOne 0 -1.2");
    EXPECT_FALSE(wasStamped(level["box"])) << "leverTwo is wrong";
    EXPECT_FALSE(level["item_puzzlePieceThree"]->usable);

    level.play("drag leverTwo 0 1.2");
    EXPECT_TRUE(wasStamped(level["box"]));
    EXPECT_TRUE(level["item_puzzlePieceThree"]->usable);
    EXPECT_FALSE(level["leverFive"]->usable);
    LevelBase::stateSet(level["leverFive"], 0.3f, true);
    level.stage.run(1);
    EXPECT_FLOAT_EQ(level["leverFive"]->current, 0.3f) << "a dead lever no longer snaps";
}

// Each bridge follows its beam, down as soon as the beam leaves its eye and up again when it comes back, and the ways
// over them follow the bridges.
TEST(Level4, TheBridgesFollowTheirBeamsAndTheWaysOverThemFollowTheBridges) {
    PlayedLevel level(4);
    level.stage.run(1);
    EXPECT_FALSE(level["leversZoom"]->usable);
    level.play(aimSmallBeam);
    EXPECT_FALSE(isQuestOpen("OpenBridge"));
    EXPECT_EQ(level["bridgeLevers"]->current, 1);
    EXPECT_TRUE(level["leversZoom"]->usable);
    level.play("look 0 1/3");
    EXPECT_EQ(level["bridgeLevers"]->current, 0);
    EXPECT_FALSE(level["leversZoom"]->usable);
    level.play("look 0 -1/3");
    EXPECT_TRUE(level["leversZoom"]->usable);

    // Up on the tower, the way over the great bridge waits for the big beam.
    level.play("back to camMain\n tap leftZoom stairsZoom ladders");
    level.tapDirectly("overBridgeZoom");
    level.stage.settle();
    EXPECT_TRUE(CameraControls::getCurrentCamera() == level["camUp"]) << "the bridge is down";
    level.play("back to camMain");
    level.play(aimBigBeam);
    EXPECT_FALSE(isQuestOpen("OpenUpBridge"));
    EXPECT_EQ(level["bridge"]->current, 1);
    level.play("back to camMain\n tap leftZoom stairsZoom ladders overBridgeZoom\n expect view camBridge");
}

// The receiver rises in a second while the big beam holds its eye and sinks in ten once it leaves; the beam that then
// finds the receiver's eye opens the flap over the third note, once.
TEST(Level4, TheReceiverRisesWithTheBigBeamAndItsEyeOpensTheFlap) {
    PlayedLevel level(4);
    level.play(aimBigBeam);
    const ElementRef receiver = level["empNoteReciver"];
    EXPECT_EQ(receiver->current, 1);
    EXPECT_FALSE(level["note3"]->usable);

    level.play("look 0 1 now");
    level.stage.run(5);
    EXPECT_NEAR(receiver->current, 0.5f, 0.07f);
    level.stage.run(5.2f);
    EXPECT_EQ(receiver->current, 0);
    EXPECT_EQ(level["bridge"]->current, 0);

    level.play("look 0 -1\n" + std::string(bigBeamToReceiver));
    EXPECT_TRUE(wasStamped(level["flap"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_EQ(level["noteMiddle"]->current, 0) << "struck as it sank, now long dark again";
    level.play("back to camMain\n note note3");
}

// A beam swung level off the big eye lands under the raised receiver's eye, on its face; held there, it catches the eye
// as the receiver sinks through it. A level sweep of the small ball passes under its own eye.
TEST(Level4, ABeamHeldOnTheSinkingReceiverCatchesItsEyeAndASweepMissesTheSmallEye) {
    PlayedLevel level(4);
    level.play(aimBigBeam);
    level.play("look -1.117 0 now");
    level.stage.run(0.5f);
    EXPECT_TRUE(level["bigBallLaser"]->laserHit == level["empNoteReciver"]);
    EXPECT_FALSE(wasStamped(level["flap"]));
    level.stage.run(9);
    EXPECT_TRUE(wasStamped(level["flap"]));

    level.play("back to camMain\n tap smallBallSelectZoom\n look 7/6 0");
    EXPECT_EQ(level["bridgeLevers"]->current, 0);
}

TEST(Level4, TheReceiverLyingDownKeepsItsEyeFromTheBeam) {
    PlayedLevel level(4);
    level.play(aimBigBeam);
    level.play("look 0 1 now");
    level.stage.run(10.5f);
    // Straight from above the eye to where the raised receiver's eye would be, passing no other eye on the way.
    level.play("look -1.117 -1.334 now");
    level.stage.run(1);
    EXPECT_FALSE(level["bigBallLaser"]->laserHit == level["noteMiddle"]);
    EXPECT_FALSE(wasStamped(level["flap"]));
}

// Any quarter fits any place. Two placed, the level is saved and restored in the middle of the seal: the count comes
// back with the placed stones, and the other two open the wall.
TEST(Level4, TheCountOfPlacedQuartersSurvivesARestoreAndTheFourthOpensTheWall) {
    PlayedLevel level(4);
    level.playUntil("TakeKey");
    level.play(
        "tap puzzleZoom\n use PuzzlePieceFour puzzlePieceOnePlacement\n use PuzzlePieceOne puzzlePieceThreePlacement");
    EXPECT_EQ(PlayedLevel::int32At(level.savedBlock(4), 0), 2);
    const Vector3 placedAt = level["item_puzzlePieceFour"]->gameObject->position();
    EXPECT_EQ(placedAt, level["puzzlePieceOnePlacement"]->gameObject->position());

    level.resume();
    EXPECT_EQ(level["item_puzzlePieceFour"]->gameObject->position(), placedAt);
    EXPECT_TRUE(level["item_puzzlePieceFour"]->visible);
    EXPECT_FALSE(level["puzzlePieceOnePlacement"]->visible);
    level.play("use PuzzlePieceThree puzzlePieceTwoPlacement");
    EXPECT_FALSE(wasStamped(level["movingWall"]));
    level.play("use PuzzlePieceTwo puzzlePieceFourPlacement");
    EXPECT_TRUE(wasStamped(level["movingWall"]));
    EXPECT_FALSE(isQuestOpen("TakeKey"));
    EXPECT_TRUE(level["item_chestKeyWall"]->usable);
}

TEST(Level4, ACountOfQuartersOutOfRangeMakesTheSaveUnreadableAndTheLevelStartsAfresh) {
    PlayedLevel level(4);
    level.playThrough("TakeScrew2");
    EXPECT_FALSE(level.refusesSaveWith(0, 4));
    EXPECT_TRUE(level.refusesSaveWith(0, -1));
    EXPECT_TRUE(level.refusesSaveWith(0, 5));
    EXPECT_TRUE(isQuestOpen("TakeScrew2"));
    EXPECT_TRUE(level["item_puzzlePieceTwo"]->visible);
    EXPECT_FALSE(PlayedLevel::holds(0));
}

TEST(Level4, ARestoredOpenPortalHasItsParticles) {
    PlayedLevel level(4);
    EXPECT_FALSE(LevelBase::portalParticles->activeInHierarchy());
    level.playThrough("PlaceKey");
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    level.resume();
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_FALSE(level["placeKey"]->usable);
}

}  // namespace
}  // namespace vellaro
