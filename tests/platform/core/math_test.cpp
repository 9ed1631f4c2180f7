/*
 * Pins down the conventions of the vector, rotation, rounding and random functions with values
 * that can be worked out by hand. Rounding noise is allowed for by a tolerance; where a test
 * compares exactly, landing on the precise value is the point.
 */
#include "platform/core/geometry.h"
#include "platform/core/random.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

constexpr float tiny = 1e-4f;

// The last two turns settle the order. With {90, 0, 90}, Z first takes right to up, then X takes
// up to forward; X first would leave right alone and end at up.
TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    const struct {
        Vector3 angles, from, to;
    } turns[] = {{{0, 90, 0}, Vector3::forward, Vector3::right},
                 {{90, 0, 0}, Vector3::forward, Vector3::down},
                 {{0, 0, 90}, Vector3::right, Vector3::up},
                 {{90, 0, 90}, Vector3::right, Vector3::forward},
                 {{90, 90, 0}, Vector3::up, Vector3::right}};
    for (const auto& [angles, from, to] : turns)
        EXPECT_THAT(Quaternion::euler(angles) * from, IsNear(to, tiny)) << angles;
}

TEST(MathTest, EulerAnglesReadBackWithinOneTurnAndNameTheSameRotation) {
    EXPECT_THAT(Quaternion::euler(-30, -90, 370).eulerAngles(), IsNear(Vector3{330, 270, 10}, 0.01f));
    // A hair below zero must read back as about 0, not as about 360.
    EXPECT_EQ(Quaternion::euler(0, 360, -1e-6f).eulerAngles(), Vector3::zero);
    // With X at 90 or -90 the Y and Z turns share an axis, and beyond 90 other angles name the
    // same rotation. So the rotations are compared, not the angles.
    for (const Vector3 angles : {Vector3{90, 40, 25}, {-90, 40, 25}, {135, 10, 200}, {180, 0, 0}}) {
        const Quaternion rotation = Quaternion::euler(angles);
        EXPECT_EQ(angleBetween(Quaternion::euler(rotation.eulerAngles()), rotation), 0) << angles;
    }
}

TEST(MathTest, LookRotationAimsAndKeepsItsUp) {
    // The up given here is not square to the aim. Taking away its part along X leaves {0, 0, 1},
    // which is why up ends at forward.
    const Quaternion sideways = Quaternion::lookRotation({2, 0, 0}, {1, 0, 1});
    EXPECT_THAT(sideways * Vector3::forward, IsNear(Vector3::right, tiny));
    EXPECT_THAT(sideways * Vector3::up, IsNear(Vector3::forward, tiny));
    EXPECT_THAT(Quaternion::lookRotation(Vector3::down) * Vector3::forward, IsNear(Vector3::down, tiny));
}

TEST(MathTest, RotationsBlendTheShortWayRound) {
    // From 10 to 310 the short way is -60 degrees. A quarter of it gives 10 - 15 = -5, read back
    // as 355, and half of it gives -20, read back as 340.
    const Quaternion from = Quaternion::euler(0, 10, 0), to = Quaternion::euler(0, 310, 0);
    EXPECT_NEAR(slerp(from, to, 0.25f).eulerAngles().y, 355, 0.01f);
    EXPECT_NEAR(lerp(from, to, 0.5f).eulerAngles().y, 340, 0.01f);
    EXPECT_NEAR(rotateTowards(from, to, 20).eulerAngles().y, 350, 0.01f);
    EXPECT_EQ(deltaAngle(10, 310), -60);
}

TEST(MathTest, ApproachesLandExactlyAndNeverOvershoot) {
    const Vector3 goal{0.1f, 0.7f, 0.3f};
    Vector3 point;
    float damped = 0, velocity = 0;
    for (int i = 0; i < 100; ++i) {
        // The goal is about 0.768 away, so the sixtieth move is shorter than the rest and has to
        // land on the goal itself.
        point = moveTowards(point, goal, 0.013f);
        // The velocity is carried from call to call, so it must outlive the loop body.
        damped = smoothDamp(damped, 5, velocity, 0.1f, 1 / 60.0f);
        ASSERT_LE(damped, 5);
    }
    EXPECT_EQ(distance(point, goal), 0);
    EXPECT_NEAR(damped, 5, tiny);
}

TEST(MathTest, EdgesOfEqualityLengthAndWrapping) {
    EXPECT_EQ(Vector3::zero, (Vector3{9e-6f, 0, 0}));
    EXPECT_NE(Vector3::zero, (Vector3{11e-6f, 0, 0}));
    EXPECT_EQ(Vector3::zero.normalized().length(), 0);
    // Adding 360 to so small a negative number rounds to 360 in a float, which lies outside the
    // range, so 0 is expected instead.
    EXPECT_EQ(repeat(-1e-9f, 360), 0);
    EXPECT_EQ(repeat(-0.25f, 1), 0.75f);
}

TEST(MathTest, AMatrixInvertsAndKeepsNormalsSquareToTheirSurface) {
    const Matrix pose = Matrix::of({1, 2, 3}, Quaternion::euler(20, 50, 70), {100, 0.5f, -2});
    EXPECT_THAT(pose.inverse().point(pose.point({4, 5, 6})), IsNear(Vector3{4, 5, 6}, 1e-3f));
    // Under an uneven scale a normal cannot be moved like a vector. With x doubled, {1, -1}
    // becomes {2, -1}; the normal {1, 1} must become {0.5, 1} to stay square to it, as {2, 1}
    // would not.
    EXPECT_NEAR(dot(pose.normal({1, 1, 0}), pose.vector({1, -1, 0}).normalized()), 0, tiny);
    EXPECT_GT(dot(pose.normal(Vector3::forward), pose.vector(Vector3::forward)), 0);
}

TEST(MathTest, RoundingToDecimalsSendsHalvesToTheEvenDigit) {
    // The halves here, such as 0.125 and 0.0625, are exact in binary, so they are real ties: 12.5
    // goes to 12, and 37.5 to 38.
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {{0.125, 2, 0.12},   {0.375, 2, 0.38},     {-0.125, 2, -0.12}, {5.0f / 6, 2, 0.83}, {1.0f / 6, 2, 0.17},
                 {0.0625, 3, 0.062}, {2.0f / 3, 3, 0.667}, {0.4999, 0, 0},     {2.5, 0, 2},         {1e17, 2, 1e17}};
    for (const auto& [value, decimals, rounded] : cases)
        EXPECT_EQ(roundHalfEven(value, decimals), rounded) << value << " to " << decimals;
}

TEST(MathTest, ApproximatelyEqualFloatsDifferOnlyInTheirLastBits) {
    // The allowance grows with the values: 0.0005 passes at 1000, while 0.0001 is too much at
    // 0.17. Next to zero only the very smallest floats pass.
    const struct {
        float a, b;
        bool same;
    } cases[] = {{0.83f, static_cast<float>(roundHalfEven(5.0f / 6, 2)), true},
                 {1, std::nextafter(1.0f, 2.0f), true},
                 {1000, 1000.0005f, true},
                 {0.17f, 0.17000001f, true},
                 {0.17f, 0.1701f, false},
                 {0, 5e-45f, true},
                 {0, 1e-40f, false},
                 {-1, 1, false}};
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(approximately(a, b), same) << a << " and " << b;
        EXPECT_EQ(approximately(b, a), same) << b << " and " << a;
    }
}

TEST(RandomTest, IntegersCoverTheirRangeWithoutItsUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.range(3, 3), 3);
}

TEST(RandomTest, CosmeticDrawsDoNotDisturbTheGame) {
    Random::seedAll(5);
    const uint32_t undisturbed = Random::game.next();
    Random::seedAll(5);
    // A draw from one generator must leave the other where it was. The seed 6 below shows that the
    // equality does not hold for just any seed.
    Random::cosmetic.next();
    EXPECT_EQ(Random::game.next(), undisturbed);
    Random::seedAll(6);
    EXPECT_NE(Random::game.next(), undisturbed);
}

}  // namespace
}  // namespace vellaro
