#include <algorithm>
#include <bit>
#include <string>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode1/level17/objects.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The cells of a board whose lit markers show.
std::vector<int> litCells(int board) {
    using namespace LevelBase17;
    const SceneList* glows[] = {&k1GlowList, &k2GlowList, &k3GlowList, &k4GlowList};
    std::vector<int> lit;
    for (const ElementRef glow : *glows[board - 1])
        if (glow->visible) lit.push_back(std::stoi(glow->name.substr(glow->name.rfind("Glow") + 4)));
    return lit;
}

// The beams that show, by the last part of their names.
std::vector<std::string> shownBeams(const PlayedLevel& level, std::initializer_list<const char*> beams) {
    std::vector<std::string> shown;
    for (const char* beam : beams)
        if (level[beam]->visible) shown.emplace_back(beam);
    return shown;
}

int bitsOf(float number) { return std::bit_cast<int>(number); }

// The taps that turn a mirror a quarter at a time from where it rests to that rest; `last` ends the last of them.
std::string tapsTo(const PlayedLevel& level, const char* mirror, float rest, const char* last = "") {
    const int quarters = (static_cast<int>(rest * 4) - static_cast<int>(level[mirror]->current * 4) + 4) % 4;
    std::string taps;
    for (int i = 0; i < quarters; ++i) taps += std::string("tap ") + mirror + (i == quarters - 1 ? last : "") + "\n";
    return taps.empty() ? "wait 0" : taps;
}

TEST(Level17, ElementsKeepTheirPlacesInTheRegistryAndTheListsTheirNumberOrder) {
    PlayedLevel level(17);
    PlayedLevel::expectRegistry(
        467,
        {{0, "note3"}, {18, "k2EmptyParent.k2o9"}, {297, "camMain"}, {424, "portalGate.placeKey"}, {466, "Roundcube"}});
    using namespace LevelBase17;
    EXPECT_EQ(kList[0]->name, "k1");
    EXPECT_EQ(kList[1]->name, "k2EmptyParent.k2");
    EXPECT_EQ(kList[3]->name, "k4EmptyParent.k4");
    EXPECT_EQ(k1oList[1]->name, "k1o2") << "number order, not registration order";
    EXPECT_EQ(k2oList.size(), 17);
    EXPECT_EQ(k2oList[3]->name, "k2EmptyParent.k2o5") << "the board has no cell 4";
    EXPECT_EQ(k4GlowList.size(), 18);
    EXPECT_EQ(camPuzzleList[3]->name, "camPuzzle5");
    EXPECT_EQ(camActionPuzzleList.size(), 1) << "camActionPuzzle3Far and Near bear no number at their end";
    EXPECT_EQ(camTempleEnterList.size(), 1);
    EXPECT_EQ(pot_2_List[2]->name, "pot2.pot_2_3");
}

TEST(Level17, TheOpenBoardsLightTheKnightsJumpsAndTheMirrorsStartOffTheirWay) {
    PlayedLevel level(17);
    EXPECT_EQ(litCells(1), (std::vector{4, 8})) << "18 is a jump away but its turn has not come";
    EXPECT_EQ(litCells(4), (std::vector{11, 15, 17, 19}));
    for (const char* mirror : {"b1", "b2", "b3", "b4", "r1", "r2"}) {
        const float start = level[mirror]->current;
        EXPECT_TRUE(start == 0.25f || start == 0.5f || start == 0.75f) << mirror << " starts at " << start;
    }
    EXPECT_FALSE(level["seqb1"]->usable);
    EXPECT_FALSE(level["templeEnterZoom"]->usable);
}

// Under its lid a board takes no tap, and the tap goes no further: not even to the portal.
TEST(Level17, ABoardUnderItsLidTakesTheTapAndNothingElseDoes) {
    PlayedLevel level(17);
    level.play("tap frontStepsZoom chessPuzzle4Zoom");
    ASSERT_TRUE(CameraControls::getCurrentCamera() == level["camChessPuzzle4"]);
    level["portal"]->usable = true;
    level.tapDirectly("k2Glow1");
    level.tapDirectly("portal");
    level.stage.settle();
    EXPECT_TRUE(level["k2o8"]->visible);
    EXPECT_FALSE(level["k2o1"]->visible);
    EXPECT_LT(CameraControls::levelEndTimestamp, 0) << "the portal heard nothing";
}

// The boards behind the lids open the front door by half each; only the whole way opens the temple.
TEST(Level17, TheFrontDoorOpensByHalvesAndTheTempleOnlyOnceItIsWhollyOpen) {
    PlayedLevel level(17);
    level.playThrough("SolveKnight3");
    level.expectDoorOpenedTo("frontDoor", "templeEnterZoom", 0.5f);
    level.playThrough("SolveKnight2");
    level.expectDoorOpenedTo("frontDoor", "templeEnterZoom", 1);
}

// A button pressed in the last tenth of a second of a run has hardly moved when the run is judged. It must still come
// back up, or it would hold its row shut through the next run.
TEST(Level17, AButtonPressedAtTheVeryEndOfAFailedRunComesBackUp) {
    PlayedLevel level(17);
    level.playUntil("SolveTimer1");
    level.play("tap puzzle1Zoom\n drag p1start 0 -2.5 now");
    ASSERT_TRUE(level.stage.runUntil([&] { return level["p1a3"]->visible; }, 4)) << "the last row's turn";
    level.stage.run(1.43f);
    level.play("tap p1r3b1 now");
    level.stage.run(0.2f);
    ASSERT_TRUE(level["p1start"]->usable) << "the run is over";
    level.stage.settle();
    EXPECT_EQ(level["p1r3b1"]->current, 0);
    EXPECT_TRUE(isQuestOpen("SolveTimer1"));

    // Sent back up by the run, the handle follows the finger again, and then drifts back.
    level.play("drag p1start 0 -1.5 now");
    EXPECT_GT(level["p1start"]->current, 0.5f);
    level.stage.settle();
    EXPECT_EQ(level["p1start"]->current, 0);
    level.play(
        "drag p1start 0 -2.5 now\n wait 0.7 now\n tap p1r1b1 now\n wait 1.5 now\n tap p1r2b1 now\n"
        "wait 1.5 now\n tap p1r3b1");
    EXPECT_FALSE(isQuestOpen("SolveTimer1")) << "the next run can be solved";
}

// Saved in the middle of a run, a panel goes on from the row where it was, with the rows already pressed counted.
TEST(Level17, ARunSavedOnItsWayGoesOnAfterARestore) {
    PlayedLevel level(17);
    level.playUntil("SolveTimer1");
    level.play("tap puzzle1Zoom\n drag p1start 0 -2.5 now\n wait 0.7 now\n tap p1r1b1 now\n wait 1 now");
    ASSERT_TRUE(level["p1a2"]->visible) << "the second row's turn";
    level.stage.reopen();
    level.stage.run(0.1f);
    EXPECT_TRUE(level["p1a2"]->visible);
    EXPECT_FALSE(level["p1start"]->usable) << "the run goes on";
    level.play("tap p1r2b1 now\n wait 1.5 now\n tap p1r3b1");
    EXPECT_FALSE(isQuestOpen("SolveTimer1")) << "the first row's press was kept";
}

TEST(Level17, APanelUnderItsLidStartsNoRun) {
    PlayedLevel level(17);
    level.playThrough("SolveTimer1");
    level.play("tap puzzle3Zoom");
    level["p3start"]->focused = true;
    LevelBase::stateSet(level["p3start"], 1, true);
    CameraControls::levelDelegates[16].processEvent(InteractionEventType::DragEnd);
    level["p3start"]->focused = false;
    level.stage.run(0.1f);
    EXPECT_TRUE(level["p3start"]->usable) << "no run began";
    EXPECT_FALSE(level["p3a1"]->visible);
}

// A wrong button shuts all four for half a second, and then the order starts again from the first.
TEST(Level17, AWrongOrderButtonStartsTheOrderAgain) {
    PlayedLevel level(17);
    level.playUntil("SolveSequence");
    level.play("tap buttonsZoom\n tap seqb1");
    EXPECT_EQ(level["seqb1"]->current, 1) << "the first press shows: the button goes in";
    level.play("tap seqb3 now");
    EXPECT_FALSE(level["seqb1"]->usable);
    level.stage.run(0.6f);
    EXPECT_TRUE(level["seqb1"]->usable);
    level.stage.settle();
    EXPECT_EQ(level["seqb3"]->current, 0.25f) << "all four stand out again";
    level.play("tap seqb2 seqb1 seqb2 seqb3");
    EXPECT_TRUE(isQuestOpen("SolveSequence")) << "the order began again at seqb1, so seqb2 first was wrong";
    level.play("tap seqb4");
    EXPECT_FALSE(isQuestOpen("SolveSequence"));
    EXPECT_TRUE(level["templeMidStartZoom"]->usable);
}

// Turned a quarter at a time, each mirror sends its beam on at rest 0 and off to the side at its miss rest.
TEST(Level17, TheBeamsFollowTheMirrors) {
    PlayedLevel level(17);
    level.playThrough("CrossTheBridge");
    level.play("look 2 0\n tap laserLeftZoom");
    const auto turnTo = [&](const char* mirror, float rest) { level.play(tapsTo(level, mirror, rest)); };
    const auto blue = {"laserB1", "laserB2",     "laserB2Miss", "laserB3",    "laserB3Miss",
                       "laserB4", "laserB4Miss", "laserB5",     "laserB5Miss"};
    turnTo("b1", 0.25f);
    EXPECT_EQ(shownBeams(level, blue), (std::vector<std::string>{"laserB1"}));
    turnTo("b1", 0.75f);
    EXPECT_EQ(shownBeams(level, blue), (std::vector<std::string>{"laserB1", "laserB2Miss"}));
    turnTo("b1", 0);
    turnTo("b2", 0);
    turnTo("b3", 0.75f);
    EXPECT_EQ(shownBeams(level, blue), (std::vector<std::string>{"laserB1", "laserB2", "laserB3", "laserB4Miss"}));
    turnTo("b3", 0);
    turnTo("b4", 0);
    EXPECT_FALSE(isQuestOpen("SolveBLasers"));
    turnTo("b4", 0.25f);
    EXPECT_TRUE(wasStamped(level["targetBActive"])) << "a target once struck stays lit";
    EXPECT_FALSE(wasStamped(level["doorLastLeft"])) << "the red target is still dark";
}

// Ten unbroken seconds of the blue beam on the ring at the top of its board open the flap; a break counts afresh.
TEST(Level17, TheBlueBeamHeldOnTheRingForTenSecondsOpensTheFlap) {
    PlayedLevel level(17);
    level.playThrough("CrossTheBridge");
    level.play("look 2 0\n tap laserLeftZoom");
    level.play(tapsTo(level, "b1", 0));
    // Once the beam is on the ring the level is never at rest again until the flap opens: no waiting after the taps.
    level.play(tapsTo(level, "b2", 0.25f, " now"));
    level.stage.run(6);
    EXPECT_GT(level["targetNoteActive"]->current, 0.5f) << "the ring brightens";
    level.play("tap b2");
    EXPECT_EQ(level["targetNoteActive"]->current, 0) << "and goes dark when the beam leaves it";
    level.play(tapsTo(level, "b2", 0.25f, " now"));
    level.stage.run(7);
    EXPECT_FALSE(wasStamped(level["flap"])) << "the count began again";
    level.stage.run(4);
    EXPECT_TRUE(wasStamped(level["flap"]));
    EXPECT_TRUE(level["note3"]->usable);
}

// A mirror saved on its way has lost its aim: a tap sends it on to the next quarter, from where it turns as before.
TEST(Level17, AMirrorSavedOnItsWayTurnsOnAfterARestore) {
    PlayedLevel level(17);
    level.playThrough("CrossTheBridge");
    level.play("look 2 0\n tap laserLeftZoom");
    const float start = level["b1"]->current;
    level.play("tap b1 now");
    const float midway = level.resumeMidway("b1", 0.1f, start, start + 0.25f);
    EXPECT_EQ(level["b1"]->current, midway);
    level.play("tap b1");
    const float next = start + 0.25f == 1 ? 0 : start + 0.25f;
    EXPECT_EQ(level["b1"]->current, next);
    level.play("tap b1");
    EXPECT_EQ(level["b1"]->current, next + 0.25f == 1 ? 0 : next + 0.25f) << "it answers taps again";
}

TEST(Level17, ARestoreKeepsTheBoardsAndTheOpenPortal) {
    PlayedLevel level(17);
    level.play("tap chessPuzzle1Zoom k1Glow4 k1Glow7");
    level.resume();
    EXPECT_TRUE(level["k1o7"]->visible);
    EXPECT_FALSE(level["k1o15"]->visible);
    EXPECT_EQ(litCells(1), (std::vector{4, 14, 16})) << "cell 18 waits for its turn";
    level.play("back");
    level.playThrough("UseKey");
    level.resume();
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_FALSE(level["placeKey"]->usable);
}

// The block: four panels, four boards, five fixed arrays, three counts, four times and three flags.
TEST(Level17, TheBlockHoldsItsFieldsInTheirOrderAndADamagedOneStartsTheLevelAfresh) {
    constexpr int p1Time = 76, board1 = 412, board2Pieces = 700, board4 = 1108, sequence = 1348, counts = 1464;
    constexpr int timers = 1476, secret = 1488, k2o1 = 45, k1o1 = 338;
    PlayedLevel level(17);
    const Bytes block = level.savedBlock(1495 + 4);
    for (const auto& [offset, value] : {std::pair{0, 3}, {4, 1}, {8, 332}, {12, 1}, {16, 331}, {20, 1}, {24, 328}})
        EXPECT_EQ(PlayedLevel::int32At(block, offset), value) << offset;
    EXPECT_EQ(PlayedLevel::int32At(block, p1Time), bitsOf(-1));
    for (const int hole : {3, 5, 13}) EXPECT_EQ(PlayedLevel::int32At(block, board2Pieces + 4 + 4 * hole), 467);
    EXPECT_EQ(PlayedLevel::int32At(block, board4 + 4), 5) << "five targets";
    EXPECT_EQ(PlayedLevel::int32At(block, counts), 0);
    EXPECT_EQ(PlayedLevel::int32At(block, timers), bitsOf(-1));
    EXPECT_EQ(PlayedLevel::int32At(block, secret), 0);
    EXPECT_EQ(PlayedLevel::int32At(block, 1492) & 0xFFFFFF, 0) << "the three flags";
    const float time = std::bit_cast<float>(PlayedLevel::int32At(block, 1495));
    EXPECT_TRUE(time > 0 && time < 30) << "the level's time follows the block";

    EXPECT_FALSE(level.refusesSaveWith(board1, k1o1)) << "the knight may stand on any cell of its own board";
    // Each damage is refused, and the level starts afresh: the board solved before the save is to solve again.
    for (const auto& [offset, value] : {std::pair{0, 4},
                                        {4, 2},
                                        {80, 4},
                                        {p1Time, bitsOf(7)},
                                        {board1, k2o1},
                                        {board4 + 4, 4},
                                        {sequence, 5},
                                        {sequence + 4, k1o1},
                                        {counts, 3},
                                        {counts + 4, -1},
                                        {counts + 8, 5},
                                        {timers, bitsOf(-5)},
                                        {secret, bitsOf(-1)}}) {
        PlayedLevel damaged(17);
        damaged.playThrough("SolveKnight1");
        EXPECT_TRUE(damaged.refusesSaveWith(offset, value)) << offset;
        EXPECT_TRUE(isQuestOpen("SolveKnight1")) << offset << " was taken as it stood";
    }
}

}  // namespace
}  // namespace vellaro
