#include "platform/render/front_faces.h"

namespace vellaro {
namespace {

// How far a triangle may turn away from the eye and still be sent, as a share of the eye's distance. A driver rounds
// corners to a small fraction of a pixel; a triangle turned this far already shows many times that in height.
constexpr float edgeOn = 1e-3f;

}  // namespace

FrontFaces::Planes::Planes(const Mesh& mesh) : original(mesh) {
    const std::vector<Vertex>& vertices = mesh.vertices();
    const std::vector<uint32_t>& indices = mesh.indices();
    planes.reserve(indices.size() / 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                      c = vertices[indices[i + 2]].position;
        const Vector3 normal = cross(b - a, c - a);
        const float length = normal.length();
        if (!(length > 0) || !std::isfinite(length)) {
            planes.push_back({});
            continue;
        }
        const Vector3 unit = normal / length;
        planes.push_back({unit, dot(unit, a)});
    }
}

void FrontFaces::collect(const Mesh& mesh, const Mesh::Chunk& chunk, Vector3 eye, std::vector<uint32_t>& indices) {
    // A new mesh may have been given the address of one that is gone.
    auto found = meshes_.find(&mesh);
    if (found != meshes_.end() && !found->second.original) {
        meshes_.erase(found);
        found = meshes_.end();
    }
    if (found == meshes_.end()) found = meshes_.try_emplace(&mesh, mesh).first;
    const std::vector<Plane>& planes = found->second.planes;

    const float reach = distance(eye, chunk.bounds.center()) + chunk.bounds.extents().length();
    const float slack = -edgeOn * reach;
    if (!std::isfinite(slack)) return collectAll(mesh, chunk, indices);

    const uint32_t* const source = mesh.indices().data();
    const size_t start = indices.size();
    indices.resize(start + chunk.indexCount);
    uint32_t* out = indices.data() + start;
    for (uint32_t i = chunk.firstIndex + chunk.indexCount; i > chunk.firstIndex;) {
        i -= 3;
        const Plane& plane = planes[i / 3];
        if (dot(plane.normal, eye) - plane.offset < slack) continue;
        out[0] = source[i], out[1] = source[i + 1], out[2] = source[i + 2];
        out += 3;
    }
    indices.resize(static_cast<size_t>(out - indices.data()));
}

void FrontFaces::collectAll(const Mesh& mesh, const Mesh::Chunk& chunk, std::vector<uint32_t>& indices) {
    const uint32_t* const source = mesh.indices().data();
    for (uint32_t i = chunk.firstIndex + chunk.indexCount; i > chunk.firstIndex;) {
        i -= 3;
        indices.insert(indices.end(), source + i, source + i + 3);
    }
}

void FrontFaces::freeOrphans() {
    std::erase_if(meshes_, [](const auto& entry) { return !entry.second.original; });
}

}  // namespace vellaro
