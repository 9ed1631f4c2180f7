/*
 * Checks how overlay batches are joined into fewer runs without changing what covers what. A list
 * of numbered quads goes through OverlayPass::join, and the order of the numbers that come out
 * shows which batches moved. A batch may pass those it keeps clear of, either to join an earlier
 * run with the same texture and clip or to go ahead of them.
 */
#include "platform/render/overlay_pass.h"

#include <gtest/gtest.h>

namespace vellaro {
namespace {

// Textures are only compared by address here.
const Texture* const glyphs = reinterpret_cast<const Texture*>(0x10);
// This address too is made up, so the pointer must never be followed.
const Texture* const icon = reinterpret_cast<const Texture*>(0x20);
constexpr Rect screen{0, 0, 720, 1280}, window{0, 0, 360, 640};

struct Quad {
    const Texture* texture;
    Rect area;
    Rect clip = screen;
};

// One batch for each quad, as a canvas makes them when the textures alternate. Each quad's corners carry its number as
// their u, so the order in which they are drawn can be read back.
OverlayList listOf(std::initializer_list<Quad> quads) {
    OverlayList list;
    float number = 0;
    for (const Quad& quad : quads) {
        // Two triangles of three corners each, which is why a batch has six vertices and joined()
        // reads every sixth.
        for (const Vector2 corner : {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
            list.vertices.push_back({quad.area.min() + scaled(quad.area.size(), corner), {number, 0}});
        list.batches.push_back({quad.texture, quad.clip, 6});
        ++number;
    }
    return list;
}

// The texture of each run in drawing order, and the quads' numbers in the order of their vertices.
struct Joined {
    std::vector<const Texture*> textures;
    std::vector<int> quadOrder;
};

Joined joined(const OverlayList& list) {
    std::vector<OverlayPass::Run> runs;
    std::vector<OverlayList::Vertex> order;
    OverlayPass::join(list, runs, order);
    Joined result;
    int vertices = 0;
    for (const OverlayPass::Run& run : runs) {
        result.textures.push_back(run.texture);
        vertices += run.vertexCount;
    }
    // The runs together have to account for every vertex, or some would be drawn twice or not at
    // all.
    EXPECT_EQ(vertices, std::ssize(order));
    for (size_t i = 0; i < order.size(); i += 6) result.quadOrder.push_back(static_cast<int>(order[i].uv.x));
    return result;
}

TEST(OverlayPassTest, SlotsWithTheirCountsAreDrawnInTwoRuns) {
    // Four slots in a row, each with its count in its corner.
    const OverlayList slots = listOf({{icon, {0, 0, 96, 96}},
                                      {glyphs, {70, 70, 20, 20}},
                                      {icon, {100, 0, 96, 96}},
                                      {glyphs, {170, 70, 20, 20}},
                                      {icon, {200, 0, 96, 96}},
                                      {glyphs, {270, 70, 20, 20}}});
    const Joined result = joined(slots);
    EXPECT_EQ(result.textures, (std::vector{icon, glyphs}));
    // Each icon keeps clear of the counts before it and can join the first run. The counts lie on
    // their own icons, so they have to stay behind that run.
    EXPECT_EQ(result.quadOrder, (std::vector{0, 2, 4, 1, 3, 5}));
}

TEST(OverlayPassTest, WhatCoversABatchKeepsItApart) {
    // The expected order is that of the quads' numbers as they are drawn, so {0, 2, 1} means that
    // the third quad has joined the first and passed the second.
    struct Case {
        const char* what;
        OverlayList list;
        std::vector<int> quadOrder;
    };
    const Case cases[] = {
        {"a label over the first icon stays above the second",
         listOf({{icon, {0, 0, 96, 96}}, {glyphs, {10, 10, 20, 20}}, {icon, {20, 20, 96, 96}}}),
         {0, 1, 2}},
        {"within half a pixel is too near",
         listOf({{icon, {0, 0, 96, 96}}, {glyphs, {90, 0, 20, 20}}, {icon, {110.25f, 0, 50, 50}}}),
         {0, 1, 2}},
        {"a pixel apart is far enough",
         listOf({{icon, {0, 0, 96, 96}}, {glyphs, {90, 0, 20, 20}}, {icon, {111, 0, 50, 50}}}),
         {0, 2, 1}},
        {"a plain backdrop between them covers the second",
         listOf({{icon, {0, 0, 50, 50}},
                 {glyphs, {300, 300, 20, 20}},
                 {nullptr, {0, 0, 500, 500}},
                 {icon, {400, 400, 50, 50}}}),
         {1, 0, 2, 3}},
        {"another clip is another run",
         listOf({{icon, {0, 0, 50, 50}}, {glyphs, {300, 300, 20, 20}}, {icon, {100, 0, 50, 50}, window}}),
         {2, 1, 0}},
        {"it may pass several runs, and what is near nothing goes first",
         listOf({{icon, {0, 0, 50, 50}},
                 {glyphs, {300, 300, 20, 20}},
                 {nullptr, {600, 600, 20, 20}},
                 {icon, {100, 0, 50, 50}},
                 {nullptr, {600, 700, 20, 20}}}),
         {2, 4, 1, 0, 3}},
    };
    // The last case, step by step: 1 and 2 touch nothing and each go to the front, giving 2, 1, 0.
    // Then 3 joins 0, and 4 joins 2 past both other runs, giving 2, 4, 1, 0, 3.
    for (const Case& c : cases) EXPECT_EQ(joined(c.list).quadOrder, c.quadOrder) << c.what;
}

TEST(OverlayPassTest, EmptyBatchesAreDropped) {
    OverlayList list = listOf({{icon, {0, 0, 50, 50}}});
    // The empty batch comes first and owns no vertices, so dropping it must not shift those of the
    // icon behind it.
    list.batches.insert(list.batches.begin(), {glyphs, screen, 0});
    const Joined result = joined(list);
    EXPECT_EQ(result.textures, std::vector{icon});
    EXPECT_EQ(result.quadOrder, std::vector{0});
}

}  // namespace
}  // namespace vellaro
