// The triangles of opaque meshes that may face the eye, for a driver that draws on the processor.
//
// Such a driver shades every corner that it is sent and sets each triangle up before it finds that it faces away, which
// costs it several times what this test does. The triangles left out are only those that it would cull itself: one
// seen almost edge-on is always sent, so that the driver's own rounding decides.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/scene/mesh.h"

namespace vellaro {

class FrontFaces {
public:
    // Appends the chunk's triangles that the eye may see the front of to `indices`, last first as the opaque are drawn.
    // The eye is in the mesh's own space.
    void collect(const Mesh& mesh, const Mesh::Chunk& chunk, Vector3 eye, std::vector<uint32_t>& indices);
    // Appends them all, last first.
    static void collectAll(const Mesh& mesh, const Mesh::Chunk& chunk, std::vector<uint32_t>& indices);
    void freeOrphans();

private:
    // Towards the front, with the normal of unit length; zero for a triangle without area.
    struct Plane {
        Vector3 normal;
        float offset;
    };
    struct Planes {
        explicit Planes(const Mesh& mesh);

        Handle<const Mesh> original;
        std::vector<Plane> planes;
    };

    std::unordered_map<const Mesh*, Planes> meshes_;
};

}  // namespace vellaro
