#include <bit>
#include <string>
#include <tuple>
#include <vector>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode1/level8/objects.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// Each ball's angles, yaw and pitch, at which its beam rests on a target, as the walkthrough aims them.
struct Aim {
    const char* target;
    float yaw, pitch;
};
constexpr Aim leftOnL1{"l1", 146, 340}, leftOnL2{"l2", 166, 340}, leftOnR2{"r2", 233.6f, 340};
constexpr Aim rightOnR3{"r3", 218.7f, 340}, rightOnR2{"r2", 147.3f, 340};

// Turns the ball in one step, as no finger can, and lets the beam find its target.
void aim(PlayedLevel& level, const char* ball, Aim aim) {
    level[ball]->gameObject->setEulerAngles({aim.pitch, aim.yaw, 0});
    level.stage.run(0.1f);
}

bool lit(ElementRef target) { return wasStamped(target) && target->direction > 0; }

// The block: four arrays of elements, the two targets and six timers.
constexpr int leftHitAt = 4 + 7 * 4 + 4 + 20 * 4 + 4 + 4 * 4 + 4 + 4 * 4;

TEST(Level8, ElementsKeepTheirPlacesAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(8);
    PlayedLevel::expectRegistry(142, {{0, "camPortalVia2"},
                                      {23, "portalKeyPlacementCover.portalCoverKeyhole"},
                                      {63, "gateSecondRot_19"},
                                      {71, "gateSecondRot"},
                                      {91, "gateFirstRot_1"},
                                      {112, "portalGate.placeKey"},
                                      {141, "pot4.pot4_4"}});
    using namespace LevelBase8;
    ASSERT_EQ(gateSecondRot_List.size(), 20) << "the ring's parent has no number";
    EXPECT_EQ(gateSecondRot_List[0]->name, "gateSecondRot_1");
    EXPECT_EQ(gateSecondRot_List[19]->name, "gateSecondRot_20");
    EXPECT_EQ(rList[0]->name, "r1");
    EXPECT_EQ(p2cList[0]->name, "parrent.p2c1");
    ASSERT_EQ(potList.size(), 5);
    EXPECT_EQ(potList[4]->name, "pot10");
    EXPECT_EQ(camPortalViaList.size(), 1);
    EXPECT_EQ(stepsList.size(), 1);
}

TEST(Level8, TheBlockHoldsTheFourGroupsInTheirOrderAndNothingElseThanItsTargetsAndTimers) {
    PlayedLevel level(8);
    level.stage.run(1);
    const Bytes block = level.savedBlock(188);
    const int firstRing = 0, secondRing = 4 + 7 * 4, leftParts = secondRing + 4 + 20 * 4, rightParts = leftParts + 20;
    for (const auto& [at, count, first] :
         {std::tuple{firstRing, 7, 91}, {secondRing, 20, 68}, {leftParts, 4, 37}, {rightParts, 4, 32}}) {
        EXPECT_EQ(PlayedLevel::int32At(block, at), count);
        EXPECT_EQ(PlayedLevel::int32At(block, at + 4), first) << "the first of the group, by its place";
    }
    EXPECT_EQ(PlayedLevel::int32At(block, leftHitAt), 0);
    EXPECT_EQ(PlayedLevel::int32At(block, leftHitAt + 8), std::bit_cast<int>(-1.0f)) << "an idle timer";
}

TEST(Level8, ADamagedBlockStartsTheLevelAfresh) {
    PlayedLevel level(8);
    level.stage.run(1);
    struct Patch {
        int at, value;
        bool refused;
        const char* what;
    };
    const Patch patches[] = {
        {leftHitAt, 4, false, "a target of the last pair"},
        {leftHitAt + 4, 5, true, "a target beyond the last pair"},
        {leftHitAt, -1, true, "a target before none"},
        {0, 6, true, "a ring of six"},
        {4, 93, true, "another segment in the first's place"},
        {4 + 7 * 4, 19, true, "a second ring of nineteen"},
        {leftHitAt + 8, std::bit_cast<int>(12.5f), false, "a running timer"},
        {leftHitAt + 8, std::bit_cast<int>(-0.5f), true, "a time before the level"},
        {leftHitAt + 28, 0x7FC00000, true, "a timer that is no number"},
    };
    for (const Patch& patch : patches)
        EXPECT_EQ(level.refusesSaveWith(patch.at, patch.value), patch.refused) << patch.what;
}

// The fixed step can bring a turn to its sixth exactly. It must go on from there at the next tap.
TEST(Level8, APartGoesOnBySixthsWhereverItsTurnEnds) {
    PlayedLevel level(8);
    level.playUntil("LeftRotationLaser");
    level.play("look 2.2 0\n tap finalRingPuzzleLeftZoom");
    const ElementRef part = level["p1c4"];
    for (const float rest : {5.0f / 6, 0.0f, 1.0f / 6, 2.0f / 6, 0.5f}) {
        level.play("tap p1c4");
        EXPECT_FLOAT_EQ(part->current, rest);
        EXPECT_EQ(part->commited, part->current);
    }
}

// A segment tapped again on its way takes no new aim; saved on its way, it goes on after the restore.
TEST(Level8, ASegmentOnItsWayRefusesTapsAndGoesOnAfterARestore) {
    PlayedLevel level(8);
    level.play("tap firstRingPuzzleZoom");
    const ElementRef segment = level["gateFirstRot_4"];
    level.play("tap gateFirstRot_4 now");
    level.play("tap gateFirstRot_4 now");
    EXPECT_FLOAT_EQ(segment->target, 5.0f / 6);
    level.resume();
    level.stage.settle();
    const ElementRef restored = level["gateFirstRot_4"];
    EXPECT_FLOAT_EQ(restored->current, 5.0f / 6);
    level.play("tap gateFirstRot_4");
    EXPECT_EQ(restored->current, 0) << "a turn that reaches 1 stands at 0";
}

TEST(Level8, ABeamSweptStraightFromOneTargetToTheNextLightsTheNextAndPutsOutTheFirst) {
    PlayedLevel level(8);
    level.playThrough("RightRotationLaser");
    aim(level, "smallBallLeft", leftOnL1);
    ASSERT_TRUE(lit(level["l1"]));
    aim(level, "smallBallLeft", leftOnL2);
    EXPECT_FALSE(lit(level["l1"]));
    EXPECT_TRUE(lit(level["l2"]));
}

// A pair lights its laser a second after it is matched, also when the game is saved and restored in between; the
// pair of the laser that burns from the start lights nothing.
TEST(Level8, AMatchedPairLightsItsLaserASecondLaterAcrossARestore) {
    PlayedLevel level(8);
    level.playThrough("RightRotationLaser");
    aim(level, "smallBallRight", rightOnR3);
    aim(level, "smallBallLeft", leftOnL1);
    EXPECT_FALSE(level["laserFirst"]->visible);
    level.resume();
    level.stage.run(1.5f);
    EXPECT_TRUE(level["laserFirst"]->visible);
    EXPECT_FALSE(isQuestOpen("LaserSnake"));
    EXPECT_FALSE(level["laserThird"]->visible);
}

// The left beam lights the right target that both reach, but only the right beam's leaving puts it out. Both on it
// open the flap of the third note.
TEST(Level8, BothBeamsOnTheSharedTargetOpenTheNoteFlap) {
    PlayedLevel level(8);
    level.playThrough("RightRotationLaser");
    aim(level, "smallBallLeft", leftOnR2);
    EXPECT_TRUE(lit(level["r2"]));
    aim(level, "smallBallLeft", leftOnL2);
    EXPECT_TRUE(lit(level["r2"])) << "left by the left beam";
    EXPECT_FALSE(wasStamped(level["flap"]));

    aim(level, "smallBallRight", rightOnR2);
    aim(level, "smallBallLeft", leftOnR2);
    level.stage.settle();
    EXPECT_TRUE(wasStamped(level["flap"]));
    EXPECT_TRUE(level["note3"]->usable);
}

TEST(Level8, TheThirdNoteCannotBeTakenThroughTheClosedFlap) {
    PlayedLevel level(8);
    level.playThrough("SolvePipes1");
    EXPECT_FALSE(level["note3"]->usable);
    EXPECT_FALSE(wasStamped(level["flap"]));
}

// As a ball first stands, a sideways sweep of its beam passes over every target that it reaches, in their row.
TEST(Level8, ASidewaysSweepFindsEveryTargetOfABall) {
    PlayedLevel level(8);
    level.playThrough("RightRotationLaser");
    const struct {
        const char *ball, *beam;
        float widest;
        std::vector<std::string> met;
    } balls[] = {{"smallBallLeft", "smallBallLaserLeft", 250, {"l1", "l2", "l3", "l4", "r2"}},
                 {"smallBallRight", "smallBallLaserRight", 225, {"r2", "r1", "r4", "r3"}}};
    for (const auto& [ball, beam, widest, expected] : balls) {
        GameObject& object = *level[ball]->gameObject;
        const float pitch = object.eulerAngles().x;
        std::vector<std::string> met;
        for (float yaw = 140; yaw <= widest; yaw += 1) {
            object.setEulerAngles({pitch, yaw, 0});
            level.stage.run(0.05f);
            const ElementRef hit = level[beam]->laserHit;
            if (!hit || hit->name.size() != 2 || (!met.empty() && met.back() == hit->name)) continue;
            met.push_back(hit->name);
        }
        EXPECT_EQ(met, expected) << ball;
    }
}

// Taken out again before the cover it opened is nearly up, the screw would leave that cover open and its keyhole shut
// for good. It stays in its keyhole until then; taken out after, it closes the cover again.
TEST(Level8, TheScrewStaysInItsKeyholeUntilItsCoverIsOpen) {
    PlayedLevel level(8);
    level.playThrough("GetScrew");
    level.play("back to camMain\n tap shelfZoom\n use Shelfkey shelfKeyhole now\n tap item_shelfKey now");
    EXPECT_FALSE(PlayedLevel::holds(1));
    EXPECT_TRUE(level["item_shelfKey"]->visible);
    level.stage.settle();
    level.play("tap item_shelfKey");
    EXPECT_TRUE(PlayedLevel::holds(1));
    level.stage.settle();
    EXPECT_EQ(level["shelfCover"]->current, 0);
    EXPECT_TRUE(level["shelfKeyhole"]->usable);
    EXPECT_FALSE(level["item_chestKeyFloor"]->usable) << "the portal key is shut in again";
}

TEST(Level8, ARestoredOpenPortalShowsItsParticles) {
    PlayedLevel level(8);
    level.playThrough("PlaceKey");
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    level.resume();
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
}

}  // namespace
}  // namespace vellaro
