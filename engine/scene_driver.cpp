/*
 * Drives one level scene from its creation to its end, working mostly on shared state rather than
 * on members. onCreate clears that state, then connects the rig and adopts the tagged level;
 * onStart runs the level's script and readies the scene. Each onUpdate advances clock, input,
 * camera, script and display in a fixed order. Restoring and saving are requested by flags and
 * carried out in onLateUpdate, the restore first.
 */
#include "engine/scene_driver.h"

#include <tuple>
#include <utility>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/developer/test_recorder.h"
#include "engine/driver/camera_steps.h"
#include "engine/driver/element_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/item_steps.h"
#include "engine/driver/pointer_steps.h"
#include "engine/driver/rig.h"
#include "engine/fake_focus.h"
#include "engine/hints/walkthrough_system.h"
#include "engine/level_save.h"
#include "engine/notes.h"
#include "engine/progress/game_services.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "platform/core/clock.h"
#include "platform/scene/description.h"
#include "platform/scene/environment.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"

namespace vellaro {
namespace {

using namespace CameraControls;

constexpr Array secretLevels{Menu::VELLARO_1_SECRET_LEVEL, Menu::VELLARO_2_SECRET_LEVEL, Menu::VELLARO_3_SECRET_LEVEL,
                             Menu::VELLARO_4_SECRET_LEVEL};

// Nothing of a scene may outlive it. Handles to its objects and elements see to that themselves.
void forgetScene() {
    resetPointer();
    resetCameraFlight();
    resetCameraStack();
    resetInventoryDisplay();
    resetLevelBase();
    clearElements();
    clonedObjects.clear();
    inventory = {};
    inventorySlotPositions.clear();
    inventorySlotPositionsWalkthrough.clear();
    selectedItemIndex = walkthroughSelectedItem = -1;
    numBreakablesOnLevel = numBreakablesBroken = 0;
    LevelTime::time = levelElapsedTime = hintHintTimestamp = vellaro3endingOverlay = 0;
    levelStartTimestamp = levelEndTimestamp = -1;
    levelAlreadyCompleted = saveLevelSignal = false;
}

// forgetScene leaves levelNumber and levelEpisode alone, so they outlast a destroyed scene until
// adoptLevel sets them again or this hook clears them.
const Runtime::Hook resetHook = Runtime::onReset([] {
    forgetScene();
    levelNumber = -1;
    levelEpisode = 0;
});

// A level may be the first scene of the process.
void loadServices() {
    PlayerSave::init();
    AudioLib::load();
    AudioPlayer::init();
    AudioPlayer::playSoundtracks(AudioPlayer::gameSoundtracks);
    if (!Scenes::isLoaded("GameUI")) Scenes::loadAdditive("GameUI");
}

void updateServices() {
    GameServices::update();
    PlayerSave::current.playTime += Time::deltaTime;
    advanceStepTimer();
    AudioPlayer::update();
}

// The episode, from 1, and the place in it; zeros for a level in none.
std::pair<int, int> placeInEpisode(int levelId) {
    // Level 36 is second in the second list, so it gives {2, 2}; level 102 is in no list and gives
    // {0, 0}.
    for (int episode = 0; episode < std::ssize(Menu::levelMapping); ++episode) {
        const Menu::LevelList& levels = Menu::levelMapping[episode];
        if (contains(levels, levelId)) return {episode + 1, indexOf(levels, levelId) + 1};
    }
    return {0, 0};
}

void adoptLevel(GameObject& level) {
    // The copy is taken before startScript can change the level, and is kept inactive.
    // HintScreens::help later hands it to the walkthrough system.
    hiddenClone = level.clone();
    hiddenClone->name = "WalkthroughClone";
    hiddenClone->setActive(false);
    levelContainer = level.get<LevelContainer>();
    Menu::lastLevel = currentLevelId();
    std::tie(levelEpisode, levelNumber) = placeInEpisode(currentLevelId());
    tintWater();
}

void startScript() {
    if (const auto init = rowOfLevel(currentLevelId()).init) init();
    if (currentLevelId() == Menu::VELLARO_1_SECRET_LEVEL && initFirstSecretLevel) initFirstSecretLevel();
}

List<ObjectRef> slotAnchors(const Value& references, const Links& links) {
    List<ObjectRef> anchors = links.objects(references);
    if (anchors.size() != inventorySlots) throw FormatError("every inventory slot needs an anchor");
    return anchors;
}

void addSceneDriver(GameObject& object, const Value& fields, const Links& links) {
    SceneDriver& driver = object.add<SceneDriver>();
    driver.inventorySlotsConnector = slotAnchors(fields["slots"], links);
    driver.inventorySlotsConnectorWalkthrough = slotAnchors(fields["slotsWalkthrough"], links);
    driver.screenQuadConnector = links.object(fields["screenQuad"]);
    driver.itemsGameConnector = links.object(fields["itemsGame"]);
    driver.itemsWalkthroughConnector = links.object(fields["itemsWalkthrough"]);
    driver.itemCameraConnector = links.object(fields["itemCamera"]);
    driver.fakeFocusMaterialRef = Material::from(fields["fakeFocusMaterial"]);
    driver.drawDebugLevelSelect = fields["drawDebugLevelSelect"].flag();
    driver.drawDebugItems = fields["drawDebugItems"].flag();
    driver.debugFlyMode = fields["debugFlyMode"].flag();
}

const ComponentType sceneDriverType{"SceneDriver", addSceneDriver};

}  // namespace

void SceneDriver::onCreate() {
    const ObjectRef level = GameObject::findWithTag("Level");
    if (!level || !level->get<LevelContainer>()) {
        // The throw ends creation before the rig is connected, so the driver is switched off
        // first.
        setEnabled(false);
        throw GameError("The scene has no object tagged \"Level\" with a LevelContainer");
    }
    // This has to come before connectRig, which fills the slot positions that forgetScene empties.
    // adoptLevel in turn sets the levelNumber that the analytics call below reports.
    forgetScene();
    loadServices();
    connectRig();
    adoptLevel(*level);
    // To the player, a fresh start after a damaged save is still the same start.
    loadLevelSignal = !takeFreshStart(currentLevelId());
    if (loadLevelSignal) Analytics::levelStart(levelNumber);
}

void SceneDriver::connectRig() {
    mainCamera = object().get<Camera>();
    itemCamera = itemCameraConnector->get<Camera>();
    screenQuad = screenQuadConnector;
    itemsGame = itemsGameConnector;
    itemsWalkthrough = itemsWalkthroughConnector;
    inventorySlotPositions = inventorySlotsConnector;
    inventorySlotPositionsWalkthrough = inventorySlotsConnectorWalkthrough;
    fakeFocusMaterial = fakeFocusMaterialRef;
    updateFieldOfView();
}

void SceneDriver::onStart() {
    Menu::finishedLastLevelSignal = false;
    Menu::commonInit();
    levelStartTimestamp = Time::now();
    updateLevelClock();
    Runtime::guarded(startScript);

    // Clearing the flag here keeps onLateUpdate from restoring a save, so a secret level begins
    // without one.
    if (contains(secretLevels, currentLevelId())) {
        loadLevelSignal = false;
        GameServices::saveAchievement(GameServices::achievementSecretLevel);
    }
    createAudioSourcesForElements();
    rememberHighlights();
    // A recorded run taps the notes, so they must be there every time.
    if (TestRecorder::instance) PlayerSave::current.notesCollected[progressIndex()] = 0;
    findNotes();
    showLevelOnHud();
}

void SceneDriver::onUpdate() {
    updateLevelClock();
    updateInventoryShake();
    updateServices();
    updateFadesAndLeaving();
    placeSlotAnchors();
    highlightSlots();
    updateNoteFlight();
    logPointedElement();

    // A script sees the pointer's events before their effects are shown, and Update after the camera has moved.
    countPresses();
    updatePointer();
    updateElements();
    updateActionCamera();
    // The test follows updateActionCamera, so a change that it makes to actionCamera counts in
    // this same frame. While an action camera is set, updateCamera is skipped whole, and its call
    // of poseItems with it.
    if (!actionCamera) updateCamera();
    processEvent(InteractionEventType::Update);

    // This follows processEvent, so that what a script changes in Update can show in the same
    // frame.
    updateHud();
    updateFieldOfView();
    Environment::current.skybox.setFloat("_Rotation", LevelTime::time);
    WalkthroughSystem::update(object());
}

void SceneDriver::updateCamera() {
    // The camera's state advances even in debugFlyMode; only the placing is left out. An empty
    // pose also leaves the camera where it is.
    const std::optional<ViewpointPose> pose = advanceCamera();
    poseItems();
    if (pose && !debugFlyMode) placeCamera(*pose);
}

void SceneDriver::onLateUpdate() {
    handleSaveKeys();
    // A quest solved before the restore must not write the fresh level over its save.
    if (std::exchange(loadLevelSignal, false)) {
        saveLevelSignal = false;
        loadLevel();
    }
    // Each flag is cleared before its work is done. Several requests in a frame thus make one
    // save, one raised by loadLevel is served here at once, and one raised within saveLevel waits
    // for the next late update.
    if (std::exchange(saveLevelSignal, false)) saveLevel();
}

void SceneDriver::onGui() {
    WalkthroughSystem::gui();
    // The result of draw becomes the flag, so the grid can switch itself off; close then runs in
    // the same call, and in later ones while the flag is off.
    if (drawDebugLevelSelect) drawDebugLevelSelect = viewpointGrid.draw();
    if (!drawDebugLevelSelect) viewpointGrid.close();
    if (drawDebugItems) drawItemButtons();
}

void SceneDriver::onPause(bool paused) {
    // Saves at once rather than through saveLevelSignal, without waiting for a late update.
    if (paused) saveLevel();
}

void SceneDriver::onDestroy() {
    AudioPlayer::stopLoopingSounds();
    forgetScene();
}

}  // namespace vellaro
