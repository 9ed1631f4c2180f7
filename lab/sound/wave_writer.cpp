/*
 * Builds the whole WAVE file in memory, header first and samples last, and only then touches the
 * disk. The channels must be equally long, because the first one sets the frame count.
 */
#include "lab/sound/wave_writer.h"

#include <fstream>

namespace vellaro::synth {
namespace {

// Puts the lowest byte first, as WAVE requires: 32000 in four bytes is 00 7D 00 00.
void append(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

// The sampler chunk, which tells the player that the whole clip is one loop.
std::string loopMark(size_t frames) {
    constexpr size_t nanosecondsPerSample = 1'000'000'000 / sampleRate, middleC = 60, loopCount = 1;
    // The loop's end names the last frame that is played, hence frames - 1.
    const size_t fields[] = {0, 0, nanosecondsPerSample, middleC, 0, 0, 0, loopCount, 0, 0, 0, 0, frames - 1, 0, 0};
    std::string bytes = "smpl";
    append(bytes, 4 * std::size(fields), 4);
    for (size_t field : fields) append(bytes, field, 4);
    return bytes;
}

}  // namespace

void writeWave(const std::filesystem::path& path, const Tape& tape) {
    constexpr size_t formatSize = 16, headerSize = 36, integerSamples = 1, bitsPerSample = 16;
    const size_t frames = tape.channels[0].size();
    const size_t frameSize = tape.channels.size() * bitsPerSample / 8;
    const std::string mark = tape.loops ? loopMark(frames) : "";

    std::string bytes = "RIFF";
    // Everything after this field counts, so a loop mark must be included.
    append(bytes, headerSize + mark.size() + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    append(bytes, formatSize, 4);
    append(bytes, integerSamples, 2);
    append(bytes, tape.channels.size(), 2);
    append(bytes, sampleRate, 4);
    append(bytes, sampleRate * frameSize, 4);
    append(bytes, frameSize, 2);
    append(bytes, bitsPerSample, 2);
    bytes += mark + "data";
    append(bytes, frames * frameSize, 4);
    for (size_t i = 0; i < frames; ++i)
        for (const Signal& channel : tape.channels)
            append(bytes, static_cast<uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);

    std::filesystem::create_directories(path.parent_path());
    const std::string temporary = path.string() + ".part";
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    // Closing flushes the rest, so the check below also catches a failed last write.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + temporary);
    // The temporary file lies in the same folder, so the rename stays within one file system.
    std::filesystem::rename(temporary, path);
}

}  // namespace vellaro::synth
