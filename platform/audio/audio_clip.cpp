/*
 * Finds sounds by resource name and describes them without loading their samples. On the first
 * request the file's chunks are walked up to the sound data, and the format, the place of the data
 * and its length are kept for later requests. A file that does not fit raises FormatError inside,
 * which the lookup turns into a warning and a null result.
 */
#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/content.h"
#include "platform/core/log.h"

namespace vellaro {
namespace {

// A format chunk may be longer than 16 bytes; the rest is skipped, since the walk goes by the
// chunk's stated size.
constexpr size_t fileHeaderSize = 12, chunkHeaderSize = 8, formatSize = 16;

Bytes take(std::ifstream& file, size_t offset, size_t count) {
    Bytes bytes(count);
    file.seekg(static_cast<std::streamoff>(offset));
    // A file that could not be opened also ends up here, as its first read fails.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count)))
        throw FormatError("it ends too early");
    return bytes;
}

void readFormat(AudioClip& clip, const Bytes& format) {
    constexpr int integerSamples = 1, highestRate = 192000;
    BinaryReader reader(format);
    const int encoding = reader.read<uint16_t>();
    clip.channels = reader.read<uint16_t>();
    clip.sampleRate = reader.readInt32();
    reader.readBytes(6);  // Byte rate and frame size follow from the rest.
    // The sample width is read only for encoding 1, which does no harm as nothing is read after
    // it.
    const bool sixteenBits = encoding == integerSamples && reader.read<uint16_t>() == 16;
    if (!sixteenBits || clip.channels < 1 || clip.channels > 2 || clip.sampleRate < 1 || clip.sampleRate > highestRate)
        throw FormatError("it is not 16-bit mono or stereo");
}

AudioClip readHeader(const std::string& path) {
    AudioClip clip{.name = std::filesystem::path(path).stem(), .file = path};
    std::ifstream file(path, std::ios::binary);
    const Bytes header = take(file, 0, fileHeaderSize);
    if (!asText(header).starts_with("RIFF") || !asText(header).ends_with("WAVE"))
        throw FormatError("it is not a WAVE file");

    // The loop has no condition: it ends at the data chunk, or by the exception from take() when
    // the file runs out.
    for (size_t offset = fileHeaderSize;;) {
        const Bytes chunk = take(file, offset, chunkHeaderSize);
        BinaryReader reader(chunk);
        const std::string_view kind = asText(reader.readBytes(4));
        const size_t size = reader.read<uint32_t>();
        offset += chunkHeaderSize;
        if (kind == "fmt ") readFormat(clip, take(file, offset, formatSize));
        // Its presence is enough; the loop points inside are not read. It must stand before the
        // data, where the walk stops.
        if (kind == "smpl") clip.seamless = true;
        if (kind == "data") {
            // Zero channels means that no format chunk came before the data, since readFormat()
            // rejects a count below 1.
            if (clip.channels == 0 || size < clip.frameSize()) throw FormatError("it holds no sound");
            // Reading the last byte proves that the file is as long as it claims, without loading
            // the sound.
            take(file, offset + size - 1, 1);
            clip.dataOffset = offset;
            // The division drops an incomplete last frame: 1003 bytes in frames of 4 give 250.
            clip.frames = size / clip.frameSize();
            return clip;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        offset += size + size % 2;
    }
}

}  // namespace

// Pointers handed out stay valid as the map grows, because its nodes do not move. Failures are not
// remembered, so a missing or bad file is looked for again on the next call.
const AudioClip* AudioClip::find(std::string_view resource) {
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto known = clips.find(resource); known != clips.end()) return &known->second;

    const auto path = Content::locate(std::string(resource) + ".wav");
    if (!path) return nullptr;
    try {
        // The header is read before anything is inserted, so a failure leaves no half-filled
        // entry.
        return &clips.emplace(resource, readHeader(*path)).first->second;
    } catch (const FormatError& error) {
        Log::warning("Cannot play {}: {}", *path, error.what());
        return nullptr;
    }
}

}  // namespace vellaro
