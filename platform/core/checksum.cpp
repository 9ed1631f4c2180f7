/*
 * Computes the CRC a byte at a time through a table built at compile time; append() and refresh()
 * write it at a file's end, and strip() compares it.
 */
#include "platform/core/checksum.h"

#include <algorithm>
#include <array>

namespace vellaro::Checksum {

uint32_t of(ByteView bytes) {
    static constexpr std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < entries.size(); ++i) {
            uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320 ^ (value >> 1) : value >> 1;
            entries[i] = value;
        }
        return entries;
    }();
    // Starting from all ones makes leading zero bytes count. No bytes at all give 0.
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void append(Bytes& file) {
    // Only makes room; refresh() then overwrites the new bytes.
    file.resize(file.size() + size);
    refresh(file);
}

void refresh(Bytes& file) {
    // Too short to hold a checksum: left as it is.
    if (file.size() < size) return;
    BinaryWriter sum;
    sum.write<uint32_t>(of(ByteView(file).first(file.size() - size)));
    std::ranges::copy(sum.bytes(), file.end() - size);
}

std::optional<ByteView> strip(ByteView file) {
    if (file.size() < size) return {};
    const ByteView contents = file.first(file.size() - size);
    if (BinaryReader(file.last(size)).read<uint32_t>() != of(contents)) return {};
    // A view into the caller's bytes, which must outlive it.
    return contents;
}

}  // namespace vellaro::Checksum
