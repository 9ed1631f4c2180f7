/*
 * Colours the water of the present level: children of the level's container whose shared material
 * is named PWater get the tint listed for that level, while levels past lastTintedLevelId are left
 * as they are.
 */
#include "engine/driver/flow_steps.h"
#include "engine/scene_utils.h"
#include "platform/scene/mesh.h"

namespace vellaro::CameraControls {
namespace {

constexpr int lastTintedLevelId = 19;

// 0xRRGGBBAA, by the level's place in its episode.
constexpr Array<uint32_t, 24> waterTints{
    0x7FB8B478, 0x7FB8B478, 0x99ADA378, 0x99ADA378, 0x99ADA378, 0x89C9C478, 0x00EAFF78, 0x89C9C478,
    0x89C9C478, 0xC7997B78, 0x70DDE778, 0xC7997B78, 0xAEB2B378, 0x6CC9D578, 0x2CC4D878, 0xA4A8A478,
    0xC7997B78, 0xC7997B78, 0x5EBD8678, 0x5EBD8678, 0x5EBD8678, 0x5EBD8678, 0x5EBD8678, 0x5EBD8678,
};

}  // namespace

void tintWater() {
    // levelNumber counts from 1, so number 7 reads entry 6, and a number without an entry changes
    // nothing.
    if (currentLevelId() > lastTintedLevelId || !waterTints.has(levelNumber - 1)) return;
    for (const GameObject* child : levelContainer->object().children()) {
        const auto renderer = child->get<MeshRenderer>();
        if (renderer && renderer->sharedMaterial->name == "PWater")
            renderer->material().setColor("_TintColor", SceneUtils::hexToColor32(waterTints[levelNumber - 1]));
    }
}

}  // namespace vellaro::CameraControls
