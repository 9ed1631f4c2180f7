#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isAnimating, LevelBase::isQuestOpen, LevelBase::wasStamped;

// The level's items, as the script numbers them.
enum { CirclePickup, TriPickup, SquarePickup, PortalKey };

int carried(int item) {
    int count = 0;
    for (const auto& slot : CameraControls::inventory) count += slot && slot->itemId == item;
    return count;
}

// Each of the bell controller's sequences is wanted afresh once another has been rung. Only the press that solves one
// clears the others: were they cleared on every event after it, the second and third could never be entered.
// Whatever was pressed before, left, left, right, right is the square's.
TEST(Level47, AfterOneBellSequenceTheOthersAreEnteredAfresh) {
    PlayedLevel level(47);
    level.playUntil("Bell3Triangle");
    level.play("tap rightTempleLeftZoom\n tap bellGoRight bellGoLeft bellGoRight");
    level.play("tap bellGoLeft bellGoLeft bellGoRight bellGoRight");
    EXPECT_FALSE(isQuestOpen("Bell3Square"));
    level.play("tap bellGoLeft bellGoRight bellGoRight");
    EXPECT_TRUE(isQuestOpen("Bell3Circle"));
    level.play("tap bellGoLeft");
    EXPECT_FALSE(isQuestOpen("Bell3Circle"));
    EXPECT_TRUE(isQuestOpen("Bell3Triangle"));
    level.play("tap bellGoRight bellGoRight bellGoLeft bellGoRight");
    EXPECT_FALSE(isQuestOpen("Bell3Triangle"));
    EXPECT_TRUE(wasStamped(level["portalKeyHolder"]));
    EXPECT_TRUE(level["item_portalKeyPickup"]->usable);
}

// Four presses that do not match are forgotten together, so a wrong first press costs a whole attempt.
TEST(Level47, TheFirstDoorJudgesFourPressesAtATime) {
    PlayedLevel level(47);
    level.playUntil("SolveBell1");
    level.play("tap platform1LeftZoom item_CirclePickup bells1Zoom");
    level.play("tap doorStartLeft doorStartRight doorStartRight doorStartLeft");
    EXPECT_FLOAT_EQ(level["hStart4"]->current, 0) << "dark again";
    level.play("tap doorStartRight");
    EXPECT_FLOAT_EQ(level["hStart1"]->current, 1);
    EXPECT_FLOAT_EQ(level["hStart2"]->current, 0);
    EXPECT_TRUE(isQuestOpen("SolveBell1"));
    level.play("tap doorStartRight doorStartLeft doorStartRight");
    EXPECT_FALSE(isQuestOpen("SolveBell1"));
    EXPECT_FALSE(level["bells1Zoom"]->usable);
}

// One tap on the slot takes the circle back and puts in the triangle that is selected.
TEST(Level47, TheSecondDoorSwapsItsShapeInOneTap) {
    PlayedLevel level(47);
    level.playUntil("SolveBell2Circle");
    level.play("tap platform1RightZoom item_TriPickup door2Zoom\n use CirclePickup placeKey2\n select TriPickup");
    ASSERT_TRUE(level["circlePlaced"]->visible);
    level.play("tap placeKey2");
    EXPECT_FALSE(level["circlePlaced"]->visible);
    EXPECT_TRUE(level["trianglePlaced"]->visible);
    EXPECT_EQ(carried(CirclePickup), 1);
    EXPECT_EQ(carried(TriPickup), 0);
    EXPECT_TRUE(level["triangleHint"]->visible);
    EXPECT_FALSE(level["circleHint"]->visible);
}

// The square set on the pedestal three times running opens the note's cover; another shape between breaks the run,
// and so does a restore, which keeps no count of it.
TEST(Level47, ThreeSquaresRunningOnThePedestalUncoverTheThirdNote) {
    PlayedLevel level(47);
    level.playThrough("BreakIce");
    const auto placeAndTake = [&](const char* item) {
        level.play(std::string("use ") + item + " hintPlacement\n wait 5\n tap hintPlacement");
    };
    level.play("tap rightTempleRightZoom");
    placeAndTake("SquarePickup");
    placeAndTake("SquarePickup");
    level.resume();
    placeAndTake("SquarePickup");
    EXPECT_FALSE(wasStamped(level["note3Hider"]));
    placeAndTake("CirclePickup");
    placeAndTake("SquarePickup");
    placeAndTake("SquarePickup");
    EXPECT_FALSE(wasStamped(level["note3Hider"]));
    placeAndTake("SquarePickup");
    EXPECT_TRUE(wasStamped(level["note3Hider"]));
}

// The raised view of the bell controller looks down on the third note's cover: nothing of the note may show over it,
// on a short screen or a tall one, until the squares have slid the cover aside.
TEST(Level47, NoTapReachesTheThirdNoteUntilItsCoverSlidesAside) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        PlayedLevel level(47, {.width = width, .height = height});
        level.playThrough("BreakIce");
        EXPECT_FALSE(contains(PlayedLevel::reachableOnScreen(), level["note3"]));
        level.play("tap rightTempleLeftZoom");
        EXPECT_FALSE(contains(PlayedLevel::reachableOnScreen(), level["note3"]));
        level.play("back\n tap rightTempleRightZoom");
        for (int square = 0; square < 3; ++square)
            level.play("use SquarePickup hintPlacement\n wait 5\n tap hintPlacement");
        level.play("back\n tap rightTempleLeftZoom");
        EXPECT_TRUE(contains(PlayedLevel::reachableOnScreen(), level["note3"]));
    }
}

// Four bands still on their way rest on no colour, and do not agree on one.
TEST(Level47, BandsThatAreMovingAgreeOnNoColour) {
    PlayedLevel level(47);
    level.playThrough("SolveBell2Triangle");
    for (const char* band : {"bellLevel1", "bellLevel2", "bellLevel3", "bellLevel4"})
        LevelBase::stateSet(level[band], 0.3f, false);
    level.stage.step();
    EXPECT_TRUE(isQuestOpen("SolveBigBellColor"));
    EXPECT_FALSE(level["ballsBell"]->usable);
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level47, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(47);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("RingBellUseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
}

// The block at the start: seven sequences of 46 bytes (the first door's solution from 16), the dials' 45 bytes, the
// pedestal's step at 367 and its shape at 371.
TEST(Level47, AStepOrARecordThatPlayCannotMakeMakesTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"the pedestal's ringing over", 367, 4, false},
        {"a step past its end", 367, 5},
        {"a step before none", 367, -2},
        {"another sequence for the first door", 16, 0},
        {"a count of presses below none", 40, -1},
        {"a shape past the square", 371, 3, false},
    };
    for (const auto& each : cases) {
        PlayedLevel level(47);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

// A shape that is none of the three is the circle, whose sequence begins on the left.
TEST(Level47, ASavedShapeOutOfRangeRingsTheCircle) {
    PlayedLevel level(47);
    ASSERT_FALSE(level.refusesSaveWith({{367, 0}, {371, 7}}));
    level.stage.step();
    EXPECT_TRUE(isAnimating(level["leftButtonHint"]));
    EXPECT_FALSE(isAnimating(level["rightButtonHint"]));
}

}  // namespace
}  // namespace vellaro
