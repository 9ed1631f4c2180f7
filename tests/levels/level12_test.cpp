#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/episode1/level12/objects.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

enum Items { Key, ChestKey, Ring, Symbol1, Symbol2, Symbol3, Symbol4, Symbol5, Symbol6, Raiser };

// Before the stand with all six signs in hand.
void standAtTheStand(PlayedLevel& level) {
    level.playUntil("GetChestKey");
    level.play("back to camMain\n tap blockPuzzleZoom");
}

TEST(Level12, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(12);
    PlayedLevel::expectRegistry(162, {{0, "camActionFlap"},
                                      {1, "note3"},
                                      {4, "note2"},
                                      {25, "empChest.chest.chestLid.note1"},
                                      {102, "camMain"},
                                      {108, "portalGate.portal"},
                                      {161, "pot13.pot13_3"}});
    using namespace LevelBase12;
    const struct {
        const Elements& list;
        std::initializer_list<std::string_view> names;
    } lists[] = {
        {noteList, {"empChest.chest.chestLid.note1", "note2", "note3"}},
        {symList, {"rotator.sym1", "rotator.sym2", "rotator.sym3", "rotator.sym4", "rotator.sym5", "rotator.sym6"}},
        {upSList, {"upS1", "upS2", "upS3", "upS4", "upS5", "upS6", "upS7"}},
        {slotList, {"stand.slot1", "stand.slot2", "stand.slot3", "stand.slot4", "stand.slot5", "stand.slot6"}},
        {pList, {"p1", "p4"}},
        {pot_2_List, {"pot2.pot_2_1", "pot2.pot_2_2", "pot2.pot_2_3"}},
    };
    for (const auto& [list, names] : lists) {
        ASSERT_EQ(list.size(), static_cast<int>(names.size()));
        int i = 0;
        for (const std::string_view name : names) EXPECT_EQ(list[i++]->name, name);
    }
    EXPECT_EQ(potList.size(), 11);
    EXPECT_EQ(item_bpList.size(), 1);
}

// The stand counts only the whole order. Swapping two signs until it is right moves the puller on the tap that places
// the last right one, and only once.
TEST(Level12, AWrongOrderDoesNothingAndSwappingItRightFreesTheChestKeyOnce) {
    PlayedLevel level(12);
    standAtTheStand(level);
    level.play("use Symbol5 slot1\n use Symbol4 slot2\n use Symbol6 slot3");
    level.play("use Symbol1 slot4\n use Symbol2 slot5\n use Symbol3 slot6");
    EXPECT_FALSE(wasStamped(level["puller"]));
    EXPECT_FALSE(level["slot1"]->usable) << "a full place takes no other sign";

    // The stand looks over its places in order as it hands a sign out: a place before the sign's own number opens at
    // the next tap.
    level.play("tap item_symbol5 item_symbol4");
    EXPECT_TRUE(PlayedLevel::holds(Symbol4));
    EXPECT_TRUE(level["slot1"]->usable);
    EXPECT_FALSE(level["slot2"]->usable);
    EXPECT_TRUE(isQuestOpen("GetChestKey"));
    level.play("use Symbol4 slot1");
    EXPECT_FALSE(wasStamped(level["puller"]));
    level.play("use Symbol5 slot2");
    EXPECT_TRUE(wasStamped(level["puller"]));
    EXPECT_FALSE(isQuestOpen("GetChestKey"));
    EXPECT_TRUE(level["item_bp4"]->usable);
    // A sign's quest is solved by its first take only, and the puller stays where it went.
    level.play("tap item_symbol4\n use Symbol4 slot1");
    EXPECT_EQ(level["puller"]->current, 1);
}

// With the bag full, a sign tapped in the stand cannot be taken: it stays in its place, which stays taken.
TEST(Level12, ASignThatTheFullBagCannotTakeStaysInTheStand) {
    PlayedLevel level(12);
    level.playThrough("GetChestKey");
    ASSERT_TRUE(PlayedLevel::holds(ChestKey));
    level.play("tap item_symbol4 item_symbol5 item_symbol6 item_symbol1 item_symbol2");
    const ElementRef sign = level["item_symbol3"];
    level.tapDirectly("item_symbol3");
    EXPECT_FALSE(PlayedLevel::holds(Symbol3));
    EXPECT_TRUE(sign->visible);
    EXPECT_FALSE(level["slot6"]->usable);
    // Once there is room, the same tap takes it.
    level.play("use Symbol4 slot1");
    level.tapDirectly("item_symbol3");
    EXPECT_TRUE(PlayedLevel::holds(Symbol3));
    EXPECT_FALSE(sign->visible);
    EXPECT_TRUE(level["slot6"]->usable);
}

// A restore comes back with the signs in their places, and the rest of the order still counts.
TEST(Level12, ARestoredStandKeepsItsSignsAndFinishesTheOrder) {
    PlayedLevel level(12);
    standAtTheStand(level);
    level.play("use Symbol4 slot1\n use Symbol5 slot2\n use Symbol6 slot3");
    level.resume();
    EXPECT_FALSE(level["slot2"]->usable);
    EXPECT_TRUE(level["item_symbol5"]->visible);
    EXPECT_TRUE(level["slot4"]->usable);
    level.play("use Symbol1 slot4\n use Symbol2 slot5\n use Symbol3 slot6");
    EXPECT_TRUE(wasStamped(level["puller"]));
}

// The stack's lock while the lift is away is no part of a save: restored at the top, the lift still leads to the
// gallery and back down, and the court is reachable again.
TEST(Level12, ALiftRestoredAtTheTopStillLeadsUpAndBackDown) {
    PlayedLevel level(12);
    level.playThrough("GetSymbol5");
    level.resume();
    level.play("back to camInside\n tap topChestZoom\n back to camInside");
    level.play("drag elevatorLever 0 -1.2\n drag elevatorLever 0 0.5\n back to camMain");
    EXPECT_EQ(level["elevator"]->current, 0);
}

// The portal's sand shows again when a level with its key in place is restored.
TEST(Level12, ARestoredOpenPortalKeepsItsParticles) {
    PlayedLevel level(12);
    level.playThrough("UseKey");
    level.resume();
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    EXPECT_TRUE(level["portal"]->usable);
}

// The block: the signs, the places and the spinners as elements, each after its count, then the places' signs and the
// flags. A save that the level could never have written starts it afresh.
TEST(Level12, ASaveOfAnotherShapeOrWithASignOutOfPlaceIsRefused) {
    PlayedLevel level(12);
    level.stage.run(1);
    const Bytes block = level.savedBlock(120);
    EXPECT_EQ(PlayedLevel::int32At(block, 0), 6);
    EXPECT_EQ(PlayedLevel::int32At(block, 28), 6);
    EXPECT_EQ(PlayedLevel::int32At(block, 56), 7);
    EXPECT_EQ(PlayedLevel::int32At(block, 88), 6);
    EXPECT_EQ(PlayedLevel::int32At(block, 92), -1);

    const struct {
        std::initializer_list<std::pair<int, int>> patches;
        const char* why;
    } damages[] = {
        {{{0, 5}}, "five signs"},
        {{{4, 100}}, "another element as the first sign"},
        {{{88, 7}}, "seven places"},
        {{{92, 9}}, "the jack in the stand"},
        {{{96, -2}}, "below empty"},
        {{{100, Symbol2}, {104, Symbol2}}, "one sign in two places"},
        {{{92, Ring}}, "the ring in the stand, which holds only signs"},
    };
    for (const auto& damage : damages) EXPECT_TRUE(level.refusesSaveWith(damage.patches)) << damage.why;
    EXPECT_FALSE(level.refusesSaveWith(92, Symbol4));
}

}  // namespace
}  // namespace vellaro
