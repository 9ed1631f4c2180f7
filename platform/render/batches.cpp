/*
 * Counts the triangles drawn and, at each full batch, sets a fence, flushes, and waits on an older
 * fence.
 */
#include "platform/render/batches.h"

#include <algorithm>

namespace vellaro {
namespace {

constexpr uint32_t trianglesPerBatch = 8000;
constexpr GLuint64 longestWaitInNanoseconds = 1'000'000'000;

}  // namespace

Batches::~Batches() { std::ranges::for_each(underWay_, glDeleteSync); }

void Batches::draw(uint32_t firstIndex, uint32_t indexCount) {
    Gl::drawIndexed(firstIndex, indexCount);
    waitingTriangles_ += indexCount / 3;
    if (!wanted_ || waitingTriangles_ < trianglesPerBatch) return;
    waitingTriangles_ = 0;

    // The oldest moves to the back, where the new fence replaces it, so the third batch is the
    // first to wait, for batch one.
    std::ranges::rotate(underWay_, underWay_.begin() + 1);
    const GLsync oldest = std::exchange(underWay_.back(), glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    if (oldest) glClientWaitSync(oldest, 0, longestWaitInNanoseconds);
    // Still zero in the first two rounds, which GL ignores.
    glDeleteSync(oldest);
}

}  // namespace vellaro
