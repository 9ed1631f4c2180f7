// One hint: keyframes of the level's objects, the camera, the inventory and the finger.
#pragma once

#include <cstdint>

#include "platform/core/array.h"
#include "platform/core/math.h"
#include "platform/core/stream.h"

namespace vellaro {

inline constexpr int SAMPLES_PER_SECOND = 30;
inline constexpr float SAMPLE_RATE = 1.0f / SAMPLES_PER_SECOND;

// The 16-bit timestamps count these.
inline constexpr float ticksPerSecond = 256;

struct Vector3Compressed {
    Vector3 data;
    uint16_t timestamp = 0;
};

struct QuaternionCompressed {
    Quaternion data;
    uint16_t timestamp = 0;
};

struct MetaCompressed {
    static constexpr float highlightUnit = 128;
    static constexpr float valueUnit = 255;

    // 0 leaves the material alone.
    int16_t animateMaterialTo = 0;
    uint8_t current = 0;
    bool visible = false;
    uint16_t timestamp = 0;

    float highlight() const { return (animateMaterialTo / highlightUnit) * (current / valueUnit); }
};

// World position and rotation, and local scale. An empty track leaves that property alone.
struct ObjectDataCompressed {
    List<Vector3Compressed> position;
    List<QuaternionCompressed> rotation;
    List<Vector3Compressed> scale;
    List<MetaCompressed> meta;
};

struct CameraDataCompressed {
    // Between two keyframes farther apart than this, the camera cuts and does not glide.
    static constexpr float cutDistance = 4;

    Vector3 position;
    Quaternion rotation;
    uint16_t timestamp = 0;
};

// By slot; -1 for an empty one.
using ItemIds = Array<int, 6>;

struct ItemData {
    // A byte for each slot, the first lowest: the item's id plus one.
    uint64_t items = 0;
    uint8_t selected = 255;
    // In seconds.
    float timestamp = 0;

    static ItemData pack(const ItemIds& ids, int selectedSlot, float timestamp);
    ItemIds itemIds() const;
    int selectedSlot() const { return selected == 255 ? -1 : selected; }
};

enum class FingerState : uint8_t { Down, Up, Moving, None };

struct FingerData {
    // The point of the world that is under the finger.
    Vector3 position;
    FingerState state = FingerState::None;
    // In seconds.
    float timestamp = 0;
};

struct RecordingCompressed {
    // One for each object of the level that has a LevelObjectId, in the order of the tree.
    List<ObjectDataCompressed> data;
    List<CameraDataCompressed> camera;
    List<ItemData> inventory;
    List<FingerData> finger;
    float duration = 0;

    // From an MS-NRBF object graph. Raises FormatError.
    static RecordingCompressed read(ByteView bytes);
};

}  // namespace vellaro
