/*
 * Lengths and counts are checked against the bytes that are left before they are used, so broken
 * input ends in FormatError and not in a read past the end.
 */
#include "platform/core/stream.h"

namespace vellaro {

void BinaryWriter::writeString(std::string_view text) {
    size_t length = text.size();
    // The high bit says that another group follows: 300 is written as 0xAC, 0x02.
    for (; length >= 0x80; length >>= 7) write<uint8_t>(static_cast<uint8_t>(length | 0x80));
    write<uint8_t>(static_cast<uint8_t>(length));
    writeBytes(asBytes(text));
}

void BinaryWriter::writeBytes(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

std::string BinaryReader::readString() {
    uint64_t length = 0;
    // Five groups are the most that is accepted.
    for (int shift = 0; shift <= 28; shift += 7) {
        const uint8_t group = read<uint8_t>();
        length |= uint64_t{group & 0x7Fu} << shift;
        if (group < 0x80) return std::string(asText(readBytes(length)));
    }
    throw FormatError("The length of a string does not end");
}

ByteView BinaryReader::readBytes(size_t count) {
    if (count > rest_.size()) throw FormatError("The data ends early");
    // The view points into the caller's bytes, so it is good only as long as they are.
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

int BinaryReader::readCount(size_t smallestItem) {
    const int32_t count = readInt32();
    // The count is widened first, so that the product does not wrap at 32 bits.
    if (count < 0 || static_cast<uint64_t>(count) * smallestItem > remaining()) {
        throw FormatError("A count of " + std::to_string(count) + " does not fit the data");
    }
    return count;
}

}  // namespace vellaro
