// The fixture for what can be heard: a loaded audio player, updated every step, and an ear at the loopback device.
#pragma once

#include <vector>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/progress/player_save.h"
#include "platform/audio/audio_device.h"
#include "platform/core/clock.h"
#include "platform/scene/runtime.h"
#include "tests/support/runtime_test.h"

namespace vellaro {

// Left and right samples in turn.
struct Recording {
    std::vector<float> samples;

    // The root mean square of one side (0 is left), or of both.
    float level(size_t side) const {
        double energy = 0;
        for (size_t i = side; i < samples.size(); i += 2) energy += samples[i] * samples[i];
        return static_cast<float>(std::sqrt(2 * energy / static_cast<double>(samples.size())));
    }
    float level() const { return std::hypot(level(0), level(1)); }
};

inline constexpr float silence = 1e-5f;
inline constexpr float audible = 3e-3f;

// Runs the game that long, with the loopback device keeping pace.
inline Recording listen(float seconds) {
    constexpr size_t samplesPerStep = 2 * Audio::loopbackRate / Time::stepsPerSecond;
    Recording heard{std::vector<float>(samplesPerStep * roundToInt(seconds * Time::stepsPerSecond))};
    for (size_t start = 0; start < heard.samples.size(); start += samplesPerStep) {
        Runtime::step();
        Audio::renderLoopback(std::span(heard.samples).subspan(start, samplesPerStep));
    }
    return heard;
}

class AudioTest : public RuntimeTest {
protected:
    AudioTest() {
        AudioLib::load();
        AudioPlayer::init();
        GameObject& driver = GameObject::create("driver");
        driver.add<Upkeep>();
        driver.add<AudioListener>();
    }
    ~AudioTest() override { Audio::closeDevice(); }

    void SetUp() override { ASSERT_TRUE(AudioLib::lever[0].clip) << "Build the target `sounds` first"; }

    // Gives the sound a source on a new object.
    static GameObject& place(Sound& sound, Vector3 position = {}) {
        GameObject& object = GameObject::create("speaker");
        object.setPosition(position);
        AudioPlayer::create3DSource(sound, object);
        return object;
    }

private:
    struct Upkeep : Behaviour {
        void onUpdate() override { AudioPlayer::update(); }
    };
};

}  // namespace vellaro
