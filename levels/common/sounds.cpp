/*
 * Turns a table of walks into sounds for pairs of viewpoints, looped or played once, and hands
 * them over as one list.
 */
#include "levels/common/sounds.h"

#include "engine/level_base.h"

namespace vellaro {

void initWalks(std::span<const Walk> walks) {
    List<CameraPairSound> sounds;
    for (const Walk& walk : walks)
        sounds.push_back({walk.from, walk.to,
                          walk.loops ? looping(walk.footsteps, walk.volume) : once(walk.footsteps, walk.volume)});
    LevelBase::initMovementSounds(std::move(sounds));
}

}  // namespace vellaro
