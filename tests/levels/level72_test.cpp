#include <algorithm>
#include <bit>
#include <string>

#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/episode2/level72/script.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level72::state;
using LevelBase::isQuestOpen, LevelBase::stateSet, LevelBase::wasStamped;

// The places in a fresh block, whose two texts are empty: the slots, the last tile, the six lit arrays, the flag and
// the lever's count of seconds.
constexpr int slots = 2, lastTile = 18, buttons1 = 22, buttons2 = 30, buttons3 = 39, tiles1 = 51, tiles2 = 71,
              tiles3 = 98, portalFlag = 126, secretHold = 127, blockSize = 131;
// Registry places.
constexpr int pot1 = 210, camMain = 202, firstTileOfPanel1 = 163, registered = 250;

// Frames of the script's update with a handle held, as a finger pressing it would keep it: the lever stands where it
// is.
void holdHandle(ElementRef handle, float seconds) {
    LevelTime::deltaTime = 1 / 60.0f;
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
        handle->focused = true;
        Level72::processEvent(InteractionEventType::Update);
    }
    handle->focused = false;
}

bool gateIsLit() {
    const ObjectRef light = GameObject::find("portalV3Effect");
    return light && light->activeInHierarchy();
}

// Each step of a stroke, by the names of what the finger goes through: "p1Light" and {7, 8} give "p1Light7 p1Light8".
std::string stroke(const char* stem, std::initializer_list<int> numbers) {
    std::string names;
    for (const int n : numbers) names += std::string(names.empty() ? "" : " ") + stem + std::to_string(n);
    return names;
}
std::string drawing(const std::string& through) {
    const size_t first = through.find(' ');
    return "drag " + through.substr(0, first) + " to" + through.substr(first);
}

TEST(Level72, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(72);
    PlayedLevel::expectRegistry(registered, {{0, "note2"},
                                             {15, "lHold3.handleFw"},
                                             {48, "portalHolder.item_portalKeyPlaced"},
                                             {firstTileOfPanel1, "p1Holder.p1Light1"},
                                             {camMain, "camMain"},
                                             {pot1, "pot1"},
                                             {249, "pot8.pot8_3"}});
    using namespace LevelBase72;
    ASSERT_EQ(p1LightList.size(), 16);
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(p1LightList[n - 1]->name, "p1Holder.p1Light" + std::to_string(n));
    EXPECT_EQ(p2LightList.size(), 23);
    EXPECT_EQ(p3LightList.size(), 24);
    ASSERT_EQ(placeKeyDoorList.size(), 1);
    EXPECT_EQ(placeKeyDoorList[0]->name, "doorYardRight.placeKeyDoor2");
    ASSERT_EQ(camActionStairsList.size(), 1);
    EXPECT_EQ(dontLeaveList.size(), 4) << "the second panel's connectors have a list of their own";
    EXPECT_EQ(potList[1]->name, "pot8") << "jars go by their numbers";
    EXPECT_EQ(camInt2_List[0]->name, "camInt2_2");
}

// At the start every quest is open, every slot empty, the first panel's first button pulses and five tiles are lit.
TEST(Level72, AFreshLevelHasEmptySlotsItsAlwaysLitTilesAndAPulseOnTheFirstButton) {
    PlayedLevel level(72);
    for (const char* quest : {"Puzzle1", "PlaceKey1", "Stairs", "PlacePortalKey"}) EXPECT_TRUE(isQuestOpen(quest));
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camMain"]);
    const Bytes block = level.savedBlock(blockSize);
    EXPECT_EQ(block[0], 0) << "no button entered yet";
    EXPECT_EQ(PlayedLevel::int32At(block, slots), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PlayedLevel::int32At(block, slots + 4 + 4 * i), -1);
    EXPECT_EQ(PlayedLevel::int32At(block, lastTile), registered) << "no tile";
    const struct {
        int offset, count;
        std::initializer_list<int> lit;
    } arrays[] = {{buttons1, 4, {}},     {buttons2, 5, {}},         {buttons3, 8, {}},
                  {tiles1, 16, {5, 11}}, {tiles2, 23, {6, 12, 20}}, {tiles3, 24, {}}};
    for (const auto& each : arrays) {
        ASSERT_EQ(PlayedLevel::int32At(block, each.offset), each.count) << each.offset;
        for (int i = 0; i < each.count; ++i)
            EXPECT_EQ(block[each.offset + 4 + i], std::ranges::count(each.lit, i)) << each.offset << " " << i;
    }
    level.stage.run(1.2f);
    for (const char* tile : {"p1Light6", "p1Light12", "p2Light7", "p2Light13", "p2Light21"})
        EXPECT_EQ(level[tile]->current, 1) << tile;
    EXPECT_EQ(level["p1Light5"]->current, 0);
    EXPECT_TRUE(wasStamped(level["int1_1"])) << "the first button pulses";
    EXPECT_FALSE(wasStamped(level["int1_2"]));
}

// Keys go into slots 0 to 2 or none, the last tile is a tile, and the arrays have the lengths that init gave them.
TEST(Level72, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const int minusOne = std::bit_cast<int>(-1.0f), sixSeconds = std::bit_cast<int>(6.5f);
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"the third key in a slot", {{slots + 4, Level72::Key3}}, false},
        {"the gate's key in a slot", {{slots + 4, Level72::PortalKey}}, true},
        {"a slot of -2", {{slots + 8, -2}}, true},
        {"four slots", {{slots, 4}}, true},
        {"a tile of the first panel as the last tile", {{lastTile, firstTileOfPanel1}}, false},
        {"a jar as the last tile", {{lastTile, pot1}}, true},
        {"a first button panel of five", {{buttons1, 5}}, true},
        {"a lever held for six and a half seconds", {{secretHold, sixSeconds}}, false},
        {"a lever held for minus a second", {{secretHold, minusOne}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(72);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
    for (const auto& [focus, refused] : {std::pair{"doorMid.dontLeave3_4", false}, {"camMain", true}}) {
        PlayedLevel level(72);
        state.currentFocusButton = focus;
        EXPECT_EQ(level.refusesSaveWith({}), refused) << focus;
    }
}

// A filled slot takes no more taps: a key in hand stays there for the slot that still needs it.
TEST(Level72, AFilledSlotIgnoresTapsAndKeepsTheKeysInHand) {
    PlayedLevel level(72);
    level.playThrough("PlaceKey2");
    ASSERT_EQ(state.keySlotCurrentKeys[1], Level72::Key2);
    CameraControls::takeItem(level["item_pickup3"], Level72::Key3, true, false);
    level.tapDirectly("placeKeyDoor2");
    CameraControls::selectedItemIndex = 0;
    level.tapDirectly("placeKeyDoor2");
    EXPECT_TRUE(PlayedLevel::holds(Level72::Key3));
    EXPECT_EQ(state.keySlotCurrentKeys[1], Level72::Key2);
    EXPECT_TRUE(level["item2Placed"]->visible);
}

// Any key fits any slot: the third key in the first slot opens the great door as the first would, and the hall is
// entered only once the door has finished opening.
TEST(Level72, AnyKeyOpensTheGreatDoorAndTheHallWaitsForItToOpen) {
    PlayedLevel level(72);
    level.play("tap rightHintBottomZoom");
    CameraControls::takeItem(level["item_pickup3"], Level72::Key3, true, false);
    level.play("use Key3 placeKeyDoor now");
    EXPECT_FALSE(isQuestOpen("PlaceKey1"));
    EXPECT_FALSE(level["placeKeyDoor"]->usable);
    level.stage.run(1.5f);
    level.tapDirectly("goEntranceZoom");
    level.stage.settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camDoorBig"]) << "the door is still opening";
    level.stage.run(1.5f);
    level.tapDirectly("goEntranceZoom");
    level.stage.settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camInt2"]);
}

// The third slot shows the right stair being uncovered, the slab two seconds after the tap and the stair three.
TEST(Level72, TheThirdSlotUncoversTheRightStairInItsOwnTime) {
    PlayedLevel level(72);
    level.playThrough("Puzzle4");
    level.play(
        "back\n look 1.25 0\n tap downLeftUpZoom\n tap item_pickup3\n back to camMiddleDown\n tap placeKey3Zoom\n"
        " use Key3 placeKey3 now");
    EXPECT_FALSE(isQuestOpen("PlaceKey3"));
    level.stage.run(1.9f);
    EXPECT_EQ(level["stairsHider2"]->current, 0);
    level.stage.run(0.3f);
    EXPECT_GT(level["stairsHider2"]->current, 0);
    EXPECT_EQ(level["stairsRight"]->current, 0);
    level.stage.run(1);
    EXPECT_GT(level["stairsRight"]->current, 0);
}

// A stroke over the first button panel: each button entered once, along the connectors, and let go on the panel.
TEST(Level72, TheFirstButtonPanelOpensToAStrokeThroughEachButtonOnce) {
    const struct {
        const char* what;
        const char* steps;
        bool opens;
    } strokes[] = {
        {"round the square", "drag int1_1 to dontLeave1 int1_2 dontLeave2 int1_3 dontLeave3 int1_4", true},
        {"from another corner", "drag int1_3 to dontLeave3 int1_4 dontLeave4 int1_1 dontLeave1 int1_2", true},
        {"let go off the panel", "drag int1_1 to dontLeave1 int1_2 dontLeave2 int1_3 dontLeave3 int1_4 i1Hider", false},
        {"back into a lit button, which goes dark",
         "drag int1_1 to dontLeave1 int1_2 dontLeave1 int1_1 dontLeave4 int1_4 dontLeave3 int1_3", false},
    };
    for (const auto& each : strokes) {
        PlayedLevel level(72);
        level.play(std::string("tap bottomInt1Zoom\n") + each.steps);
        EXPECT_EQ(wasStamped(level["i1Hider"]), each.opens) << each.what;
    }
}

// The first tile panel takes steps between neighbours only: a diagonal step, or entering a tile that is always lit,
// sets it back, and a block of the second panel does the same in the middle of a path.
TEST(Level72, TilePanelsTakeNeighboursOnlyAndAnythingElseSetsThemBack) {
    PlayedLevel level(72);
    level.playThrough("Puzzle2");
    level.play("tap yardEntranceZoom\n tap yardLeftZoom\n drag dooryLeft 0 -1.6\n tap goP1Zoom");
    const struct {
        const char* what;
        std::string through;
        bool opens;
    } strokes[] = {
        {"one diagonal step", stroke("p1Light", {1, 2, 3, 4, 8, 7, 11, 10, 5, 9, 13, 14, 15, 16}), false},
        {"through a lit tile", stroke("p1Light", {1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 16, 15, 14, 13}), false},
        {"neighbours all the way", stroke("p1Light", {7, 8, 4, 3, 2, 1, 5, 9, 13, 14, 10, 11, 15, 16}), true},
    };
    for (const auto& each : strokes) {
        level.play(drawing(each.through));
        EXPECT_EQ(wasStamped(level["p1Hider"]), each.opens) << each.what;
    }
    EXPECT_TRUE(state.litTiles1[5] && state.litTiles1[11]) << "the release set the panel back to its lit tiles";
}

TEST(Level72, ABlockInThePathSetsTheSecondTilePanelBack) {
    PlayedLevel level(72);
    level.playUntil("Puzzle4");
    level.play("tap goDownZoom\n tap p2Zoom");
    // The path that solves the panel, but with a step from tile 9 across the block before tile 14 and back.
    level.play(drawing(stroke("p2Light", {6, 1, 2, 3, 4, 5, 10, 9, 8, 11, 12, 16, 20, 23, 22, 19, 15, 14}) +
                       " p2Block4 " + stroke("p2Light", {18, 17})));
    EXPECT_FALSE(wasStamped(level["stairsHider1"]));
    level.play(drawing(stroke("p2Light", {6, 1, 2, 3, 4, 5, 10, 9, 8, 11, 12, 16, 20, 23, 22, 19, 15, 14, 18, 17})));
    EXPECT_TRUE(wasStamped(level["stairsHider1"]));
    EXPECT_FALSE(isQuestOpen("Puzzle4"));
}

// The stair: a lever held over turns its segment at half its range a second, and let go the segment settles on its
// nearest rest; lined up, the three segments lead up to the gate.
TEST(Level72, LeversTurnTheirSegmentsWhileHeldAndTheSegmentsSettleOnTheirRests) {
    PlayedLevel level(72);
    level.playThrough("PortalRoomDoor");
    level.play("tap goWheelZoom");
    EXPECT_FLOAT_EQ(level["stairs1"]->current, 0);
    EXPECT_FLOAT_EQ(level["stairs2"]->current, 0.25f);
    EXPECT_FLOAT_EQ(level["stairs3"]->current, 0.75f);
    level.tapDirectly("goUpStairsZoom");
    level.stage.settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camWheel"]) << "neither lined up nor open";

    const ElementRef handle = level["lHold1.handleFw"], lever = level["lev1"], segment = level["stairs1"];
    stateSet(lever, 0.9f, true);
    holdHandle(handle, 1);
    EXPECT_NEAR(segment->current, 0.5f, 1e-4f);
    stateSet(lever, 0.5f, true);
    holdHandle(handle, 1);
    EXPECT_NEAR(segment->current, 0.5f, 1e-4f) << "a lever in its middle holds the segment";
    stateSet(lever, 0.3f, true);
    holdHandle(handle, 0.5f);
    EXPECT_NEAR(segment->current, 0.25f, 1e-4f) << "pushed the other way, it turns back";
    for (const auto& [from, to] : {std::pair{0.6f, 0.5f}, {0.63f, 0.75f}}) {
        stateSet(segment, from, true);
        level.stage.run(1);
        EXPECT_FLOAT_EQ(segment->current, to) << from;
    }
    EXPECT_FLOAT_EQ(lever->current, 0.5f);

    EXPECT_TRUE(isQuestOpen("Stairs"));
    for (const char* name : {"stairs1", "stairs2", "stairs3"}) stateSet(level[name], 0.5f, true);
    level.stage.run(0.1f);
    EXPECT_FALSE(isQuestOpen("Stairs"));
    level.play("tap goUpStairsZoom");
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camPortal"]);
}

// Six seconds in one press open the compartment; five, a release and five more do not. Open, it is seen only with the
// top segment turned away from both others.
TEST(Level72, TheThirdLeverHeldSixSecondsInOnePressOpensTheCompartment) {
    PlayedLevel level(72);
    level.playThrough("PortalRoomDoor");
    level.play("tap goWheelZoom");
    const ElementRef handle = level["lHold3.handleFw"], lever = level["lev3"];
    const auto holdFor = [&](float seconds) {
        stateSet(lever, 0.9f, true);
        holdHandle(handle, seconds);
        Level72::processEvent(InteractionEventType::DragEnd);
    };
    holdFor(5);
    holdFor(5);
    EXPECT_FALSE(wasStamped(level["sRight"]));
    holdFor(6.1f);
    EXPECT_TRUE(wasStamped(level["sRight"]) && wasStamped(level["sLeft"]));

    level.stage.run(2);
    for (const auto& [top, shown] : {std::pair{0.25f, false}, {0.5f, true}}) {
        for (const auto& [name, value] : {std::pair{"stairs1", 0.0f}, {"stairs2", 0.0f}, {"stairs3", top}})
            stateSet(level[name], value, true);
        level.tapDirectly("goUpStairsZoom");
        level.stage.settle();
        EXPECT_EQ(CameraControls::getCurrentCamera() == level["camSecret"], shown) << top;
    }
}

// The gate takes its key and stays lit after a restore; before the key a press on it does nothing.
TEST(Level72, TheGateOpensOnlyWithItsKeyAndARestoredGateIsLit) {
    PlayedLevel level(72);
    level.playUntil("PlacePortalKey");
    level.play("tap goUpStairsZoom");
    level.tapDirectly("Portal");
    level.stage.run(3);
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camPortal"]) << "the gate is shut";
    EXPECT_FALSE(gateIsLit());
    level.play("use PortalKey portalKeyHit");
    EXPECT_FALSE(isQuestOpen("PlacePortalKey"));
    level.resume();
    EXPECT_TRUE(gateIsLit());
    EXPECT_TRUE(level["item_portalKeyPlaced"]->visible);
    EXPECT_TRUE(level["zadnji"]->visible);
    EXPECT_FALSE(level["prednji"]->visible) << "the near face stays dark";
}

}  // namespace
}  // namespace vellaro
