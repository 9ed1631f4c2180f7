// Little-endian byte streams. A string is its UTF-8 byte count, seven bits at a time, and then the bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/error.h"

namespace vellaro {

static_assert(std::endian::native == std::endian::little, "The streams copy numbers as they lie in memory");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

template <class T>
concept StreamNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

inline ByteView asBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view asText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

class BinaryWriter {
public:
    // The type is always spelt out, as it is the file format: write<int32_t>(count).
    template <StreamNumber T>
    void write(std::type_identity_t<T> value) {
        writeBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }
    void writeInt32(int32_t value) { write<int32_t>(value); }
    void writeFloat(float value) { write<float>(value); }
    void writeBool(bool value) { write<uint8_t>(value ? 1 : 0); }
    void writeString(std::string_view text);
    void writeBytes(ByteView bytes);

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// Reads bytes that it does not own. Reading past their end raises FormatError.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : rest_(bytes) {}

    template <StreamNumber T>
    T read() {
        T value;
        std::memcpy(&value, readBytes(sizeof value).data(), sizeof value);
        return value;
    }
    int32_t readInt32() { return read<int32_t>(); }
    float readFloat() { return read<float>(); }
    bool readBool() { return read<uint8_t>() != 0; }
    std::string readString();
    ByteView readBytes(size_t count);
    // An int32 count of items of at least that size; refused when it is negative or the items cannot all be there.
    int readCount(size_t smallestItem = 1);

    size_t remaining() const { return rest_.size(); }

private:
    ByteView rest_;
};

}  // namespace vellaro
