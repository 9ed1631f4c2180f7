// Triangles, and the component that shows them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/material.h"

namespace vellaro {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    // For the Lit shader, alpha says how far the surface depends on light: at 0 it glows. For the others it is opacity.
    Color32 color;
};

struct MeshHit {
    float distance;
    Vector3 normal;
    // The ray came from behind the triangle.
    bool fromInside;
};

// Never changes once made: to change a shape, make a new mesh.
//
// The corners' places stay for rays, culling and decals. The whole corners go to the device, which keeps its own copy
// of them, and the mesh keeps none meanwhile (see handOverVertices).
class Mesh : public Tracked {
public:
    // A run of triangles that lie close together, so that drawing and rays can pass over most of a large mesh.
    struct Chunk {
        uint32_t firstIndex, indexCount;
        Bounds bounds;
    };

    // Three indices to a triangle, clockwise seen from the front. Triangles of a large mesh are reordered.
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    const std::vector<Vector3>& positions() const { return positions_; }
    // Empty while the device holds them.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Chunk>& chunks() const { return chunks_; }
    const Bounds& bounds() const { return bounds_; }

    // The nearest triangle along a ray in the mesh's own space; distances are in lengths of the ray's direction.
    std::optional<MeshHit> raycast(const Ray& ray, float maxDistance) const;

    // For the device's copy, made from vertices(): the mesh lets its own go. Whoever drops that copy while the mesh
    // lives gives them back.
    void handOverVertices() const;
    void takeBackVertices(std::vector<Vertex> vertices) const;

private:
    void divideIntoChunks();

    std::vector<Vector3> positions_;
    // Not part of what the mesh is, only of where it is kept.
    mutable std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Chunk> chunks_;
    Bounds bounds_;
};

// { type = "MeshRenderer", shapes = ... (see shapes.h), material = ... (see material.h), castsShadow = true }
// A material with `shows = link` has as its picture what that camera draws into its target.
class MeshRenderer : public Copied<MeshRenderer>, public Listed<MeshRenderer> {
public:
    std::shared_ptr<const Mesh> mesh;
    // What the scene gave it. Several renderers may have the same one.
    std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();
    bool castsShadow = true;

    // This object's own material, which starts as a copy of the shared one: changing it changes no other object.
    Material& material();
    // The one it is drawn with.
    const Material& currentMaterial() const { return ownMaterial_ ? *ownMaterial_ : *sharedMaterial; }
    void setMaterial(const Material& material) { ownMaterial_ = material; }
    Bounds worldBounds() const;

private:
    std::optional<Material> ownMaterial_;
};

}  // namespace vellaro
