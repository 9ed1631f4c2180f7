/*
 * Checks the byte order of vectors and rotations in both directions, along with two small helpers
 * for steps and colours.
 */
#include "engine/scene_utils.h"

#include "tests/support/runtime_test.h"

namespace vellaro::SceneUtils {
namespace {

// Writes 1 to 9 through three writers and compares the bytes with nine plain floats, so any
// header, padding or swapped component fails.
TEST(SceneUtilsTest, VectorsAndRotationsAreBareFloatsInOrder) {
    BinaryWriter written, expected;
    writeVector2(written, {1, 2});
    writeVector3(written, {3, 4, 5});
    writeQuaternion(written, {6, 7, 8, 9});
    for (float value = 1; value <= 9; ++value) expected.writeFloat(value);
    ASSERT_EQ(written.bytes(), expected.bytes());

    BinaryReader reader(written.bytes());
    EXPECT_EQ(readVector2(reader), (Vector2{1, 2}));
    EXPECT_EQ(readVector3(reader), (Vector3{3, 4, 5}));
    const Quaternion rotation = readQuaternion(reader);
    EXPECT_THAT((std::vector{rotation.x, rotation.y, rotation.z, rotation.w}), ::testing::ElementsAre(6, 7, 8, 9));
}

// The second argument of minMove limits the size of the step and the sign survives, so -5 becomes
// -2.
TEST(SceneUtilsTest, StepsAreBoundedAndColoursEndInAlpha) {
    EXPECT_EQ(minMove(-5, 2), -2);
    EXPECT_EQ(minMove(0.5f, 2), 0.5f);
    EXPECT_EQ(hexToColor32(0x3366CCFF), (Color32{0x33, 0x66, 0xCC, 0xFF}));
}

}  // namespace
}  // namespace vellaro::SceneUtils
