// The graphics device's copies of meshes and textures: made when first drawn, freed when the original is gone. A mesh
// keeps no vertices of its own while the device has them.
#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/gl.h"
#include "platform/scene/mesh.h"
#include "platform/scene/texture.h"

namespace vellaro {

class GpuCopies {
public:
    GpuCopies() = default;
    GpuCopies(const GpuCopies&) = delete;
    // Gives meshes that live on what the device held of them.
    ~GpuCopies();

    // With its triangles in their order, or drawn from `indices`: a buffer of the caller's, or lastFirst(mesh).
    void bind(const Mesh& mesh, GLuint indices = 0);
    // The mesh's triangles last first, for opaque meshes whose triangles the processor does not sort out ahead (see
    // Renderer::setCullingAhead). Made when first asked for, which where the processor draws is never.
    GLuint lastFirst(const Mesh& mesh);
    static uint32_t firstIndexLastFirst(const Mesh& mesh, const Mesh::Chunk& chunk);
    // To the picture unit, with alpha multiplied in.
    void bind(const Texture& texture, bool repeats = false);
    // The framebuffer that draws into the texture.
    GLuint framebufferOf(const Texture& texture);
    void freeOrphans();

    int meshCount() const { return static_cast<int>(meshes_.size()); }
    int textureCount() const { return static_cast<int>(textures_.size()); }

private:
    struct MeshCopy {
        explicit MeshCopy(const Mesh& mesh);

        Handle<const Mesh> original;
        Gl::VertexArray layout;
        Gl::Buffer vertices, indices;
        std::optional<Gl::Buffer> lastFirst;
    };
    struct TextureCopy {
        explicit TextureCopy(const Texture& texture) : original(texture) {}

        Handle<const Texture> original;
        Gl::Image image;
        std::optional<Gl::Target> target;
        int revision = -1, width = 0, height = 0;
        GLint shrinkFilter = GL_LINEAR;
    };

    TextureCopy& currentCopy(const Texture& texture);

    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
};

}  // namespace vellaro
