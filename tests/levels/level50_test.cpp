#include <algorithm>
#include <cstring>

#include "engine/inventory.h"
#include "engine/level_base.h"
#include "engine/level_save.h"
#include "levels/episode3/level50/objects.h"
#include "platform/core/files.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The places in the block: the six flags, the locks' targets, their keys and the numbers of the keys they hold (from
// 114, one int32 a lock), the receivers' glide, the four boards from 166 (the first board's shape at 338 and 342),
// and the two flags of the action cameras.
constexpr int lockedKeys = 114, glide = 162, firstShape = 338, blockSize = 1720;

Bytes savedBlock() {
    EXPECT_TRUE(CameraControls::saveLevel());
    const Bytes file = Files::read(CameraControls::levelSavePath(50)).value();
    constexpr size_t versionBytes = 8;
    return Bytes(file.begin() + versionBytes, file.begin() + versionBytes + blockSize);
}

int int32At(const Bytes& bytes, int offset) {
    int value = 0;
    std::memcpy(&value, &bytes.at(static_cast<size_t>(offset)), sizeof value);
    return value;
}

bool holds(int item) {
    return std::ranges::any_of(CameraControls::inventory,
                               [&](const auto& slot) { return slot && slot->itemId == item; });
}

enum { Key1, Key2, Key3, PortalKey };

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

// From the court to the left receiver, and from there to the left emitter.
constexpr const char* toLeftReceiver =
    "back to camCenter\n look 3.6 0\n tap leftBottomZoom leftBottomInsideZoom leftBottomLaddersZoom\n look -1.4 0\n"
    " tap leftTopReciverZoom";
constexpr const char* receiverToLeftEmitter = "back to camLaddersLeftVia3\n look 1.4 0\n tap leftTopLaserZoom";

TEST(Level50, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(50);
    PlayedLevel::expectRegistry(292, {{0, "note3"},
                                      {39, "laserHiter5.floorReciver2"},
                                      {113, "empP4Hold.p4Holder.empP4Buttons.p4Button3"},
                                      {151, "empP3Hold.p3Holder.empMoverP3_25"},
                                      {258, "camMain"},
                                      {291, "note1"}});

    using namespace LevelBase50;
    EXPECT_EQ(potList.size(), 8);
    EXPECT_EQ(potList[6]->name, "pot8") << "there is no seventh pot";
    EXPECT_EQ(laserHitterList.size(), 3);
    EXPECT_EQ(laserHitterList[0]->name, "laserHitter2");
    EXPECT_EQ(laserHiterList.size(), 4);
    EXPECT_EQ(empMoverP2_List[9]->name, "empP2Hold.p2Holder.empMoverP2_10");
    EXPECT_EQ(p1ButtonList[3]->name, "empP1Hold.p1Holder.empP1Buttons.p1Button4");
}

// After the first frame the intro has been pushed and the beams put out; every lock is empty and the boards are as
// they were built.
TEST(Level50, AFreshBlockHoldsTheStartFlagsAndEmptyLocks) {
    PlayedLevel level(50);
    const Bytes block = savedBlock();
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 6), (Bytes{1, 0, 1, 1, 0, 0}));
    for (const int count : {6, 58, 110}) EXPECT_EQ(int32At(block, count), 12) << count;
    for (int lock = 0; lock < 12; ++lock) EXPECT_EQ(int32At(block, lockedKeys + 4 * lock), -1) << lock;
    float speed = 0;
    std::memcpy(&speed, &block.at(glide), sizeof speed);
    EXPECT_EQ(speed, 0.75f);
    EXPECT_EQ(int32At(block, firstShape), 0);
    EXPECT_EQ(int32At(block, firstShape + 4), 2);
    // Each board's record begins with its width and height: they take 210, 344, 488 and 510 bytes.
    const struct { int offset, size; } boards[] = {{166, 3}, {376, 4}, {720, 5}, {1208, 5}};
    for (const auto& board : boards) {
        EXPECT_EQ(int32At(block, board.offset), board.size) << board.offset;
        EXPECT_EQ(int32At(block, board.offset + 4), board.size) << board.offset;
    }
    EXPECT_EQ(block[blockSize - 2], 0);
    EXPECT_EQ(block[blockSize - 1], 0);
}

// A lock holds one of the three keys or none, each key is in one lock at most, and what init built comes back the same.
TEST(Level50, LocksWithOtherKeysOrOfAnotherShapeMakeTheSaveUnreadable) {
    int speedBits = 0;
    const float otherSpeed = 0.5f;
    std::memcpy(&speedBits, &otherSpeed, sizeof speedBits);
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"the third key in the first lock", {{lockedKeys, 2}}, false},
        {"the portal key in a lock", {{lockedKeys, 3}}, true},
        {"a lock below empty", {{lockedKeys + 4 * 11, -2}}, true},
        {"the second key in two locks", {{lockedKeys, 1}, {lockedKeys + 4, 1}}, true},
        {"eleven locks", {{110, 11}}, true},
        {"thirteen locks", {{110, 13}}, true},
        {"no locks at all", {{110, -1}}, true},
        {"a lock's target moved to another element", {{10, 0}}, true},
        {"another glide for the receivers", {{glide, speedBits}}, true},
        {"the first board's shape one cell up", {{firstShape + 4, 1}}, false},
        {"the first board's shape in its wall", {{firstShape, 1}, {firstShape + 4, 1}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(50);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

TEST(Level50, ARestoredPortalWithItsKeyInShowsItsEffectAndTakingTheKeyBackPutsItOut) {
    PlayedLevel level(50);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());

    level.play("tap portalKeyPlace");
    EXPECT_FALSE(level["portalKeyPlaced"]->visible);
    EXPECT_FALSE(level["flamePlaced"]->visible);
    EXPECT_FALSE(portalEffectShows());
    EXPECT_TRUE(holds(PortalKey));
}

// One side done lifts the portal door a little and stamps nothing. Losing that side closes it again, which is no
// opening: the quest stays open for the hint.
TEST(Level50, TheDoorLiftedByOneSideAndLetDownAgainHasNotOpened) {
    PlayedLevel level(50);
    level.playThrough("TakeKey3");
    level.play(toLeftReceiver);
    level.play("drag leverReciverLeft 0 -1");
    EXPECT_NEAR(level["doorPortal"]->current, 0.25f, 0.011f);
    EXPECT_FALSE(wasStamped(level["doorPortal"]));
    EXPECT_FALSE(level["portalZoom"]->usable);

    level.play(receiverToLeftEmitter);
    level.play("tap leftLaserPlacement1");
    EXPECT_FALSE(level["laserBeamLeftMiddle"]->visible);
    EXPECT_LT(level["doorPortal"]->current, 0.01f);
    EXPECT_TRUE(isQuestOpen("OpenPortalDoor"));
}

TEST(Level50, BothSidesOpenThePortalDoorAndBreakingOneLetsItDownToAjar) {
    PlayedLevel level(50);
    level.playThrough("OpenPortalDoor");
    EXPECT_FALSE(isQuestOpen("OpenPortalDoor"));
    EXPECT_EQ(level["doorPortal"]->current, 1);
    EXPECT_TRUE(level["portalZoom"]->usable);

    LevelBase::stateSet(level["leverReciverRight"], 0, true);
    level.stage.settle();
    EXPECT_NEAR(level["doorPortal"]->current, 0.25f, 0.011f);
    EXPECT_FALSE(level["portalZoom"]->usable);
}

// The first door follows the grip, and let go of past three quarters of its way it goes down the rest.
TEST(Level50, TheFirstDoorLetGoOfShortOfThreeQuartersStays) {
    PlayedLevel level(50);
    level.play("look 2.1 0\n tap leftZoom\n drag doorLeft 0 -1.4");
    EXPECT_NEAR(level["doorLeft"]->current, 0.7f, 0.01f);
    EXPECT_FALSE(level["leftZoomInside"]->usable);
    EXPECT_TRUE(isQuestOpen("TakeKey1"));
    level.play("drag doorLeft 0 -0.2");
    EXPECT_EQ(level["doorLeft"]->current, 1);
    EXPECT_FALSE(level["doorLeft"]->usable);
    EXPECT_TRUE(level["leftZoomInside"]->usable);
}

// A lock of one opens its door at once and gives the key back when the door is down; a door of two opens only with
// both.
TEST(Level50, KeysOpenTheirDoorsAndComeBackWhenTheDoorHasOpened) {
    PlayedLevel level(50);
    level.playThrough("TakeKey1");
    level.play("back to camCenter\n look 1.4 0\n tap leftTopZoom\n use Key1 leftTopPlacement");
    EXPECT_TRUE(wasStamped(level["doorTopLeft"]));
    EXPECT_FALSE(level["leftTopPlacement"]->usable);
    EXPECT_FALSE(level["keyPlacedLeftTop"]->visible);
    EXPECT_TRUE(holds(Key1));

    level.play("back to camCenter\n look 3.6 0\n tap leftBottomZoom\n use Key1 leftBottomPlacement1");
    EXPECT_FALSE(wasStamped(level["doorLeftBottom"]));
    EXPECT_TRUE(level["keyPlacedLeftBottom1"]->visible);
    EXPECT_FALSE(holds(Key1));
    level.play("select none\n tap leftBottomPlacement2");
    EXPECT_FALSE(level["keyPlacedLeftBottom2"]->visible) << "an empty lock takes nothing";
    level.play("tap leftBottomPlacement1");
    EXPECT_FALSE(level["keyPlacedLeftBottom1"]->visible);
    EXPECT_TRUE(holds(Key1));
}

TEST(Level50, ThePortalKeyFitsNoLockAndMeltsTheSnowOverTheThirdNote) {
    PlayedLevel level(50);
    level.playThrough("TakePortalKey");
    level.play("back to camCenter\n look -3.6 0\n tap rightBottomZoom rightBottomInsideZoom rightBottomLaddersZoom");
    level.play("look -1.4 0\n tap rightTopLaserZoom\n use PortalKey rightLaserPlacement1");
    EXPECT_FALSE(level["keyPlacedLaserRight"]->visible);
    EXPECT_FALSE(level["laserBeamRight"]->visible);
    EXPECT_TRUE(holds(PortalKey));

    EXPECT_FALSE(level["note3"]->usable);
    level.play("back to camCenter\n use PortalKey snowMiddle1");
    EXPECT_TRUE(wasStamped(level["snowMiddle1"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_TRUE(holds(PortalKey));
}

// The emitter lights the crystal's beams within a twentieth of its aim of three tenths.
TEST(Level50, TheEmitterLightsTheCrystalOnlyNearItsAim) {
    PlayedLevel level(50);
    level.playThrough("OpenLaserDoor");
    const struct {
        float aim;
        bool lit;
    } cases[] = {{0.27f, true}, {0.24f, false}, {0.34f, true}, {0.36f, false}};
    for (const auto& each : cases) {
        LevelBase::stateSet(level["leverLaserLeft"], each.aim, true);
        LevelBase::stateSet(level["laserLeftSphere"], each.aim, true);
        level.stage.run(0.1f);
        EXPECT_EQ(level["laserBeamRightTop"]->visible, each.lit) << each.aim;
        EXPECT_EQ(level["laserBeamLeftMiddle"]->visible, each.lit) << each.aim;
    }
}

// Let go of, a receiver glides to the stop nearest to where it was let go, the lower one from half-way between.
TEST(Level50, TheReceiversGlideToTheirNearestStops) {
    PlayedLevel level(50);
    const struct {
        const char* lever;
        float from, to;
    } cases[] = {{"leverReciverLeft", 0.3f, 0.5f}, {"leverReciverLeft", 0.2f, 0},  {"leverReciverLeft", 0.25f, 0},
                 {"leverReciverLeft", 0.8f, 1},    {"leverReciverRight", 0.6f, 1}, {"leverReciverRight", 0.4f, 0}};
    for (const auto& each : cases) {
        LevelBase::stateSet(level[each.lever], each.from, true);
        level.stage.run(2);
        EXPECT_EQ(level[each.lever]->current, each.to) << each.lever << " from " << each.from;
    }
    EXPECT_EQ(level["laserReciverRight"]->current, 0);
}

}  // namespace
}  // namespace vellaro
