// Files that end in a CRC-32 of all before it, as zip files have it. Without one, a changed byte that still reads as
// something would pass for real data.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/stream.h"

namespace vellaro::Checksum {

inline constexpr size_t size = sizeof(uint32_t);

uint32_t of(ByteView bytes);

// Ends the file in the checksum of what it holds.
void append(Bytes& file);

// Sets the file's last four bytes to the checksum of those before them: a test that changes bytes on purpose makes a
// file that the check lets through.
void refresh(Bytes& file);

// The file without its checksum; nothing when that does not fit, or the file is too short to end in one.
std::optional<ByteView> strip(ByteView file);

}  // namespace vellaro::Checksum
