// A level in progress, kept in a file of its own: the versions, the script's block, then the elements, the camera and
// the inventory, and last a checksum of all before it.
#pragma once

#include <string>

#include "engine/element.h"
#include "platform/core/stream.h"

namespace vellaro::CameraControls {

inline constexpr int LEVEL_SAVE_VERSION = 4;

std::string levelSavePath(int levelId);
bool levelSaveExists(int levelId);
void eraseLevelSave(int levelId);

// False when nothing was written: the write failed, or the level is finished.
bool saveLevel();
// After a file that proves unreadable part-way, or whose checksum does not fit, the level starts afresh.
void loadLevel();

// An element is its index in the registry; none is the first free index. Reading raises FormatError for an index that
// the registry cannot have.
void writeElement(BinaryWriter& writer, ElementRef element);
ElementRef readElement(BinaryReader& reader);

}  // namespace vellaro::CameraControls
