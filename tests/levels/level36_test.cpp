#include <bit>
#include <string>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/episode2/level36/objects.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The registry's order is the save's: each element is known there by its place.
TEST(Level36, ElementsKeepTheirPlacesInTheRegistry) {
    PlayedLevel level(36);
    PlayedLevel::expectRegistry(100, {{0, "camMiddleCircleAction"},
                                      {4, "empti75.empButtonsWheel.g10"},
                                      {14, "empti75.empButtonsWheel.g2"},
                                      {35, "pot33.pot33_3"},
                                      {89, "note1"},
                                      {99, "puzzlePieceOnePickup"}});

    // The lists go by the numbers in the names, whatever the order of registration.
    EXPECT_EQ(LevelBase36::gList[1], level["g2"]);
    EXPECT_EQ(LevelBase36::gList[24], level["g25"]);
    EXPECT_EQ(LevelBase36::pot33_List[0], level["pot33_1"]);
    EXPECT_EQ(LevelBase36::noteList[0], level["note1"]);
    EXPECT_EQ(LevelBase36::emptiList.size(), 1);
}

// On the left circle, from a fresh start.
void toTheHandles(PlayedLevel& level) { level.play("tap middleZoom\n look 1.7 0\n tap camLeftCircleZoom"); }

// A drag held still for a while at its end goes no further than the finger: the handle settles on the quarter nearest
// to where it was let go, and its pillar with it.
TEST(Level36, AHandleSettlesOnTheQuarterNearestToWhereItWasLetGo) {
    const struct {
        float down;
        float settles;
    } drags[] = {{0.185f, 0.25f}, {0.37f, 0.5f}, {0.21f, 0.25f}, {0.5f, 0.75f}, {0.3f, 0.5f}, {2, 1}};
    for (const auto& drag : drags) {
        PlayedLevel level(36);
        toTheHandles(level);
        level.play("drag handleTwo 0 " + std::to_string(-drag.down) + " over 1\n wait 1\n drag handleTwo 0 0 over 0.5");
        EXPECT_FLOAT_EQ(level["handleTwo"]->commited, drag.settles) << drag.down;
        EXPECT_FLOAT_EQ(level["handleTwoPillar"]->commited, drag.settles) << drag.down;
    }
}

TEST(Level36, TheTabletsHeightsOpenTheKeyAndAStairOpensTheNiche) {
    PlayedLevel level(36);
    toTheHandles(level);
    level.play("drag handleOne 0 -0.185\n drag handleTwo 0 -0.37\n drag handleThree 0 -0.556");
    EXPECT_TRUE(wasStamped(level["note3Lid"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_FALSE(wasStamped(level["gateKeyLid"]));

    level.play("drag handleOne 0 -0.37\n drag handleThree 0 -0.185");
    EXPECT_TRUE(wasStamped(level["gateKeyLid"]));
    EXPECT_TRUE(level["item_portalKey"]->usable);
    EXPECT_FALSE(isQuestOpen("UnlockKey"));

    // The other way round opens the key's lid too.
    PlayedLevel again(36);
    toTheHandles(again);
    again.play("drag handleOne 0 -1\n drag handleTwo 0 -0.37\n drag handleThree 0 -0.556");
    EXPECT_TRUE(wasStamped(again["gateKeyLid"]));
    EXPECT_FALSE(wasStamped(again["note3Lid"]));
}

TEST(Level36, TheLeverSpringsBackUnlessLetGoPastNineTwentieths) {
    PlayedLevel level(36);
    level.play("tap middleZoom\n look -1.7 0\n tap camRightCircleZoom\n drag handle 0.8 0");
    EXPECT_FLOAT_EQ(level["handle"]->current, 0);
    EXPECT_FALSE(wasStamped(level["empHint"]));
    EXPECT_FALSE(level["puzzlePieceOnePickup"]->usable);

    level.play("drag handle 1.1 0");
    EXPECT_TRUE(wasStamped(level["empHint"]));
    EXPECT_FLOAT_EQ(level["handle"]->current, 1);
    EXPECT_FALSE(level["handle"]->usable);
    EXPECT_TRUE(level["puzzlePieceOnePickup"]->usable);
}

// The screw stands where its place on the holder is, at the scale that it was made at.
TEST(Level36, TheScrewOpensTheBoardAndStandsInItsPlace) {
    PlayedLevel level(36);
    level.playUntil("OpenPuzzle");
    level.tapDirectly("g1");
    EXPECT_FALSE(wasStamped(level["g1"])) << "the lid is still on";

    level.playThrough("OpenPuzzle");
    const ElementRef screw = level["item_puzzlePieceOne"], place = level["puzzlePieceOnePlacement"];
    EXPECT_TRUE(screw->visible);
    EXPECT_LT((screw->gameObject->position() - place->gameObject->position()).length(), 1e-4f);
    EXPECT_EQ(screw->gameObject->localScale(), Vector3::one);
    EXPECT_TRUE(wasStamped(level["puzzleLid"]));
}

// With no buttons in, nothing is solved; the five alone, the corners and the middle, are the pattern's opposite.
TEST(Level36, TheBoardTakesItsPatternOrTheOpposite) {
    PlayedLevel level(36);
    level.playThrough("OpenPuzzle");
    level.play("tap boardZoom\n wait 1");
    EXPECT_FALSE(wasStamped(level["empti75.empButtonsWheel"]));
    level.play("tap g1 g5 g13 g21\n tap g25 now");
    EXPECT_FALSE(wasStamped(level["empti75.empButtonsWheel"])) << "g25 is still on its way";
    level.play("wait 1");
    EXPECT_TRUE(wasStamped(level["empti75.empButtonsWheel"]));
    EXPECT_TRUE(level["leverWheel"]->usable);
    EXPECT_FALSE(level["boardZoom"]->usable);
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camMiddleCircle"]);
}

TEST(Level36, TheWallFollowsTheWheelBothWaysUntilThreeTurnsSinkIt) {
    PlayedLevel level(36);
    level.playThrough("SolvePuzzle");
    const ElementRef wall = level["empCircleCover"];
    level.play("turn leverWheel -2\n turn leverWheel 1");
    EXPECT_NEAR(wall->current, 0.25f, 0.01f);
    EXPECT_FALSE(wasStamped(wall));

    level.play("turn leverWheel 2");
    EXPECT_FLOAT_EQ(wall->current, 0);
    level.play("turn leverWheel -3.02");
    EXPECT_TRUE(wasStamped(wall));
    EXPECT_FLOAT_EQ(wall->current, 1);
    EXPECT_TRUE(level["portalZoom"]->usable);
    level.play("turn leverWheel 2");
    EXPECT_FLOAT_EQ(wall->current, 1);
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level36, ARestoredPortalWithItsKeyInShowsItsEffectAndBothFaces) {
    PlayedLevel level(36);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseKey");
    level.resume();
    EXPECT_TRUE(portalEffectShows());
    EXPECT_TRUE(level["prednji"]->visible);
    EXPECT_TRUE(level["zadnji"]->visible);
    EXPECT_TRUE(level["Portal"]->usable);
}

// The block is three numbers that stay at zero (offsets 0 to 8), one more (12), three more (16 to 24), then the count
// of the handles (28) and the handles' places in the registry (32 to 40).
TEST(Level36, ASaveWithValuesThatPlayNeverMakesIsUnreadable) {
    const struct {
        const char* what;
        int offset;
        int value;
    } faults[] = {
        {"a wheel that has moved", 4, std::bit_cast<int>(0.5f)},
        {"an angle", 12, std::bit_cast<int>(-1.0f)},
        {"a position", 24, std::bit_cast<int>(3.0f)},
        {"two handles", 28, 2},
        {"four handles", 28, 4},
        {"no handles at all", 28, -1},
        {"a handle that is another element", 36, 0},
        {"a handle past the registry", 40, 500},
    };
    PlayedLevel level(36);
    EXPECT_FALSE(level.refusesSaveWith(28, 3));
    for (const auto& fault : faults) EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
}

}  // namespace
}  // namespace vellaro
