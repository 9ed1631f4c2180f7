/*
 * Plays out the hidden entrance on the title screen. onStart reads three leaf flags from the save;
 * when all are set, a step rises after a delay and a button accepts a tap. The tapped button
 * slides in and then asks the main menu to load the secret level. Start positions are recorded
 * once in onStart, and both the movements and saveReset() depend on them.
 */
#include "frontend/menu/main_menu_v4.h"

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/menu/main_menu.h"
#include "platform/core/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/camera.h"
#include "platform/scene/description.h"

namespace vellaro {
namespace {

// In the order of the symbols, which are matched to them by index.
constexpr Array leaves{MainMenuV4::CUSTOM_DATA_LEAF_1, MainMenuV4::CUSTOM_DATA_LEAF_2, MainMenuV4::CUSTOM_DATA_LEAF_3};

constexpr float stepDelay = 1;
constexpr Vector3 stepRise{0, 8, 0};
// The rise of 8 units takes 1.6 seconds.
constexpr float stepSpeed = 5;
// The step is silent this near to either end of its way.
constexpr float stepAtRest = 0.1f;

// In the button's parent, which is scaled by 100.
constexpr Vector3 buttonTravel{0.01f, 0, 0};
// The travel of 0.01 takes a fifth of a second, and through the parent's scale it appears as one
// whole unit.
constexpr float buttonSpeed = 0.05f;
constexpr float buttonArrived = 0.0001f;

void buildEntrance(GameObject& object, const Value& fields, const Links& links) {
    object.add<MainMenuV4>().menu = links.component<MainMenu>(fields["menu"]);
}

const ComponentType entranceType{"MainMenuV4", buildEntrance};

AudioSource& addSource(GameObject& object, const ClipVariants& effect, float volume) {
    AudioSource& source = object.add<AudioSource>();
    // Takes the first variant, so the effect must have at least one.
    source.clip = effect.front().clip;
    source.volume = volume;
    source.spatialBlend = 1;
    source.minDistance = 100;
    source.maxDistance = 1000;
    AudioPlayer::assignSourceToGroup(source, AudioPlayer::GROUP_SFX);
    return source;
}

}  // namespace

void MainMenuV4::onCreate() {
    // Objects are looked up by name, so renaming one in the scene breaks the link.
    portalStepMover = GameObject::find("portalStepMover");
    SupaSecretButton = GameObject::find("SupaSecretButton");
    SceneCamera = GameObject::find("SceneCamera");
    symbols = {GameObject::find("SSSymbol_1"), GameObject::find("SSSymbol_2"), GameObject::find("SSSymbol_3")};
}

void MainMenuV4::onStart() {
    startTimestamp = Time::now();
    portalStepMoverStartPos = portalStepMover->position();
    SupaSecretButtonStartPos = SupaSecretButton->localPosition();
    portalStepMoverMove = true;
    for (int i = 0; i < leaves.size(); ++i) {
        const bool found = PlayerSave::current.customEpisodeData[leaves[i]] == 1;
        symbols[i]->setActive(found);
        // Starts out true, and a single missing leaf makes it false for good.
        portalStepMoverMove &= found;
    }

    buttonSound = addSource(*SupaSecretButton, AudioLib::stoneClickShort, 0.5f);
    stepSound = addSource(*portalStepMover, AudioLib::stoneCaseSlide, 0.2f);
    stepSound->loop = true;
    // The loop plays from the start, and updateStep() only mutes and unmutes it.
    stepSound->play();
}

void MainMenuV4::onUpdate() {
    // The flag for the step also unlocks the button, which does not wait for the step to finish
    // rising. A second tap does nothing because the button is already moving.
    if (portalStepMoverMove && !SupaSecretButtonMove && buttonTapped()) {
        buttonSound->play();
        SupaSecretButtonMove = true;
    }
    updateStep();
    if (SupaSecretButtonMove) pushButton();
}

bool MainMenuV4::buttonTapped() const {
    if (!Input::pressed() || !menu->showsScenery()) return false;
    const auto hit = Physics::raycast(SceneCamera->get<Camera>()->screenPointToRay(Input::pointerPosition()));
    // The ray has to strike the button itself; a hit on another object does not count.
    return hit && &hit->collider->object() == SupaSecretButton.get();
}

void MainMenuV4::updateStep() {
    const Vector3 top = portalStepMoverStartPos + stepRise;
    if (portalStepMoverMove && Time::since(startTimestamp) > stepDelay) {
        // moveTowards stops exactly at the top, so calling it every frame after arrival changes
        // nothing.
        portalStepMover->setPosition(moveTowards(portalStepMover->position(), top, stepSpeed * Time::deltaTime));
    }
    const auto restsAt = [&](Vector3 end) { return distance(portalStepMover->position(), end) < stepAtRest; };
    // With a rise of 8 the sound is heard from 0.1 to 7.9 units above the start, and not at all
    // while the level grid is open.
    stepSound->mute = menu->showsLevelGrid() || restsAt(portalStepMoverStartPos) || restsAt(top);
}

void MainMenuV4::pushButton() {
    const Vector3 from = SupaSecretButton->localPosition(), to = SupaSecretButtonStartPos + buttonTravel;
    SupaSecretButton->setLocalPosition(moveTowards(from, to, buttonSpeed * Time::deltaTime));
    // Measures the position from before this frame's move, so the load is requested in the frame
    // after the button arrives. levelLoaded keeps it to a single request.
    if (levelLoaded || distance(from, to) >= buttonArrived) return;
    levelLoaded = true;
    // The constant is a level id and not a place, hence the flag.
    menu->loadLevel(Menu::VELLARO_4_SECRET_LEVEL, /*directLevelId=*/true);
}

void MainMenuV4::saveReset() {
    for (const ObjectRef& symbol : symbols) symbol->setActive(false);
    portalStepMover->setPosition(portalStepMoverStartPos);
    SupaSecretButton->setLocalPosition(SupaSecretButtonStartPos);
    // With the flags cleared nothing moves or reacts until onStart reads the leaves again.
    portalStepMoverMove = SupaSecretButtonMove = levelLoaded = false;
}

}  // namespace vellaro
