/*
 * Prepares triangle meshes for drawing and ray tests. The constructor checks the indices, copies
 * the positions out of the vertices and rewrites the index list so that each chunk is one unbroken
 * run of it with its own bounds. raycast() relies on that layout to skip whole chunks, and reads
 * only positions and indices, so it also works while the vertices are handed over. Scene
 * descriptions come in through rendererType, which fills a MeshRenderer.
 */
#include "platform/scene/mesh.h"

#include <algorithm>
#include <span>

#include "platform/scene/camera.h"
#include "platform/scene/description.h"
#include "platform/scene/shapes.h"

namespace vellaro {
namespace {

// Runs above this are split by count: 1000 triangles become 500 and 500, then four chunks of 250,
// while 401 become 200 and 201.
constexpr size_t trianglesPerChunk = 400;

struct Triangle {
    uint32_t corners[3];
    Vector3 middle;
};

// Halves the triangles across their longest side until the runs are short, and hands each run to `take`.
template <class Take>
void divide(std::span<Triangle> triangles, const Take& take) {
    // An empty mesh ends here too, and gets one chunk without indices.
    if (triangles.size() <= trianglesPerChunk) return take(triangles);
    Bounds spread;
    for (const Triangle& triangle : triangles) spread.include(triangle.middle);
    const Vector3 size = spread.size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const size_t half = triangles.size() / 2;
    // Only the side of the split matters, not the order within a half, so this need not be a full
    // sort. Splitting by count also ends the recursion when all middles are the same point.
    std::nth_element(triangles.begin(), triangles.begin() + static_cast<long>(half), triangles.end(),
                     [=](const Triangle& a, const Triangle& b) { return a.middle[axis] < b.middle[axis]; });
    divide(triangles.first(half), take);
    divide(triangles.subspan(half), take);
}

const ComponentType rendererType{"MeshRenderer", [](GameObject& object, const Value& fields, const Links& links) {
                                     MeshRenderer& renderer = object.add<MeshRenderer>();
                                     *renderer.sharedMaterial = Material::from(fields["material"]);
                                     // Must follow the assignment of the whole material, which
                                     // would overwrite the texture.
                                     if (const auto camera = links.component<Camera>(fields["material"]["shows"]))
                                         renderer.sharedMaterial->texture = camera->target;
                                     renderer.mesh = buildMesh(fields["shapes"]);
                                     renderer.castsShadow = fields["castsShadow"].flag(true);
                                     renderer.setEnabled(fields["enabled"].flag(true));
                                 }};

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // The code below reads positions_ by index without a check, so a bad index has to end
    // construction here.
    for (const uint32_t index : indices_) {
        if (index >= vertices_.size()) raiseOutOfRange(index, static_cast<long>(vertices_.size()));
    }
    positions_.reserve(vertices_.size());
    for (const Vertex& vertex : vertices_) positions_.push_back(vertex.position);
    divideIntoChunks();
}

// The swap gives up the memory, where clear() would keep the capacity.
void Mesh::handOverVertices() const { std::vector<Vertex>().swap(vertices_); }

void Mesh::takeBackVertices(std::vector<Vertex> vertices) const { vertices_ = std::move(vertices); }

void Mesh::divideIntoChunks() {
    std::vector<Triangle> triangles;
    triangles.reserve(indices_.size() / 3);
    // Indices after the last full triangle are dropped: 7 indices give 2 triangles, and the
    // rebuilt list holds 6.
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        triangles.push_back({{a, b, c}, (positions_[a] + positions_[b] + positions_[c]) / 3});
    }
    indices_.clear();
    divide(triangles, [&](std::span<Triangle> run) {
        // Neighbours in the vertex list stay neighbours, which keeps the vertex cache warm.
        std::ranges::stable_sort(run, {}, [](const Triangle& triangle) { return triangle.corners[0]; });
        // The list's length before the run is added is the chunk's first index, so this comes
        // before the loop.
        Chunk chunk{static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(run.size() * 3), {}};
        for (const Triangle& triangle : run) {
            for (const uint32_t corner : triangle.corners) {
                indices_.push_back(corner);
                chunk.bounds.include(positions_[corner]);
            }
        }
        bounds_.include(chunk.bounds);
        chunks_.push_back(chunk);
    });
}

std::optional<MeshHit> Mesh::raycast(const Ray& ray, float maxDistance) const {
    std::optional<MeshHit> nearest;
    for (const Chunk& chunk : chunks_) {
        if (!chunk.bounds.touchedBy(ray, maxDistance)) continue;
        for (uint32_t i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; i += 3) {
            const Vector3 a = positions_[indices_[i]], b = positions_[indices_[i + 1]], c = positions_[indices_[i + 2]];
            const auto distance = rayMeetsTriangle(ray, a, b, c);
            if (!distance || *distance > maxDistance) continue;
            // Each hit shortens the reach, so farther chunks and triangles are passed over and the
            // last hit kept is the nearest.
            maxDistance = *distance;
            // The normal follows the winding and is not turned towards the ray. A ray that runs
            // the same way as the normal came from behind.
            const Vector3 normal = cross(b - a, c - a);
            nearest = MeshHit{*distance, normal / normal.length(), dot(normal, ray.direction) > 0};
        }
    }
    return nearest;
}

// The copy is made on the first call. From then on, changes to the shared material no longer reach
// this renderer.
Material& MeshRenderer::material() {
    if (!ownMaterial_) ownMaterial_ = *sharedMaterial;
    return *ownMaterial_;
}

Bounds MeshRenderer::worldBounds() const {
    return mesh ? mesh->bounds().transformed(object().localToWorld()) : Bounds{};
}

}  // namespace vellaro
