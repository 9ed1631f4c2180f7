// A recording in a 16-bit WAVE file. Only its header is read here: the samples stay on disk until they are played.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellaro {

struct AudioClip {
    // The clip at that content path, given without ".wav"; null when there is none, or it cannot be used.
    // Clips last as long as the process.
    static const AudioClip* find(std::string_view resource);

    std::string name;
    std::string file;
    int channels = 0;
    int sampleRate = 0;
    size_t frames = 0;
    size_t dataOffset = 0;
    // Marked as a loop: its end leads into its start.
    bool seamless = false;

    double length() const { return static_cast<double>(frames) / sampleRate; }
    size_t frameSize() const { return 2 * static_cast<size_t>(channels); }
};

}  // namespace vellaro
