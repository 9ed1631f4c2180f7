#include "platform/render/triangle_culling.h"

#include <set>

#include "platform/core/random.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

struct TriangleCullingTest : RuntimeTest {
    static std::shared_ptr<const Mesh> meshOf(const std::string& shapes) {
        loadSceneText("return {{ name = 'it', components = {{ type = 'MeshRenderer', shapes = " + shapes + " }} }}");
        return GameObject::find("it")->get<MeshRenderer>()->mesh;
    }

    // Rolling ground, with a few triangles that have no area.
    static std::shared_ptr<const Mesh> ground(int cells, float size) {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        const auto at = [&](int i, int j) { return static_cast<uint32_t>(i * (cells + 1) + j); };
        for (int i = 0; i <= cells; ++i) {
            for (int j = 0; j <= cells; ++j) {
                const float x = (static_cast<float>(i) / cells - 0.5f) * size;
                const float z = (static_cast<float>(j) / cells - 0.5f) * size;
                vertices.push_back({{x, 2 * std::sin(x / 3) * std::cos(z / 5), z}, Vector3::up, {}, {}});
            }
        }
        for (int i = 0; i < cells; ++i) {
            for (int j = 0; j < cells; ++j) {
                indices.insert(indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
                indices.insert(indices.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
                if ((i * cells + j) % 97 == 0) indices.insert(indices.end(), {at(i, j), at(i, j), at(i + 1, j)});
            }
        }
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
    }

    // Triangles of all sizes strewn about, so that neighbours in a run lie far apart, and a speck of dust at `speck`
    // that is smaller than a pixel from near by.
    static std::shared_ptr<const Mesh> strewn(int count, Vector3 speck) {
        Random random(7);
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        for (int i = 0; i < count; ++i) {
            const bool dust = i < 200;
            const Vector3 middle = dust ? speck + random.insideUnitSphere() * 2e-4f : random.insideUnitSphere() * 60;
            const float size = dust ? 1e-4f : random.range(0.001f, 3.0f);
            for (int corner = 0; corner < 3; ++corner) {
                indices.push_back(static_cast<uint32_t>(vertices.size()));
                vertices.push_back({middle + random.insideUnitSphere() * size, Vector3::up, {}, {}});
            }
        }
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
    }

    // Each face both ways round, so that one of its two sides faces the eye.
    static std::shared_ptr<const Mesh> faces(std::vector<Vector3> corners, std::vector<uint32_t> triangles) {
        std::vector<Vertex> vertices;
        for (const Vector3 corner : corners) vertices.push_back({corner, Vector3::back, {}, {}});
        std::vector<uint32_t> indices = triangles;
        for (size_t i = 0; i < triangles.size(); i += 3)
            indices.insert(indices.end(), {triangles[i], triangles[i + 2], triangles[i + 1]});
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
    }
    static std::shared_ptr<const Mesh> quad(std::array<Vector3, 4> corners) {
        return faces({corners.begin(), corners.end()}, {0, 1, 2, 0, 2, 3});
    }
    // A small triangle facing the eye down the z axis.
    static std::shared_ptr<const Mesh> speck(Vector3 at) {
        return faces({at + Vector3{-0.5f, -0.3f, 0}, at + Vector3{0.5f, -0.3f, 0}, at + Vector3{0, 0.5f, 0}},
                     {0, 1, 2});
    }

    // How many triangles of each mesh are sent from the origin looking down the z axis, and whether the sky could
    // show. Ground out of sight behind the eye makes the list long enough to have hidden triangles looked for.
    std::vector<size_t> sentFromTheOrigin(const std::vector<std::shared_ptr<const Mesh>>& meshes, Vector3 angles = {}) {
        const Rect pixels{0, 0, 720, 1280};
        culling.beginView(lookingFrom({}, angles, pixels), {}, pixels);
        std::vector<TriangleCulling::Placement> placements{culling.place(Matrix::of({}, Quaternion{})),
                                                           culling.place(Matrix::of({0, 0, -300}, Quaternion{}))};
        std::vector<TriangleCulling::Part> parts;
        for (const auto& mesh : meshes) parts.push_back({mesh.get(), &mesh->chunks()[0], 0});
        for (const Mesh::Chunk& chunk : land->chunks()) parts.push_back({land.get(), &chunk, 1});
        std::vector<uint32_t> indices, starts;
        culling.collect(parts, placements, indices, starts);
        std::vector<size_t> sent;
        for (size_t part = 0; part < meshes.size(); ++part) sent.push_back((starts[part + 1] - starts[part]) / 3);
        return sent;
    }

    static std::array<Gl::Vector4, 4> lookingFrom(Vector3 eye, Vector3 angles, Rect pixels);

    std::shared_ptr<const Mesh> land = ground(90, 120);
    TriangleCulling culling;
};

std::array<Gl::Vector4, 4> TriangleCullingTest::lookingFrom(Vector3 eye, Vector3 angles, Rect pixels) {
    const Matrix toEye = Matrix::of(eye, Quaternion::euler(angles)).inverse();
    const float zoom = 1 / std::tan(30 * degreesToRadians), near = 0.3f, far = 2000;
    const auto row = [&](int axis, float times, Gl::Vector4 plus = {}) {
        const Gl::Vector4 r = Gl::row(toEye, axis);
        return Gl::Vector4{r.x * times + plus.x, r.y * times + plus.y, r.z * times + plus.z, r.w * times + plus.w};
    };
    return {row(0, zoom * pixels.height / pixels.width), row(1, zoom),
            row(2, (far + near) / (far - near), {0, 0, 0, -2 * far * near / (far - near)}), row(2, 1)};
}

// Runs of triangles are left out or let through whole only where each of their triangles would be: the triangles sent
// are those that testing each on its own sends, in the same order, from eyes that see the meshes whole, in part, beside
// them or behind them, edge-on and from far off, in long lists and in a short one.
TEST_F(TriangleCullingTest, RunsSendWhatTestingEachTriangleSends) {
    const auto rocks = meshOf(R"((function()
        local rocks = {}
        for i = 0, 99 do
          rocks[#rocks + 1] = { kind = "rock", size = i % 7 * 0.6 + 0.05, seed = i, detail = 2,
                                at = {i % 10 * 6 - 27, 0, i // 10 * 6 - 27} }
        end
        return rocks
      end)())");
    const auto land = ground(90, 120), scattered = strewn(3000, {0.3f, 4.2f, 0.4f});
    const std::array<Matrix, 3> poses{Matrix::of({0, 1, 0}, Quaternion{}),
                                      Matrix::of({40, 3, -10}, Quaternion::euler(10, 35, 0), {-1.5f, 0.5f, 2}),
                                      Matrix::of({0, -2, 0}, Quaternion{})};
    const struct {
        Vector3 eye, angles;
    } eyes[] = {
        {{0, 80, -90}, {40, 0, 0}},        {{0, 3, 0}, {10, 30, 0}},      {{-58, 1.5f, 0}, {0, 90, 0}},
        {{0, 5, -200}, {0, 180, 0}},       {{0, 0.1f, 10}, {0, 0, 0}},    {{70, 40, 70}, {30, 225, 0}},
        {{0, 900, 0}, {90, 0, 0}},         {{12, 2, 30}, {-20, 160, 5}},  {{-1, -1, -1}, {-90, 0, 0}},
        {{40.5f, 3.2f, -9.8f}, {0, 0, 0}}, {{0.3f, 5.2f, -1}, {0, 0, 0}}, {{0.3005f, 5.2f, 1.8f}, {0, 180, 0}},
    };
    const Rect screens[] = {{0, 0, 720, 1280}, {150, 300.4f, 200, 333}};

    TriangleCulling byRuns, byTriangles(false);
    std::set<size_t> sentCounts;
    for (const bool longList : {true, false}) {
        for (const Rect& pixels : screens) {
            for (const auto& [eye, angles] : eyes) {
                const std::array<Gl::Vector4, 4> toClip = lookingFrom(eye, angles, pixels);
                std::vector<TriangleCulling::Part> parts;
                std::vector<TriangleCulling::Placement> placements;
                const auto add = [&](const Mesh& mesh, const Matrix& pose, TriangleCulling& culling) {
                    placements.push_back(culling.place(pose));
                    for (const Mesh::Chunk& chunk : mesh.chunks())
                        parts.push_back({&mesh, &chunk, placements.size() - 1});
                };
                const auto cull = [&](TriangleCulling& culling) {
                    culling.beginView(toClip, eye, pixels);
                    parts.clear();
                    placements.clear();
                    add(*scattered, poses[0], culling);
                    if (longList) {
                        add(*rocks, poses[0], culling);
                        add(*rocks, poses[1], culling);
                        add(*land, poses[2], culling);
                    }
                    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> sent;
                    culling.collect(parts, placements, sent.first, sent.second);
                    return sent;
                };
                const auto expected = cull(byTriangles);
                const auto [indices, starts] = cull(byRuns);
                ASSERT_EQ(starts, expected.second) << eye << " in " << pixels.width << (longList ? "" : ", short");
                ASSERT_EQ(indices, expected.first) << eye << " in " << pixels.width << (longList ? "" : ", short");
                sentCounts.insert(indices.size());
            }
        }
    }
    // The views send shares of their own, so that the runs were judged every way.
    EXPECT_GT(sentCounts.size(), std::size(eyes) * 2);
}

// A wall made of two triangles hides what stands behind the side between them, which neither half covers alone; what
// stands before it, and the wall itself, are still sent.
TEST_F(TriangleCullingTest, BothHalvesOfAFaceHideWhatLiesBehindTheirJoin) {
    const auto wall = quad({{{-10, -10, 10}, {10, -10, 10}, {10, 10, 10}, {-10, 10, 10}}});
    // On the diagonal of the wall, one behind it and one before it.
    EXPECT_EQ(sentFromTheOrigin({wall, speck({0, 0, 20}), speck({2, 2, 5})}), (std::vector<size_t>{2, 0, 1}));
    EXPECT_TRUE(culling.coversView());
}

// What slants away behind a wall that slants as it does is hidden, though its nearest corner lies nearer than the far
// side of the wall; the same before the wall is sent.
TEST_F(TriangleCullingTest, WhatSlantsAwayBehindAWallIsHiddenByItsOwnDepth) {
    // From near on the left to far on the right, across the whole view.
    const auto wall = quad({{{-20, -20, 5}, {20, -20, 45}, {20, 20, 45}, {-20, 20, 5}}});
    const struct {
        const char* sheet;
        float behind;
        size_t sent;
    } cases[] = {{"behind the wall", 2, 0}, {"before the wall", -2, 2}};
    for (const auto& [sheet, behind, sent] : cases) {
        const auto along =
            quad({{{-5, -3, 20 + behind}, {5, -3, 30 + behind}, {5, 3, 30 + behind}, {-5, 3, 20 + behind}}});
        EXPECT_EQ(sentFromTheOrigin({wall, along}), (std::vector<size_t>{2, sent})) << sheet;
    }
}

// Far off, a step behind a wall is as hidden as it is near by, and a step before it is sent.
TEST_F(TriangleCullingTest, FarOffAStepBehindAWallIsHidden) {
    const auto wall = quad({{{-100, -100, 100}, {100, -100, 100}, {100, 100, 100}, {-100, 100, 100}}});
    EXPECT_EQ(sentFromTheOrigin({wall, speck({0, 0, 101}), speck({0, 0, 99})}), (std::vector<size_t>{2, 0, 1}));
}

// A list of only a few thousand triangles, which a small change to a level may bring a view to, still has what stands
// behind a wall left out.
TEST_F(TriangleCullingTest, AListOfAFewBlocksHasWhatIsHiddenLeftOut) {
    land = ground(46, 120);
    const auto wall = quad({{{-10, -10, 10}, {10, -10, 10}, {10, 10, 10}, {-10, 10, 10}}});
    EXPECT_EQ(sentFromTheOrigin({wall, speck({0, 0, 20}), speck({2, 2, 5})}), (std::vector<size_t>{2, 0, 1}));
}

// A wall that passes beside the eye and behind it, or through the nearest depth that is drawn, hides what lies behind
// the part of it that is drawn, and nothing that shows past its edges or where it is cut away close to the eye.
TEST_F(TriangleCullingTest, WallsCutByTheEyeHideOnlyBehindWhatIsDrawnOfThem) {
    const struct {
        const char* wall;
        std::array<Vector3, 4> corners;
        std::vector<Vector3> behind, shown;
        bool coversView;
    } cases[] = {
        // Turned to the side, from behind the eye on the left to far off on the right.
        {"across the view",
         {{{-30, -30, -5}, {30, -30, 25}, {30, 30, 25}, {-30, 30, -5}}},
         {{0, 0, 20}, {-3, 5, 12}, {4, -10, 30}},
         {{0, 0, 5}},
         true},
        // The same, low: things above its top edge, or across it, show.
        {"low",
         {{{-30, -4, -5}, {30, -4, 25}, {30, 4, 25}, {-30, 4, -5}}},
         {{0, 0, 20}},
         {{0, 9, 20}, {0, 8, 20}},
         false},
        // Nearer than the eye draws on the left, where what lies behind it shows through.
        {"through the nearest depth",
         {{{-10, -30, -9.71f}, {30, -30, 30.29f}, {30, 30, 30.29f}, {-10, 30, -9.71f}}},
         {{2, 0, 10}},
         {{-2, 0, 10}, {0.2f, 0, 10}},
         false},
    };
    for (const auto& [name, corners, behind, shown, coversView] : cases) {
        std::vector<std::shared_ptr<const Mesh>> meshes{quad(corners)};
        for (const Vector3 at : behind) meshes.push_back(speck(at));
        for (const Vector3 at : shown) meshes.push_back(speck(at));
        std::vector<size_t> expected{2};
        expected.insert(expected.end(), behind.size(), 0);
        expected.insert(expected.end(), shown.size(), 1);
        EXPECT_EQ(sentFromTheOrigin(meshes), expected) << name;
        EXPECT_EQ(culling.coversView(), coversView) << name;
    }
}

// A wall that passes beside the eye is hidden too, by what stands before all that is drawn of it, but not where it
// shows past that.
TEST_F(TriangleCullingTest, WallsCutByTheEyeAreHiddenBehindWhatCoversTheirDrawnPart) {
    // Along the left of the view, from behind the eye to far ahead: it comes into sight only beyond 12 ahead.
    const auto side = quad({{{-4, -30, -5}, {-4, -30, 60}, {-4, 30, 60}, {-4, 30, -5}}});
    const struct {
        const char* front;
        float left;
        size_t sent;
    } cases[] = {{"across the whole view", -10, 0}, {"with the left of the view open", -1, 2}};
    for (const auto& [front, left, sent] : cases) {
        const auto wall = quad({{{left, -10, 10}, {10, -10, 10}, {10, 10, 10}, {left, 10, 10}}});
        EXPECT_EQ(sentFromTheOrigin({wall, side}), (std::vector<size_t>{2, sent})) << front;
    }
}

// A long thin triangle that slants is looked at only where it reaches: behind a wall whose slanting edge its box
// crosses, it is hidden while it stays behind the wall, and sent once it passes the edge.
TEST_F(TriangleCullingTest, ThinSlantingTrianglesAreHiddenByTheCellsTheyReach) {
    // From low on the left to high on the right of the view, covering all below its edge.
    const auto wall = faces({{-20, -40, 10}, {20, 40, 10}, {60, -40, 10}}, {0, 1, 2});
    const struct {
        const char* sliver;
        std::vector<Vector3> corners;
        size_t sent;
    } cases[] = {
        {"alongside the edge, below it", {{-4, -10, 20}, {6, 10, 20}, {6, 9.8f, 20}}, 0},
        {"steeper, passing above the edge", {{-3, -11, 20}, {4, 10, 20}, {4, 9.8f, 20}}, 1},
    };
    for (const auto& [sliver, corners, sent] : cases)
        EXPECT_EQ(sentFromTheOrigin({wall, faces(corners, {0, 1, 2})}), (std::vector<size_t>{1, sent})) << sliver;
}

// A wall seen almost edge-on is sent whichever side it turns to the eye, for the driver's rounding to decide; but
// only the side that faces the eye is drawn, and only that side hides what lies behind it.
TEST_F(TriangleCullingTest, WallsSeenEdgeOnHideOnlyWithTheSideTheyTurnToTheEye) {
    // Just right of the eye, from close to it to far ahead: a wedge down the whole height of the screen.
    const std::vector<Vertex> corners{{{0.05f, -30, 0.4f}, Vector3::right, {}, {}},
                                      {{0.05f, -30, 60}, Vector3::right, {}, {}},
                                      {{0.05f, 30, 60}, Vector3::right, {}, {}},
                                      {{0.05f, 30, 0.4f}, Vector3::right, {}, {}}};
    const struct {
        const char* side;
        std::vector<uint32_t> triangles;
        size_t sent;
    } cases[] = {{"its front", {0, 1, 2, 0, 2, 3}, 0}, {"its back", {0, 2, 1, 0, 3, 2}, 1}};
    for (const auto& [side, triangles, sent] : cases) {
        const auto wall = std::make_shared<const Mesh>(std::vector<Vertex>(corners), std::vector<uint32_t>(triangles));
        EXPECT_EQ(sentFromTheOrigin({wall, speck({1.3f, 0, 40})}), (std::vector<size_t>{2, sent})) << side;
    }
}

// The sky's dome reaches down to the horizon: once all that lies above it on the screen is covered, and only then, it
// cannot show.
TEST_F(TriangleCullingTest, WhatCoversAllAboveTheHorizonHidesTheSky) {
    // A wall ten ahead, from its bottom to its top; looking down by the pitch, from a screen that sees 30 up and down.
    const struct {
        float bottom, top, pitch;
        bool hidden;
    } cases[] = {{-1, 40, 0, true}, {1, 40, 0, false}, {-1, 3, 0, false}, {-1, 3, 20, true}, {-1, 3, -20, false}};
    for (const auto [bottom, top, pitch, hidden] : cases) {
        sentFromTheOrigin({quad({{{-10, bottom, 10}, {10, bottom, 10}, {10, top, 10}, {-10, top, 10}}})},
                          {pitch, 0, 0});
        EXPECT_FALSE(culling.coversView());
        EXPECT_EQ(culling.coversViewAbove(0), hidden) << bottom << " to " << top << ", looking down " << pitch;
        // A dome that reached lower would show below the wall.
        EXPECT_FALSE(culling.coversViewAbove(-0.5f)) << bottom << " to " << top << ", looking down " << pitch;
    }
}

}  // namespace
}  // namespace vellaro
