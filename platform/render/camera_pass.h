// Draws what one camera sees: the opaque from near to far, the sky, the see-through from far to near, then sprites.
#pragma once

#include "platform/render/depth_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_map.h"
#include "platform/render/sky.h"
#include "platform/render/sprite_pass.h"
#include "platform/render/triangle_culling.h"

namespace vellaro {

class CameraPass {
public:
    CameraPass(GpuCopies& copies, const Shaders& shaders);
    void draw(const View& view, GLuint framebuffer, Renderer::Statistics& statistics);
    // See Renderer::setCullingAhead.
    void cullAhead(bool on) { cullsAhead_ = on; }
    // See Renderer::countByObject.
    void countByObject(bool on) { countsByObject_ = on; }

private:
    // A chunk in view. Pieces are drawn in rising order.
    struct Piece {
        float order;
        const MeshRenderer* renderer;
        const Mesh::Chunk* chunk;
    };

    // Every program that the scene's meshes call for, and no other, so that none is compiled while it plays.
    void makePrograms();
    void describeView(const View& view);
    void gatherPieces(const View& view);
    bool wantsSoftShores(const Camera& camera) const;
    void drawPieces(const std::vector<Piece>& pieces, bool opaque, Renderer::Statistics& statistics);
    // Begins to look for what of the opaque pieces, in their order, can show.
    void collectShownTriangles(const View& view);
    // What of a block of them can show, and where in shownBuffer_ its triangles begin. The first time that a block is
    // asked for, it may have to be waited for, and is then handed to the device.
    const TriangleCulling::Shown& shownBlock(size_t block);
    void prepare(const MeshRenderer& renderer, GLuint indices = 0);
    void readWholeRipples(bool on);

    GpuCopies& copies_;
    const Shaders& shaders_;
    Batches batches_;
    ShadowMap shadows_;
    DepthTexture depths_;
    bool softShores_ = false;
    int scenePrepared_ = -1;
    Sky sky_;
    SpritePass sprites_;
    Gl::Buffer viewBlock_;
    Gl::Image ripples_;
    // The ripples at their own size alone, which a swirl reads, and whether that is bound.
    Gl::Sampler wholeRipples_;
    bool readsWholeRipples_ = false;
    std::vector<Piece> opaque_, seeThrough_;
    bool countsByObject_ = false;
    bool cullsAhead_ = Gl::isSoftware();
    TriangleCulling culling_;
    std::vector<TriangleCulling::Part> cullingParts_;
    std::vector<TriangleCulling::Placement> placements_;
    // Of each block that has been handed to the device in this view, and where its triangles begin in the buffer,
    // one after another. One more marks the end.
    std::vector<TriangleCulling::Shown> shown_;
    std::vector<uint32_t> shownOffsets_;
    Gl::Buffer shownBuffer_;
};

}  // namespace vellaro
