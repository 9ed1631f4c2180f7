#include <bit>
#include <limits>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode2/level71/script.h"
#include "platform/core/clock.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level71::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The block with no place dialled: the flag, the count of places, the code's timer, the seven slots, the display's
// time and its flag.
constexpr int placesAt = 1, timerAt = 5, slotsAt = 9, firstSlotAt = 13, delayAt = 41, resetAt = 45, blockSize = 46;

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

TEST(Level71, ElementsKeepTheirPlacesInTheRegistryAndTheListsFollowTheNumbers) {
    PlayedLevel level(71);
    PlayedLevel::expectRegistry(284, {{0, "camSecretAction"},
                                      {4, "note3"},
                                      {5, "note2"},
                                      {8, "p2Holder.p2b11"},
                                      {163, "elevatorGo"},
                                      {203, "elevatorGo.camElevator"},
                                      {204, "elevatorGo.handle"},
                                      {253, "camPortalFinish"},
                                      {254, "Portal"},
                                      {282, "pot8.pot8_3"},
                                      {283, "note1"}});
    using namespace LevelBase71;
    EXPECT_EQ(p2bList[0]->name, "p2Holder.p2b1") << "registered eleventh, listed first";
    EXPECT_EQ(p2bList[10]->name, "p2Holder.p2b11");
    EXPECT_EQ(p1hList[6]->name, "p1HolderDown.p1Holder.p1b7.p1h7");
    EXPECT_EQ(p3bList.size(), 25);
    EXPECT_EQ(camHintList.size(), 2) << "camHint joins no list";
    EXPECT_EQ(camElevatorList.size(), 1);
    EXPECT_EQ(potList[2]->name, "pot39") << "by the numbers' value";
    EXPECT_EQ(pot6_List.size(), 4);
    EXPECT_EQ(itemPlaceUp2_List.size(), 3);
    EXPECT_EQ(itemPlaceUpList.size(), 2);
}

TEST(Level71, AFreshStartIsInTheLiftAtTheGroundFloorWithEveryQuestOpen) {
    PlayedLevel level(71);
    for (const char* quest : {"Puzzle1", "Hint1", "Key1", "Hint2", "PortalKey", "Circular", "Puzzle3", "Puzzle4",
                              "Hint3", "SecretBasement", "PlacePortalKey"})
        EXPECT_TRUE(isQuestOpen(quest)) << quest;
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camElevator"]);
    EXPECT_FLOAT_EQ(level["elevatorGo"]->current, 1.0f / 3);
    EXPECT_FLOAT_EQ(level["elevatorGo"]->min, 1.0f / 3);
    EXPECT_EQ(level["handle"]->current, 0.5f);
    EXPECT_TRUE(level["leverElevator"]->dragPriority);
    EXPECT_TRUE(level["leverSecret"]->dragPriority);
    EXPECT_FALSE(level["Portal"]->usable);
    for (const char* hidden : {"phone1_1", "phone4_5", "item1Placed", "itemUpPlaced2_3", "portalKeyPlaced", "prednji"})
        EXPECT_FALSE(level[hidden]->visible) << hidden;
    level.stage.run(1.1f);
    for (const char* start : {"p1h7", "p2h13", "p3h25"}) EXPECT_EQ(level[start]->current, 1) << "the start lamp";
    EXPECT_EQ(level["p1h8"]->current, 0);
}

// A save taken with places 3 and 1 dialled writes them, the idle timer, the empty slots and the display's state.
TEST(Level71, TheBlockHoldsTheDialledPlacesTheSlotsAndTheDisplay) {
    PlayedLevel level(71);
    const Bytes fresh = level.savedBlock(blockSize);
    EXPECT_EQ(fresh[0], 0);
    EXPECT_EQ(PlayedLevel::int32At(fresh, placesAt), 0);
    EXPECT_EQ(std::bit_cast<float>(PlayedLevel::int32At(fresh, timerAt)), -1);
    EXPECT_EQ(PlayedLevel::int32At(fresh, slotsAt), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(PlayedLevel::int32At(fresh, firstSlotAt + 4 * i), -1);
    EXPECT_EQ(fresh[resetAt], 1);

    state.selectedPhoneHints = {3, 1};
    const Bytes dialled = level.savedBlock(blockSize + 8);
    EXPECT_EQ(PlayedLevel::int32At(dialled, placesAt), 2);
    EXPECT_EQ(PlayedLevel::int32At(dialled, placesAt + 4), 3);
    EXPECT_EQ(PlayedLevel::int32At(dialled, placesAt + 8), 1);
    EXPECT_EQ(PlayedLevel::int32At(dialled, slotsAt + 8), 7);
}

TEST(Level71, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"a key in a slot", {{firstSlotAt + 8, 2}}, false},
        {"a fourth key", {{firstSlotAt, 3}}, true},
        {"a slot below empty", {{firstSlotAt, -2}}, true},
        {"one key in two slots", {{firstSlotAt, 1}, {firstSlotAt + 4, 1}}, true},
        {"eight slots", {{slotsAt, 8}}, true},
        {"no slots at all", {{slotsAt, -1}}, true},
        {"a code's timer running", {{timerAt, std::bit_cast<int>(3.5f)}}, false},
        {"a code's timer before the level", {{timerAt, std::bit_cast<int>(-2.0f)}}, true},
        {"a display time that is no number",
         {{delayAt, std::bit_cast<int>(std::numeric_limits<float>::quiet_NaN())}},
         true},
        {"a negative count of places", {{placesAt, -1}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(71);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }

    // A dialled place beyond the dial's five, and five places where a code has four.
    PlayedLevel level(71);
    state.selectedPhoneHints = {4};
    EXPECT_FALSE(level.refusesSaveWith(placesAt + 4, 4));
    state.selectedPhoneHints = {4};
    EXPECT_TRUE(level.refusesSaveWith(placesAt + 4, 5));
    state.selectedPhoneHints = {0, 0, 0, 0};
    EXPECT_TRUE(level.refusesSaveWith(placesAt, 5));
}

// The display's reset is timed on the engine's clock, which starts again with the game: a reset that was due when the
// game was saved comes a second and a half after the restore, not once the clock has caught up with the old time.
TEST(Level71, ARestoredDisplayGoesDarkAsSoonAfterTheRestoreAsItWould) {
    PlayedLevel level(71);
    level.stage.run(200);
    ASSERT_GT(Time::now(), 200);
    level["phone1_2"]->visible = true;
    state.phoneStampReset = false;
    state.phoneStampDelay = static_cast<float>(Time::now());
    level.stage.reopen();
    level.stage.step();
    EXPECT_TRUE(level["phone1_2"]->visible);
    level.stage.run(1.6f);
    EXPECT_FALSE(level["phone1_2"]->visible);
    EXPECT_TRUE(state.phoneStampReset);
}

// What a start in the same game inherits from the last play: the rotors' speeds and the display's time go back.
TEST(Level71, AStartForgetsTheLastPlaysRotorSpeedsAndDisplayTime) {
    {
        PlayedLevel earlier(71);
        state.rotoauto1Rotation = state.rotoauto2Rotation = state.rotoauto3Rotation = 0.8f;
        state.phoneStampDelay = 500;
    }
    PlayedLevel level(71);
    EXPECT_EQ(state.rotoauto1Rotation, 0);
    EXPECT_EQ(state.rotoauto2Rotation, 0);
    EXPECT_EQ(state.rotoauto3Rotation, 0);
    EXPECT_EQ(state.phoneStampDelay, 0);
}

TEST(Level71, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel gate(71);
    EXPECT_FALSE(active("portalV3Effect"));
    gate.playThrough("PlacePortalKey");
    gate.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    for (const char* shown : {"portalKeyPlaced", "prednji", "zadnji"}) EXPECT_TRUE(gate[shown]->visible) << shown;
    EXPECT_TRUE(gate["Portal"]->usable);
}

}  // namespace
}  // namespace vellaro
