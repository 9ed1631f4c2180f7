#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "platform/scene/camera.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::wasStamped;
using enum InteractionEventType;

const auto& script() { return CameraControls::levelDelegates[53 - 1]; }

// The ring of a stand's first four stones, beam by beam.
std::string ring(int stand) {
    return fmt::format("tap p{0}b1 p{0}b2 p{0}b2 p{0}b3 p{0}b3 p{0}b4 p{0}b4 p{0}b1", stand);
}

// From the jaw to the stand, solving the ones before it and nothing more.
std::string toStand(int stand) {
    std::string steps = "tap mawZoom";
    const char* wayOn[] = {"obstacle2Zoom", "obstacle3Zoom"};
    for (int before = 1; before < stand; ++before) {
        steps += fmt::format("\n tap p{0}Zoom\n {1}\n drag p{0}handle 2 0\n back\n tap {2}", before, ring(before),
                             wayOn[before - 1]);
    }
    return steps + fmt::format("\n tap p{}Zoom", stand);
}

// Every pair of a stand's stones but the last `missing` ones.
std::string everyBeam(int stand, int stones, int missing) {
    std::string steps = "tap";
    int left = stones * (stones - 1) / 2 - missing;
    for (int a = 1; a <= stones; ++a) {
        for (int b = a + 1; b <= stones && left > 0; ++b, --left)
            steps += fmt::format(" p{0}b{1} p{0}b{2}", stand, a, b);
    }
    return steps;
}

// A pull of the finger by that much to the right, let go at once, whatever covers the handle.
void pull(ElementRef handle, float fingerX) {
    handle->focused = true;
    CameraControls::difference = {-fingerX, 0, 0};
    for (const InteractionEventType type : {Drag, DragEnd}) script().processEvent(type);
    handle->focused = false;
}

TEST(Level53, AHandleWaitsForItsDoorAndPullsTheBonesOnlyPastThreeQuarters) {
    PlayedLevel level(53);
    level.play(toStand(1));
    const ElementRef handle = level["p1handle"], door = level["p1hintDoor"];
    EXPECT_THROW(level.play("drag p1handle 2 0"), std::runtime_error) << "out of the finger's reach";
    pull(handle, 2);
    EXPECT_EQ(handle->current, 0) << "behind its shut door";

    level.play("tap p1b1 p1b2 p1b2 p1b3 p1b3 p1b4 p1b4\n tap p1b1 now\n wait 0.8 now");
    ASSERT_TRUE(LevelBase::isAnimating(door));
    pull(handle, 2);
    EXPECT_EQ(handle->current, 0) << "while its door opens";

    level.play("wait 1\n drag p1handle 1.4 0");
    EXPECT_NEAR(handle->current, 0.7f, 0.001f);
    EXPECT_FALSE(wasStamped(level["bone11"]));
    EXPECT_FALSE(level["obstacle2Zoom"]->usable);

    level.play("drag p1handle 0.2 0");
    EXPECT_TRUE(wasStamped(level["bone11"]));
    EXPECT_TRUE(wasStamped(level["snowRov2"]));
    EXPECT_FALSE(handle->usable);
    EXPECT_TRUE(level["obstacle2Zoom"]->usable);
}

TEST(Level53, ARingSolvesInAnyOrderButNotWithABeamMoreAndItsDoorStaysOpen) {
    PlayedLevel level(53);
    level.play(toStand(2));
    level.play("tap p2b5 p2b7 p2b3 p2b2 p2b1 p2b4 p2b2 p2b1 p2b4 p2b3");
    EXPECT_FALSE(wasStamped(level["p2hintDoor"])) << "one beam too many";

    level.play("tap p2b7 p2b5");
    EXPECT_FLOAT_EQ(level["p2hintDoor"]->current, 1);

    level.play("tap p2Reset");
    EXPECT_FLOAT_EQ(level["p2hintDoor"]->current, 1);
    level.play("drag p2handle 2 0");
    EXPECT_TRUE(level["obstacle3Zoom"]->usable);
}

// The action camera that is showing or about to.
ElementRef actionShown() {
    for (const auto& camera : {CameraControls::actionCamera, CameraControls::actionCameraSignal}) {
        if (camera) return camera->reference;
    }
    return {};
}

// Every beam of the second stand, or of the third, uncovers the third note, once.
TEST(Level53, EveryBeamOnTheSecondOrThirdStandUncoversTheThirdNoteOnce) {
    for (const auto& [stand, stones] : {std::pair{2, 8}, {3, 11}}) {
        PlayedLevel level(53);
        level.play(toStand(stand));
        const ElementRef cover = level["note3Hider"];
        level.play(everyBeam(stand, stones, 1));
        EXPECT_FALSE(wasStamped(cover)) << stand;
        EXPECT_FALSE(level["note3"]->usable) << stand;

        const std::string last = fmt::format("tap p{0}b{1} p{0}b{2} now", stand, stones - 1, stones);
        level.play(last);
        EXPECT_EQ(actionShown(), level["camTempleDoor"]) << stand;
        level.play("wait 3");
        EXPECT_TRUE(level["note3"]->usable) << stand;

        const float opened = cover->stamp;
        level.play(last + "\n wait 1\n" + last);
        EXPECT_FALSE(actionShown()) << stand;
        EXPECT_EQ(cover->stamp, opened) << stand;
    }
}

TEST(Level53, TheTempleOpensOnlyWhenNoColumnIsHeldAndAllRestOnTheirStops) {
    PlayedLevel level(53);
    level.playUntil("OpenPortalGate");
    level.play("back\n tap templeOutsideZoom bonePuzzleZoom column1MoveZoom\n drag column1 0 3.5\n back");
    level.play("tap column1MidZoom column2MoveZoom\n drag column2 0 5/3\n back\n tap column2MidZoom");
    level.play("tap column3MoveZoom\n drag column3 0 2");
    EXPECT_FLOAT_EQ(level["column3"]->current, 0.5f);

    const ElementRef column = level["column3"], door = level["templeDoor"];
    LevelBase::stateSet(column, 0.75f, true);
    column->focused = true;
    for (int frame = 0; frame < 3; ++frame) script().processEvent(Update);
    EXPECT_FALSE(wasStamped(door)) << "a column under the finger";

    column->focused = false;
    script().processEvent(Update);
    EXPECT_TRUE(wasStamped(door));
}

TEST(Level53, TheTempleDoorMustOpenBeforeItCanBeEntered) {
    PlayedLevel level(53);
    level.playThrough("FinishPuzzle3AndMoveBones");
    level.play("back\n tap templeOutsideZoom bonePuzzleZoom column1MidZoom column2MidZoom column3MidZoom");
    level.play("tap templeInsideZoom\n expect view camTempleDoor");
}

int keysHeld() {
    int held = 0;
    for (const std::optional<Item>& slot : CameraControls::inventory) held += slot && slot->itemId == 0;
    return held;
}

// Nothing of a thing that is gone can be pressed, or the key would be taken again and again.
TEST(Level53, TheKeyLiesUnderItsBonesAndIsTakenOnce) {
    PlayedLevel level(53);
    level.playThrough("OpenPortalGate");
    level.play("back\n tap column3MidZoom templeInsideZoom");
    EXPECT_THROW(level.play("tap keyPickup"), std::runtime_error) << "under the bones";

    level.play("tap explodeBones");
    EXPECT_TRUE(wasStamped(level["explode1"]));
    const GameObject& eye = Camera::main()->object();
    const Vector3 key = level["keyPickup"]->gameObject->position();
    const Ray towardsKey{eye.position(), (key - eye.position()).normalized()};
    ASSERT_EQ(CameraControls::elementUnder(towardsKey), level["keyPickup"]);

    level.play("tap keyPickup");
    EXPECT_EQ(keysHeld(), 1);
    EXPECT_NE(CameraControls::elementUnder(towardsKey), level["keyPickup"]);
}

TEST(Level53, TheSecondNoteLiesInsideItsJar) {
    PlayedLevel level(53);
    level.play(toStand(2) + "\n back");
    EXPECT_THROW(level.play("note note2"), std::runtime_error);
    level.play("tap pot6\n note note2");
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level53, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(53);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseKey");
    level.resume();
    EXPECT_TRUE(portalEffectShows());
}

// The block is the three stands' records. The first one's: its buttons (at offset 0), its pairs (20), the buttons'
// places (60), the selected button (112), two buttons that no play sets (116, 120), the solved flag (124) and the
// number of beams (125), then the beams from 129, eight bytes each. The tap that ends a beam comes first in it.
TEST(Level53, ASaveThatNoPlayCouldWriteIsRefused) {
    constexpr int p1b2 = 59, p1b3 = 57, p2b1 = 99;
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {
        {"more beams than four stones make", 125, 7},
        {"fewer beams than none", 125, -1},
        {"a stone of another stand selected", 112, p2b1},
        {"a beam to another stand", 129, p2b1},
        {"a beam drawn twice", 137, p1b2},
        {"solved with two beams that make no ring", 124, 1 | 2 << 8},
    };
    for (const auto& fault : faults) {
        PlayedLevel level(53);
        level.play("tap mawZoom p1Zoom p1b1 p1b2 p1b1 p1b3");
        EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
    }
    PlayedLevel level(53);
    level.play("tap mawZoom p1Zoom p1b1 p1b2 p1b1 p1b3");
    EXPECT_FALSE(level.refusesSaveWith(137, p1b3)) << "the save as it was";
}

}  // namespace
}  // namespace vellaro
