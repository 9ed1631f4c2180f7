/*
 * Draws a list of interface triangles with fewer draw calls than it has batches, where their
 * overlaps allow it. draw() has join() regroup the batches into runs of one texture and clip,
 * uploads the reordered vertices in one go, and then issues one draw call per run. Runs store no
 * offset: they take their vertices from the buffer one after another, so the order of the runs and
 * that of the vertices must agree. The depth test is off, so drawing order alone decides what lies
 * on top.
 */
#include "platform/render/overlay_pass.h"

#include <algorithm>
#include <array>

#include "platform/core/device.h"

namespace vellaro {
namespace {

using Corner = OverlayList::Vertex;

// Rasterising snaps corners to a small fraction of a pixel; rectangles closer than this might share one.
constexpr float nearness = 0.5f;

Rect boundsOf(std::span<const Corner> corners) {
    // Needs at least one corner; join() skips empty batches before it calls this.
    Vector2 low = corners.front().position, high = low;
    for (const Corner& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect around(Rect a, Rect b) {
    const Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vector2 high{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool near(Rect a, Rect b) {
    // Touching counts as near: with edges at x = 10 and x = 10.5 the rectangles are still near,
    // with 10 and 10.6 they are not.
    return a.x <= b.max().x + nearness && b.x <= a.max().x + nearness && a.y <= b.max().y + nearness &&
           b.y <= a.max().y + nearness;
}

}  // namespace

void OverlayPass::join(const OverlayList& list, std::vector<Run>& runs, std::vector<Corner>& order) {
    runs.clear();
    order.clear();
    std::vector<int> runOf;
    runOf.reserve(list.batches.size());
    int first = 0;
    for (const OverlayList::Batch& batch : list.batches) {
        const int count = batch.vertexCount;
        if (count <= 0) {
            runOf.push_back(-1);
            continue;
        }
        const Rect bounds = boundsOf(std::span(list.vertices).subspan(first, count));
        first += count;
        // Back past the runs that it keeps clear of, to one of its kind or, failing that, to the first place it may
        // take: a new run drawn as early as it may be leaves the later ones free to take more.
        int chosen = -1, earliest = 0;
        for (int i = std::ssize(runs) - 1; i >= 0; --i) {
            const Run& run = runs[i];
            if (run.texture == batch.texture && run.clip == batch.clip) {
                chosen = i;
                break;
            }
            if (near(run.bounds, bounds)) {
                earliest = i + 1;
                break;
            }
        }
        // For kinds A, B, A, the last batch joins the first run if it is clear of B; if it is near
        // B, the walk stops there and a third run begins after B.
        if (chosen < 0) {
            chosen = earliest;
            runs.insert(runs.begin() + chosen, {batch.texture, batch.clip, bounds, 0});
            // Runs from the insertion point on have moved up by one, so the places noted for
            // earlier batches must follow. The -1 of an empty batch stays, as chosen is never
            // negative.
            for (int& run : runOf) run += run >= chosen;
        }
        runs[chosen].bounds = around(runs[chosen].bounds, bounds);
        runs[chosen].vertexCount += count;
        runOf.push_back(chosen);
    }

    // Where each run's vertices begin.
    std::vector<int> start(runs.size() + 1, 0);
    // Runs of 6, 12 and 3 vertices begin at 0, 6 and 18, and the last entry, 21, is the total.
    for (size_t i = 0; i < runs.size(); ++i) start[i + 1] = start[i] + runs[i].vertexCount;
    order.resize(start.back());
    first = 0;
    for (size_t b = 0; b < list.batches.size(); ++b) {
        const int count = std::max(list.batches[b].vertexCount, 0);
        if (runOf[b] >= 0) {
            std::copy_n(list.vertices.begin() + first, count, order.begin() + start[runOf[b]]);
            // The start now serves as a write position, so batches that share a run land behind
            // one another in list order.
            start[runOf[b]] += count;
        }
        first += count;
    }
}

OverlayPass::OverlayPass() {
    // Needs a current context. The array is bound before the attributes are described because it
    // is what records them, along with the buffer bound at that moment.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    Gl::describe(Gl::Attribute::Position, 2, sizeof(Corner), offsetof(Corner, position));
    Gl::describe(Gl::Attribute::Uv, 2, sizeof(Corner), offsetof(Corner, uv));
    Gl::describe(Gl::Attribute::Color, 4, sizeof(Corner), offsetof(Corner, color));
}

void OverlayPass::draw(const OverlayList& list, float magnification, GpuCopies& copies, const Shaders& shaders) {
    if (list.vertices.empty()) return;
    join(list, runs_, order_);
    if (order_.empty()) return;
    const Vector2 screen = Screen::size();
    Gl::setViewport(Gl::magnified({0, 0, screen.x, screen.y}, magnification));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(order_) * sizeof(Corner), order_.data(), GL_STREAM_DRAW);

    const std::array item{Gl::Vector4{2 / screen.x, 2 / screen.y, 0, 0}};
    const Gl::Program* current = nullptr;
    // Indexed by `textured`: a program gets its item on its first use in this call, not again when
    // the runs switch back to it.
    std::array<bool, 2> itemSet{};
    const Rect* scissor = nullptr;
    int first = 0;
    for (const Run& run : runs_) {
        const bool textured = run.texture != nullptr;
        const Gl::Program& program = textured ? shaders.texturedOverlay : shaders.plainOverlay;
        if (current != &program) {
            program.use();
            current = &program;
            if (!std::exchange(itemSet[textured], true)) program.setItem(item);
        }
        if (textured) copies.bind(*run.texture);
        if (!scissor || *scissor != run.clip) {
            Gl::setScissor(Gl::magnified(run.clip, magnification));
            scissor = &run.clip;
        }
        glDrawArrays(GL_TRIANGLES, first, run.vertexCount);
        first += run.vertexCount;
    }
}

}  // namespace vellaro
