/*
 * Plays a small scene in which a key put into a socket opens a gate, and a tap on the open gate
 * ends the level. The fixture registers the elements in its own table and hands the level its
 * callbacks through the script. Tests that need another kind of portal replace those callbacks
 * before they start the level. Progress is read from the inventory, the quests, what is visible,
 * and the end timestamp, which stays at -1 until the level ends.
 */
#include "levels/common/portal.h"

#include "engine/level_base.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;
using namespace LevelBase;
using enum InteractionEventType;

struct GatePortalTest : LevelTest {
    // Must stay the first member: members are built in order of declaration, the elements below
    // are built from this table, and the portal from the elements.
    ObjectTable objects;
    const SceneElement camMain{objects, "camMain"}, key{objects, "key"}, gate{objects, "gate"};
    const SceneElement energy{objects, "energy"}, socket{objects, "socket"}, placed{objects, "placed"};
    const SceneElement camThrough{objects, "camThrough"};
    // The 0 is the key's place in initItems, the same one that takeItem and tapSlot use, and the
    // quest name must be one given to initQuests.
    const GatePortal wayOut{gate, energy, socket, placed, camThrough, 0, "UseKey"};

    // The energy and the effect hang in front of the gate but are not solid, so a tap there
    // reaches the gate itself.
    static constexpr const char* scene = R"(
        thing "key" { at = {-6, 6, 0} }, thing "gate" { at = {0, 2, 0}, size = 4 },
        thing "energy" { at = {0, 2, -2.5}, solid = false }, thing "portalV3Effect" { at = {0, 2, -2.5}, solid = false },
        thing "socket" { at = {0, -5, 0} }, thing "placed" { at = {0, -5, -0.6} },
        view "camThrough" { at = {0, 2, -4} })";

    GatePortalTest() {
        script.objects = &objects;
        script.saveVersion = 2;
        script.init = [this] {
            initQuests({"GetKey", "UseKey"});
            initItems({{"Key", key, {}}});
            wayOut.init();
        };
        script.processEvent = [this](InteractionEventType type) {
            if (type == Up && key->focused) takeItem(0);
            if (type == Up) wayOut.tap();
            if (type == Update) wayOut.update();
        };
    }

    // The scene always declares the effect, yet find gives null while the gate is closed, so null
    // means unlit and not missing.
    static bool lit() { return GameObject::find("portalV3Effect") != nullptr; }
};

TEST_F(GatePortalTest, TheKeyOpensTheGateAndTheGateEndsTheLevel) {
    startLevel(scene);
    EXPECT_FALSE(energy->visible || placed->visible || lit());
    tap(gate);
    tap(key);
    tap(socket);
    EXPECT_EQ(levelEndTimestamp, -1) << "neither the gate nor the socket without the key does anything";
    // Carrying the key is not enough: the socket takes it only after its slot has been tapped.
    EXPECT_TRUE(inventory[0]);

    tapSlot(0);
    tap(socket);
    EXPECT_TRUE(energy->visible && placed->visible && lit());
    EXPECT_FALSE(inventory[0]);
    EXPECT_FALSE(isQuestOpen("UseKey"));
    // Opening the gate does not end the level by itself; that takes a tap of its own.
    EXPECT_EQ(levelEndTimestamp, -1);

    tap(gate);
    EXPECT_GT(levelEndTimestamp, 0);
}

TEST_F(GatePortalTest, ARestoredOpenGateIsLit) {
    startLevel(scene);
    // Restoring while the gate is closed comes first, to show that a restore alone does not light
    // it.
    saveAndRestore();
    EXPECT_FALSE(lit());

    tap(key);
    tapSlot(0);
    tap(socket);
    saveAndRestore();
    EXPECT_TRUE(placed->visible);
    EXPECT_TRUE(lit());
}

// A key place that takes the tap where the finger is let go: a tap that begins on the gate and ends on the socket puts
// the key in, but does not go through the gate that was still closed when it began.
TEST_F(GatePortalTest, OneTapNeverBothPutsTheKeyInAndGoesThrough) {
    // Shares its elements with the fixture's portal, whose init still runs; only the taps go to
    // this one.
    const GatePortal byRelease{gate, energy, socket, placed, camThrough, 0, "UseKey", true};
    script.processEvent = [&](InteractionEventType type) {
        if (type == Up && key->focused) takeItem(0);
        if (type == Up) byRelease.tap();
    };
    startLevel(R"(
        thing "key" { at = {-6, 6, 0} }, thing "gate" { at = {0, 2, 0}, size = 4 },
        thing "energy" { at = {0, 2, -2.5}, solid = false }, thing "portalV3Effect" { at = {0, 2, -2.5}, solid = false },
        thing "socket" { at = {0, -0.8, 0} }, thing "placed" { at = {0, -0.8, -0.6}, solid = false },
        view "camThrough" { at = {0, 2, -4} })");
    tap(key);
    tapSlot(0);
    // The gate is centred at y 2 with size 4, so it reaches down to 0: the press at 0.4 lands on
    // it, and the release at -0.8 lands on the socket.
    press(pixelOf(Vector3{0, 0.4f, 0}));  // the gate's foot, just above the socket
    moveTo(pixelOf(Vector3{0, -0.8f, 0}));
    release();
    settle();
    EXPECT_TRUE(placed->visible);
    EXPECT_EQ(levelEndTimestamp, -1);
}

// The desert's gate is gone through by a press on the energy of either face, and only once its key is in.
TEST_F(GatePortalTest, AGateWithTwoFacesIsEnteredThroughEither) {
    const SceneElement back{objects, "back"};
    const GatePortal faced = throughEitherFace({gate, energy, back, socket, placed, camThrough}, 0, "UseKey");
    // Replaces the fixture's init, whose portal knows nothing of the second face and would not
    // hide it.
    script.init = [&] {
        initQuests({"GetKey", "UseKey"});
        initItems({{"Key", key, {}}});
        faced.init();
    };
    script.processEvent = [&](InteractionEventType type) {
        if (type == Up && key->focused) takeItem(0);
        if (type == Up) faced.tap();
    };
    // Unlike in the fixture's scene the energy is solid here, since a face has to take the press.
    // The back stands off to the side at x 6, so a tap on it cannot hit the front instead.
    startLevel(R"(
        thing "key" { at = {-6, 6, 0} }, thing "gate" { at = {0, 2, 0}, size = 4 },
        thing "energy" { at = {0, 2, -2.5} }, thing "back" { at = {6, 2, 0} },
        thing "portalV3Effect" { at = {0, 2, -2.5}, solid = false },
        thing "socket" { at = {0, -5, 0} }, thing "placed" { at = {0, -5, -0.6} },
        view "camThrough" { at = {0, 2, -4} })");
    EXPECT_FALSE(back->visible) << "hidden with the front until the key is in";
    tap(key);
    tapSlot(0);
    tap(socket);
    EXPECT_TRUE(energy->visible && back->visible);
    EXPECT_EQ(levelEndTimestamp, -1);
    tap(back);
    EXPECT_GT(levelEndTimestamp, 0);
}

}  // namespace
}  // namespace vellaro
