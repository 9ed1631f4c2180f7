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

// Sets a ring and its handle on an eighth, as a settled turn leaves them.
void setRing(PlayedLevel& level, const char* circle, int eighth) {
    const std::string handle = std::string("rotator") +
                               (circle == std::string_view("firstCircle")    ? "1"
                                : circle == std::string_view("secondCircle") ? "2"
                                                                             : "3") +
                               "Placeholder";
    for (const std::string& name : {std::string(circle), handle}) stateSet(level[name], eighth / 8.0f, true);
}

void setRings(PlayedLevel& level, int first, int second, int third) {
    setRing(level, "firstCircle", first);
    setRing(level, "secondCircle", second);
    setRing(level, "circle3", third);
}

// The beams' targets a frame after the scene stands so.
std::pair<ElementRef, ElementRef> beamHits(PlayedLevel& level) {
    CameraControls::invalidateLaserCache();
    level.stage.step();
    return {level["LaserCenterfirst"]->laserHit, level["LaserCentersecond"]->laserHit};
}

// The viewpoint that the next frames fly to, or else the action view about to be shown.
ElementRef pushed() {
    return CameraControls::cameraSignalPush.empty() ? ElementRef{} : CameraControls::cameraSignalPush.back()->reference;
}
ElementRef actionShown() {
    for (const auto& camera : {CameraControls::actionCameraSignal, CameraControls::actionCamera}) {
        if (camera) return camera->reference;
    }
    return {};
}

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

// A button raises its riser only at its place's turn, while it is touched, and while it is up.
TEST(Level30, AButtonRaisesItsRiserOnlyAtItsTurnWhileTouchedAndUp) {
    PlayedLevel level(30);
    using Level30::LeftTempleButtons, Level30::LeftTempleLasers, Level30::LeftTempleRisers;
    const struct {
        const char* what;
        int place, touched;
        float buttonAt;
        bool raises;
    } cases[] = {
        {"its turn, touched and up", 2, 2, 0, true},
        {"another place's turn", 1, 2, 0, false},
        {"its turn, untouched", 2, -1, 0, false},
        {"its turn, touched while still in", 2, 2, 0.5f, false},
    };
    for (const auto& each : cases) {
        PlayedLevel fresh(30);
        if (each.touched >= 0) {
            LeftTempleButtons[each.touched]->focused = true;
            stateSet(LeftTempleButtons[each.touched], each.buttonAt, true);
        }
        const bool solved = Level30::ClockPuzzle(LeftTempleLasers, LeftTempleButtons, LeftTempleRisers, each.place, 6);
        EXPECT_FALSE(solved);
        EXPECT_FALSE(LeftTempleLasers[each.place]->visible) << each.what;
        EXPECT_TRUE(LeftTempleLasers[(each.place + 1) % 6]->visible) << each.what;
        EXPECT_EQ(wasStamped(LeftTempleRisers[2]), each.raises) << each.what;
        if (each.touched >= 0) LeftTempleButtons[each.touched]->focused = false;
    }
}

// The clock's last snap point is its first place; the door's hint shows places by the way it turns.
TEST(Level30, TheIndicatorsPickTheirPlaces) {
    const struct {
        const char* indicator;
        bool direction;
        float value;
        const char* outBar;
    } cases[] = {
        {"arrowPuzzle1", true, 0.97f, "lTLaser6"},    {"arrowPuzzle1", true, 0.2f, "lTLaser3"},
        {"arrowPuzzle1", true, 0.5f, "lTLaser2"},     {"rotatingHint", true, 0.25f, "laserEnd3"},
        {"rotatingHint", true, 0.45f, "laserEnd6"},   {"rotatingHint", false, 0.25f, "laserEnd5"},
        {"rotatingHint", false, 0.45f, "laserEnd4"},  {"rotatingHint", true, 1, "laserEnd1"},
        {"arrowHinftLeft", true, 0.97f, "rTLaser11"}, {"arrowHintRight", true, 0.5f, "rTLaser12"},
    };
    for (const auto& each : cases) {
        PlayedLevel level(30);
        state.direction = each.direction;
        // The hint turns by runs; it stands where it is put once its run is stopped.
        LevelBase::unstamp(level[each.indicator]);
        stateSet(level[each.indicator], each.value, true);
        level.stage.step();
        EXPECT_FALSE(level[each.outBar]->visible) << each.indicator << " at " << each.value;
    }
}

TEST(Level30, SixBoltsDrawnOpenTheDoorOnceAndStopTheHint) {
    PlayedLevel level(30);
    level.stage.run(3);
    for (const ElementRef bolt : Level30::PortalDoorRisers) stampNow(bolt, 1);
    level.stage.run(1.2f);
    EXPECT_TRUE(wasStamped(level["door"]));
    EXPECT_FALSE(isQuestOpen("SolvePortalDoorPuzzle"));
    EXPECT_FALSE(wasStamped(level["rotatingHint"]));
    EXPECT_TRUE(level["portalDoorZoom"]->visible);
    for (const ElementRef button : LevelBase30::portalButtonList) EXPECT_FALSE(button->usable);
    const float hint = level["rotatingHint"]->current;
    level.stage.run(3);
    EXPECT_EQ(level["rotatingHint"]->current, hint);
}

// Away from every button view, the right temple's end shows the third handle.
TEST(Level30, EightRisersOpenTheRoundDoorAndTheButtonsDie) {
    PlayedLevel level(30);
    for (const ElementRef riser : LevelBase30::rTRiserList) stampNow(riser, 1);
    for (int frame = 0; frame < 120 && !wasStamped(level["circle2DoorRight"]); ++frame) level.stage.step();
    EXPECT_TRUE(wasStamped(level["circle2DoorLeft"]));
    EXPECT_EQ(actionShown(), level["camItemRightTemple"]);
    for (const ElementRef button : LevelBase30::rTButtonList) EXPECT_FALSE(button->usable);
}

// The handles, the key and their quests wait for what frees them.
TEST(Level30, AThingIsTakenOnlyOnceWhatHoldsItHasOpened) {
    const struct {
        const char *pickup, *holder, *quest;
        int item;
    } things[] = {
        {"item_rotatingHandle2", "wallClock", "GetHandle2", Level30::Circle2},
        {"item_rotatingHandle3", "circle2DoorRight", "GetHandle3", Level30::Circle3},
        {"item_portalKey", "keyDoor", "GetPortalKey", Level30::PortalKey},
    };
    for (const auto& each : things) {
        PlayedLevel level(30);
        level.tapDirectly(each.pickup);
        EXPECT_FALSE(PlayedLevel::holds(each.item)) << each.pickup;
        EXPECT_TRUE(isQuestOpen(each.quest));
        stampNow(level[each.holder], 1);
        level.tapDirectly(each.pickup);
        EXPECT_TRUE(PlayedLevel::holds(each.item)) << each.pickup;
        EXPECT_FALSE(isQuestOpen(each.quest));
    }
}

TEST(Level30, EachHandleGoesOntoTheHubInAnyOrderAndShowsOnlyItself) {
    PlayedLevel level(30);
    for (const int item : {Level30::Circle3, Level30::Circle1}) CameraControls::takeItem(item, false, false);
    level.play("tap startZoom\n use Circle3 centerPlacer");
    EXPECT_TRUE(level["rotator3Placeholder"]->visible);
    EXPECT_FALSE(level["rotator1Placeholder"]->visible);
    EXPECT_FALSE(isQuestOpen("PlaceHandle3"));
    EXPECT_TRUE(isQuestOpen("PlaceHandle1"));
    level.play("use Circle1 centerPlacer");
    EXPECT_TRUE(level["rotator1Placeholder"]->visible);
    EXPECT_FALSE(level["rotator2Placeholder"]->visible);
}

// Held off its press, a handle turns its ring; the second stops short of a whole turn either way, the first wraps, and
// let go, both settle on an eighth.
TEST(Level30, TheSecondHandleKeepsWithinItsLimitsAndTheFirstGoesRound) {
    PlayedLevel level(30);
    level.playThrough("PlaceHandle2");
    level.play("drag rotator2Placeholder -1 0 over 6");
    EXPECT_EQ(level["secondCircle"]->commited, 0.875f);
    EXPECT_EQ(level["rotator2Placeholder"]->commited, 0.75f) << "the handle started an eighth behind its ring";
    level.play("drag rotator2Placeholder 1 0 over 6");
    EXPECT_EQ(level["secondCircle"]->commited, 0.125f);
    level.play("drag rotator1Placeholder 1 0 over 2.1");
    EXPECT_EQ(level["firstCircle"]->commited, 0.625f) << "three eighths back from 0";
    stateSet(level["secondCircle"], 0.02f, true);
    level.stage.run(0.5f);
    EXPECT_EQ(level["secondCircle"]->commited, 0.125f) << "a ring nearest to 0 goes to the first eighth";
}

// The lever raises the second statue first; the third waits until the second stands still, unless the second's ring is
// elsewhere.
TEST(Level30, TheLeverRaisesEachStatueOnItsLineOnceTheSecondFirst) {
    for (const int second : {5, 3}) {
        PlayedLevel level(30);
        setRings(level, 0, second, 5);
        level.play("look -1.25 0\n tap handleZoom\n drag handle 2.2 0");
        EXPECT_EQ(wasStamped(level["column2"]), second == 5);
        EXPECT_EQ(isQuestOpen("RaiseStatue2"), second != 5);
        EXPECT_EQ(wasStamped(level["column3"]), second != 5) << "second ring at " << second;
        level.play("drag handle 2.2 0");
        EXPECT_TRUE(wasStamped(level["column3"]));
        EXPECT_FALSE(isQuestOpen("RaiseStatue3"));
        EXPECT_LT(level["handle"]->current, 0.1f) << "the lever falls back";
    }
}

// What the beams meet in every stand of the rings, statues down and up, is one of the targets that a save may hold; the
// first beam lights a statue that stands on the lever's line in front of the others.
TEST(Level30, TheBeamsMeetOnlyTheirTargetsAndTheFirstLightsAStatueOnTheLeversLine) {
    PlayedLevel level(30);
    level["LaserCentersecond"]->visible = true;
    const Elements targets = Level30::beamTargets();
    const auto allowed = [&](ElementRef hit) { return !hit || contains(targets, hit); };
    for (const float raised : {0.0f, 1.0f}) {
        for (const char* column : {"column2", "column3"}) stateSet(level[column], raised, true);
        for (int first = 0; first < 8; ++first) {
            for (int second = 1; second < 8; ++second) {
                for (int third = 1; third < 8; ++third) {
                    setRings(level, first, second, third);
                    const auto [one, two] = beamHits(level);
                    ASSERT_TRUE(allowed(one) && allowed(two)) << first << second << third << " raised " << raised;
                }
            }
        }
    }
    for (const char* column : {"column2", "column3"}) stateSet(level[column], 0, true);
    setRings(level, 0, 5, 3);
    EXPECT_EQ(beamHits(level).first, level["column2HitArea"]);
    setRings(level, 0, 3, 5);
    EXPECT_EQ(beamHits(level).first, level["column3HitArea"]);
    level.stage.run(0.5f);
    EXPECT_GT(level["column3HitArea"]->current, 0.9f) << "the lit statue glows";
    setRings(level, 0, 3, 3);
    EXPECT_FALSE(beamHits(level).first);
    setRings(level, 1, 1, 1);
    EXPECT_EQ(beamHits(level).second, level["rec1"]);
}

// The first two rings on the temple's eighth with the second statue up lead into the right temple, whatever the third
// does; all three on the door's eighth with both statues up lead to the terrace.
TEST(Level30, TheColumnsClimbToTheRightTempleOrToTheTerrace) {
    const struct {
        int first, second, third;
        bool thirdUp;
        const char* to;
    } cases[] = {
        {4, 4, 7, false, "caminsideRight"}, {4, 4, 4, true, "caminsideRight"}, {2, 2, 2, true, "camCenterDoor"},
        {2, 2, 2, false, nullptr},          {4, 3, 4, true, nullptr},
    };
    for (const auto& each : cases) {
        PlayedLevel level(30);
        stampNow(level["column2"], 1);
        if (each.thirdUp) stampNow(level["column3"], 1);
        level.stage.run(1.2f);
        setRings(level, each.first, each.second, each.third);
        level.stage.step();
        EXPECT_EQ(level["climbColumnsZoom"]->visible, each.to != nullptr) << each.first << each.second << each.third;
        if (!each.to) continue;
        level.tapDirectly("climbColumnsZoom");
        EXPECT_EQ(pushed(), level[each.to]);
    }
}

// The covers and the hatch open once; coming back to their eighth shows nothing again.
TEST(Level30, TheCoversAndTheHatchOpenOnceAndTheSecondBeamStays) {
    PlayedLevel level(30);
    for (const char* column : {"column2", "column3"}) stampNow(level[column], 1);
    level.stage.run(1.2f);
    EXPECT_TRUE(level["LaserCentersecond"]->visible);
    for (const int eighth : {2, 1}) {
        setRings(level, eighth, eighth, eighth);
        level.stage.step();
        EXPECT_EQ(actionShown(), level[eighth == 2 ? "camTopAction" : "camPortalPiece"]);
        level.stage.run(4);
        setRings(level, 3, 3, 3);
        level.stage.step();
        setRings(level, eighth, eighth, eighth);
        level.stage.step();
        EXPECT_FALSE(actionShown()) << eighth;
    }
    EXPECT_TRUE(wasStamped(level["topCover2"]));
    EXPECT_TRUE(wasStamped(level["keyDoor"]));
    EXPECT_TRUE(level["LaserCentersecond"]->visible);
}

// Holding the right arrow's stone with both arrows at 0.2 lifts the lid once the left one has come round near the top.
TEST(Level30, HoldingOneArrowPartsThemAndLiftsTheNotesLid) {
    PlayedLevel level(30);
    level.playThrough("GetHandle3");
    level.play("back to caminsideRight");
    level.stage.run(40);
    EXPECT_FALSE(wasStamped(level["note3Lid"])) << "together, the arrows never part";
    for (const char* arrow : {"arrowHinftLeft", "arrowHintRight"}) stateSet(level[arrow], 0.2f, true);
    level.play("hold arrowHintRightCollider 21");
    EXPECT_FALSE(wasStamped(level["note3Lid"])) << "the left arrow is not yet near the top";
    EXPECT_NEAR(level["arrowHintRight"]->commited, level["arrowHinftLeft"]->commited, 0.001f) << "let go, it rejoins";
    stateSet(level["arrowHinftLeft"], 0.2f, true);
    stateSet(level["arrowHintRight"], 0.2f, true);
    level.play("hold arrowHintRightCollider 24");
    EXPECT_TRUE(wasStamped(level["note3Lid"]));
    EXPECT_TRUE(level["note3"]->usable);
}

// A save taken while an arrow was held brings it back to its partner at the first frame after the restore.
TEST(Level30, ARestoredHeldArrowRejoinsItsPartner) {
    PlayedLevel level(30);
    stateSet(level["arrowHinftLeft"], 0.1f, true);
    stateSet(level["arrowHintRight"], 0.6f, true);
    state.leftHintUsed = true;
    EXPECT_EQ(level.savedBlock(blockSize)[17], 1);
    level.resume();
    EXPECT_FALSE(state.leftHintUsed);
    EXPECT_NEAR(level["arrowHinftLeft"]->commited, level["arrowHintRight"]->commited, 1e-6f);
}

}  // namespace
}  // namespace vellaro
