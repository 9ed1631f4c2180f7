// Four lasers and their lenses. The far two bring up the key, and the near two, which the key lights, raise the bridge.
// A lever offers one of the two right-hand lenses at a time.
#pragma once

#include "engine/archive.h"
#include "engine/level_table.h"

namespace vellaro::Level112::Lasers {

void init();
void dragLever(InteractionEventType type);
void update();
void updateLever();
// The far lasers' two quests, and the third note.
void updateAims();
void lightNearLasers();
void block(Archive& archive);

}  // namespace vellaro::Level112::Lasers
