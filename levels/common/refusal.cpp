#include "levels/common/refusal.h"

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_flow.h"
#include "levels/common/sounds.h"

namespace vellaro {
namespace {

// A held drag that keeps pushing against a stop is answered again only after this long.
constexpr float quietTime = 0.6f;
constexpr float joltTime = 0.12f;

}  // namespace

void refuse(bool jolt) {
    const float now = LevelTime::time;
    // A new level starts its clock again, which shows as time running backwards.
    if (refusedAt >= 0 && now >= refusedAt && now - refusedAt < quietTime) return;
    refusedAt = now;
    AudioPlayer::play2D(once(AudioLib::rockHit, 0.7f));
    if (jolt) CameraControls::shakeCamera(joltTime);
}

bool holdingItem() {
    using CameraControls::inventory, CameraControls::selectedItemIndex;
    return inventory.has(selectedItemIndex) && inventory[selectedItemIndex].has_value();
}

}  // namespace vellaro
