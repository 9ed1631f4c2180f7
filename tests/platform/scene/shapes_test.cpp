#include "platform/scene/mesh.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

struct ShapesTest : RuntimeTest {
    static std::shared_ptr<const Mesh> meshOf(const std::string& shapes) {
        loadSceneText("return {{ name = 'it', components = {{ type = 'MeshRenderer', shapes = " + shapes + " }} }}");
        return GameObject::find("it")->get<MeshRenderer>()->mesh;
    }
};

// The volume comes out right only if the surface is closed and every triangle faces outward.
TEST_F(ShapesTest, SolidsAreClosedAndFaceOutward) {
    const struct {
        const char* shape;
        float volume;
    } solids[] = {
        {"kind = 'box', size = {1, 2, 3}", 6},
        {"kind = 'box', size = {1, 2, 3}, scale = {-1, 1, 1}, turn = {10, 20, 30}", 6},
        {"kind = 'box', size = 2, bevel = 0.5", 8 - 12 * 0.125f - 8 * 0.125f * 5 / 6},
        {"kind = 'prism', points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, depth = 2", 6},
        {"kind = 'prism', points = {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, depth = 1, bevel = 0.5", 2 + 7 / 6.0f},
        {"kind = 'lathe', profile = {{0, 0}, {1, 0}, {1, 3}, {0, 3}}, sides = 4, smooth = true", 6},
        {"kind = 'lathe', profile = {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, sides = 2, arc = {0, 180}", 3},
        {"kind = 'tube', path = {{0, 0, 0}, {0, 2, 0}, {0, 5, 0}}, radius = 1, sides = 4", 10},
        {"kind = 'rock', size = 2, rough = 0", 2.536f},
    };
    for (const auto& [shape, expected] : solids) {
        const auto mesh = meshOf(std::string("{ at = {3, 4, 5}, ") + shape + " }");
        float volume = 0;
        for (size_t i = 0; i < mesh->indices().size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh->vertices()[mesh->indices()[i + n]]; };
            const Vector3 front =
                cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            volume += dot(front, corner(0).position) / 6;
            ASSERT_GT(dot(front, corner(0).normal), 0) << shape;
        }
        EXPECT_NEAR(volume, expected, 0.01f) << shape;
    }
}

// A shape that is never seen, such as a wall's core, leaves the mottling of the faces after it as they were.
TEST_F(ShapesTest, AnUnseenShapeChangesNoOtherFace) {
    const std::string mottled = "{ kind = 'rock', size = 2, mottle = 0.3, at = {3, 0, 0} }";
    const auto alone = meshOf("{" + mottled + "}");
    const auto after = meshOf("{ { kind = 'box', size = 1, unseen = true }, " + mottled + " }");
    const size_t boxCorners = after->vertices().size() - alone->vertices().size();
    ASSERT_GT(boxCorners, 0u);
    for (size_t i = 0; i < alone->vertices().size(); ++i) {
        ASSERT_EQ(alone->vertices()[i].color, after->vertices()[i + boxCorners].color) << i;
    }
}

// A scene measures what it puts a collider around: the measure must be the bounds of the mesh that is built.
TEST_F(ShapesTest, AShapeMeasuresAsTheBoundsOfItsMesh) {
    const char* shapes[] = {
        "{ kind = 'box', size = {1, 2, 3}, bevel = 0.3, turn = {10, 20, 30} }",
        "{ kind = 'prism', points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, depth = 2, bevel = 0.2 }",
        "{ kind = 'lathe', profile = {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, sides = 3, arc = {0, 150}, "
        "smooth = true }",
        "{ kind = 'polygon', points = {{0, 0}, {0, 3}, {2, 3}}, scale = {-1, 2, 1} }",
        // A face whose corners lie in a line adds nothing.
        "{ kind = 'faces', faces = {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}} }",
        "{ at = {3, 4, 5}, scale = 2, shade = 0.5, { kind = 'tube', path = {{0, 0, 0}, {0, 2, 1}}, radius = 0.5 }, "
        "{ kind = 'rock', at = {-4, 0, 0}, size = 2 } }",
    };
    for (const char* shape : shapes) {
        const auto mesh = meshOf(shape);
        loadSceneText(std::string("local low, high = measure(") + shape +
                      ") return {{ name = 'low', position = low }, { name = 'high', position = high }}");
        EXPECT_EQ(GameObject::find("low")->position(), mesh->bounds().min) << shape;
        EXPECT_EQ(GameObject::find("high")->position(), mesh->bounds().max) << shape;
    }
}

// An item is measured from a few dozen directions in one call: each must come out, to the last bit, as the group turned
// that way measures alone.
TEST_F(ShapesTest, MeasuringUnderTurnsIsMeasuringEachTurnedGroup) {
    loadSceneText(R"(
        local shapes = { at = {1, -2, 0.5}, scale = {1, 2, 1}, { kind = 'box', size = {1, 2, 3}, bevel = 0.3 },
                         { kind = 'rock', at = {2, 0, 0}, size = 1.5, detail = 1 } }
        local turns = { {0, 0, 0, 1}, {10, 20, 30}, {0.5, 0.5, -0.5, 0.5} }
        local lows, highs = measure(shapes, turns)
        assert(#lows == #turns and #highs == #turns)
        for i, turn in ipairs(turns) do
          local low, high = measure { turn = turn, shapes }
          for axis = 1, 3 do
            assert(lows[i][axis] == low[axis] and highs[i][axis] == high[axis], ("turn %d, axis %d"):format(i, axis))
          end
        end
        local none = measure(shapes, {})
        assert(#none == 0)
        return {}
    )");
}

// A painted line is worked out by the platform: to the last bit, its corners are those of the faces that a script made
// for it piece by piece, in Lua's numbers.
TEST_F(ShapesTest, AStrokeIsTheFacesOfItsPieces) {
    const std::string piecesInLua = R"(
        local function pieces(points, width, closed, z)
          local r, faces, covered = width / 2, {}, closed
          for i = 1, #points - (closed and 0 or 1) do
            local a, b = points[i], points[i % #points + 1]
            local length = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
            if length > 0 then
              local x, y = (b[1] - a[1]) / length * r, (b[2] - a[2]) / length * r
              local function point(p, along, across) return {p[1] + x * along - y * across, p[2] + y * along + x * across, z} end
              local face = { point(a, 0, 1), point(b, 0, 1), point(b, 0.85, 0.5), point(b, 0.85, -0.5), point(b, 0, -1), point(a, 0, -1) }
              if not covered then face[7], face[8] = point(a, -0.85, -0.5), point(a, -0.85, 0.5) end
              faces[#faces + 1], covered = face, true
            end
          end
          return { kind = "faces", faces = faces }
        end
        local function both(points, width, closed)
          return {{ name = 'stroke', components = {{ type = 'MeshRenderer',
                      shapes = { kind = 'stroke', points = points, width = width, closed = closed, z = -0.09 } }} },
                  { name = 'pieces', components = {{ type = 'MeshRenderer', shapes = pieces(points, width, closed, -0.09) }} }}
        end
        return both)";
    // A point twice over, whole numbers, and a closed outline whose last piece returns to the first point.
    for (const char* line : {"{{0, 0}, {2, 1}, {2, 1}, {3, -1.5}}, 0.2, false",
                             "{{0, 0}, {0, 2}, {1.5, 2.25}}, 0.35, true", "{{-1.1, 0.3}, {0.7, 0.3}}, 0.27, false"}) {
        loadSceneText(piecesInLua + "(" + line + ")");
        const auto stroke = GameObject::find("stroke")->get<MeshRenderer>()->mesh;
        const auto pieces = GameObject::find("pieces")->get<MeshRenderer>()->mesh;
        ASSERT_GT(pieces->vertices().size(), 0u) << line;
        ASSERT_EQ(stroke->vertices().size(), pieces->vertices().size()) << line;
        EXPECT_EQ(stroke->indices(), pieces->indices()) << line;
        for (size_t i = 0; i < pieces->vertices().size(); ++i) {
            const Vector3 a = stroke->vertices()[i].position, b = pieces->vertices()[i].position;
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << line << ", corner " << i;
        }
    }
}

TEST_F(ShapesTest, ALargeMeshIsChunkedWithoutLosingATriangle) {
    const auto mesh = meshOf("{ kind = 'rock', size = 10, rough = 0, detail = 3 }");
    EXPECT_GT(mesh->chunks().size(), 1u);
    EXPECT_EQ(mesh->indices().size(), 20u * 64 * 3);
    for (int bearing = 3; bearing < 360; bearing += 17) {
        const Vector3 inward = Quaternion::euler(bearing * 7.0f, static_cast<float>(bearing), 0) * Vector3::forward;
        const auto hit = mesh->raycast({inward * -20, inward}, 100);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 15, 0.05f);
    }
}

}  // namespace
}  // namespace vellaro
