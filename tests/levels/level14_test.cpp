#include <bit>
#include <cmath>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "lab/eyes.h"
#include "lab/finger.h"
#include "levels/episode1/level14/objects.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

enum Items { PickAxe, Key };

constexpr float sixth = 1.0f / 6;

// Puts a rotor or dial where it would rest after turning there.
void rest(ElementRef element, float value) { element->current = element->target = element->commited = value; }

TEST(Level14, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(14);
    PlayedLevel::expectRegistry(192, {{0, "note3"},
                                      {27, "Cube"},
                                      {61, "empPushPuzzle.keyLid.cube"},
                                      {122, "item_pick"},
                                      {145, "Cube.917.hintLeft"},
                                      {191, "pot12.pot12_3"}});
    using namespace LevelBase14;
    ASSERT_EQ(noteList.size(), 3);
    EXPECT_EQ(noteList[0]->name, "note1");
    ASSERT_EQ(topCrackedWallList.size(), 8);
    EXPECT_EQ(topCrackedWallList[0]->name, "topCrackedWall1");
    EXPECT_EQ(topCrackedWallList[7]->name, "topCrackedWall8");
    ASSERT_EQ(potList.size(), 12);
    EXPECT_EQ(potList[1]->name, "pot3");
    EXPECT_EQ(potList[11]->name, "pot24");
    EXPECT_EQ(k2bList.size(), 4);
    EXPECT_EQ(windList.size(), 1);
    EXPECT_EQ(downCrackedWallList.size(), 3);
}

// Every dial and rotor starts on a notch, never the first, so no machine and no ball passes before it is turned.
TEST(Level14, NoDialOrRotorStartsOnTheFirstNotch) {
    PlayedLevel level(14);
    for (const char* name :
         {"ball1r1", "ball1r2", "ball1r3", "m1r1", "m1r2", "m2r1", "m2r2", "m3r1", "m3r2", "m4r1", "m4r2"}) {
        const float value = level[name]->current;
        EXPECT_GE(value, sixth - 1e-6f) << name;
        EXPECT_LE(value, 5 * sixth + 1e-6f) << name;
        EXPECT_EQ(level[name]->commited, value) << name;
    }
    level.stage.run(1);
    EXPECT_EQ(LevelBase::openQuests.size(), 9);
}

// A tap turns a notch on at a unit a second; from the last notch the turn ends on the first with every value 0, and a
// tap while it turns aims it at the same notch.
TEST(Level14, ARotorStepsANotchAndAFullTurnWrapsToZero) {
    PlayedLevel level(14);
    level.playThrough("SolveWind1");
    const ElementRef rotor = level["m1r1"];
    ASSERT_EQ(rotor->current, 0);
    level.play("tap m1r1 now");
    level.play("tap m1r1 now");
    level.stage.settle();
    EXPECT_FLOAT_EQ(rotor->commited, sixth) << "the second tap came while it turned";

    rest(rotor, 5 * sixth);
    level.play("tap m1r1");
    EXPECT_EQ(rotor->current, 0);
    EXPECT_EQ(rotor->target, 0);
    EXPECT_EQ(rotor->commited, 0);
}

// The marks are cut to two decimals: 5/6 reads 0.83 and 2/6 reads 0.33, and a rotor a hair off them still counts.
TEST(Level14, TheMachinesReadTheirRotorsToTwoDecimals) {
    const struct {
        float first, second;
        bool solved;
        const char* why;
    } cases[] = {
        {0, 5 * sixth, true, "one on the first notch, one on the sixth"},
        {5 * sixth, 0, true, "either way round"},
        {0, 0.834f, true, "rounds to 0.83"},
        {0, 0.836f, false, "rounds to 0.84"},
        {0, 0.835f, true, "a hair under 0.835 as stored, so 0.83, though a hundred times it is 83.5 in floats"},
        {0, 0, false, "both on the first"},
        {5 * sixth, 5 * sixth, false, "both on the mark"},
        {0, 4 * sixth, false, "another notch"},
    };
    for (const auto& test : cases) {
        PlayedLevel level(14);
        level.playThrough("OpenLid1");
        level.stage.run(2);
        rest(level["m1r1"], test.first);
        rest(level["m1r2"], test.second);
        level.stage.run(0.1f);
        EXPECT_EQ(!isQuestOpen("SolveWind1"), test.solved) << test.why;
        EXPECT_EQ(wasStamped(level["stairs"]), test.solved) << test.why;
    }
}

// Machines 2 to 4 light the laser, and from then on no rotor turns: not even the first machine's.
TEST(Level14, TheLaserLocksEveryRotor) {
    PlayedLevel level(14);
    level.playThrough("SolveWind2");
    EXPECT_TRUE(wasStamped(level["bigBallLaser"]));
    const float before = level["m2r1"]->current;
    level.play("tap m2r1");
    EXPECT_EQ(level["m2r1"]->current, before);
    EXPECT_EQ(level["m2r1"]->target, before);
}

// The lower wall frees the lever and solves nothing; the pickaxe stays for the two other breaks.
TEST(Level14, TheLowerWallFreesTheLeverAndKeepsThePickaxe) {
    PlayedLevel level(14);
    level.playThrough("GetPickaxe");
    level.play("back to camDownMiddle\n tap middleLeft");
    level.tapDirectly("leverSteps");
    EXPECT_EQ(level["downCrackedLever"]->current, 0);
    level.play("use PickAxe downCrackedWall");
    EXPECT_TRUE(PlayedLevel::holds(PickAxe));
    EXPECT_FALSE(level["downCrackedWall"]->visible);
    EXPECT_TRUE(isQuestOpen("OpenLid1"));
    EXPECT_EQ(LevelBase::openQuests.size(), 8);
    level.play("drag leverSteps 0 -1.2");
    EXPECT_FALSE(isQuestOpen("OpenLid1"));
    EXPECT_TRUE(wasStamped(level["wind1stPuzzleLid"]));
}

// The submit button with a dial off zero only moves; with all three on zero it raises the ball once, and is done.
TEST(Level14, TheBallRisesOnlyWithEveryDialOnZero) {
    PlayedLevel level(14);
    level.playUntil("SolveRotations");
    level.play("back to camTop\n tap topMiddle\n tap ball1r1*3\n tap ball1r2*2\n tap submitBtn");
    EXPECT_FALSE(wasStamped(level["ball"]));
    EXPECT_EQ(level["submitBtn"]->current, 1);
    level.play("tap submitBtn\n tap ball1r3\n tap submitBtn");
    EXPECT_TRUE(wasStamped(level["ball"]));
    EXPECT_FALSE(level["submitBtn"]->usable);
    EXPECT_FALSE(isQuestOpen("SolveRotations"));
}

// The bridge follows the later of ball and laser by 3.5 s of level time, also when a restore comes in between.
TEST(Level14, TheBridgeComesAfterBallAndLaserAndItsTimerIsSaved) {
    PlayedLevel level(14);
    level.playUntil("SolveRotations");
    level.play("back to camTop\n tap topMiddle\n tap ball1r1*3\n tap ball1r2*2\n tap ball1r3\n tap submitBtn now");
    const float pressed = LevelTime::time;
    level.stage.run(2);
    EXPECT_FALSE(wasStamped(level["portalBridge"]));
    level.resume();
    level.stage.run(2);
    const ElementRef bridge = level["portalBridge"];
    ASSERT_TRUE(wasStamped(bridge)) << "the timer came back with the save";
    EXPECT_GE(bridge->stamp, pressed + 3.5f);
    EXPECT_LT(bridge->stamp, pressed + 3.6f);
}

// A dial saved in the middle of its turn comes back on a notch, and the next tap turns it on.
TEST(Level14, ADialSavedMidTurnComesBackOnANotch) {
    PlayedLevel level(14);
    level.playUntil("SolveRotations");
    level.play("back to camTop\n tap topMiddle");
    level.play("tap ball1r1 now");
    level.stage.run(0.05f);
    level.resume();
    level.stage.run(1);
    const ElementRef dial = level["ball1r1"];
    const float notches = dial->current * 6;
    EXPECT_NEAR(notches, std::round(notches), 1e-4f);
    EXPECT_EQ(dial->commited, dial->current);
    const float restedOn = dial->commited;
    level.play("tap ball1r1");
    const float next = restedOn + sixth > 1 - 1e-4f ? 0 : restedOn + sixth;
    EXPECT_NEAR(level["ball1r1"]->commited, next, 1e-5f);
}

// A press counts only where the finger let go near where it came down; the two settings open the chest and the flap.
TEST(Level14, TheButtonsToggleAndTheirTwoSettingsOpenTheChestAndTheFlap) {
    PlayedLevel level(14);
    level.play("tap downRightPuzzle");
    const ElementRef button = level["k1b1"];
    const auto knob = Lab::screenPointOf(button);
    ASSERT_TRUE(knob);
    Lab::Finger finger(level.stage);
    finger.press(*knob);
    finger.slide({*knob + Vector2{200, 0}});
    finger.release();
    level.stage.settle();
    EXPECT_EQ(button->current, 0) << "a swipe is no press";

    level.play("tap k1b1 k1b3 k2b4 k3b2 k3b3 k4b2");
    EXPECT_TRUE(wasStamped(level["keyLid"]));
    EXPECT_FALSE(wasStamped(level["flap"]));
    level.play("tap k1b1");
    EXPECT_EQ(button->current, 0);
    level.play("tap k1b1 k1b2 k2b1 k2b2 k2b3 k2b4 k3b1 k4b1 k4b3");
    EXPECT_TRUE(wasStamped(level["flap"]));
    EXPECT_TRUE(level["note3"]->usable);
}

// The particles of the open portal are no element, and no save knew of them.
TEST(Level14, ARestoredOpenPortalKeepsItsParticles) {
    PlayedLevel level(14);
    EXPECT_FALSE(LevelBase::portalParticles->activeSelf());
    level.playThrough("UseKey");
    EXPECT_TRUE(LevelBase::portalParticles->activeSelf());
    level.resume();
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(LevelBase::portalParticles->activeSelf());
}

// The viewpoint before the chest circles it with the finger and keeps its distance.
TEST(Level14, TheChestsViewpointCirclesThePuzzle) {
    PlayedLevel level(14);
    level.play("tap downRightPuzzle");
    const ObjectRef view = level["camDownRightPuzzle"]->gameObject;
    const Vector3 hub = level["aroundPuzzle"]->gameObject->position();
    const Vector3 before = view->position();
    level.play("look 2 0");
    const Vector3 after = view->position();
    EXPECT_GT((after - before).length(), 0.1f);
    EXPECT_NEAR((after - hub).length(), (before - hub).length(), 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-4f);
}

// The block: the dials and the rotors, each after its count, the bridge's timer and the second machine's flag.
TEST(Level14, ASaveOfAnotherShapeOrWithAForeignElementIsRefused) {
    PlayedLevel level(14);
    level.stage.run(1);
    const Bytes block = level.savedBlock(57);
    EXPECT_EQ(PlayedLevel::int32At(block, 0), 3);
    EXPECT_EQ(PlayedLevel::int32At(block, 16), 8);
    EXPECT_EQ(PlayedLevel::int32At(block, 52), std::bit_cast<int>(-1.0f));

    const struct {
        int offset, value;
        const char* why;
    } damages[] = {
        {0, 4, "four dials"},
        {16, 7, "seven rotors"},
        {4, 0, "a note for a dial"},
        {20, 191, "a pot for a rotor"},
        {52, std::bit_cast<int>(-3.0f), "a time before the level"},
        {52, std::bit_cast<int>(std::nanf("")), "no time at all"},
    };
    for (const auto& damage : damages) EXPECT_TRUE(level.refusesSaveWith(damage.offset, damage.value)) << damage.why;
    EXPECT_FALSE(level.refusesSaveWith(52, std::bit_cast<int>(1.5f)));
}

}  // namespace
}  // namespace vellaro
