/*
 * Sets up breakable elements, breaks them and keeps the tally that leads to two achievements.
 */
#include <algorithm>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/driver/element_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/pointer_steps.h"
#include "engine/level_base.h"
#include "engine/progress/game_services.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "platform/scene/scenes.h"

namespace vellaro::CameraControls {
namespace {

constexpr Sound crash(AudioLib::jarBreak, false, 80, 200, 1);
constexpr float smokeHeight = 0.9f;
// So many jars may stay whole in a level that counts as cleared of them.
constexpr int forgivenJars = 2;

void recordBreakage() {
    PlayerSave::LevelBytes& cleared = PlayerSave::current.allBreakablesOnLevel;
    // Of 10 jars, the eighth to break is the first to reach 10 - 2; with three jars or fewer, the
    // first one does.
    if (++numBreakablesBroken >= numBreakablesOnLevel - forgivenJars) {
        GameServices::saveAchievement(GameServices::achievementClumsy);
        // Has to be set before the campaign check below, so that this level counts in it.
        cleared[progressIndex()] = 1;
        PlayerSave::flush();
    }
    if (std::ranges::all_of(Menu::campaign, [&](int levelId) { return cleared[levelId - 1] != 0; }))
        GameServices::saveAchievement(GameServices::achievementMasterOfDestruction);
}

}  // namespace

void makeJar(Element& element) {
    element.breakable = true;
    element.soundActivate = crash;
    // Each call raises the total, so a jar must be made only once.
    ++numBreakablesOnLevel;
}

void breakJar(Element& jar) {
    AudioPlayer::play(jar.soundActivate);
    for (const GameObject* child : jar.gameObject->children()) {
        if (const ElementRef shard = elementOf(*child)) LevelBase::stampNow(shard);
    }
    if (const ObjectRef smoke = Resources::instantiate("Smoke"))
        smoke->setPosition(jar.gameObject->position() + Vector3::up * smokeHeight);
    // handleTap asks for usable, so this keeps a jar from being broken and counted twice.
    jar.usable = false;
    recordBreakage();
}

}  // namespace vellaro::CameraControls
