// Water that a scene sets going without any script: soft shores and running falls.
#pragma once

#include "platform/core/array.h"
#include "platform/scene/mesh.h"

namespace vellaro {

// Lets water fade out where it meets the shore: { type = "WaterEdgeBlend" }
// The main camera then draws everything opaque twice whenever it sees water.
class WaterEdgeBlend : public Copied<WaterEdgeBlend, Behaviour> {
protected:
    void onStart() override;
};

struct Waterfall {
    Handle<MeshRenderer> waterfallRenderer;
    // In pictures per second.
    Vector2 speed;
    Vector2 offset;
};

// Scrolls the pictures of meshes:
//     { type = "WaterfallAnimationManager", waterFalls = { { renderer = "fall", speed = {0, 0.5}, offset = {0, 0} } } }
class WaterfallAnimationManager : public Copied<WaterfallAnimationManager, Behaviour> {
public:
    List<Waterfall> waterFalls;

protected:
    void onUpdate() override;
};

}  // namespace vellaro
