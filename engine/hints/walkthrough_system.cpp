/*
 * Replays a recorded solution on a hidden copy of the level, from a single file-wide state. init
 * must come first: it ties the level, the copy and the bundle of recordings together.
 * loadWalkthrough then decodes one recording, play swaps the copy in and notes the time, and
 * update works out the moment in the loop and passes it to Playback for the objects, the camera,
 * the items and the finger. stop swaps the level back in. CameraControls starts this chain from
 * the first open quest and draws the items and the pointer.
 */
#include "engine/hints/walkthrough_system.h"

#include <optional>

#include "engine/hints/hint_bundle.h"
#include "engine/hints/playback.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "frontend/in_game_widgets.h"
#include "platform/core/clock.h"
#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"

namespace vellaro {
namespace {

struct Replay {
    Handle<LevelContainer> levelContainer;
    ObjectRef hiddenClone;
    List<Handle<LevelObjectId>> playbackObjects;
    HintBundle hintsAssets;
    std::optional<RecordingCompressed> recordingCompressed;
    // The engine time at which it began to play.
    double preview = 0;
} replay;

// Puts the state back to its defaults, so that no handle or recording is carried over a reset.
const Runtime::Hook resetHook = Runtime::onReset([] {
    replay = {};
    WalkthroughSystem::replaySpeed = 1;
});

HintBundle loadBundle(int levelId) {
    const std::string path = HintBundle::pathOf(levelId);
    const std::optional<Bytes> bytes = Content::read(path);
    try {
        // A missing file silently gives an empty bundle; one that cannot be parsed gives the same,
        // with a warning.
        return bytes ? HintBundle::read(*bytes) : HintBundle{};
    } catch (const FormatError& error) {
        Log::warning("Unreadable hint bundle {}: {}", path, error.what());
        return {};
    }
}

// The two trees are switched in opposite ways, so that they do not show together. When either is
// gone, neither is touched.
void showClone(bool shown) {
    if (!replay.levelContainer || !replay.hiddenClone) return;
    replay.levelContainer->object().setActive(!shown);
    replay.hiddenClone->setActive(shown);
}

void placeItemCopy(int itemId, GameObject& slot) {
    static const Layer itemLayer = Layer::named("Item");
    if (!LevelBase::itemAltObjects.has(itemId)) return;
    const ElementRef look = LevelBase::itemAltObjects[itemId];
    if (!look || !look->gameObject) return;

    GameObject& copy = look->gameObject->clone(slot);
    copy.setActive(true);
    copy.setLayerOfTree(itemLayer);
    const auto pose = LevelBase::itemTransforms.has(itemId) ? LevelBase::itemTransforms[itemId] : ItemTransformOffset{};
    copy.setLocalPosition(pose.position);
    copy.setLocalRotation(pose.rotation);
    copy.setLocalScale(pose.scale);
}

}  // namespace

namespace WalkthroughSystem {

void init(Handle<LevelContainer> containerObject, ObjectRef hiddenCloneObject) {
    Log::info("initing hints");
    // playbackObjects follows the order of the copy's tree, which is also the order of the
    // recording's data; update pairs the two by index. The fields left out here go back to their
    // defaults, so an earlier recording is dropped.
    replay = {containerObject, hiddenCloneObject, hiddenCloneObject->getAllInTree<LevelObjectId>(),
              loadBundle(containerObject->levelId)};
    Log::info("{}", replay.hintsAssets.assets.size());
}

void loadWalkthrough(int level, std::string_view quest) {
    // Dropped before anything can fail, so that a failed load does not leave the previous quest's
    // hint for play to show.
    replay.recordingCompressed.reset();
    // Without a container nothing is loaded, and the level argument serves for the name in the
    // warning.
    const std::string name =
        HintBundle::assetName(replay.levelContainer ? replay.levelContainer->levelId : level, quest);
    const auto asset = replay.hintsAssets.assets.find(name);
    if (asset == replay.hintsAssets.assets.end() || !replay.levelContainer) return Log::warning("No hint {}", name);
    try {
        replay.recordingCompressed = RecordingCompressed::read(asset->second);
    } catch (const FormatError& error) {
        Log::warning("Unreadable hint {}: {}", name, error.what());
    }
}

void play() {
    // This also takes down a hint that was still showing.
    if (!replay.recordingCompressed) return stop();
    showClone(true);
    replay.preview = Time::now();
}

void stop() {
    replay.preview = -1;
    showClone(false);
}

// preview is 0 before the first play and -1 after a stop, and both count as not playing.
bool isPlaying() { return replay.preview > 0 && replay.hiddenClone; }

// The decoded recording is held apart from the bundle, so a hint that is playing goes on.
void destroy() { replay.hintsAssets = {}; }

void update(ObjectRef cameraTransform) {
    if (!isPlaying() || !replay.recordingCompressed) return;
    const RecordingCompressed& recording = *replay.recordingCompressed;
    // At speed 2, 6 seconds after the start of a 10-second recording, 12 wraps to 2. The speed
    // scales the whole time since the start, so changing it during a replay makes the moment jump.
    const float time = repeat(replaySpeed * Time::since(replay.preview), recording.duration);

    for (int i = 0; i < std::min(replay.playbackObjects.size(), recording.data.size()); ++i) {
        Playback::showObject(recording.data[i], time, replay.playbackObjects[i]->object());
    }
    Playback::showCamera(recording.camera, time, *cameraTransform);
    if (const ItemData* items = Playback::inventoryAt(recording.inventory, time)) {
        CameraControls::syncWalkthroughItems(items->itemIds(), items->selectedSlot());
    }
    if (const FingerData* finger = Playback::fingerAt(recording.finger, time)) {
        CameraControls::syncWalkthroughPointer(finger->position, finger->state);
    }
}

}  // namespace WalkthroughSystem

namespace CameraControls {

std::string getNextQuest() { return LevelBase::openQuests.empty() ? "" : LevelBase::openQuests.front(); }

std::string playWalkthrough() {
    const std::string quest = getNextQuest();
    if (quest.empty()) return quest;
    WalkthroughSystem::loadWalkthrough(levelContainer->levelId, quest);
    WalkthroughSystem::play();
    return quest;
}

void closeWalkthrough() { WalkthroughSystem::stop(); }

void syncWalkthroughItems(const ItemIds& itemIndicies, int selectedItem) {
    for (int i = 0; i < std::min(inventorySlotPositionsWalkthrough.size(), itemIndicies.size()); ++i) {
        // The slot is refilled from nothing at each call, so copies do not pile up. The loop
        // relies on destroy taking the child out of children() at once.
        GameObject& slot = *inventorySlotPositionsWalkthrough[i];
        while (!slot.children().empty()) slot.children().back()->destroy();
        placeItemCopy(itemIndicies[i], slot);
    }
    walkthroughSelectedItem = selectedItem;
}

void syncWalkthroughPointer(Vector3 position, FingerState state) {
    InGameUI::pointer->color = Color::white.withAlpha(state == FingerState::None ? 0 : 1);
    // The projection takes mainCamera as it stands now, so the camera has to be posed before this
    // call.
    InGameUI::pointer->rect().setScreenPosition(mainCamera->worldToScreen(position).xy());
}

}  // namespace CameraControls
}  // namespace vellaro
