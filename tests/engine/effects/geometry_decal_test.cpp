/*
 * Checks how a decal is cut from the ground it lies on, first for single triangles and then for a
 * whole scene. The crop works in the decal's own space, on a box of size one around the origin,
 * and returns an outline. The component looks for meshes on or below objects that have both a
 * collider and a DecalTarget, and turns the outlines into a mesh of its own. It rebuilds that mesh
 * when its transform changes and has none when nothing is in reach.
 */
#include "engine/effects/geometry_decal.h"

#include "engine/effects/decal_clipping.h"
#include "platform/scene/mesh.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using DecalClipping::Triangle;

// Triangles are cut at the four sides only; one that pokes through the top is dropped whole. The
// slope rises by 0.1 per unit of x, so cutting it at x = 0.5 gives a height of 0.05. A triangle
// that merely touches two corners has no area and yields no points.
TEST(DecalClippingTest, CutsTrianglesToTheFootprint) {
    const struct {
        const char* what;
        Triangle triangle;
        List<Vector3> outline;
    } cases[] = {
        {"inside, and facing down",
         {{{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0.5f}}},
         {{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0.5f}}},
        {"through the top", {{{0, 0, 0}, {0, 0.6f, 0.2f}, {0.2f, 0, 0}}}, {}},
        {"beside the box", {{{2, 0, 0}, {2, 0, 1}, {3, 0, 0}}}, {}},
        {"a slope over all of it",
         {{{-4, -0.4f, -4}, {0, 0, 4}, {4, 0.4f, -4}}},
         {{-0.5f, -0.05f, -0.5f}, {-0.5f, -0.05f, 0.5f}, {0.5f, 0.05f, 0.5f}, {0.5f, 0.05f, -0.5f}}},
        {"over one corner",
         {{{0, 0, 0}, {0, 0.4f, 2}, {2, 0, 0}}},
         {{0, 0, 0}, {0, 0.1f, 0.5f}, {0.5f, 0.1f, 0.5f}, {0.5f, 0, 0}}},
        {"an edge right across",
         {{{-4, 0, 0}, {0, 0, 4}, {4, 0, 0}}},
         {{-0.5f, 0, 0}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, 0}}},
        {"upright, in line with two corners", {{{2, 0, 2}, {2, 0.4f, 2}, {3, 0, 3}}}, {}},
    };
    for (const auto& [what, triangle, outline] : cases) {
        const DecalClipping::Outline cut = DecalClipping::crop(triangle);
        // Only the first count points are valid. The comparison is exact and includes their order.
        EXPECT_EQ(List<Vector3>(cut.points.begin(), cut.points.begin() + cut.count), outline) << what;
    }
}

struct GeometryDecalTest : RuntimeTest {
    GeometryDecalTest() {
        // The ground carries two colliders but must be covered once, and its mesh sits on a child.
        // The other two objects each lack one thing that a target needs.
        loadSceneText(R"(
            local floor = { type = "MeshRenderer",
                shapes = { kind = "faces", faces = { { {-20, 0, -20}, {0, 0, 20}, {20, 0, -20} } } } }
            local collider, target = { type = "Collider" }, { type = "DecalTarget" }
            return {
                { name = "ground", position = {0, 3, 0}, components = { collider, collider, target },
                  { name = "skin", components = { floor } } },
                { name = "noTarget", position = {0, 3, 0}, components = { collider, floor } },
                { name = "noMesh", position = {0, 3, 0}, components = { collider, target } },
                { name = "decal", position = {0, 3.5, 0}, scale = 2,
                  components = { { type = "MeshRenderer" }, { type = "GeometryDecal" } } },
            })");
    }
    // A reference to the renderer's own pointer, so a test can also put another mesh in.
    static std::shared_ptr<const Mesh>& meshOf(const char* name) {
        return GameObject::find(name)->get<MeshRenderer>()->mesh;
    }
};

TEST_F(GeometryDecalTest, CoversEachTargetOnceAndRebuildsOnlyWhenMoved) {
    const std::shared_ptr<const Mesh> first = meshOf("decal");
    ASSERT_TRUE(first);
    // The floor fills the footprint, so the outline has four corners and makes two triangles.
    // Counting the ground twice would give 12.
    ASSERT_EQ(first->vertices().size(), 6u);
    for (const Vertex& vertex : first->vertices()) {
        // The floor is 0.5 below the decal, which its scale of 2 turns into 0.25 in local units.
        EXPECT_EQ(absolute(vertex.position), (Vector3{0.5f, 0.25f, 0.5f}));
        EXPECT_EQ(vertex.uv, (Vector2{vertex.position.x + 0.5f, vertex.position.z + 0.5f}));
        EXPECT_EQ(vertex.normal, Vector3::up);
    }
    step(3);
    // The same pointer after three frames shows that nothing was rebuilt.
    EXPECT_EQ(meshOf("decal"), first);
    GameObject::find("decal")->setPosition({0, 3, 0});
    step();
    EXPECT_FLOAT_EQ(meshOf("decal")->vertices()[0].position.y, 0);
    GameObject::find("decal")->setPosition({0, 30, 0});
    step();
    EXPECT_FALSE(meshOf("decal"));
}

TEST_F(GeometryDecalTest, StopsAtItsCapacity) {
    std::vector<uint32_t> indices;
    // Each copy of the floor triangle yields 6 vertices, so 36000 would be needed. 5333 copies
    // fill 31998, and one more would pass 32000.
    for (int copy = 0; copy < 6000; ++copy) indices.insert(indices.end(), {0, 1, 2});
    meshOf("skin") = std::make_shared<const Mesh>(meshOf("skin")->vertices(), indices);
    // The new mesh alone changes nothing on the decal's side; the change of scale makes it
    // rebuild.
    GameObject::find("decal")->setLocalScale(Vector3::all(3));
    step();
    EXPECT_EQ(meshOf("decal")->vertices().size(), 31998u);
}

}  // namespace
}  // namespace vellaro
