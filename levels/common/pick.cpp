/*
 * Raises a piece when it is picked and lowers it when it is dropped, by hand or because the
 * viewpoint has changed.
 */
#include "levels/common/pick.h"

#include "engine/level_base.h"

namespace vellaro {
namespace {

constexpr float riseSpeed = 10;

}  // namespace

void Pick::take(ElementRef picked) {
    piece = picked;
    camera = CameraControls::getCurrentCamera();
    LevelBase::stampNow(piece, riseSpeed);
}

void Pick::lower() const { LevelBase::stampNow(piece, -riseSpeed); }

void Pick::drop() {
    if (piece) lower();
    // Cleared last, since `lower` stamps through it.
    piece = {};
}

void Pick::dropWhenAway() {
    if (piece && camera != CameraControls::getCurrentCamera()) drop();
}

}  // namespace vellaro
