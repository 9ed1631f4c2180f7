/*
 * Plays a one-second clip that the fixture has already given to the source, and checks its
 * position, its end, its loudness by distance and what a damaged file reports. Time moves through
 * step(), sixty steps to the second, so positions can be compared without a real clock.
 */
#include "platform/audio/audio_source.h"

#include "platform/core/content.h"
#include "platform/core/files.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

class AudioSourceTest : public RuntimeTest {
protected:
    AudioSourceTest() { source.clip = &oneSecond; }

    const AudioClip oneSecond{.channels = 1, .sampleRate = 100, .frames = 100};
    AudioSource& source = GameObject::create("speaker").add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysByTheClockThroughDelayAndPause) {
    source.play(0.5f);
    // Fifteen steps are a quarter second, still within the delay, so the source counts as playing
    // at position 0.
    step(15);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    // Sixty steps so far: half a second of delay, then half of the clip. Exactly 30 steps must be
    // left after the pause.
    step(45);
    source.pause();
    step(600);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
    source.resume();
    step(29);
    EXPECT_TRUE(source.isPlaying());
    step();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopGoesOnUntilItsObjectIsHidden) {
    source.loop = true;
    source.play();
    // 2.25 seconds are two whole rounds and a quarter.
    step(135);
    EXPECT_FLOAT_EQ(source.time(), 0.25f);

    source.object().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    source.object().setActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, RollsOffInAStraightLine) {
    // Between the distances the gain is (70 - 65) / (70 - 50) = 0.25. A minimum at or above the
    // maximum cuts off right behind the minimum.
    const struct {
        float min, max, blend, distance, gain;
    } cases[] = {{50, 70, 1, 0, 1},  {50, 70, 1, 65, 0.25f}, {50, 70, 1, 90, 0},    {50, 70, 0, 90, 1},
                 {70, 70, 1, 70, 1}, {70, 70, 1, 71, 0},     {1000, 70, 1, 500, 1}, {1000, 70, 1, 1001, 0}};
    for (const auto& each : cases) {
        source.minDistance = each.min;
        source.maxDistance = each.max;
        source.spatialBlend = each.blend;
        EXPECT_FLOAT_EQ(source.gainAt(each.distance), each.gain) << each.min << ' ' << each.max << ' ' << each.distance;
    }
}

TEST_F(AudioSourceTest, AMissingClipIsSilentAndADamagedOneIsReported) {
    EXPECT_EQ(AudioClip::find("Audio/Sfx/NoSuchClip"), nullptr);
    EXPECT_EQ(logged("Cannot play"), 0);

    const auto whole = Content::read("Audio/Sfx/Lever.wav");
    ASSERT_TRUE(whole);
    const std::string path = Files::join(Content::bakedFolder(), "CutShort.wav");
    // Nothing at all, a file that ends early, and one that lacks just its last byte.
    for (const size_t size : {size_t{0}, size_t{30}, whole->size() - 1}) {
        ASSERT_TRUE(Files::replace(path, ByteView(*whole).first(size)));
        EXPECT_EQ(AudioClip::find("CutShort"), nullptr) << size;
    }
    Files::remove(path);
    EXPECT_EQ(logged("Cannot play"), 3);
}

}  // namespace
}  // namespace vellaro
