#include "platform/render/overlay_pass.h"

#include <array>

#include "platform/core/device.h"

namespace vellaro {

using Corner = OverlayList::Vertex;

OverlayPass::OverlayPass() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    Gl::describe(Gl::Attribute::Position, 2, sizeof(Corner), offsetof(Corner, position));
    Gl::describe(Gl::Attribute::Uv, 2, sizeof(Corner), offsetof(Corner, uv));
    Gl::describe(Gl::Attribute::Color, 4, sizeof(Corner), offsetof(Corner, color));
}

void OverlayPass::draw(const OverlayList& list, float magnification, GpuCopies& copies, const Shaders& shaders) {
    if (list.vertices.empty()) return;
    const Vector2 screen = Screen::size();
    Gl::setViewport(Gl::magnified({0, 0, screen.x, screen.y}, magnification));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices) * sizeof(Corner), list.vertices.data(), GL_STREAM_DRAW);

    int first = 0;
    for (const OverlayList::Batch& batch : list.batches) {
        const Gl::Program& program = batch.texture ? shaders.texturedOverlay : shaders.plainOverlay;
        program.use();
        program.setItem(std::array{Gl::Vector4{2 / screen.x, 2 / screen.y, 0, 0}});
        if (batch.texture) copies.bind(*batch.texture);
        Gl::setScissor(Gl::magnified(batch.clip, magnification));
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        first += batch.vertexCount;
    }
}

}  // namespace vellaro
