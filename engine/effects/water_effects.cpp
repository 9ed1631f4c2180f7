/*
 * Soft shores are set up once at start, while falls move their renderers' texture offsets in every
 * frame. Waterfalls need an adder of their own because their list is read item by item from the
 * scene's fields.
 */
#include "engine/effects/water_effects.h"

#include "platform/core/clock.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/description.h"
#include "platform/scene/shader_keywords.h"

namespace vellaro {
namespace {

void addWaterfalls(GameObject& object, const Value& fields, const Links& links) {
    List<Waterfall>& falls = object.add<WaterfallAnimationManager>().waterFalls;
    for (const Value& fall : fields["waterFalls"].items()) {
        falls.push_back(
            {links.component<MeshRenderer>(fall["renderer"]), fall["speed"].vector2(), fall["offset"].vector2()});
    }
}

const ComponentType edgeBlendType{"WaterEdgeBlend", addPlain<WaterEdgeBlend>};
const ComponentType waterfallsType{"WaterfallAnimationManager", addWaterfalls};

}  // namespace

void WaterEdgeBlend::onStart() {
    Camera::main()->makesDepthTexture = true;
    // Depth textures are part of OpenGL ES 3.0: whatever can draw at all has them.
    ShaderKeywords::set(ShaderKeywords::waterEdgeBlend, Renderer::available());
}

void WaterfallAnimationManager::onUpdate() {
    for (Waterfall& fall : waterFalls) {
        // A fall without a renderer is passed over, and its offset stands still.
        if (!fall.waterfallRenderer) continue;
        // Wrapping keeps the offset small, so float steps stay fine however long the scene runs.
        // With offset 0.9, speed 0.5 and a frame of 0.4 s, 1.1 becomes 0.1.
        const Vector2 moved = fall.offset + fall.speed * Time::deltaTime;
        fall.offset = {repeat(moved.x, 1), repeat(moved.y, 1)};
        fall.waterfallRenderer->material().textureOffset = fall.offset;
    }
}

}  // namespace vellaro
