#include "engine/driver/saved_state.h"

#include <algorithm>

#include "engine/archive.h"
#include "engine/driver/camera_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/item_steps.h"
#include "engine/level_base.h"
#include "engine/notes.h"
#include "platform/core/log.h"

namespace vellaro::CameraControls {
namespace {

// With two empty paths.
constexpr size_t smallestCameraRecord = 53;

// Position and rotation in the world, but the local scale.
struct SavedPose {
    ObjectRef object;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;
};

// The records, each for both directions.

void elementRecord(Archive& archive, Element& e, SavedPose& pose) {
    archive(e.displayed, e.current, e.target, e.commited);
    archive.bound(e.min);
    archive.bound(e.max);
    archive.range(e.repeatMode, static_cast<int>(RepeatMode::Clamp), static_cast<int>(RepeatMode::Repeat));
    archive(e.stamp, e.currentAtStamp, e.direction, e.delay, e.animateMaterialTo, e.craneX, e.craneY);
    archive(e.slideStoppedTime, e.slideStartedTime, e.soundSkipPlays);
    archive(e.focused, e.hit, e.paused, e.usable, e.visible, e.breakable, e.dragPriority, e.invalidateLaser);
    archive(pose.position, pose.rotation, pose.scale);
}

void pathRecord(Archive& archive, Elements& path) {
    archive.growing(path, longestCameraPath);
    archive.require(!path.empty() && !contains(path, ElementRef{}), "a camera's path is broken");
}

void cameraRecord(Archive& archive, EscapeCamera& c) {
    archive(c.axisX, c.axisY, c.commitedAxisX, c.commitedAxisY, c.timestamp, c.duration, c.delay, c.transition);
    archive(c.distance, c.distanceOriginal, c.recenter);
    archive.member(c.reference, elements);
    pathRecord(archive, c.via);
    pathRecord(archive, c.viaBack);
}

void slotRecord(Archive& archive, std::optional<Item>& slot) {
    bool occupied = slot.has_value();
    archive(occupied);
    if (!occupied) return;
    if (archive.loading()) slot.emplace();
    // A level that lists no items may number them as it likes.
    archive.index(slot->itemId, LevelBase::items.empty() ? std::numeric_limits<int>::max() : LevelBase::items.size());
    archive(slot->pickupTimestamp);
    archive.member(slot->sceneItem, elements);
}

// Writing

void writeElements(BinaryWriter& writer) {
    Archive archive(writer);
    writer.writeInt32(elementCount());
    for (const ElementRef& handle : elements) {
        Element element = *handle;
        // A note in flight is as good as gone; it must not come back hanging in the air.
        if (handle == activeNote) element.visible = false;
        SavedPose pose;
        if (const ObjectRef object = element.gameObject)
            pose = {object, object->position(), object->rotation(), object->localScale()};
        elementRecord(archive, element, pose);
    }
}

void writeCameras(BinaryWriter& writer) {
    List<CameraEntry> stack = cameraStack;
    CameraEntry current = escapeCamera;
    // A waiting push may already have cut the present entry off the stack. Only its goal is then a place to return to.
    if (!cameraSignalPush.empty() && (stack.empty() || stack.back()->reference != current->reference)) {
        current = cameraSignalPush.front();
        stack.push_back(current);
    }
    Archive archive(writer);
    writer.writeInt32(stack.size());
    for (const CameraEntry& entry : stack) cameraRecord(archive, *entry);
    cameraRecord(archive, *current);
}

// Reading

int depthOf(ObjectRef object) { return object ? 1 + depthOf(object->parent()) : 0; }

// Parents first: moving one afterwards would carry its children off again.
void applyPoses(List<SavedPose>& poses) {
    std::ranges::stable_sort(poses, {}, [](const SavedPose& pose) { return depthOf(pose.object); });
    for (const SavedPose& pose : poses) {
        if (!pose.object) continue;
        // What is in place already is left alone, or it would creep a little with every restore.
        if (pose.object->position() != pose.position) pose.object->setPosition(pose.position);
        pose.object->setRotation(pose.rotation);
        pose.object->setLocalScale(pose.scale);
    }
}

void readElements(Archive& archive) {
    List<SavedPose> poses;
    for (const ElementRef& element : elements) {
        SavedPose& pose = poses.emplace_back();
        pose.object = element->gameObject;
        elementRecord(archive, *element, pose);
        if (element->animateMaterialTo != 0 && pose.object) LevelBase::syncHighlightMaterial(element);
    }
    applyPoses(poses);
}

void readCameras(BinaryReader& reader) {
    Archive archive(reader);
    const auto readEntry = [&] {
        auto entry = std::make_shared<EscapeCamera>();
        cameraRecord(archive, *entry);
        return entry;
    };
    List<CameraEntry> stack(static_cast<size_t>(reader.readCount(smallestCameraRecord)));
    archive.require(!stack.empty(), "the camera stack is empty");
    std::ranges::generate(stack, readEntry);
    escapeCamera = readEntry();
    // The present entry is the top of the stack again, as it was before the save, so that a turn of the view taken
    // after the restore is still there when the player comes back to it.
    if (stack.back()->reference == escapeCamera->reference) stack.back() = escapeCamera;
    cameraStack = std::move(stack);
}

void readInventory(Archive& archive) {
    emptyInventory();
    for (int index = 0; index < inventorySlots; ++index) {
        std::optional<Item>& slot = inventory[index];
        slotRecord(archive, slot);
        if (slot) setupItemFromSceneItem(index, *slot, slot->sceneItem);
    }
}

}  // namespace

void writeEngineState(BinaryWriter& writer) {
    writer.writeFloat(LevelTime::time);
    writer.writeInt32(LevelBase::openQuests.size());
    for (const std::string& quest : LevelBase::openQuests) writer.writeString(quest);
    writeElements(writer);
    writeCameras(writer);
    Archive archive(writer);
    for (std::optional<Item>& slot : inventory) slotRecord(archive, slot);
}

bool readEngineState(BinaryReader& reader) {
    Archive archive(reader);
    archive(levelElapsedTime);
    archive.require(levelElapsedTime >= 0, "the level time is negative");
    const int openCount = reader.readCount();
    LevelBase::openQuests.clear();
    for (int i = 0; i < openCount; ++i) {
        std::string quest = reader.readString();
        // The level would never close it, nor the quest whose name it took.
        archive.require(contains(LevelBase::questNames, quest) && !contains(LevelBase::openQuests, quest),
                        "an open quest is not one of the level's, or is there twice");
        LevelBase::openQuests.push_back(std::move(quest));
    }

    if (reader.readInt32() != elementCount()) {
        Log::info("Save has the wrong number of elements");
        return false;
    }
    readElements(archive);
    readCameras(reader);
    readInventory(archive);
    return true;
}

}  // namespace vellaro::CameraControls
