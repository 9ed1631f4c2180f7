/*
 * Checks rays, sweeps and overlaps against boxes, meshes and spheres whose contacts can be worked
 * out by hand. Each test loads a scene with one collider and queries it; the results are written
 * into the fixture's small arrays, so a later query overwrites an earlier one. The cube is built
 * both as a box and as a mesh, and both must give the same answers. At the end, sweeps and
 * overlaps are compared with each other at random poses.
 */
#include "platform/physics/physics.h"

#include <fmt/core.h>

#include "platform/core/random.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

constexpr float exact = 1e-4f;
const float root2 = std::sqrt(2.0f);

// The same cube, two units wide, made in two ways.
constexpr const char* boxCube = "shape = 'box', size = 2";
constexpr const char* meshCube = "shape = 'mesh', shapes = { kind = 'box', size = 2 }";

class PhysicsTest : public RuntimeTest {
protected:
    // The collider's fields and the object's own are pasted into Lua source. An empty pose leaves
    // a comma at the end, which Lua allows.
    static GameObject& place(const char* collider, const char* pose = "") {
        loadSceneText(fmt::format("return {{ {{ name = 'it', components = {{ {{ type = 'Collider', {} }} }}, {} }} }}",
                                  collider, pose));
        return *GameObject::find("it");
    }

    RaycastHit hits[4];
    Collider* found[4];
};

// Expects exactly one hit. The distances are lengths in world units, whatever the length of the
// ray's direction.
void expectHit(std::span<const RaycastHit> hits, float distance, Vector3 normal) {
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, distance, exact);
    EXPECT_THAT(hits[0].normal, IsNear(normal, exact));
}

TEST_F(PhysicsTest, ATurnedAndMirroredCubeIsMetOnItsFaceAndOnItsEdge) {
    for (const char* cube : {boxCube, meshCube}) {
        SCOPED_TRACE(cube);
        place(cube, "position = {0, 0, 10}, rotation = {0, 45, 0}, scale = {-1, 3, 1}");
        const Vector3 face = Vector3{1, 0, -1} / root2;
        // Turned by 45 degrees, the cube points an edge at the origin, root2 in front of its
        // centre. From there both faces recede by one unit in z for each unit in x.
        const float toEdge = 10 - root2;
        // At x = 0.5 the face lies 0.5 behind the edge. The height of 2 is met only because the
        // scale makes the cube reach up to 3.
        expectHit(Physics::raycastAll({{0.5f, 2, 0}, {0, 0, 7}}, hits), toEdge + 0.5f, face);
        // The face lies 1 behind the edge here, and a sphere touches a slanted face early, by its
        // radius times root2.
        expectHit(Physics::sphereCastAll({{1, 0, 0}}, 0.5f, hits), toEdge + 1 - 0.5f * root2, face);
        expectHit(Physics::sphereCastAll({}, 0.5f, hits), toEdge - 0.5f, Vector3::back);
        EXPECT_THAT(hits[0].point, IsNear(Vector3{0, 0, toEdge}, exact));
        // The centre passes 0.3 above the top corner, so contact comes sqrt(0.25 - 0.09) = 0.4
        // before it, and the normal is {0, 0.3, -0.4} / 0.5.
        expectHit(Physics::sphereCastAll({{0, 3.3f, 0}}, 0.5f, hits), toEdge - 0.4f, {0, 0.6f, -0.8f});
        expectHit(Physics::boxCastAll({{}, Vector3::one}, Vector3::forward, hits), toEdge - 1, Vector3::back);

        EXPECT_FALSE(Physics::raycast({{0, 3.01f, 0}}));
        EXPECT_FALSE(Physics::raycast({}, toEdge - 0.01f));
        EXPECT_TRUE(Physics::sphereCastAll({{0, 3.51f, 0}}, 0.5f, hits).empty());
        // Inside the cube's bounds, but beside the cube.
        EXPECT_TRUE(Physics::overlapBox({{1.2f, 0, 8.8f}, Vector3::all(0.4f)}, found).empty());
        // Seen from above, the cube holds points whose x and z offsets from its centre add up to
        // at most 1.41. The smaller box's nearest corner has 0.8 + 0.8, the larger one's 0.6 +
        // 0.6.
        EXPECT_EQ(Physics::overlapBox({{1.2f, 0, 8.8f}, Vector3::all(0.6f)}, found).size(), 1u);
        // This point lies exactly 1 from the face, so the two radii fall on either side of
        // touching.
        EXPECT_TRUE(Physics::overlapSphere({root2, 0, 10 - root2}, 0.99f, found).empty());
        EXPECT_EQ(Physics::overlapSphere({root2, 0, 10 - root2}, 1.01f, found).size(), 1u);
    }
}

TEST_F(PhysicsTest, ASphereGrowsWithItsLargestScale) {
    // The largest scale, 5, applies to the radius, and the centre moves to z = 10. At x = 3 the
    // surface is then met at 10 - 4 = 6, with the normal {3, 0, -4} / 5.
    place("shape = 'sphere', radius = 1, center = {0, 0, 5}", "scale = {1, 5, 2}");
    expectHit(Physics::raycastAll({{3, 0, 0}}, hits), 6, {0.6f, 0, -0.8f});
    expectHit(Physics::sphereCastAll({}, 1, hits), 4, Vector3::back);
    expectHit(Physics::boxCastAll({{4, 0, 0}, Vector3::one}, Vector3::forward, hits), 5, {0.6f, 0, -0.8f});
    // The box's nearest corner is {3.6, 3.6} off the centre, about 5.09 away and so just outside,
    // though the sphere's bounds contain it.
    EXPECT_THAT(Physics::overlapBox({{4.6f, 4.6f, 10}, Vector3::one}, found), ::testing::IsEmpty());
}

TEST_F(PhysicsTest, OnlyABoxSweepReportsWhatItStartsIn) {
    for (const char* collider : {boxCube, meshCube, "shape = 'sphere', radius = 1"}) {
        SCOPED_TRACE(collider);
        place(collider);
        EXPECT_FALSE(Physics::raycast({{0, 0, -0.5f}}));
        EXPECT_TRUE(Physics::sphereCastAll({{0, 0, -1.2f}}, 0.5f, hits).empty());
        // The box already overlaps and moves away, yet it is reported at distance 0, with a normal
        // against its movement.
        expectHit(Physics::boxCastAll({{0, 0, -1.5f}, Vector3::one}, Vector3::back, hits), 0, Vector3::forward);
        EXPECT_FALSE(Physics::raycast({{0, 0, -3}, Vector3::zero}));
    }
}

TEST_F(PhysicsTest, ABlockSlidesAlongANeighbourAndAwayFromIt) {
    const GameObject& it = place("size = 0.02", "position = {310, 20, -95}, rotation = {10, 30, 70}, scale = 100");
    // Both blocks reach 1 from their centres, so at a distance of 2 they touch without
    // overlapping. Far from the origin and turned, rounding must not make a hit of that.
    const OrientedBox beside{it.position() + it.right() * 2, Vector3::one, it.rotation()};
    EXPECT_TRUE(Physics::overlapBox(beside, found).empty());
    EXPECT_TRUE(Physics::boxCastAll(beside, it.up(), hits).empty());
    EXPECT_TRUE(Physics::boxCastAll(beside, it.right(), hits).empty());
    // Pushed into the neighbour, the same block is stopped at once.
    expectHit(Physics::boxCastAll(beside, -it.right(), hits), 0, it.right());
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsItIsNow) {
    GameObject& near = place(boxCube, "position = {0, 0, 5}");
    GameObject& far = near.clone();
    far.setPosition({0, 0, 9});
    const auto firstMet = [](LayerMask mask = {}) { return Physics::raycast({}, infinity, mask).value().distance; };
    EXPECT_EQ(firstMet(), 4);
    EXPECT_EQ(Physics::raycastAll({}, hits).size(), 2u);
    // The buffer's size limits the number of hits, even if more colliders lie on the ray.
    EXPECT_EQ(Physics::raycastAll({}, std::span(hits, 1)).size(), 1u);

    near.layer = Layer::named("Glass");
    EXPECT_EQ(firstMet(LayerMask::allBut({"Glass"})), 8);
    // Scaled to nothing, the near cube is no longer met, even with no mask.
    near.setLocalScale(Vector3::zero);
    EXPECT_EQ(firstMet(), 8);
    far.setActive(false);
    EXPECT_FALSE(Physics::raycast({}));
}

// The sweeps and the overlaps are worked out in different ways, so each checks the other.
TEST_F(PhysicsTest, SweepsStopWhereOverlapsBeginEvenOnAShearedCube) {
    constexpr float margin = 0.02f;
    const auto anyTurn = [] { return Quaternion::euler(Random::game.insideUnitSphere() * 720); };
    for (const char* cube : {boxCube, meshCube}) {
        GameObject& it = place(cube);
        GameObject& parent = GameObject::create("parent");
        // An uneven scale above a turned child shears it, which no box with a rotation of its own
        // can describe. The negative axis mirrors it as well.
        parent.setLocalScale({3, 1, -2});
        it.setParent(parent, Keep::LocalPose);
        for (int round = 0; round < 100; ++round) {
            it.setLocalRotation(anyTurn());
            const Vector3 direction = anyTurn() * Vector3::forward;
            // The smallest scale is 1, so the cube always holds a ball of radius 1 around the
            // origin. A line that passes at most 0.9 from there has to hit, and 20 units back is
            // well outside.
            const Ray ray{anyTurn() * Vector3{0.9f, 0, 0} - direction * 20, direction};

            ASSERT_EQ(Physics::sphereCastAll(ray, 0.7f, hits).size(), 1u);
            // A little before the reported contact nothing may overlap, and a little after it
            // something must.
            EXPECT_TRUE(Physics::overlapSphere(ray.at(hits[0].distance - margin), 0.7f, found).empty());
            EXPECT_FALSE(Physics::overlapSphere(ray.at(hits[0].distance + margin), 0.7f, found).empty());

            OrientedBox box{ray.origin, {0.3f, 1, 0.6f}, anyTurn()};
            ASSERT_EQ(Physics::boxCastAll(box, direction, hits).size(), 1u);
            box.center = ray.at(hits[0].distance - margin);
            EXPECT_TRUE(Physics::overlapBox(box, found).empty());
            box.center = ray.at(hits[0].distance + margin);
            EXPECT_FALSE(Physics::overlapBox(box, found).empty());
        }
    }
}

}  // namespace
}  // namespace vellaro
