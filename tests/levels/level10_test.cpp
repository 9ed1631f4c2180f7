#include <fmt/format.h>

#include <bit>
#include <limits>
#include <string>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "lab/eyes.h"
#include "lab/finger.h"
#include "levels/episode1/level10/objects.h"
#include "platform/core/clock.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// A rhythm as hold steps on a button: S is a short press, L a long one.
std::string knock(std::string_view button, std::string_view rhythm) {
    std::string steps;
    for (const char press : rhythm) steps += fmt::format("hold {} {}\n", button, press == 'L' ? "1" : "0.2");
    return steps;
}

// Before the first button, and before the second, with the two doors of the first rooms open.
void standAtTheFirstButton(PlayedLevel& level) { level.play("tap step1 step2 sim1"); }
void standAtTheSecondButton(PlayedLevel& level) {
    level.playThrough("GetPlank");
    level.play("tap stepRight3\n look -2 0\n tap sim2");
}

TEST(Level10, ElementsKeepTheirPlacesInTheRegistryAndTheListsGoByNumber) {
    PlayedLevel level(10);
    PlayedLevel::expectRegistry(213, {{0, "camLeftBVia"},
                                      {10, "pot9.pot9_4"},
                                      {38, "Empty.item_chestKeyFloor"},
                                      {104, "c3.h9"},
                                      {148, "go.button"},
                                      {167, "gate2.gate2Proxy"},
                                      {174, "portalGate.button4"},
                                      {179, "portalGate.portalEnergy"},
                                      {212, "pot6.pot6_4"}});
    using namespace LevelBase10;
    for (const SceneList* board : {&bList, &gList, &hList, &jList}) ASSERT_EQ(board->size(), 9);
    EXPECT_EQ(hList[0]->name, "c3.h1");
    EXPECT_EQ(hList[8]->name, "c3.h9");
    EXPECT_EQ(jList[3]->name, "c2.j4");
    EXPECT_EQ(potList.size(), 8) << "there is no pot2";
    EXPECT_EQ(pot2_List.size(), 3);
    EXPECT_EQ(camLeftList.size(), 4);
    EXPECT_EQ(buttonList.size(), 3) << "go.button has no number";
    EXPECT_EQ(blinkShortList[3]->name, "blinkShort4");
}

// Each door answers only its own rhythm, and only once the latest presses make it: earlier ones roll out, and a
// press that has not had its full count of followers yet never opens anything.
TEST(Level10, EachDoorOpensOnTheReleaseThatCompletesItsRhythm) {
    const struct {
        const char* button;
        const char* rhythm;
        const char* door;
        const char* quest;
    } doors[] = {
        {"button", "LLSLSS", "doorRight1", "OpenRightDoor1"}, {"button", "SLS", nullptr, "OpenRightDoor1"},
        {"button", "SSLS", nullptr, "OpenRightDoor1"},        {"button3", "SSSLS", "doorRight2", "OpenRightDoor2"},
        {"button3", "SLSS", nullptr, "OpenRightDoor2"},
    };
    for (const auto& [button, rhythm, door, quest] : doors) {
        PlayedLevel level(10);
        if (std::string_view{button} == "button") {
            standAtTheFirstButton(level);
        } else {
            level.playThrough("OpenRightDoor1");
            level.play("back to camStep2\n look -2 0\n tap stepRight1 sim3");
        }
        level.play(knock(button, rhythm));
        EXPECT_EQ(isQuestOpen(quest), door == nullptr) << button << " " << rhythm;
        if (door) {
            EXPECT_TRUE(wasStamped(level[door])) << rhythm;
        }
    }
}

// A press lights its lamp whatever it does: the short one below 0.55 s, the long one from there on, after the door is
// open too.
TEST(Level10, EveryReleaseBlinksTheLampOfItsLength) {
    PlayedLevel level(10);
    standAtTheFirstButton(level);
    level.play(knock("button", "SLSS"));
    ASSERT_FALSE(isQuestOpen("OpenRightDoor1"));
    level.play("hold button 1 now");
    level.stage.run(0.1f);
    EXPECT_GT(level["blinkLong1"]->current, 0);
    EXPECT_EQ(level["blinkShort1"]->current, 0);
    level.stage.run(1);
    EXPECT_EQ(level["blinkLong1"]->current, 0) << "the lamp goes out again";
}

// The second button feeds both of its rhythms with every press: the four-press one opens the pole's door, and the
// five-press one is tried only on releases that do not.
TEST(Level10, TheSecondButtonOpensTwoDoorsWithOneRunOfPresses) {
    PlayedLevel level(10);
    standAtTheSecondButton(level);
    level.play(knock("button2", "LSSSL"));
    EXPECT_TRUE(isQuestOpen("OpenPoleAndPlankDoor"));
    EXPECT_FALSE(isQuestOpen("OpenKeyDoor")) << "the key door may come first";

    PlayedLevel again(10);
    standAtTheSecondButton(again);
    again.play(knock("button2", "SLLS"));
    EXPECT_FALSE(isQuestOpen("OpenPoleAndPlankDoor"));
    EXPECT_TRUE(isQuestOpen("OpenKeyDoor"));
    again.play(knock("button2", "LSSSL"));
    EXPECT_FALSE(isQuestOpen("OpenKeyDoor"));
    EXPECT_TRUE(wasStamped(again["doorRight4"]));
}

// The presses made so far are in the save: a rhythm begun before a restore is finished after it.
TEST(Level10, ARhythmBegunBeforeARestoreIsFinishedAfterIt) {
    PlayedLevel level(10);
    standAtTheFirstButton(level);
    level.play(knock("button", "SL"));
    level.resume();
    level.play(knock("button", "SS"));
    EXPECT_FALSE(isQuestOpen("OpenRightDoor1"));
}

// A press held across a save came back with its start on the clock of the run that saved it. On the engine's clock,
// which starts again at every launch, its release in a later run measured a length below zero, which is no press of
// any kind. On the level's clock it goes on from where it was.
TEST(Level10, APressHeldAcrossASaveIsMeasuredOnTheLevelsClock) {
    PlayedLevel level(10);
    standAtTheFirstButton(level);
    level.stage.run(20);
    const auto button = Lab::screenPointOf(level["button"]);
    ASSERT_TRUE(button);
    Lab::Finger finger(level.stage);
    finger.press(*button);
    level.stage.run(0.15f);
    finger.release();
    ASSERT_TRUE(wasStamped(level["blinkShort1"]));
    level.stage.run(1);
    // The next press is saved half-way, and restored in a run that has only just begun, whose engine clock is far
    // behind the one that saved it.
    finger.press(*button);
    level.stage.run(0.15f);
    level.stage.reopen();
    ASSERT_LT(Time::now(), 1);
    finger.release();
    finger.press(*button);
    level.stage.run(0.1f);
    finger.release();
    level.stage.run(0.05f);
    EXPECT_GT(level["blinkShort1"]->current, 0) << "the press was short";
    EXPECT_EQ(level["blinkLong1"]->current, 0);
}

// Once the left door's board was right, the view of the opening door was shown again in every frame, and the player
// was held there with no way back, even after a restore.
TEST(Level10, ABoardThatIsRightShowsItsDoorOnceAndLetsThePlayerGo) {
    PlayedLevel level(10);
    level.playThrough("UseScrew");
    EXPECT_TRUE(wasStamped(level["doorLeft"]));
    EXPECT_TRUE(wasStamped(level["doorStraight"]));
    level.play("back to camStep1\n tap zoomC2\n back\n expect view camStep1");
    level.resume();
    level.play("tap zoomC2\n back\n expect view camStep1");
}

// The bars show the row that the pullers choose, and a stone is right by where it stands, not by where it ends.
TEST(Level10, ThePullersChooseTheRowThatTheBarsShow) {
    PlayedLevel level(10);
    level.stage.run(1.5f);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(level["b" + std::to_string(k)]->current, 1) << "all up at first";
    level.playThrough("GetPlank");
    level.play("tap zoomHint\n drag puller1 0 -1.5\n drag puller2 0 -1.5");
    level.stage.run(1.5f);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(level["b" + std::to_string(k)]->current, k % 2 == 0 ? 1 : 0) << "the last board's row, bar " << k;
    }
}

// The beam shows nothing before the conductor is in; then the gate and the receiver switch it at once, and only the
// bounce off the raised receiver with the gate shut frees the pole.
TEST(Level10, TheBeamFollowsTheGateAndTheReceiverAndOnlyItsBounceFreesThePole) {
    PlayedLevel level(10);
    level.playThrough("GetScrew");
    level.play(R"(back to camStep2
      look -2 0
      tap stepRight1 stepRight2 zoomHint
      drag puller1 0 1.5
      drag puller2 0 -1.5
      back to camStep1
      tap zoomC2
      tap j1 j2 j3 j4 j6 j7 j8 j9)");
    const auto shown = [&] {
        for (const char* ray : {"rayPass", "rayBounce", "rayBounceBad"}) {
            if (level[ray]->visible) return std::string(ray);
        }
        return std::string("none");
    };
    level.play("back to camStep1\n look 2 0\n tap stepLeft1");
    EXPECT_EQ(shown(), "none");
    level.play("use Conductor placeConductor");
    level.stage.run(1);
    EXPECT_EQ(shown(), "rayBounceBad");
    level.play("drag gate2Proxy 0 -5.5");
    EXPECT_EQ(shown(), "rayPass");
    EXPECT_FALSE(level["item_pole"]->usable) << "the gate was open";
    level.play("tap lookoutZoom\n drag receiver 0 2.5");
    EXPECT_EQ(shown(), "rayPass") << "the open gate comes first";
    EXPECT_FALSE(wasStamped(level["clamp1"]));
}

// Put in, the key sinks into the gate and the button of the gate's own rhythm takes its place; the rhythm opens the
// flap of the third note once. The open portal keeps its particles over a restore.
TEST(Level10, TheKeyGivesWayToTheGatesButtonAndItsRhythmOpensTheFlap) {
    PlayedLevel level(10);
    EXPECT_FALSE(level["button4"]->visible);
    level.playThrough("UseKey");
    EXPECT_TRUE(level["button4"]->visible);
    EXPECT_FALSE(level["chestKey"]->visible);
    EXPECT_FALSE(level["placeKey"]->visible);
    EXPECT_FALSE(level["note3"]->usable);
    level.play(knock("button4", "SLLSSSLL"));
    EXPECT_TRUE(wasStamped(level["flap"]));
    EXPECT_TRUE(level["note3"]->usable);

    level.resume();
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(LevelBase::portalParticles->activeSelf());
    EXPECT_TRUE(level["button4"]->visible);
}

// The block: the beam's timer, then each button's start and its sequences, each after its count (4, 4, 4 and 5, 7).
// A save of another shape, or with a time that no clock gives, starts the level afresh.
TEST(Level10, ASaveOfAnotherShapeOrOutOfTimeIsRefused) {
    PlayedLevel level(10);
    standAtTheFirstButton(level);
    level.play(knock("button", "S"));
    const Bytes block = level.savedBlock(136);
    EXPECT_EQ(PlayedLevel::int32At(block, 8), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 32), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 56), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 76), 5);
    EXPECT_EQ(PlayedLevel::int32At(block, 104), 7);
    EXPECT_EQ(std::bit_cast<float>(PlayedLevel::int32At(block, 12)), -1) << "an empty place";
    EXPECT_GT(std::bit_cast<float>(PlayedLevel::int32At(block, 24)), 0) << "the latest press is last";

    const struct {
        int offset, value;
        const char* why;
    } damages[] = {
        {8, 5, "five presses for the first door"},
        {76, 4, "four for the key door"},
        {104, 8, "eight for the gate"},
        {4, std::bit_cast<int>(-2.0f), "a press begun before any clock"},
        {24, std::bit_cast<int>(std::numeric_limits<float>::quiet_NaN()), "a length that is no number"},
    };
    for (const auto& damage : damages) EXPECT_TRUE(level.refusesSaveWith(damage.offset, damage.value)) << damage.why;
    EXPECT_FALSE(level.refusesSaveWith(24, std::bit_cast<int>(0.7f)));
}

}  // namespace
}  // namespace vellaro
