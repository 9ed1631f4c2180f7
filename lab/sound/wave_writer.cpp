#include "lab/sound/wave_writer.h"

#include <fstream>

namespace vellaro::synth {
namespace {

void append(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

void writeWave(const std::filesystem::path& path, const Tape& tape) {
    constexpr size_t formatSize = 16, headerSize = 36, integerSamples = 1, bitsPerSample = 16;
    const size_t frames = tape.channels[0].size();
    const size_t frameSize = tape.channels.size() * bitsPerSample / 8;

    std::string bytes = "RIFF";
    append(bytes, headerSize + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    append(bytes, formatSize, 4);
    append(bytes, integerSamples, 2);
    append(bytes, tape.channels.size(), 2);
    append(bytes, sampleRate, 4);
    append(bytes, sampleRate * frameSize, 4);
    append(bytes, frameSize, 2);
    append(bytes, bitsPerSample, 2);
    bytes += "data";
    append(bytes, frames * frameSize, 4);
    for (size_t i = 0; i < frames; ++i)
        for (const Signal& channel : tape.channels)
            append(bytes, static_cast<uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);

    std::filesystem::create_directories(path.parent_path());
    const std::string temporary = path.string() + ".part";
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + temporary);
    std::filesystem::rename(temporary, path);
}

}  // namespace vellaro::synth
