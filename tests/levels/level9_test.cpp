#include <cmath>
#include <string>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode1/level9/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

bool portalParticlesShow() { return LevelBase::portalParticles && LevelBase::portalParticles->activeInHierarchy(); }

TEST(Level9, ElementsKeepTheirPlacesAndTheListsGoByNumber) {
    PlayedLevel level(9);
    PlayedLevel::expectRegistry(223, {{0, "camMonolithTopVia"},
                                      {47, "empMonolithRight.monolithRight"},
                                      {134, "monolith11.stick4"},
                                      {135, "stick4"},
                                      {222, "pot9.pot9_3"}});
    using namespace LevelBase9;
    EXPECT_NE(stick4, monolith11_stick4);
    EXPECT_EQ(stickList[3], stick4);
    EXPECT_EQ(monolith11_stickList[0], monolith11_stick4);
    ASSERT_EQ(monolithList.size(), 18);
    EXPECT_EQ(monolithList[12]->name, "monolith16");
    ASSERT_EQ(placedStickList.size(), 7);
    EXPECT_EQ(placedStickList[0]->name, "placedStick2") << "registered last, it still comes first";
    EXPECT_EQ(testCubeRotationList.size(), 31);
}

// A save taken in the middle of a turn keeps the value but not the aim. A tap then carries the stone on to its next
// rest, for every kind of turner: a dial, a lock, a ring and a monolith.
TEST(Level9, ATurnerSavedInMidTurnGoesOnToItsNextRest) {
    struct Case {
        const char* quest;
        const char* way;
        const char* tapped;
        const char* turner;
        float turned;
    };
    const Case cases[] = {
        {"OpenBoxDoor", "tap boxPuzzleZoom", "rotationPuzzleSix", "rotationPuzzleSix", 0.25f},
        {"OpenLeverDoor", "tap innerZoom\n back 2\n tap boxPuzleHintsZoom", "lockSecondDoorOne", "lockSecondDoorOne",
         1 / 6.0f},
        {"SolveButton7", "", "button19", "monolith19", 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turner);
        PlayedLevel level(9);
        level.playUntil(c.quest);
        if (*c.way) level.play(c.way);
        const std::string tap = std::string("tap ") + c.tapped;
        level.play(tap + " now");
        level.stage.run(0.2f);
        ASSERT_GT(level[c.turner]->current, 0.02f);
        ASSERT_LT(level[c.turner]->current, c.turned);
        level.resume();
        level.play(tap);
        EXPECT_FLOAT_EQ(level[c.turner]->current, c.turned);
    }

    PlayedLevel rings(9);
    rings.playUntil("SolveRings");
    rings.play("back\n tap firstRotationPuzzleZoom");
    const float start = rings["firstPuzzleSmallRotation"]->current;
    rings.play("tap firstPuzzleSmallRotation now");
    rings.stage.run(0.1f);
    rings.resume();
    rings.play("tap firstPuzzleSmallRotation");
    EXPECT_EQ(rings["firstPuzzleSmallRotation"]->current, start + 0.125f);
    rings.play("tap firstPuzzleSmallRotation");
    EXPECT_EQ(rings["firstPuzzleSmallRotation"]->current, start + 0.25f) << "and it turns on as before";
}

// The great monolith turns both ways. Sent back in mid-turn, or restored in mid-turn and sent the other way, it goes
// to the face that it left rather than standing between two.
TEST(Level9, TheGreatMonolithSentBackInMidTurnReturnsToTheFaceItLeft) {
    PlayedLevel level(9);
    level.playUntil("SolveButton7");
    level.play("tap leverUp leverUp leverUp\n tap leverDown");
    ASSERT_EQ(level["monolithRight"]->current, 0.25f);

    level.play("tap leverDown now");
    level.stage.run(0.2f);
    ASSERT_GT(level["monolithRight"]->current, 0.25f);
    level.play("tap leverUp");
    EXPECT_EQ(level["monolithRight"]->current, 0.25f) << "turned back while it turned";

    level.play("tap leverUp now");
    level.stage.run(0.2f);
    ASSERT_LT(level["monolithRight"]->current, 0.25f);
    level.resume();
    level.play("tap leverDown");
    EXPECT_EQ(level["monolithRight"]->current, 0.25f) << "restored, and turned back";
}

// Lock Two wants three sixths, One and Three five; a lock turned on from five sixths comes home to 0.
TEST(Level9, TheLeverDoorOpensOnlyAtItsSixths) {
    PlayedLevel level(9);
    level.playUntil("OpenLeverDoor");
    level.play("tap innerZoom\n back 2\n tap boxPuzleHintsZoom");
    level.play("tap lockSecondDoorOne*5\n tap lockSecondDoorTwo*3\n tap lockSecondDoorThree*4");
    EXPECT_FALSE(wasStamped(level["secondDoorLeftWing"]));
    EXPECT_FALSE(level["RightSideZoom"]->usable);
    level.play("tap lockSecondDoorOne");
    EXPECT_EQ(level["lockSecondDoorOne"]->current, 0);
    level.play("tap lockSecondDoorOne*5\n tap lockSecondDoorThree");
    EXPECT_TRUE(wasStamped(level["secondDoorLeftWing"]));
    EXPECT_TRUE(level["RightSideZoom"]->usable);
    EXPECT_FALSE(isQuestOpen("OpenLeverDoor"));
    level.play("tap lockSecondDoorTwo");
    EXPECT_EQ(level["lockSecondDoorTwo"]->current, 0.5f) << "the open door's locks take no more taps";
}

// The button of a monolith whose slot holds a stick neither toggles nor turns it; the eighth button toggles and turns
// nothing.
TEST(Level9, ButtonsOfFilledSlotsAndTheIdleButtonTurnNothing) {
    PlayedLevel level(9);
    level.playUntil("SolveButton7");
    level.play("tap leverUp leverUp leverUp");
    ASSERT_EQ(level["monolithRight"]->current, 0);
    level.play("tap button2");
    EXPECT_EQ(level["button2"]->current, 0);
    EXPECT_EQ(level["monolith2"]->current, 0);
    level.play("tap leverDown\n tap button8");
    EXPECT_EQ(level["button8"]->current, 1);
    EXPECT_EQ(level["monolith8"]->current, 0);
}

// Sticks go only into a slot that faces the climb; the bundle lasts until the last slot, and the way to the stair
// leads to the floor of the stick put in last, the top by way of its ledge.
TEST(Level9, SticksClimbTheStairFloorByFloor) {
    PlayedLevel early(9);
    early.playUntil("SolveButton2");
    early.play("back 2\n tap doorWithKeyZoom innerZoom\n tap leftMonolithZoom\n use Sticks monolith6");
    EXPECT_FALSE(early["placedStick6"]->visible) << "its slot faces away";
    early.play("expect view camFloor2");

    PlayedLevel level(9);
    level.playUntil("UseSticks");
    level.play("back 2\n tap doorWithKeyZoom innerZoom\n tap leftMonolithZoom");
    level.play("expect view camFloor2\n use Sticks monolith6\n expect view camFloor3");
    level.play("use Sticks monolith7\n back\n tap leftMonolithZoom\n expect view camFloor4");
    EXPECT_TRUE(PlayedLevel::holds(Level9::Sticks));
    level.play("use Sticks monolith11\n use Sticks monolithstatic14\n use Sticks monolith18\n use Sticks monolith19");
    EXPECT_FALSE(PlayedLevel::holds(Level9::Sticks));
    EXPECT_FALSE(isQuestOpen("UseSticks"));
    level.play("expect view camMonolithTop\n back\n tap leftMonolithZoom\n expect view camMonolithTop");
}

// The secret's setting opens the flap and frees the third note, and the rings then still open the main door; a restored
// open portal shows its particles, which no save knows of.
// Taps a ring on by eighths until it stands at `target`.
void turnRingTo(PlayedLevel& level, const char* ring, float target) {
    const int eighths = static_cast<int>(std::lround((target - level[ring]->current) * 8) + 8) % 8;
    for (int i = 0; i < eighths; ++i) level.play(std::string("tap ") + ring);
    ASSERT_EQ(level[ring]->current, target) << ring;
}

TEST(Level9, TheRingsOpenTheFlapAndTheDoorAndARestoredPortalShowsItsParticles) {
    PlayedLevel level(9);
    level.playUntil("SolveRings");
    level.play("back\n tap firstRotationPuzzleZoom");
    turnRingTo(level, "firstPuzzleSmallRotation", 0.125f);
    turnRingTo(level, "firstPuzzleBigRotation", 0.375f);
    level.play("back\n tap secondRotationPuzzleZoom");
    turnRingTo(level, "secondPuzzleSmallRotation", 0.75f);
    turnRingTo(level, "secondPuzzleBigRotation", 0.25f);
    EXPECT_TRUE(wasStamped(level["flap"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_TRUE(isQuestOpen("SolveRings"));
    turnRingTo(level, "secondPuzzleSmallRotation", 0);
    turnRingTo(level, "secondPuzzleBigRotation", 0);
    level.play("back\n tap firstRotationPuzzleZoom");
    turnRingTo(level, "firstPuzzleSmallRotation", 0);
    turnRingTo(level, "firstPuzzleBigRotation", 0);
    EXPECT_FALSE(isQuestOpen("SolveRings"));
    EXPECT_TRUE(level["chestZoom"]->usable);

    PlayedLevel portal(9);
    portal.playThrough("UseKey");
    EXPECT_TRUE(portalParticlesShow());
    portal.resume();
    EXPECT_TRUE(portal["portal"]->usable);
    EXPECT_TRUE(portalParticlesShow());
}

// The block: the turners as counted references, the box's answer, the last-frame values, the slots and their
// cameras, and the flags. A save whose arrays, answer, camera or slots do not fit is refused, and the level starts
// afresh.
TEST(Level9, ADamagedBlockStartsTheLevelAfresh) {
    PlayedLevel level(9);
    level.playUntil("UseSticks");
    const Bytes block = level.savedBlock(429);
    EXPECT_EQ(PlayedLevel::int32At(block, 0), 6);
    EXPECT_EQ(PlayedLevel::int32At(block, 28), 6);
    EXPECT_EQ(PlayedLevel::int32At(block, 88), 18);
    EXPECT_EQ(PlayedLevel::int32At(block, 340), 7);
    EXPECT_EQ(PlayedLevel::int32At(block, 383), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 423), 2);

    EXPECT_FALSE(level.refusesSaveWith(348, -1)) << "an empty slot";
    EXPECT_TRUE(level.refusesSaveWith(28, 5)) << "five dials";
    EXPECT_TRUE(level.refusesSaveWith(32, 0x3E000000)) << "an answer of an eighth";
    EXPECT_TRUE(level.refusesSaveWith(32, std::bit_cast<int>(1.0f)))
        << "an answer of a whole turn, where no dial rests";
    EXPECT_TRUE(level.refusesSaveWith(336, 0)) << "a camera that is no floor's";
    EXPECT_TRUE(level.refusesSaveWith(348, 7)) << "a stick in another monolith's slot";
    EXPECT_TRUE(level.refusesSaveWith(4, PlayedLevel::int32At(block, 8))) << "dials out of their order";
    EXPECT_TRUE(level.refusesSaveWith(383, 5));
}

}  // namespace
}  // namespace vellaro
