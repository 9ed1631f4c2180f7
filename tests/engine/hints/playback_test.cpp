/*
 * Checks how playback turns recorded tracks into a pose at a given time, with times in seconds and
 * keyframes in ticks.
 */
#include "engine/hints/playback.h"

#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using PlaybackTest = RuntimeTest;

// Ticks in a second of the compressed tracks.
constexpr uint16_t second = 256;

TEST_F(PlaybackTest, PosesBlendWhileScaleAndVisibilityHold) {
    GameObject& object = GameObject::create("object");
    const ObjectDataCompressed tracks{
        .position = {{{0, 0, 0}, second}, {{4, 0, 0}, 3 * second}},
        .rotation = {{{}, second}, {Quaternion::euler(0, 80, 0), 3 * second}},
        .scale = {{Vector3::all(2), second}, {Vector3::all(5), 3 * second}},
        .meta = {{.visible = true, .timestamp = second}, {.animateMaterialTo = 128, .timestamp = 3 * second}},
    };
    const struct {
        float time, x, scale;
        bool visible;
    } moments[] = {{0, 0, 2, true}, {1.5f, 1, 2, true}, {3, 4, 5, false}, {9, 4, 5, false}};
    // At 1.5 s a quarter of the way from second 1 to second 3 has passed: x is 1 and the yaw 20 of
    // 80 degrees, while the scale stays 2 until its next key. Before the first key and after the
    // last, the nearest one holds.
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.time);
        Playback::showObject(tracks, moment.time, object);
        EXPECT_FLOAT_EQ(object.position().x, moment.x);
        EXPECT_EQ(object.rotation(), Quaternion::euler(0, moment.x * 20, 0));
        EXPECT_FLOAT_EQ(object.localScale().x, moment.scale);
        EXPECT_EQ(object.activeSelf(), moment.visible);
    }
}

TEST_F(PlaybackTest, TheCameraGlidesOverShortWaysAndCutsOverLongOnes) {
    GameObject& camera = GameObject::create("camera");
    const List<CameraDataCompressed> track{{{0, 0, 0}, {}, 0}, {{3, 0, 0}, {}, second}, {{8, 0, 0}, {}, 2 * second}};
    // The way of 3 units is blended, so 0.5 s gives 1.5. The way of 5 units is not: x is still 3
    // at 1.99 s and 8 just after 2 s.
    for (const auto& [time, x] : {std::pair{0.5f, 1.5f}, {1.99f, 3.0f}, {2.01f, 8.0f}}) {
        Playback::showCamera(track, time, camera);
        EXPECT_FLOAT_EQ(camera.position().x, x) << time;
    }
}

TEST_F(PlaybackTest, AtItsVeryTimeAnInventoryAppliesAndAFingerDoesNotYet) {
    const List<ItemData> inventory{{0x010004, 255, 1}};
    const List<FingerData> finger{{.timestamp = 1}};

    EXPECT_EQ(Playback::inventoryAt(inventory, 0.9f), nullptr);
    EXPECT_EQ(Playback::fingerAt(finger, 1), nullptr);
    EXPECT_EQ(Playback::fingerAt(finger, 1.1f), &finger[0]);
    ASSERT_EQ(Playback::inventoryAt(inventory, 1), &inventory[0]);
    // Each slot is one byte, lowest first, holding the item's id plus one, with 0 for an empty
    // slot: bytes 4, 0, 1 give 3, -1, 0. A selection of 255 reads as -1.
    EXPECT_EQ(inventory[0].itemIds(), (ItemIds{3, -1, 0, -1, -1, -1}));
    EXPECT_EQ(inventory[0].selectedSlot(), -1);
}

}  // namespace
}  // namespace vellaro
