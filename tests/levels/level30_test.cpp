#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode2/level30/script.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level30::state;
using LevelBase::isQuestOpen, LevelBase::stampNow, LevelBase::stateSet, LevelBase::wasStamped;

// The places in the block: the handles' four limits, the hint's way, the two beams' last targets and the two arrows'
// holds.
constexpr int limits = 0, way = 8, firstHit = 9, secondHit = 13, blockSize = 19;
// The index of no element: the first free slot of the registry.
constexpr int none = 303;
// Registry indices of a few elements.
constexpr int camMain = 217, column2HitArea = 136, block1 = 122;

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

TEST(Level30, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(30);
    PlayedLevel::expectRegistry(
        303, {{0, "arrowHintRightCollider"},
              {block1, "empFirstCircle.firstCircle.firstColumn.block1"},
              {column2HitArea, "empSecondCircle.secondCircle.empColumn2.column2.pillar1Hitframe.column2HitArea"},
              {camMain, "camMain"},
              {302, "pot55.pot55_3"}});
    using namespace LevelBase30;
    ASSERT_EQ(rTButtonList.size(), 11);
    EXPECT_EQ(rTButtonList[2]->name, "rTButton4");
    EXPECT_EQ(rTButtonList[10]->name, "empRTButton12.rTButton12");
    EXPECT_EQ(portalBlockerList[0]->name, "empPortalBlocker2.portalBlocker1");
    EXPECT_EQ(empPortalBlockerList[0]->name, "empPortalBlocker1");
    ASSERT_EQ(circleList.size(), 1);
    EXPECT_EQ(circleList[0]->name, "empCircle3.circle3");
    EXPECT_EQ(columnList.size(), 2);
    ASSERT_EQ(pot35_List.size(), 1);
    EXPECT_EQ(potList.size(), 7);
    EXPECT_EQ(potList[3]->name, "pot36");
    EXPECT_EQ(blockList.size(), 12);
    EXPECT_EQ(blockList[11]->name, "empCircle3.circle3.empColumn3.column3.block12");
}

TEST(Level30, AFreshLevelHasEveryQuestOpenAndTheHandlesAndTheGateHidden) {
    PlayedLevel level(30);
    for (const char* quest : {"GetHandle1", "RaiseStatue3", "UsePortalKey"}) EXPECT_TRUE(isQuestOpen(quest)) << quest;
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camMain"]);
    for (const char* hidden : {"rotator1Placeholder", "rotator2Placeholder", "rotator3Placeholder",
                               "item_portalKeyPlaced", "prednji", "zadnji", "climbColumnsZoom", "LaserCentersecond"})
        EXPECT_FALSE(level[hidden]->visible) << hidden;
    EXPECT_EQ(level["secondCircle"]->commited, 0.125f);
    EXPECT_EQ(level["circle3"]->commited, 0.875f);
}

TEST(Level30, AFreshBlockHoldsFourFreeLimitsTheHintTurningUpAndNoBeamTargets) {
    PlayedLevel level(30);
    const Bytes block = level.savedBlock(blockSize);
    EXPECT_EQ(PlayedLevel::int32At(block, limits), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(block[limits + 4 + i], 1) << i;
    EXPECT_EQ(block[way], 1);
    EXPECT_EQ(PlayedLevel::int32At(block, firstHit), none);
    EXPECT_EQ(PlayedLevel::int32At(block, secondHit), none);
    EXPECT_EQ(block[17], 0);
    EXPECT_EQ(block[18], 0);
}

// Four limits, and beams' targets that the beams can meet.
TEST(Level30, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"three limits", {{limits, 3}}, true},
        {"five limits", {{limits, 5}}, true},
        {"a lit hit area", {{firstHit, column2HitArea}}, false},
        {"a column's stop", {{secondHit, block1}}, false},
        {"a viewpoint as a target", {{firstHit, camMain}}, true},
        {"a viewpoint as the second's target", {{secondHit, camMain}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(30);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// The left temple's last riser passes its mark a moment after its button; a player who has gone back meanwhile stands
// at no button view, and the first action view shows the clock opening.
TEST(Level30, TheLeftTempleEndsWithTheFirstActionViewWhenThePlayerHasLeftTheButtons) {
    PlayedLevel level(30);
    for (const ElementRef riser : Level30::LeftTempleRisers) stampNow(riser, 1);
    for (int frame = 0; frame < 120 && !wasStamped(level["wallClock"]); ++frame) level.stage.step();
    ASSERT_TRUE(wasStamped(level["wallClock"]));
    ASSERT_TRUE(CameraControls::actionCameraSignal);
    EXPECT_EQ(CameraControls::actionCameraSignal->reference, level["camPuz1Action1"]);
    for (const ElementRef button : LevelBase30::lTButtonList) EXPECT_FALSE(button->usable);
}

TEST(Level30, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel level(30);
    EXPECT_FALSE(active("portalV3Effect"));
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    for (const char* shown : {"item_portalKeyPlaced", "prednji", "zadnji"}) EXPECT_TRUE(level[shown]->visible) << shown;
    EXPECT_FALSE(level["portalKeyHit"]->visible);
    EXPECT_TRUE(level["Portal"]->usable);
}

}  // namespace
}  // namespace vellaro
