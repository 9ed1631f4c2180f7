#include <bit>

#include "engine/level_base.h"
#include "levels/episode1/level11/objects.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// Each pillar's drums from the foot up.
constexpr const char* drumNames[4][4] = {{"p1c1", "p1c2", "p1c4", "p1c5"},
                                         {"p2c1", "p2c2", "p2c4", "p2c5"},
                                         {"p3c1", "p3c2", "p3c4", "p3c5"},
                                         {"p4c1", "p4c2", "p4c4", "p4c5"}};

// The knights' tablet, in sixths.
constexpr int tablet[4][4] = {{4, 1, 2, 3}, {1, 3, 4, 0}, {0, 2, 5, 4}, {4, 1, 2, 1}};

// At rest on that value, as a save would bring it back.
void setAtRest(ElementRef turner, float value) { turner->current = turner->target = turner->commited = value; }

void setTablet(PlayedLevel& level) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) setAtRest(level[drumNames[i][j]], static_cast<float>(tablet[i][j]) / 6);
}

// The first beam burns, and each mirror sends it on.
void lightEveryBeam(PlayedLevel& level) {
    setAtRest(level["laserOrigin"], 1);
    for (const char* mirror : {"r2", "r3", "r4"}) setAtRest(level[mirror], 0);
    level.stage.run(0.1f);
}

TEST(Level11, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(11);
    PlayedLevel::expectRegistry(135, {{0, "note3"},
                                      {9, "r4stand"},
                                      {73, "p4Door.Cube"},
                                      {92, "portalGate.placeKey"},
                                      {96, "laserOrigin"},
                                      {134, "note1"}});
    using namespace LevelBase11;
    const struct {
        const SceneList& list;
        std::initializer_list<const char*> names;
    } lists[] = {
        {noteList, {"note1", "note2", "note3"}},     {rList, {"r2", "r3", "r4"}},
        {p3cList, {"p3c1", "p3c2", "p3c4", "p3c5"}}, {floorInnerList, {"floorInner10"}},
        {pot9_List, {"pot9.pot9_2", "pot9.pot9_3"}}, {laserList, {"laser1", "laser2", "laser3", "laser4"}},
    };
    for (const auto& [list, names] : lists) {
        ASSERT_EQ(list.size(), static_cast<int>(names.size()));
        int i = 0;
        for (const char* name : names) EXPECT_EQ(list[i++]->name, name);
    }
    ASSERT_EQ(potList.size(), 12);
    EXPECT_EQ(potList[8]->name, "pot9");
    EXPECT_EQ(potList[9]->name, "pot10");
}

// No drum and no mirror starts at its first rest, so every door is shut and no beam runs on; every start is a rest.
TEST(Level11, EveryDrumAndMirrorStartsOnARestOtherThanTheFirst) {
    PlayedLevel level(11);
    level.stage.run(0.5f);
    for (const auto& pillar : drumNames) {
        for (const char* name : pillar) {
            const float sixths = level[name]->current * 6;
            EXPECT_GT(sixths, 0.5f) << name;
            EXPECT_NEAR(sixths, std::round(sixths), 1e-4f) << name;
        }
    }
    for (const char* name : {"r2", "r3", "r4"}) EXPECT_GT(level[name]->current, 0.2f) << name;
    for (const char* door : {"p1Door", "p2Door", "p4Door", "p5Door"}) EXPECT_FALSE(wasStamped(level[door])) << door;
    for (const char* zoom : {"buildingOneEnterZoom", "buildingFiveEnterZoom"}) EXPECT_FALSE(level[zoom]->visible);
    EXPECT_FALSE(level["laser1"]->visible);
    EXPECT_FALSE(level["note3"]->usable);
}

// A drum takes no tap until it has stopped; a mirror takes one while it turns, but aims where it already goes. Past
// the last rest both stand at 0 again, all three values.
TEST(Level11, ATurnGoesOnOneRestPerTapAndWrapsToTheFirst) {
    PlayedLevel level(11);
    const struct {
        const char* turner;
        float start, next;
    } turners[] = {{"p2c4", 5.0f / 6, 0}, {"p1c1", 1.0f / 6, 2.0f / 6}, {"r3", 0.75f, 0}, {"r2", 0.25f, 0.5f}};
    for (const auto& [name, start, next] : turners) {
        const ElementRef turner = level[name];
        setAtRest(turner, start);
        level.tapDirectly(name);
        level.stage.run(0.05f);
        level.tapDirectly(name);
        level.stage.run(1);
        EXPECT_EQ(turner->current, next) << name;
        EXPECT_EQ(turner->target, next) << name;
        EXPECT_EQ(turner->commited, next) << name;
    }
}

TEST(Level11, EachDoorOpensToItsSunsAndTheThirdToItsOtherSettingAsWell) {
    PlayedLevel level(11);
    const float other[] = {1, 4, 5, 2};
    for (int i = 0; i < 4; ++i) {
        setAtRest(level[drumNames[2][i]], other[i] / 6);
        setAtRest(level[drumNames[0][i]], other[i] / 6);
        setAtRest(level[drumNames[1][i]], 0);
    }
    level.stage.run(0.1f);
    EXPECT_TRUE(wasStamped(level["p3Door"]));
    EXPECT_FALSE(wasStamped(level["p1Door"])) << "the other setting is the third door's alone";
    EXPECT_TRUE(wasStamped(level["p2Door"]));
    EXPECT_FALSE(isQuestOpen("OpenDoor2"));
    EXPECT_FALSE(isQuestOpen("OpenDoor3"));
    EXPECT_TRUE(isQuestOpen("OpenDoor1"));
    level.stage.run(3);
    EXPECT_TRUE(level["buildingThreeEnterZoom"]->visible);
    EXPECT_FALSE(level["buildingOneEnterZoom"]->visible);
}

// A drum counts for the tablet when it shows its entry to the hundredth, rounded in double: 0.665 is 0.67, and 0.664
// is not. One drum a sixth off keeps the flap shut.
TEST(Level11, TheTabletsSettingOpensTheFlapToTheHundredth) {
    const struct {
        float firstDrum;
        bool opens;
    } cases[] = {{4.0f / 6, true}, {0.665f, true}, {0.664f, false}, {3.0f / 6, false}};
    for (const auto& [firstDrum, opens] : cases) {
        PlayedLevel level(11);
        setTablet(level);
        setAtRest(level["p1c1"], firstDrum);
        level.stage.step();
        EXPECT_EQ(wasStamped(level["flap"]), opens) << firstDrum;
        EXPECT_EQ(level["note3"]->usable, opens) << firstDrum;
    }
}

// The lever lights the first beam only once it has run up; the mirrors pass it on, and a mirror turned away puts out
// every beam after it, while the fifth door and the quests stay.
TEST(Level11, TheBeamsFollowTheMirrorsAndTheFifthDoorStaysOpen) {
    PlayedLevel level(11);
    level.play("tap leftMidZoom\n drag laserOrigin 0 1");
    EXPECT_TRUE(level["laserOrigin"]->usable) << "not far enough";
    EXPECT_FALSE(level["laser1"]->visible);
    level.play("drag laserOrigin 0 1.5");
    EXPECT_FALSE(level["laserOrigin"]->usable);
    EXPECT_TRUE(level["laser1"]->visible);

    lightEveryBeam(level);
    for (const char* laser : {"laser2", "laser3", "laser4"}) EXPECT_TRUE(level[laser]->visible) << laser;
    EXPECT_TRUE(wasStamped(level["p5Door"]));
    setAtRest(level["r3"], 0.25f);
    level.stage.step();
    EXPECT_TRUE(level["laser1"]->visible);
    for (const char* laser : {"laser2", "laser3", "laser4"}) EXPECT_FALSE(level[laser]->visible) << laser;
    EXPECT_TRUE(wasStamped(level["p5Door"]));
    for (const char* quest : {"SetLaserPillar1", "SetLaserPillar2", "SetLaserPillar3", "SetLaserPillar4"})
        EXPECT_FALSE(isQuestOpen(quest)) << quest;
}

// Saved in the middle of its turn, a drum comes back where it was, aimed where it went, and finishes the turn; nothing
// is drawn afresh.
TEST(Level11, ADrumSavedInMidTurnFinishesItsTurnAfterTheRestore) {
    PlayedLevel level(11);
    setAtRest(level["p4c2"], 2.0f / 6);
    const float before = level["p1c5"]->current;
    level.tapDirectly("p4c2");
    level.stage.run(0.08f);
    ASSERT_GT(level["p4c2"]->current, 2.0f / 6);
    ASSERT_LT(level["p4c2"]->current, 3.0f / 6);
    level.resume();
    level.stage.run(1);
    EXPECT_FLOAT_EQ(level["p4c2"]->current, 3.0f / 6);
    EXPECT_FLOAT_EQ(level["p4c2"]->commited, 3.0f / 6);
    EXPECT_EQ(level["p1c5"]->current, before);
    level.tapDirectly("p4c2");
    level.stage.run(1);
    EXPECT_FLOAT_EQ(level["p4c2"]->current, 4.0f / 6) << "and it turns on again";
}

TEST(Level11, ARestoredOpenPortalKeepsItsParticles) {
    PlayedLevel level(11);
    level.playThrough("UseKey");
    EXPECT_TRUE(LevelBase::portalParticles->activeSelf());
    level.resume();
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(LevelBase::portalParticles->activeSelf());
}

// The block: the four pillars, then all four again, each after its count; the mirrors, the beams, the tablet's rows
// and the laser quests' flags. Only the flags may be other than init made them.
TEST(Level11, ASaveOfAnotherShapeOrWithAnElementOutOfPlaceIsRefused) {
    PlayedLevel level(11);
    lightEveryBeam(level);
    const Bytes block = level.savedBlock(292);
    EXPECT_EQ(PlayedLevel::int32At(block, 0), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 4), 44) << "p1c1";
    EXPECT_EQ(PlayedLevel::int32At(block, 80), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 84), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 164), 3);
    EXPECT_EQ(PlayedLevel::int32At(block, 168), 10) << "r2";
    EXPECT_EQ(PlayedLevel::int32At(block, 180), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 200), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 208), std::bit_cast<int>(0.67f));
    EXPECT_EQ(PlayedLevel::int32At(block, 284), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 288), 0x01010101) << "every laser quest solved";

    const struct {
        int offset, value;
        const char* why;
    } damages[] = {
        {0, 5, "a pillar of five"},
        {4, 45, "another drum in the first pillar"},
        {80, 3, "three pillars"},
        {104, 3, "the second pillar short"},
        {128, 44, "the third pillar with the first pillar's drum"},
        {164, 4, "four mirrors"},
        {172, 10, "the second mirror twice, and the third never"},
        {184, 51, "a beam for another"},
        {208, std::bit_cast<int>(0.5f), "another tablet"},
        {284, 5, "five beams' quests"},
    };
    for (const auto& damage : damages) EXPECT_TRUE(level.refusesSaveWith(damage.offset, damage.value)) << damage.why;
    EXPECT_FALSE(level.refusesSaveWith(288, 0));
}

}  // namespace
}  // namespace vellaro
