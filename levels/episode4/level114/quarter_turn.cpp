#include "levels/episode4/level114/quarter_turn.h"

#include "levels/common/mechanisms.h"
#include "platform/core/clock.h"

namespace vellaro::Level114 {

void startQuarterTurn(ElementRef piece, int& direction) {
    if (piece->current != piece->target) return;
    direction = (direction + 1) % directions;
    const int next = LevelBase::pickHotspotIndex(piece, hotspots4) + 1;
    piece->target = hotspots4[std::min(next, directions)].position;
}

void advanceQuarterTurn(ElementRef piece) {
    if (piece->current >= piece->target) return;
    piece->current += Time::deltaTime;
    // Landing exactly on the target is an arrival too: the next turn is measured from what is committed here.
    if (piece->current < piece->target) return;
    if (piece->target == 1) piece->target = 0;
    piece->current = piece->commited = piece->target;
}

}  // namespace vellaro::Level114
