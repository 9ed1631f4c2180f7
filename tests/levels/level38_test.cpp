#include "engine/level_base.h"
#include "levels/episode2/level38/script.h"
#include "platform/core/stream.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level38::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The places in the block: the viewpoint's ring, the clock, the pushes, the four flags, the cubes' rests, and the five
// rings' records of 46, 62, 118, 70 and 70 bytes.
constexpr int ringSeen = 0, clock = 4, pushes = 8, noteSecret = 36, ring0 = 48, ring1 = 94, ring2 = 156, ring3 = 274,
              ring4 = 344, blockSize = 414;
// Within ring 0's record: its stones' count and first stone; and in ring 2's, its pattern.
constexpr int stones = 20, firstStone = 24, patternRows = 234 - ring2, patternRow = 238 - ring2;
// Registry places used in the patches.
constexpr int jar = 8, p1_e1 = 133, p1_e2 = 134, p2_e1 = 228;

bool playing(std::string_view name) { return GameObject::find(name)->get<ParticleSystem>()->isPlaying(); }

// The digits that a ring shows, slot by slot.
List<int> digits(int ring) {
    List<int> shown;
    for (const ElementRef stone : state.contexts[ring].rotationElements) shown.push_back(Level38::digitOf(stone));
    return shown;
}

// Puts the stones of a ring into its slots in the order of these digits, each stone once.
void arrange(int ring, const List<int>& wanted) {
    Elements pool = state.contexts[ring].rotationElements;
    Elements placed;
    for (const int digit : wanted) {
        for (int i = 0; i < pool.size(); ++i) {
            if (Level38::digitOf(pool[i]) != digit) continue;
            placed.push_back(pool[i]);
            pool.removeAt(i);
            break;
        }
    }
    ASSERT_EQ(placed.size(), wanted.size());
    state.contexts[ring].rotationElements = placed;
}

// One frame of a ring: it moves when `moves`, else only holds and checks.
void step(int ring, bool moves) {
    state.rotationTimestamp = LevelTime::time - (moves ? 10.0f : 0.0f);
    Level38::updateContext(state.contexts[ring], true);
}

TEST(Level38, ElementsKeepTheirPlacesInTheRegistryAndTheListsGoByTheirNumbers) {
    PlayedLevel level(38);
    PlayedLevel::expectRegistry(265, {{0, "portalKey"},
                                      {6, "dada.note2"},
                                      {209, "camMain"},
                                      {216, "Portal"},
                                      {234, "note3"},
                                      {261, "note1"},
                                      {264, "empWheelLid.wheelLid"}});
    using namespace LevelBase38;
    const struct {
        const SceneList* list;
        List<std::string> names;
    } lists[] = {
        {&noteList, {"note1", "dada.note2", "note3"}},
        {&p3_eList,
         {"p3Parent.p3_e12", "p3Parent.p3_e22", "p3Parent.p3_e32", "p3Parent.p3_e42", "p3Parent.p3_e51",
          "p3Parent.p3_e61", "p3Parent.p3_e71", "p3Parent.p3_e81"}},
        {&camWindowList, {"camWindow1", "camWindow2", "camWindow4", "camWindow5"}},
        {&p6_List, {"Empty.p5Parent.p6_2", "Empty.p5Parent.p6_3", "Empty.p5Parent.p6_4", "Empty.p5Parent.p6_5"}},
        {&domList,
         {"rightDominoes.dom1", "leftDominoes.dom2", "leftDominoes.dom3", "leftDominoes.dom4", "leftDominoes.dom5",
          "leftDominoes.dom6"}},
        {&camW5DList, {"camW5D1"}},
        {&pot80_List, {"pot80.pot80_1", "pot80.pot80_2", "pot80.pot80_3"}},
    };
    for (const auto& [list, names] : lists) {
        ASSERT_EQ(list->size(), names.size()) << names[0];
        for (int i = 0; i < names.size(); ++i) EXPECT_EQ((*list)[i]->name, names[i]);
    }
}

TEST(Level38, AFreshBlockHoldsThePushesTheCubesRestsAndFiveRingRecordsOf366Bytes) {
    PlayedLevel level(38);
    const Bytes block = level.savedBlock(blockSize);
    const struct {
        int offset, value;
    } expected[] = {{pushes, 5},
                    {pushes + 4, 125},
                    {noteSecret, 2},
                    {noteSecret + 4, 2},
                    {noteSecret + 8, 3},
                    {ring0, 4},
                    {ring0 + 4, 129},
                    {ring0 + stones, 4},
                    {ring0 + firstStone, p1_e1},
                    {ring1, 6},
                    {ring1 + 28, 6},
                    {ring2, 8},
                    {ring2 + 36, 8},
                    {ring2 + patternRows, 1},
                    {ring2 + patternRow, 8},
                    {ring2 + patternRow + 4, 1},
                    {ring2 + patternRow + 8, 2},
                    {ring3, 4},
                    {ring4, 4}};
    for (const auto& each : expected) EXPECT_EQ(PlayedLevel::int32At(block, each.offset), each.value) << each.offset;
    // No pattern: one 0 byte after the finished flag. A pattern: a 1 before it.
    EXPECT_EQ(block[ring0 + 45], 0);
    EXPECT_EQ(block[ring1 + 61], 0);
    EXPECT_EQ(block[ring2 + 77], 1);
    float speed = 0;
    std::memcpy(&speed, &block[ring3 + 40], sizeof speed);
    EXPECT_EQ(speed, 2);
    EXPECT_EQ(PlayedLevel::int32At(block, ring4 + 66), 2) << "ring 4's last digit closes the block";
}

// A stored count, index or element that the rings would read out of step makes the save unreadable.
TEST(Level38, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"the double window in view", {{ringSeen, 3}}, false},
        {"no window in view", {{ringSeen, -1}}, false},
        {"a fifth window in view", {{ringSeen, 4}}, true},
        {"four pushes", {{pushes, 4}}, true},
        {"a jar for a push", {{pushes + 4, jar}}, true},
        {"three rests of the cubes", {{noteSecret, 3}}, true},
        {"a rest past the five", {{noteSecret + 8, 5}}, true},
        {"a ring of five slots", {{ring0, 5}}, true},
        {"a ring of three stones", {{ring0 + stones, 3}}, true},
        {"two stones swapped", {{ring0 + firstStone, p1_e2}, {ring0 + firstStone + 8, p1_e1}}, false},
        {"a stone twice", {{ring0 + firstStone, p1_e2}}, true},
        {"a stone of another ring", {{ring0 + firstStone, p2_e1}}, true},
        {"a stone past the registry", {{ring0 + firstStone, 265}}, true},
        {"a pattern row of seven", {{ring2 + patternRow, 7}}, true},
        {"a hundred pattern rows", {{ring2 + patternRows, 100}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(38);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// The first two windows count on round the ring, up or down, from any slot.
TEST(Level38, TheFirstTwoRingsAcceptTheirDigitsCountingOnRoundEitherWay) {
    PlayedLevel level(38);
    const struct {
        int ring;
        List<int> shown;
        bool solved;
    } cases[] = {
        {0, {1, 3, 2, 4}, false},      {0, {2, 3, 4, 1}, true},       {0, {4, 3, 2, 1}, true},
        {1, {3, 4, 5, 6, 1, 2}, true}, {1, {6, 5, 4, 3, 2, 1}, true}, {1, {1, 2, 3, 4, 6, 5}, false},
    };
    EXPECT_EQ(digits(0), (List<int>{1, 3, 2, 4})) << "the first ring starts unsolved";
    for (const auto& each : cases) {
        state.contexts[each.ring].isFinished = false;
        arrange(each.ring, each.shown);
        step(each.ring, false);
        EXPECT_EQ(state.contexts[each.ring].isFinished, each.solved) << each.ring << ": " << each.shown[1];
    }
}

// A move takes each stone a slot on; a held slot keeps its stone, which rises, and the others pass it by.
TEST(Level38, AHeldSlotKeepsItsStoneWhileTheOthersMovePastIt) {
    PlayedLevel level(38);
    using namespace LevelBase38;
    const struct {
        int held;
        List<int> after;
    } cases[] = {{-1, {4, 1, 3, 2}}, {1, {4, 3, 1, 2}}, {0, {1, 4, 3, 2}}, {3, {2, 1, 3, 4}}};
    for (const auto& each : cases) {
        arrange(0, {1, 3, 2, 4});
        state.contexts[0].isFinished = false;
        if (each.held >= 0) p1_List[each.held]->focused = true;
        step(0, true);
        EXPECT_EQ(digits(0), each.after) << "held " << each.held;
        if (each.held >= 0) {
            EXPECT_TRUE(wasStamped(state.contexts[0].rotationElements[each.held])) << "the held stone rises";
            p1_List[each.held]->focused = false;
        }
        for (const ElementRef stone : p1_eList) LevelBase::unstamp(stone);
    }

    // A solved ring neither moves nor lifts a stone.
    arrange(0, {4, 3, 2, 1});
    step(0, false);
    ASSERT_TRUE(state.contexts[0].isFinished);
    p1_2->focused = true;
    step(0, true);
    p1_2->focused = false;
    EXPECT_EQ(digits(0), (List<int>{4, 3, 2, 1}));
    for (const ElementRef stone : p1_eList) EXPECT_FALSE(wasStamped(stone)) << stone->name;
}

// The double window's rings are solved in the frame in which both read 2 3 3 2, and never one without the other.
TEST(Level38, TheDoubleWindowsRingsAreSolvedOnlyTogether) {
    PlayedLevel level(38);
    arrange(3, {2, 3, 3, 2});
    state.rotationTimestamp = LevelTime::time;
    Level38::updateContext(state.contexts[3], false);
    EXPECT_FALSE(state.contexts[3].isFinished);
    EXPECT_FALSE(state.contexts[4].isFinished);
    arrange(4, {2, 3, 3, 2});
    Level38::updateContext(state.contexts[4], true);
    EXPECT_TRUE(state.contexts[3].isFinished);
    EXPECT_TRUE(state.contexts[4].isFinished);
    EXPECT_EQ(digits(2), (List<int>{2, 1, 1, 1, 2, 2, 2, 1})) << "the eight-stone ring starts unsolved";
}

// One clock serves all rings: looking from one window to the next does not restart the wait.
TEST(Level38, ARingMovesOnlyOnceItsSpeedHasPassedSinceAnyRingMoved) {
    PlayedLevel level(38);
    state.rotationTimestamp = LevelTime::time - 1;
    const List<int> before = digits(1);
    Level38::updateContext(state.contexts[1], true);
    EXPECT_EQ(digits(1), before) << "a second after the last move";
    level.stage.run(0.6f);
    Level38::updateContext(state.contexts[1], true);
    EXPECT_NE(digits(1), before);
}

// The arrangement and the partners come back with the save; the sand of a done window is not poured again.
TEST(Level38, ARestoreBringsBackTheRingsAndTheirPartnersAndPoursNoSandTwice) {
    PlayedLevel level(38);
    level.playThrough("OpenFirstFloor");
    level.stage.run(3);
    const List<int> before = digits(0);
    ASSERT_NE(before, (List<int>{1, 3, 2, 4}));
    level.resume();
    EXPECT_TRUE(state.dominoCheck1);
    EXPECT_FALSE(playing("FallingSand2 (3)"));
    EXPECT_EQ(digits(0), before);
    EXPECT_TRUE(state.contexts[0].isFinished);
    EXPECT_EQ(state.contexts[3].sharedContext, &state.contexts[4]);
    EXPECT_EQ(state.contexts[4].sharedContext, &state.contexts[3]);
    EXPECT_EQ(state.contexts[3].sharedIndex, -1);
    ASSERT_TRUE(state.contexts[2].neededPattern);
    EXPECT_EQ(*state.contexts[2].neededPattern, (Level38::Pattern{{1, 2, 2, 2, 2, 1, 1, 1}}));
}

// A record without a pattern leaves the ring's own; one with a pattern of no rows gives an empty one.
TEST(Level38, ARingRecordKeepsThePatternThatItDoesNotHold) {
    PlayedLevel level(38);
    Level38::RotationContext plain = state.contexts[0], patterned = state.contexts[0];
    patterned.neededPattern = Level38::Pattern{};
    for (const auto& [written, kept, expected] :
         {std::tuple{&plain, Level38::Pattern{{9, 9, 9, 9}}, Level38::Pattern{{9, 9, 9, 9}}},
          std::tuple{&patterned, Level38::Pattern{{9, 9, 9, 9}}, Level38::Pattern{}}}) {
        BinaryWriter writer;
        Level38::RotationContext::write(*written, writer);
        EXPECT_EQ(writer.bytes().size(), written == &plain ? 46u : 50u);
        Level38::RotationContext read = state.contexts[0];
        read.neededPattern = kept;
        BinaryReader reader(writer.bytes());
        Level38::RotationContext::read(read, reader);
        ASSERT_TRUE(read.neededPattern);
        EXPECT_EQ(*read.neededPattern, expected);
    }
}

TEST(Level38, ARestoredGateWithItsKeyInIsLit) {
    PlayedLevel level(38);
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(GameObject::find("portalV3Effect")->activeInHierarchy());
    EXPECT_TRUE(level["Portal"]->usable);
}

// The step up past the slabs shows them while they stand; a push let go of at 0.7 or less stays where it was.
TEST(Level38, APushLetGoOfShortOfItsWayStaysAndPastItGoesOverAndFellsTheSlabs) {
    PlayedLevel level(38);
    level.playUntil("OpenFirstFloor");
    level.play("tap doorMainOutZoom\n tap towerEnterZoom\n tap step1Zoom\n tap step2Zoom\n expect view camW1D1");
    // As the solved window would have it.
    level["w1dominoPush"]->usable = true;
    LevelBase::stampNow(level["w1dominoCover"]);
    level.stage.settle();
    level.play("drag w1dominoPush 0 -0.65");
    EXPECT_FALSE(wasStamped(level["w1dominoPush"]));
    EXPECT_NEAR(level["w1dominoPush"]->current, 0.65f, 0.02f);
    level.play("drag w1dominoPush 0 -0.2");
    EXPECT_TRUE(wasStamped(level["w1d1"]));
    EXPECT_FALSE(isQuestOpen("OpenFirstFloor"));
    level.play("tap step2Zoom\n expect view camStep2");
}

// The door waits for both chains, in either order, and starts a while after the second.
TEST(Level38, TheMainDoorOpensOnlyOnceBothChainsHaveFallen) {
    PlayedLevel level(38);
    level.play("tap betweenDominosZoom\n tap dominoRightZoom\n tap domr1");
    EXPECT_FALSE(wasStamped(level["doorMainOut"]));
    EXPECT_TRUE(wasStamped(level["rightDominoTargetButton"]));
    level.play("back\n tap dominoLeftZoom\n tap dom1");
    EXPECT_TRUE(wasStamped(level["doorMainOut"]));
    EXPECT_EQ(level["doorMainOut"]->delay, 1.6f);
    EXPECT_FALSE(isQuestOpen("OpenDominoDoor"));
}

// Held over too short a while, the lever leaves the inner door part open and springs back; the key has dropped.
TEST(Level38, TheLeverOpensTheInnerDoorOnlyAsLongAsItIsHeldOver) {
    PlayedLevel level(38);
    level.playUntil("GetPortalKey");
    level.play("tap step6Zoom\n tap towerDoorInsideTopZoom\n drag leverTopDoor 0 -0.8 0 -0.01 over 1.5");
    const float opened = level["towerDoorInsideTop"]->current;
    EXPECT_GT(opened, 0.1f);
    EXPECT_LT(opened, 0.7f);
    EXPECT_FALSE(wasStamped(level["towerDoorInsideTop"]));
    EXPECT_EQ(level["leverTopDoor"]->current, 0) << "it springs back";
    EXPECT_TRUE(wasStamped(level["item_portalKey"]));
    EXPECT_FALSE(level["topOutsideZoom"]->usable);
    level.play("drag leverTopDoor 0 -0.8 0 -0.01 over 4");
    EXPECT_TRUE(wasStamped(level["towerDoorInsideTop"]));
    EXPECT_TRUE(level["topOutsideZoom"]->usable);
}

// Either key goes into either place, and the last domino comes free only with both in.
TEST(Level38, EitherKeyFitsEitherPlaceAndBothFreeTheLastDomino) {
    PlayedLevel level(38);
    level.playThrough("GetKey1");
    level.play("back to camTopMiddle\n use RightKey keyOnePlacement");
    EXPECT_TRUE(level["keyOnePlaced"]->visible);
    EXPECT_FALSE(level["topDominoPush"]->usable);
    EXPECT_FALSE(wasStamped(level["topDominoCover"]));
    level.play("use LeftKey keyTwoPlacement");
    EXPECT_TRUE(level["keyTwoPlaced"]->visible);
    EXPECT_TRUE(level["topDominoPush"]->usable);
    EXPECT_TRUE(wasStamped(level["topDominoCover"]));
    EXPECT_FALSE(PlayedLevel::holds(Level38::LeftKey) || PlayedLevel::holds(Level38::RightKey));
}

// Let go of, a cube settles on the nearest of its five marks; the lid opens while the left rests on the middle one and
// the right on the fourth.
TEST(Level38, TheCubesSettleOnTheirMarksAndOpenTheLidOnlyTogether) {
    PlayedLevel level(38);
    level.playThrough("UsePortalKey");
    const struct {
        float left, right;
        float leftRest, rightRest;
        bool opens;
    } cases[] = {{0.6f, 0.4f, 0.5f, 0.5f, false}, {0.1f, 0.8f, 0, 0.75f, false}, {0.55f, 0.7f, 0.5f, 0.75f, true}};
    for (const auto& each : cases) {
        LevelBase::stateSet(level["cubeLeft"], each.left, true);
        LevelBase::stateSet(level["cubeRight"], each.right, true);
        level.stage.run(1);
        EXPECT_EQ(level["cubeLeft"]->current, each.leftRest) << each.left;
        EXPECT_EQ(level["cubeRight"]->current, each.rightRest) << each.right;
        EXPECT_EQ(wasStamped(level["note3Lid"]), each.opens) << each.left << " " << each.right;
    }
    EXPECT_TRUE(level["note3"]->usable);
}

}  // namespace
}  // namespace vellaro
