// The sun's shadows: a wide map of the whole level and a finer close one ahead of the camera, side by side in one
// image.
//
// Nothing is drawn twice without need. Each map is renewed only in the patches where a caster came, went or moved, and
// the large meshes have a layer of their own, from which a patch is restored before the small ones are drawn on it.
// When the close map follows the camera, it is scrolled, and only its new edges are drawn. The layer of large meshes is
// only copied from, never read by shaders, so each map has its own, of its own size.
#pragma once

#include <unordered_map>

#include "platform/render/batches.h"
#include "platform/render/gpu_copies.h"
#include "platform/render/shaders.h"
#include "platform/render/view.h"

namespace vellaro {

class ShadowMap {
public:
    ShadowMap(GpuCopies& copies, const Shaders& shaders, Batches& batches)
        : copies_(copies), shaders_(shaders), batches_(batches) {}

    // Brings the maps up to date and returns how many triangles that took. It leaves another framebuffer bound.
    int renew(const View& view);
    void bind(ViewBlock& block) const;

private:
    // All bounds here are in the sun's space, where light travels along z.
    // The rows of a map that scrolling moves at once.
    static constexpr int scrollBand = 128;

    struct Caster {
        Handle<const Mesh> mesh;
        Matrix pose;
        Bounds bounds;
        bool large = false, present = false;
    };
    // Areas to draw again. Those that overlap are joined.
    struct Patches {
        void add(Bounds area);
        std::vector<Bounds> areas;
    };
    struct Layer {
        Layer(int width, int height);
        Gl::Image depth;
        Gl::Framebuffer framebuffer;
    };
    struct Map {
        Map(int left, int size) : left(left), size(size), large(size, size) {}

        // Where it lies in the image, and texels along its side.
        int left, size;
        Layer large;
        Bounds window;
        bool stale = true;
        // What scrolling has brought into the window.
        std::vector<Bounds> uncovered;
    };

    void followSun();
    void followCamera(const View& view);
    void scroll(Map& map, const Bounds& window);
    void noteCasters(const View& view);
    void noteChange(const Caster& caster);
    void renew(Map& map);
    static void copy(const Layer& from, const Layer& to, Rect texels, Vector2 shift = {});
    void drawPatch(const Map& map, const Bounds& area, bool large);

    GpuCopies& copies_;
    const Shaders& shaders_;
    Batches& batches_;
    static constexpr int imageWidth = wideShadowMapSize + shadowMapSize;

    Layer wholeLayer_{imageWidth, shadowMapSize};
    // For scrolling, which moves a map a band of rows at a time: no image can be copied onto itself.
    Layer spareBand_{shadowMapSize, scrollBand};
    Map wide_{0, wideShadowMapSize}, close_{wideShadowMapSize, shadowMapSize};
    Vector3 sunDirection_;
    Bounds covered_;
    Matrix toSunSpace_;
    std::unordered_map<const MeshRenderer*, Caster> casters_;
    Patches largePatches_, wholePatches_;
    int triangles_ = 0;
};

}  // namespace vellaro
