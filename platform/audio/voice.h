// One clip sounding on the open device, streamed from its file a little ahead of what is heard.
#pragma once

#include <array>
#include <cstdio>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace vellaro {

class Voice {
public:
    // Stays silent when the file has gone or the device has no voice left.
    Voice(const AudioClip& clip, float position);
    Voice(const Voice&) = delete;
    ~Voice();

    // Called every step. The direction is in the listener's space; zero means from all around.
    void update(float gain, Vector3 direction, bool loop);
    void silence();

private:
    bool queue(unsigned buffer, bool loop);

    const AudioClip& clip_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    size_t nextFrame_;
    unsigned source_ = 0;
    // A ring: `queued_` of them, from `oldest_` on, are with the device.
    std::array<unsigned, 4> buffers_{};
    size_t oldest_ = 0, queued_ = 0;
};

}  // namespace vellaro
