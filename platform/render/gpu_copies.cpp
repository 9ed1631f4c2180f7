/*
 * Finds the device's copy of a mesh or texture by the original's address, and makes it if there is
 * none. Each copy holds a handle to its original, which tells entries in use from those whose
 * original is gone. A texture is uploaded again when its revision or size changes. A mesh gives up
 * its vertices once they are on the device, and the destructor reads them back, so the context
 * must still be current then.
 */
#include "platform/render/gpu_copies.h"

#include <algorithm>
#include <cstring>

namespace vellaro {
namespace {

// A new original may have been given the address of one that is gone.
template <class Copies, class Original>
auto& copyOf(Copies& copies, const Original& original) {
    const auto found = copies.find(&original);
    if (found != copies.end() && !found->second.original) copies.erase(found);
    // Makes a copy only if none is there. The map keeps its elements in place as it grows, so the
    // reference holds until the entry is erased.
    return copies.try_emplace(&original, original).first->second;
}

template <class T>
void fill(GLenum role, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(role, buffer);
    glBufferData(role, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

// Reverses the triangles but not the corners within each, which would turn their fronts round: 0 1
// 2 3 4 5 becomes 3 4 5 0 1 2. The count must be a multiple of 3.
std::vector<uint32_t> reversedTriangles(const std::vector<uint32_t>& indices) {
    std::vector<uint32_t> reversed;
    reversed.reserve(indices.size());
    for (auto end = indices.end(); end != indices.begin(); end -= 3) reversed.insert(reversed.end(), end - 3, end);
    return reversed;
}

Color32 withAlphaMultipliedIn(Color32 c) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101.
    const auto part = [&](uint8_t channel) { return static_cast<uint8_t>((channel * c.a + 127) / 255); };
    return {part(c.r), part(c.g), part(c.b), c.a};
}

}  // namespace

GpuCopies::MeshCopy::MeshCopy(const Mesh& mesh) : original(mesh) {
    // Bound first, because it records the buffer of indices and, for each attribute, the buffer of
    // vertices bound at that moment.
    glBindVertexArray(layout);
    fill(GL_ARRAY_BUFFER, vertices, mesh.vertices());
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices());
    Gl::describe(Gl::Attribute::Position, 3, sizeof(Vertex), offsetof(Vertex, position));
    Gl::describe(Gl::Attribute::Normal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::describe(Gl::Attribute::Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::describe(Gl::Attribute::Color, 4, sizeof(Vertex), offsetof(Vertex, color));
    // Only after fill() has copied them.
    mesh.handOverVertices();
}

GpuCopies::~GpuCopies() {
    for (const auto& [address, copy] : meshes_) {
        const Mesh* mesh = copy.original.get();
        if (!mesh || mesh->positions().empty()) continue;
        std::vector<Vertex> vertices(mesh->positions().size());
        const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex));
        glBindBuffer(GL_COPY_READ_BUFFER, copy.vertices);
        if (const void* kept = glMapBufferRange(GL_COPY_READ_BUFFER, 0, bytes, GL_MAP_READ_BIT)) {
            std::memcpy(vertices.data(), kept, bytes);
            glUnmapBuffer(GL_COPY_READ_BUFFER);
        }
        mesh->takeBackVertices(std::move(vertices));
    }
}

void GpuCopies::bind(const Mesh& mesh, GLuint indices) {
    const MeshCopy& copy = copyOf(meshes_, mesh);
    glBindVertexArray(copy.layout);
    // The layout keeps the buffer of indices that was bound last.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices ? indices : static_cast<GLuint>(copy.indices));
}

GLuint GpuCopies::lastFirst(const Mesh& mesh) {
    MeshCopy& copy = copyOf(meshes_, mesh);
    if (!copy.lastFirst) {
        // Not through the binding for indices, which belongs to whichever layout is bound.
        fill(GL_COPY_WRITE_BUFFER, copy.lastFirst.emplace(), reversedTriangles(mesh.indices()));
    }
    return *copy.lastFirst;
}

uint32_t GpuCopies::firstIndexLastFirst(const Mesh& mesh, const Mesh::Chunk& chunk) {
    // Of 30 indices, a chunk of 12 from 6 on has 12 after it, so reversed it begins at 12.
    return static_cast<uint32_t>(mesh.indices().size()) - chunk.firstIndex - chunk.indexCount;
}

GpuCopies::TextureCopy& GpuCopies::currentCopy(const Texture& texture) {
    TextureCopy& copy = copyOf(textures_, texture);
    // Bound even if nothing has changed, since bind() then sets the sampling of the bound image.
    Gl::bind(Gl::Unit::Picture, copy.image);
    if (copy.revision == texture.revision && copy.width == texture.width && copy.height == texture.height) return copy;

    const bool complete = std::ssize(texture.pixels) == int64_t{texture.width} * texture.height;
    // Not kept for the next: the largest picture of a scene would stay in memory twice.
    std::vector<Color32> multiplied(texture.pixels.size());
    std::ranges::transform(texture.pixels, multiplied.begin(), withAlphaMultipliedIn);
    // A texture that keeps changing, like a sheet of glyphs, is not worth its smaller versions each time.
    const bool mipmapped = complete && copy.revision < 0;
    // The copy's revision starts at -1, so this is for a first upload. Later ones replace the
    // largest version alone, and GL_LINEAR keeps the others from being read.
    if (mipmapped) {
        Gl::uploadMipmapped(texture.width, texture.height, multiplied);
    } else {
        Gl::upload(texture.width, texture.height, complete ? multiplied.data() : nullptr);
    }
    copy.shrinkFilter = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    copy.revision = texture.revision;
    copy.width = texture.width;
    copy.height = texture.height;
    // Its depth buffer has the size of the earlier upload; framebufferOf() makes another when
    // needed.
    copy.target.reset();
    return copy;
}

void GpuCopies::bind(const Texture& texture, bool repeats) {
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    Gl::setSampling(currentCopy(texture).shrinkFilter, wrap, wrap);
}

GLuint GpuCopies::framebufferOf(const Texture& texture) {
    TextureCopy& copy = currentCopy(texture);
    // Drawing changes only the largest version, so the smaller ones must no longer be read.
    copy.shrinkFilter = GL_LINEAR;
    if (!copy.target) copy.target.emplace(copy.image, texture.width, texture.height);
    return copy.target->framebuffer;
}

// Needs the current context, as erasing an entry deletes its OpenGL objects.
void GpuCopies::freeOrphans() {
    const auto orphaned = [](const auto& entry) { return !entry.second.original; };
    std::erase_if(meshes_, orphaned);
    std::erase_if(textures_, orphaned);
}

}  // namespace vellaro
