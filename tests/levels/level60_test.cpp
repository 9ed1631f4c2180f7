#include "engine/archive.h"
#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/episode3/level60/cart.h"
#include "platform/physics/physics.h"
#include "platform/scene/camera.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level60::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

// From the stop before the shaft, a short push forward, and a long look at the sign on the left wall.
constexpr const char* lowerTheCart = "drag cartControl 0 0.2\n look 2.5 0\n wait 11";

TEST(Level60, ARestoredOpenGateIsLit) {
    PlayedLevel level(60);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UsePortalKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(state.portalGateUsable);
    EXPECT_TRUE(portalEffectShows());
}

TEST(Level60, TheSecretPlatformCarriesTheCartDownAndUpAlsoAfterARestore) {
    PlayedLevel level(60);
    level.playThrough("SolveRotation1");
    level.play(std::string(lowerTheCart) + "\n look -2.5 0");
    ASSERT_GT(level["platformDownSecret"]->current, 0.9f);
    EXPECT_EQ(state.currentCartWP, 12);
    const float sunk = level["cart"]->gameObject->position().y;
    EXPECT_NEAR(sunk, -34, 0.1f);

    level.resume();
    EXPECT_EQ(level["cart"]->gameObject->parent(), level["platformDownSecret"]->gameObject);
    EXPECT_NEAR(level["cart"]->gameObject->position().y, sunk, 0.01f) << "it keeps its place";
    // Neither way while it is down.
    level.play("drag cartControl 0 1");
    EXPECT_NEAR(level["cart"]->gameObject->position().y, sunk, 0.01f);

    level.play("note note3\n drag goBackUpLever 0 1.2");
    EXPECT_NEAR(level["cart"]->gameObject->position().y, -14, 0.01f) << "raised with the platform";
    // On to the first turntable, which is not yet turned onto the track.
    level.play("drag cartControl 0 1");
    EXPECT_EQ(state.currentCartWP, 15);
    EXPECT_NEAR(level["cart"]->gameObject->position().z, level["wp14"]->gameObject->position().z, 2);
}

// However short or long the push from the stop before the shaft, short of one that carries the cart on to the tunnel's
// mouth, the cart stands on the shaft's floor where a look at the sign lowers it.
TEST(Level60, ACartLetGoOfAnywhereOnTheShaftsFloorCanBeLowered) {
    const struct { const char *push, *look; } cases[] = {{"0.15", "1.5"}, {"0.2", "2.5"}, {"0.3", "5"}};
    for (const auto& [push, look] : cases) {
        PlayedLevel level(60);
        level.playThrough("SolveRotation1");
        level.play(std::string("drag cartControl 0 ") + push);
        const float z = level["cart"]->gameObject->position().z;
        EXPECT_GT(z, level["wp11"]->gameObject->position().z) << push;
        level.play(std::string("look ") + look + " 0\n wait 11");
        EXPECT_GT(level["platformDownSecret"]->current, 0.9f) << "pushed " << push << ", stopped at " << z;
    }
}

TEST(Level60, LookingAwayFromTheSignStartsTheCountAgain) {
    PlayedLevel level(60);
    level.playThrough("SolveRotation1");
    level.play("drag cartControl 0 0.2\n look 2.5 0\n wait 6\n look -2.5 0\n wait 6\n look 2.5 0\n wait 6");
    EXPECT_LT(level["platformDownSecret"]->current, 0.1f);
    // Six seconds and the looks' own time, not all three waits.
    EXPECT_GT(state.secretLookingAtHint, 5.9f);
    EXPECT_LT(state.secretLookingAtHint, 9);
}

TEST(Level60, APlayInTheSameProcessStartsWithNoLastMove) {
    {
        PlayedLevel level(60);
        level.playUntil("SolveRotation1");
        level.play("drag cartControl 0 1");
        EXPECT_EQ(state.lastMove, 0);
    }
    PlayedLevel again(60);
    EXPECT_EQ(state.lastMove, -1);
}

// The bridge gave way at waypoint 4: 5 follows 3, and 3 follows 5, with no stop in the air.
TEST(Level60, AfterTheCollapseTheTrackSkipsTheWaypointOnTheBridge) {
    PlayedLevel level(60);
    level.playThrough("SolveRotation1");
    ASSERT_EQ(state.cartFallingState, 2);
    const Elements* wps = &Level60::routeWaypoints(Level60::Route::Standard);
    GameObject& cart = *level["cart"]->gameObject;
    cart.setPosition(level["wp3"]->gameObject->position());
    state.lastMove = 0;
    EXPECT_EQ(Level60::updateWp(3, wps, true), 5);
    cart.setPosition(level["wp5"]->gameObject->position());
    state.lastMove = 1;
    EXPECT_EQ(Level60::updateWp(5, wps, false), 3);
}

// The second turntable sends the cart onto the branch only as it comes to the table's middle, and backing off the
// branch's first waypoint brings it back to the table.
TEST(Level60, ATurntableSwitchesTheCartWhereItArrivesAndBackingOffTheBranchReturns) {
    PlayedLevel level(60);
    level.playThrough("SolveRotation1");
    GameObject& cart = *level["cart"]->gameObject;
    state.lastMove = 0;
    LevelBase::stateSet(level["ro2Platform2"], 5.0f / 6, true);
    const Elements* wps = &Level60::routeWaypoints(Level60::Route::Standard);

    cart.setPosition(level["wp45"]->gameObject->position());
    EXPECT_EQ(Level60::updateWp(45, wps, true), 46);
    EXPECT_EQ(state.currentCartRoute, Level60::Route::Standard) << "past the table";

    cart.setPosition(level["wp43"]->gameObject->position());
    EXPECT_EQ(Level60::updateWp(43, wps, true), 0);
    EXPECT_EQ(state.currentCartRoute, Level60::Route::B);
    EXPECT_EQ(wps, &Level60::routeWaypoints(Level60::Route::B));

    cart.setPosition(level["wpb1"]->gameObject->position());
    EXPECT_EQ(Level60::updateWp(0, wps, false), 43);
    EXPECT_EQ(state.currentCartRoute, Level60::Route::Standard);
}

// Coming back off a branch, a cart that turns round short of the table's middle goes back onto the branch, and one
// that has passed the table on the straight track goes straight on again.
TEST(Level60, ACartTurningRoundOnItsWayBackToTheTableGoesBackTheWayItCame) {
    PlayedLevel level(60);
    level.playThrough("SolveRotation1");
    GameObject& cart = *level["cart"]->gameObject;
    const Vector3 middle = level["wp15"]->gameObject->position();
    const struct {
        const char* what;
        const char* from;
        int platformSixth;
        Level60::Route route;
        int next;
    } cases[] = {
        {"back from route A", "wpa1", 1, Level60::Route::A, 0},
        {"back along the straight track", "wp16", 1, Level60::Route::Standard, 16},
        {"back from route A to a table turned straight on", "wpa1", 3, Level60::Route::Standard, 16},
    };
    for (const auto& each : cases) {
        LevelBase::stateSet(level["roPlatform1"], each.platformSixth / 6.0f, true);
        state.currentCartRoute = Level60::Route::Standard;
        state.lastMove = 1;
        cart.setPosition(lerp(level[each.from]->gameObject->position(), middle, 0.5f));
        const Elements* wps = &Level60::routeWaypoints(Level60::Route::Standard);
        EXPECT_EQ(Level60::updateWp(15, wps, true), each.next) << each.what;
        EXPECT_EQ(state.currentCartRoute, each.route) << each.what;
        EXPECT_EQ(wps, &Level60::routeWaypoints(each.route)) << each.what;
    }
}

// The view rides along with the cart in the frame in which it moves, not a frame behind it; only the cart's very
// first move has no earlier place of the view to go by.
TEST(Level60, TheViewMovesWithTheCartInTheSameFrame) {
    PlayedLevel level(60);
    level.playUntil("SolveRotation1");
    GameObject& eye = *level["camCart"]->gameObject;
    LevelBase::stateSet(level["cartControl"], 1, true);
    int moving = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const Vector3 before = eye.position();
        level.stage.step();
        if (distance(eye.position(), before) < 0.5f) continue;
        if (moving++ == 0) continue;
        EXPECT_LT(distance(Camera::main()->object().position(), eye.position()), 0.01f) << "frame " << frame;
    }
    EXPECT_GT(moving, 10);
}

// Driven up to the big door before it is raised, the cart stops with its nose short of the door, and the shut door
// takes every tap that would reach the track beyond it: nothing down there can be pressed from the room.
TEST(Level60, TheShutBigDoorStopsTheCartShortOfItAndTakesTheTapsForWhatLiesBeyond) {
    PlayedLevel level(60);
    level.playThrough("OpenCartDoorAndSetCart");
    level.play("back to camCartLook\n tap cartEnterZoom\n drag cartControl 0 1\n wait 2");
    ASSERT_EQ(state.currentCartWP, 3);
    const ElementRef door = level["doorBig1"], cart = level["cart"];
    // The door's leaf is 1.2 thick about its origin.
    EXPECT_LT(cart->gameObject->get<Collider>()->worldBounds().max.z, door->gameObject->position().z - 0.6f);

    for (const ElementRef reached : PlayedLevel::reachableOnScreen()) {
        if (reached == door) continue;
        EXPECT_EQ(reached->gameObject->parent(), cart->gameObject) << reached->name;
    }
}

// The third note lies at the bottom of the shaft: from the cart above it, it can be had only once the platform is down.
TEST(Level60, TheThirdNoteCannotBeTakenThroughTheShaftsPlatform) {
    PlayedLevel level(60);
    level.playThrough("SolveRotation1");
    const ElementRef note = level["note3"];
    EXPECT_FALSE(contains(PlayedLevel::reachableOnScreen(), note)) << "at the first disc board";
    level.play("drag cartControl 0 0.2");
    ASSERT_EQ(state.currentCartWP, 12);
    for (const char* look : {"look 0 2", "look 0 -4"}) {
        level.play(look);
        EXPECT_FALSE(contains(PlayedLevel::reachableOnScreen(), note)) << "over the shaft, after " << look;
    }
    level.play("look 0 2\n look 2.5 0\n wait 11\n look -2.5 0");
    EXPECT_TRUE(contains(PlayedLevel::reachableOnScreen(), note)) << "at the bottom";
}

// The block's plain fields follow the six puzzles' records.
int afterThePuzzles() {
    BinaryWriter writer;
    Archive archive(writer);
    archive(state.slide1, state.slide2, state.slide3, state.rot1, state.rot2, state.rot3);
    return static_cast<int>(writer.bytes().size());
}

TEST(Level60, ARouteAWaypointOrAFallOutOfRangeMakesTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"the last waypoint of the standard chain", 1, 66, false},
        {"a waypoint past it", 1, 67},
        {"no waypoint", 1, -1},
        {"route B", 5, 2, false},
        {"a fourth route", 5, 3},
        {"a fall that has ended", 60, 2, false},
        {"a fourth stage of the fall", 60, 3},
        {"a last move that is neither way", 69, 2},
    };
    for (const auto& each : cases) {
        PlayedLevel level(60);
        EXPECT_EQ(level.refusesSaveWith(afterThePuzzles() + each.offset, each.value), each.refused) << each.what;
    }
}

TEST(Level60, OnRouteBTheWaypointMustLieOnItsShorterChain) {
    PlayedLevel level(60);
    state.currentCartRoute = Level60::Route::B;
    state.currentCartWP = 12;
    EXPECT_FALSE(level.refusesSaveWith(afterThePuzzles() + 1, 12));
    PlayedLevel again(60);
    state.currentCartRoute = Level60::Route::B;
    EXPECT_TRUE(again.refusesSaveWith(afterThePuzzles() + 1, 13));
}

}  // namespace
}  // namespace vellaro
