#include <bit>
#include <memory>
#include <utility>

#include "engine/archive.h"
#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/episode3/level57/objects.h"
#include "levels/episode3/level57/script.h"
#include "platform/scene/camera.h"
#include "platform/scene/mesh.h"
#include "platform/scene/scenes.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level57::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// A save names elements by their places in the registry, so the order of registration is part of its format.
TEST(Level57, TheRegistryHoldsTheObjectsInTheOrderOfTheSave) {
    PlayedLevel level(57);
    ASSERT_EQ(CameraControls::elementCount(), 254);
    EXPECT_EQ(CameraControls::elements[0], level["camPortalKey"]);
    EXPECT_EQ(CameraControls::elements[5], level["placedSecret12"]);
    EXPECT_EQ(CameraControls::elements[200], level["placedSecret1"]);
    EXPECT_EQ(CameraControls::elements[253], level["pot6_4"]);
    using namespace LevelBase57;
    EXPECT_EQ(placedSecretList[0], placedSecret1.get()) << "by their numbers, not by their registration";
    EXPECT_EQ(placedSecretList[11], placedSecret12.get());
    EXPECT_EQ(obsP3BList[0], obsP3B1.get());
    EXPECT_EQ(item_keyList.size(), 1) << "item_key has no number";
}

std::shared_ptr<Texture> pictureOf(PlayedLevel& level, const char* eye) {
    return level[eye]->gameObject->get<Camera>()->target;
}

std::shared_ptr<Texture> lensShows(PlayedLevel& level, const char* lens) {
    return level[lens]->gameObject->get<MeshRenderer>()->currentMaterial().texture;
}

bool drawing(PlayedLevel& level, const char* eye) { return level[eye]->gameObject->get<Camera>()->enabled(); }

TEST(Level57, EachLensShowsItsLowPictureUntilItsTelescopeIsTiltedPastHalfWay) {
    PlayedLevel level(57);
    EXPECT_FALSE(drawing(level, "camTele2ViewUp"));
    EXPECT_EQ(lensShows(level, "tele1Lens"), pictureOf(level, "camTele2View"));
    EXPECT_EQ(lensShows(level, "tele2Lens"), pictureOf(level, "camTele1ViewDown"));
    level.playThrough("SolveLeftLens");
    level.play("drag tele1HandlePull 0.45 0 now");
    EXPECT_NEAR(level["tele1"]->current, 0.45f, 0.03f);
    EXPECT_EQ(lensShows(level, "tele1Lens"), pictureOf(level, "camTele2View")) << "below half-way, still low";
    level.play("wait 1");
    EXPECT_FLOAT_EQ(level["tele1"]->current, 0) << "let go below half-way, it goes back down";
    level.play("drag tele1HandlePull 0.6 0");
    EXPECT_FLOAT_EQ(level["tele1"]->current, 1) << "let go past half-way, it rests at its top";
    EXPECT_EQ(state.lastFrameLens1Texture, 1);
    EXPECT_EQ(lensShows(level, "tele1Lens"), pictureOf(level, "camTele2ViewUp"));
    EXPECT_TRUE(drawing(level, "camTele2ViewUp"));
    EXPECT_FALSE(drawing(level, "camTele2View")) << "a picture that no lens shows is not drawn";
}

// A restored level shows on each lens the picture that its save names, not the one that the start gives it.
TEST(Level57, ARestoredLensShowsThePictureOfItsTilt) {
    PlayedLevel level(57);
    level.playThrough("SolveLeftLens");
    level.play("drag tele1HandlePull 1 0");
    level.resume();
    EXPECT_FALSE(isQuestOpen("SolveLeftLens")) << "not a fresh start";
    EXPECT_EQ(state.lastFrameLens1Texture, 1);
    EXPECT_EQ(lensShows(level, "tele1Lens"), pictureOf(level, "camTele2ViewUp"));
}

// Going through the portal only blanks the lenses; the pictures stay with the cameras until the scene is left, however
// it is left, and then go with it.
TEST(Level57, ThePicturesAreLetGoOnceWhenTheSceneEndsNotWhenThePortalIsTapped) {
    PlayedLevel level(57);
    level.playThrough("UseKeyAndPortalKey");
    const std::weak_ptr<Texture> picture = pictureOf(level, "camTele2View");
    level.play("tap portalGate now");
    EXPECT_EQ(lensShows(level, "tele1Lens"), nullptr);
    EXPECT_EQ(pictureOf(level, "camTele2View"), picture.lock()) << "the camera still draws into it";
    level.stage.run(3);
    EXPECT_EQ(Scenes::active(), "MainMenu") << "the last level of its episode, and not of this campaign";
    EXPECT_TRUE(picture.expired());
}

TEST(Level57, LeavingByTheMenuLetsThePicturesGoToo) {
    PlayedLevel level(57);
    const std::weak_ptr<Texture> picture = pictureOf(level, "camTele1View");
    level.stage.open("MainMenu");
    level.stage.run(0.5f);
    EXPECT_TRUE(picture.expired());
}

// The middle board may be solved once its last buttons have settled, when the player has walked back already: that view
// stays.
TEST(Level57, TheMiddleBoardTakesThePlayerBackOnlyFromItsOwnView) {
    PlayedLevel level(57);
    level.playUntil("SolvePuzzleObs1");
    level.play("tap obsInsideZoom platform1Zoom obsP1Zoom\n tap obsP1B3\n tap obsP1B5 now\n back now\n wait 3");
    EXPECT_TRUE(wasStamped(level["p2Holder"]));
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camPlatform1"]);
}

TEST(Level57, SolvedOnItsOwnViewTheMiddleBoardLeavesIt) {
    PlayedLevel level(57);
    level.playThrough("SolvePuzzleObs1");
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camPlatform1"]);
}

bool reaches(PlayedLevel& level, const char* name) { return contains(PlayedLevel::reachableOnScreen(), level[name]); }

// The first note leans on the sundial's column and the third lies behind the stone: no tap reaches either, through the
// dial or past the stone, from any view that shows them, before the column rises or the stone comes out.
TEST(Level57, NoTapReachesTheHiddenNotesBeforeTheyAreEarned) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        PlayedLevel level(57, {.width = width, .height = height});
        level.playThrough("UseKey");
        level.play("tap fork2Zoom sundialZoom");
        EXPECT_FALSE(reaches(level, "note1")) << "the column is down";
        level.play("back\n tap tele2Zoom");
        EXPECT_FALSE(reaches(level, "note3")) << "from the way to the second telescope";
        level.play("tap tele2PuzzleZoom");
        EXPECT_FALSE(reaches(level, "note3")) << "from the second telescope";
        level.play("back 2\n tap sundialZoom\n turn sundialR1 1/3\n turn sundialR2 -1/3\n turn sundialR3 -1/3");
        EXPECT_TRUE(reaches(level, "note1")) << "the column has risen";
    }
}

constexpr const char* tenSwings =
    "drag tele2HandlePull -1.3 0 1.6 0 -1.6 0 1.6 0 -1.6 0 1.6 0 -1.6 0 1.6 0 -1.6 0 1.6 0 -1.6 0 over 1.6";

// Without the rope the telescope pulls on nothing, however it is swung.
TEST(Level57, SwingsOpenTheSecretOnlyWithTheRopeTied) {
    PlayedLevel level(57);
    level.playThrough("SolveRightLens");
    level.play(tenSwings);
    EXPECT_FALSE(wasStamped(level["note3Pullout"]));
    EXPECT_EQ(state.numOfRopeSwitches, 0);
}

TEST(Level57, TenSwingsWithinTwoSecondsEndingHighPullTheStoneOut) {
    PlayedLevel level(57);
    level.playThrough("UseKeyAndPortalKey");
    level.play("tap portalKeyPlace\n back to camFork2\n tap tele2Zoom\n use Rope secretPlaceZoom");
    ASSERT_TRUE(state.setSecretRope);
    EXPECT_TRUE(level["placedSecret12"]->visible) << "the telescope is low";
    level.play("tap tele2PuzzleZoom\n drag tele2HandlePull -1.3 0 1.6 0 -1.6 0 1.6 0 -1.6 0 1.6 0 -1.6 0 over 1.6");
    EXPECT_FALSE(wasStamped(level["note3Pullout"])) << "eight touches";
    EXPECT_EQ(state.numOfRopeSwitches, 0) << "let go, the count is lost";
    EXPECT_EQ(state.nextExpectedValueForSwitch, 0) << "but not the end that is due";
    // Down again, which touches the low end; then slowly, so that the series runs out of time half-way.
    level.play("drag tele2HandlePull 1.3 0");
    level.play("drag tele2HandlePull -1.3 0 1.6 0 -1.6 0 1.6 0 -1.6 0 1.6 0 -1.6 0 1.6 0 -1.6 0 1.6 0 -1.6 0 over 4");
    EXPECT_FALSE(wasStamped(level["note3Pullout"]));
    level.play("drag tele2HandlePull 1.3 0");
    level.play(tenSwings);
    EXPECT_TRUE(wasStamped(level["note3Pullout"]));
    EXPECT_FALSE(state.setSecretRope);
    for (const ElementRef piece : LevelBase57::placedSecretList) EXPECT_FALSE(piece->visible);
    for (const ElementRef piece : LevelBase57::breakList) EXPECT_TRUE(piece->visible && wasStamped(piece));
    EXPECT_TRUE(reaches(level, "note3")) << "the stone is out of its hollow";
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level57, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(57);
    level.playThrough("UseKeyAndPortalKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
}

// The block: the two lenses' pictures, the four boards, then the rope, its swings, the end due next and the time left.
int afterTheBoards() {
    BinaryWriter writer;
    Archive archive(writer);
    for (ButtonAdjacencyPuzzle* board : state.boards()) archive(*board);
    return 8 + static_cast<int>(writer.bytes().size());
}

TEST(Level57, ValuesThatPlayCannotMakeMakeTheSaveUnreadable) {
    PlayedLevel probe(57);
    const int rope = afterTheBoards(), swings = rope + 1;
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"the first lens tilted", 0, 1, false},
        {"the first lens showing the second lens's picture", 0, 2},
        {"the second lens tilted", 4, 3, false},
        {"the second lens showing the first lens's picture", 4, 1},
        {"eleven swings", swings, 11, false},
        {"twelve swings", swings, 12},
        {"swings below none", swings, -1},
        {"an end that is neither", swings + 4, 2},
        {"a series with more time than it is given", swings + 8, std::bit_cast<int>(3.0f)},
        {"a series long over", swings + 8, std::bit_cast<int>(-5.0f)},
    };
    for (const auto& each : cases) {
        PlayedLevel level(57);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

}  // namespace
}  // namespace vellaro
