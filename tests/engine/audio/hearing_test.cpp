// What comes out of the speakers, heard through the loopback device.
#include <utility>

#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/scene/camera.h"
#include "tests/support/audio_test.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

class HearingTest : public AudioTest {
protected:
    HearingTest() { EXPECT_TRUE(Audio::openLoopbackDevice()); }

    // A change of volume takes the device a moment.
    static Recording settleAndListen(float seconds = 1) {
        // Rendered and thrown away, so that the ramp to the new volume does not count in the
        // level.
        listen(0.1f);
        return listen(seconds);
    }

    // Steady, and four seconds long.
    Sound hum{AudioLib::laserLoop, true, 10, 110, 1};
};

TEST_F(HearingTest, AClickSoundsOnceAndAfterItsDelay) {
    EXPECT_LT(listen(0.1f).level(), silence);
    AudioPlayer::play2D(AudioLib::buttonClick);
    EXPECT_GT(listen(0.2f).level(), audible);
    EXPECT_LT(settleAndListen().level(), silence);

    // The click may start anywhere from 0.5 to 0.6 s. Silence is expected up to 0.45 s, and the
    // next stretch reaches 0.75 s, past the latest start.
    AudioPlayer::play2D(Sound(AudioLib::buttonClick, 0.5f, 0.6f));
    EXPECT_LT(listen(0.45f).level(), silence);
    EXPECT_GT(listen(0.3f).level(), audible);
}

TEST_F(HearingTest, DistanceLowersASoundAndItComesFromItsSide) {
    GameObject& speaker = place(hum);
    AudioPlayer::play(hum);
    const auto heardAt = [&](Vector3 position) {
        speaker.setPosition(position);
        return settleAndListen();
    };
    const float near = heardAt({0, 0, 5}).level();
    EXPECT_GT(near, audible);
    // Volume falls in a straight line between the distances 10 and 110, so at 60 it is (110 - 60)
    // / (110 - 10), or half. At 5 it is still full, which makes that the reference.
    EXPECT_NEAR(heardAt({0, 0, 60}).level() / near, 0.5f, 0.03f);
    EXPECT_LT(heardAt({0, 0, 111}).level(), silence);

    const Recording right = heardAt({5, 0, 0});
    // Channel 1 is the right ear and channel 0 the left.
    EXPECT_GT(right.level(1), 2 * right.level(0));
    // The speaker stays where it is and the listener turns with the driver, so the sound changes
    // sides.
    GameObject::find("driver")->setEulerAngles({0, 180, 0});
    const Recording turnedRound = settleAndListen();
    EXPECT_GT(turnedRound.level(0), 2 * turnedRound.level(1));

    speaker.destroy();
    EXPECT_LT(settleAndListen().level(), silence);
}

TEST_F(HearingTest, EachSwitchSilencesItsOwnGroupOnly) {
    PlayerSave& save = PlayerSave::current;
    // Only the fields of the save are written; the groups have to follow them on their own while
    // the device settles.
    const auto heardWith = [&](bool sound, bool music) {
        save.soundEnabled = sound;
        save.musicEnabled = music;
        return settleAndListen().level();
    };
    AudioPlayer::play2D(hum);
    EXPECT_LT(heardWith(false, true), silence);
    EXPECT_GT(heardWith(true, false), audible);
    AudioPlayer::stopLoopingSounds();

    AudioPlayer::playSoundtracks(AudioPlayer::menuSoundtracks);
    EXPECT_LT(heardWith(true, false), silence);
    // In decibels, a factor of about 6e-8.
    EXPECT_EQ(AudioPlayer::masterMixer.parameter("MusicVolume"), -144);
    EXPECT_GT(heardWith(false, true), audible);
}

TEST_F(HearingTest, PausingAndResumingDoNotClick) {
    AudioPlayer::play2D(hum);
    listen(0.1f);
    // The last sample heard is carried into the next recording, so a jump at the seam between two
    // recordings counts as well.
    float previous = listen(0.1f).samples.back();
    const auto largestJump = [&] {
        const Recording heard = listen(0.25f);
        float largest = 0;
        // Every second sample belongs to the same channel; comparing neighbours would measure the
        // difference between left and right instead.
        for (size_t i = 1; i < heard.samples.size(); i += 2)
            largest = std::max(largest, std::abs(heard.samples[i] - std::exchange(previous, heard.samples[i])));
        return largest;
    };
    // The hum's own steepest step, taken while nothing is switched, is the yardstick for the eight
    // switches.
    const float usual = largestJump();
    for (int i = 0; i < 8; ++i) {
        // Even rounds pause and odd rounds resume, four of each.
        i % 2 ? hum.source->resume() : hum.source->pause();
        EXPECT_LT(largestJump(), 2 * usual) << i;
    }
}

// Levels keep a waterfall going by playing it again whenever it has ended, and no device keeps exact pace.
TEST_F(HearingTest, ALoopThatIsPlayedAgainAsItEndsHasNoGap) {
    struct Keeper : Behaviour {
        Sound sound{AudioLib::laserLoop};
        void onUpdate() override {
            // Checked once a frame, so the restart comes up to a frame after the source has ended.
            if (!sound.isPlaying()) AudioPlayer::play2D(sound);
        }
    };
    GameObject::create("waterfall").add<Keeper>();
    listen(3.5f);
    // Samples are interleaved stereo, so a fifth of the rate is a tenth of a second. Rendering it
    // without a game frame puts the device ahead of the game, and the clip runs out there before
    // the game can notice.
    std::vector<float> lead(Audio::loopbackRate / 5);
    Audio::renderLoopback(lead);
    // Sixty frames from 3.5 s on cross the end of the four-second clip, and every single frame has
    // to be audible.
    for (int frame = 0; frame < 60; ++frame) ASSERT_GT(listen(Time::deltaTime).level(), audible) << frame;
}

// The whole way: from the pointer, through the scene and its driver, to the speakers.
TEST(HearingALevel, ATapOnAJarIsHeard) {
    PlayedLevel level(111);
    // Music would be heard after both taps and drown the difference between them.
    PlayerSave::current.musicEnabled = false;
    ASSERT_TRUE(Audio::openLoopbackDevice());
    const auto heardAfterTapAt = [](Vector2 pixel) {
        // Press and release go into separate frames, as a finger's would.
        for (const bool down : {true, false}) {
            Input::feedButton(Input::Button::Primary, down, pixel);
            Runtime::step();
        }
        return listen(0.5f).level();
    };
    const float background = heardAfterTapAt({Screen::size().x / 2, Screen::size().y * 0.85f});
    const Vector3 jar = level["Pot10"]->gameObject->position() + Vector3{0, 0.5f, 0};
    // Adding the audible level keeps the demand meaningful when the background is complete
    // silence.
    EXPECT_GT(heardAfterTapAt(Camera::main()->worldToScreen(jar).xy()), 10 * background + audible);
    Audio::closeDevice();
}

}  // namespace
}  // namespace vellaro
