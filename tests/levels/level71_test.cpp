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
    // A whole code must wait for its check: with the timer idle the dial would take no place again.
    state.selectedPhoneHints = {0, 1, 0, 3};
    state.dDoPhone = 2;
    EXPECT_FALSE(level.refusesSaveWith(placesAt, 4));
    state.selectedPhoneHints = {0, 1, 0, 3};
    state.dDoPhone = 2;
    EXPECT_TRUE(level.refusesSaveWith(timerAt + 16, std::bit_cast<int>(-1.0f)));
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

// A place is dialled where the dial is let go within 0.05 of it; the fourth starts the check, and the code opens its
// compartment three quarters of a second later. Until then a fifth place is not taken.
TEST(Level71, TheDialTakesFourPlacesAndTheirCodeOpensItsCompartment) {
    PlayedLevel level(71);
    level.play("tap elevatorDownZoom\n turn elevatorRotator -0.23");
    EXPECT_TRUE(state.selectedPhoneHints.empty()) << "0.055 from the first place";
    level.play("turn elevatorRotator -0.22");
    EXPECT_EQ(state.selectedPhoneHints, List<int>({0}));
    EXPECT_EQ(level["elevatorRotator"]->current, 0) << "back at rest";
    level.play(
        "turn elevatorRotator -0.34\n turn elevatorDownZoom -0.175 about elevatorRotator\n"
        "turn elevatorRotator -0.67 now\n turn elevatorDownZoom -0.5 about elevatorRotator over 0.3 now");
    EXPECT_EQ(state.selectedPhoneHints, List<int>({0, 1, 0, 3})) << "the fifth is not taken";
    for (const char* lit : {"phone1_2", "phone2_5", "phone3_2", "phone4_4"}) EXPECT_TRUE(level[lit]->visible) << lit;
    for (const char* dark : {"phone1_1", "phone2_1", "phone4_3"}) EXPECT_FALSE(level[dark]->visible) << dark;
    EXPECT_FALSE(wasStamped(level["elevator1HiderDoor"]));
    ASSERT_TRUE(level.stage.runUntil([&] { return wasStamped(level["elevator1HiderDoor"]); }, 1));
    EXPECT_TRUE(state.selectedPhoneHints.empty());
    EXPECT_FALSE(wasStamped(level["elevator2HiderDoor"]));
    level.stage.run(2);
    EXPECT_FALSE(level["phone1_2"]->visible) << "dark a second and a half after the check";
}

TEST(Level71, APressLightsItsArrowToTheEdgeAndADarkOneStartsTheBoardAnew) {
    PlayedLevel level(71);
    level.play("tap down1Zoom\n tap down2Zoom\n tap cross1LeftZoom\n tap p1Zoom\n tap p1b7");
    const auto lit = [&](int n) { return level["p1h" + std::to_string(n)]->current > 0.5f; };
    for (const int n : {7, 4, 1}) EXPECT_TRUE(lit(n)) << n;
    for (const int n : {2, 5, 8}) EXPECT_FALSE(lit(n)) << n;
    level.play("tap p1b4");
    for (const int n : {4, 5, 6, 7}) EXPECT_TRUE(lit(n)) << n;
    EXPECT_FALSE(lit(1)) << "the last arrow's lamps go out";
    EXPECT_EQ(level["p1b7"]->current, 0) << "the last button rises";
    level.play("tap p1b9");
    for (const int n : {4, 5, 6, 9}) EXPECT_FALSE(lit(n)) << n;
    EXPECT_TRUE(lit(7)) << "the start stays lit";
    EXPECT_EQ(level["p1b9"]->current, 0) << "a dark one is not pressed";
    EXPECT_FALSE(wasStamped(level["item1Hider"]));
}

// A door opens once all its slots hold keys, and when it has opened they come back; a key taken back from a slot
// leaves the selected one selected.
TEST(Level71, ADoorOpensWithAllItsSlotsFilledAndGivesItsKeysBack) {
    PlayedLevel level(71);
    level.playUntil("Hint2");
    level.play(
        "back to camElevator\n drag leverElevator 0.15 0 over 0.7\n tap mid1Zoom\n tap middle2Zoom\n"
        "tap cross21LeftZoom\n use Key1 itemLeftPlace");
    EXPECT_EQ(state.keySlotCurrentKeys[0], Level71::Items::Key1);
    EXPECT_TRUE(level["item1Placed"]->visible);
    EXPECT_FALSE(PlayedLevel::holds(Level71::Items::Key1));
    level.play("select Key2\n tap itemLeftPlace");
    EXPECT_TRUE(PlayedLevel::holds(Level71::Items::Key1)) << "taken back";
    EXPECT_TRUE(LevelBase::usingItem(Level71::Items::Key2)) << "still selected";
    EXPECT_EQ(state.keySlotCurrentKeys[0], Level71::noKey);
    level.play("use Key2 itemRight");
    EXPECT_FALSE(wasStamped(level["doorUp"])) << "one slot of two";
    level.play("use Key1 itemLeftPlace");
    EXPECT_TRUE(wasStamped(level["doorUp"]));
    EXPECT_TRUE(PlayedLevel::holds(Level71::Items::Key1));
    EXPECT_TRUE(PlayedLevel::holds(Level71::Items::Key2));
    EXPECT_FALSE(level["item1Placed"]->visible);
    EXPECT_FALSE(level["item2Placed"]->visible);
}

// The handle moves the platform while it is held over; let go, it settles on the nearest stop, the lower one at a tie,
// and never below the ground floor before the secret lever is pulled.
TEST(Level71, ThePlatformSettlesOnTheNearestStopWithinItsRange) {
    PlayedLevel level(71);
    const ElementRef lift = level["elevatorGo"];
    level.play("drag leverElevator -0.15 0 over 0.7");
    EXPECT_FLOAT_EQ(lift->current, 1.0f / 3) << "held down at the ground floor";
    LevelBase::stateSet(lift, 0.5f, true);
    level.stage.run(1);
    EXPECT_FLOAT_EQ(lift->current, 1.0f / 3);
    LevelBase::stateSet(lift, 0.51f, true);
    level.stage.run(1);
    EXPECT_FLOAT_EQ(lift->current, 2.0f / 3);

    LevelBase::stampNow(level["hiderLeverElevator"]);
    level.play("tap elevatorLeftZoom\n drag leverSecret -1 0");
    EXPECT_FALSE(isQuestOpen("SecretBasement"));
    EXPECT_EQ(lift->min, 0);
    ASSERT_TRUE(level.stage.runUntil([&] { return lift->current == 0; }, 3));
    level.stage.step();
    EXPECT_FALSE(wasStamped(lift)) << "its run ends at the vault";
}

// Each lever completes only when let go past 0.95; the third moves only once its board's cover is open past 0.6.
TEST(Level71, AHintLeverCompletesOnlyPastItsEnd) {
    PlayedLevel level(71);
    level.playUntil("Puzzle4");
    level.play(
        "back to camCross3\n tap cross3RightZoom\n use Key1 itemPlaceUp2_1\n use Key2 itemPlaceUp2_2\n"
        "use Key3 itemPlaceUp2_3\n tap p3Zoom");
    const ElementRef lever = level["leverHint3"];
    level.play("drag leverHint3 -2.5 0");
    EXPECT_EQ(lever->current, 0) << "its cover is shut";
    LevelBase::stateSet(level["item2Hider"], 0.61f, true);
    level.play("drag leverHint3 -2.1 0");
    EXPECT_NEAR(lever->current, 0.88f, 0.02f);
    EXPECT_TRUE(lever->usable);
    EXPECT_TRUE(isQuestOpen("Hint3"));
    level.play("drag leverHint3 -0.5 0");
    EXPECT_FALSE(lever->usable);
    EXPECT_FALSE(isQuestOpen("Hint3"));
    EXPECT_TRUE(wasStamped(level["hint3Hider"]));
}

// The rotors turn only while the rotor is in view: away from it their speeds are gone at once.
TEST(Level71, TheRotorsSpeedsAreLostAwayFromTheRotor) {
    PlayedLevel level(71);
    level.playUntil("Circular");
    level.play(
        "back to camElevator\n drag leverElevator 0.15 0 over 0.7\n tap mid3Zoom\n tap middle3Zoom\n"
        "tap cross3LeftZoom\n use Key1 itemPlaceUp1\n use Key2 itemPlaceUp2\n tap rotationDoorZoom\n"
        "turn roto1 6 now");
    EXPECT_GT(state.rotoauto1Rotation, 0.95f);
    EXPECT_GT(state.rotoauto2Rotation, 0.4f);
    EXPECT_GT(state.rotoauto3Rotation, 0);
    EXPECT_FALSE(wasStamped(level["interactDoor1"]));
    level.play("back");
    EXPECT_EQ(state.rotoauto1Rotation, 0);
    EXPECT_EQ(state.rotoauto3Rotation, 0);
    EXPECT_TRUE(isQuestOpen("Circular"));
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
