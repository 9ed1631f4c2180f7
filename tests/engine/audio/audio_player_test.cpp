/*
 * Plays sounds and soundtracks frame by frame and reads the state of their sources, without
 * listening to any output. A played Sound keeps a handle to its source, and that is where the
 * tests find volume, clip and time. Soundtracks use two shared sources, active and next, which
 * swap roles when a crossfade ends. Sixty frames make a second, so the frame counts below are
 * durations.
 */
#include <set>

#include "platform/core/random.h"
#include "tests/support/audio_test.h"

namespace vellaro {
namespace {

using namespace AudioPlayer;
using AudioPlayerTest = AudioTest;

TEST_F(AudioPlayerTest, PlaysEveryVariantWithinATenthOfItsVolumeAndLeavesTheGamesChanceAlone) {
    // A copy of the generator, so that equal next numbers at the end prove that playing drew none
    // from the game's own.
    Random untouched = Random::game;
    Sound click(AudioLib::stoneClick, 0.8f);
    place(click);
    std::set<const AudioClip*> played;
    // If the four variants are drawn evenly, the chance that sixty plays miss one is about one in
    // eight million.
    for (int i = 0; i < 60; ++i) {
        play(click);
        played.insert(click.source->clip);
        EXPECT_THAT(click.source->volume, testing::AllOf(testing::Ge(0.3599f), testing::Le(0.4f)));
    }
    EXPECT_EQ(played.size(), 4u);
    EXPECT_EQ(Random::game.next(), untouched.next());
}

TEST_F(AudioPlayerTest, ADelayThatStartsAtZeroIsNoDelay) {
    Sound bell(AudioLib::bigBell, 0, 2);
    play2D(bell);
    step(3);
    // Three frames are 0.05 s, so the bell began with the call although its upper delay is 2.
    EXPECT_FLOAT_EQ(bell.source->time(), 0.05f);
}

TEST_F(AudioPlayerTest, AStopFadesForATenthOfASecondUnlessTheSoundIsPlayedAgain) {
    Sound bell(AudioLib::bigBell);
    play2D(bell);
    stop(bell);
    step(3);
    EXPECT_NEAR(bell.source->volume, bell.playedVolume / 2, 1e-5f);
    // A second stop must not start the fade anew: three of the six frames are gone, and it still
    // ends after three more.
    stop(bell);
    step(2);
    EXPECT_TRUE(bell.isPlaying());
    step();
    EXPECT_FALSE(bell.isPlaying());

    play(bell);
    stop(bell);
    step(3);
    play(bell);
    step(30);
    EXPECT_TRUE(bell.isPlaying());
    EXPECT_EQ(bell.source->volume, bell.playedVolume);
}

TEST_F(AudioPlayerTest, SoundsWithSomethingMissingDoNothing) {
    // One list has an entry without a clip, the other has no entries at all.
    const ClipVariants withoutClip(1), notLoaded;
    Sound orphan(AudioLib::bigBell);
    GameObject& speaker = place(orphan);
    play(orphan);
    stop(orphan);
    speaker.destroy();
    Sound silent[] = {Sound(), Sound(withoutClip), Sound(notLoaded)};
    for (Sound& sound : silent) play2D(sound);
    for (Sound sound : {orphan, Sound(AudioLib::lever), silent[0], silent[1], silent[2]}) {
        play(sound);
        EXPECT_FALSE(sound.isPlaying());
        stop(sound);
    }
    step(10);
}

TEST_F(AudioPlayerTest, AFullPoolSkipsTheSoundAndLoopsEndWithTheirScene) {
    std::vector<Sound> sounds(11, Sound(AudioLib::bigBell));
    sounds[3].loop = true;
    for (Sound& sound : sounds) play2D(sound);
    EXPECT_FALSE(sounds[10].source);

    stopLoopingSounds();
    EXPECT_TRUE(sounds[2].isPlaying());
    play2D(sounds[10]);
    // The pool was full, so the late sound can only get the source that the stopped loop gave
    // back.
    EXPECT_EQ(sounds[10].source, sounds[3].source);
}

TEST_F(AudioPlayerTest, AnotherListCrossfadesInThreeSecondsCountedFromTheFirstRequest) {
    playSoundtracks(menuSoundtracks);
    const Handle<AudioSource> menu = activeSoundtrackSource, game = nextSoundtrackSource;
    EXPECT_FLOAT_EQ(menu->volume, 0.3f);
    playSoundtracks(gameSoundtracks);
    step(59);
    // Asked again after 59 frames. Had this restarted the crossfade, the volumes one frame later
    // would not be a third of the way.
    playSoundtracks(gameSoundtracks);
    step();
    EXPECT_NEAR(menu->volume, 0.2f, 1e-5f);
    EXPECT_NEAR(game->volume, 0.1f, 1e-5f);
    step(92);
    EXPECT_EQ(soundtrackState, SoundtrackState::IN_TRANSITION);
    // The crossfade ends between frames 152 and 154 of 180, at about 85 percent, and the volume
    // then goes straight to 0.3.
    step(2);
    EXPECT_EQ(activeSoundtrackSource, game);
    EXPECT_FLOAT_EQ(game->volume, 0.3f);
    EXPECT_FALSE(menu->isPlaying());

    playSoundtracks(menuSoundtracks);
    stopSoundtrack();
    step();
    EXPECT_FALSE(menu->isPlaying() || game->isPlaying());
}

TEST_F(AudioPlayerTest, TracksFollowInOrderTenSecondsBeforeEachEnds) {
    const auto list = std::span(gameSoundtracks).first(2);
    playSoundtracks(list);
    for (int round = 0; round < 3; ++round) {
        const AudioClip* clip = activeSoundtrackSource->clip;
        run(static_cast<float>(clip->length()) - activeSoundtrackSource->time() - 10.1f);
        ASSERT_EQ(soundtrackState, SoundtrackState::PLAYING);
        // The crossfade begins 0.1 s into this run and is 8.4 s old after it; the next 0.2 s take
        // it past 85 percent of its ten seconds.
        run(8.5f);
        ASSERT_EQ(soundtrackState, SoundtrackState::IN_TRANSITION);
        run(0.2f);
        // The comparison serves as an index: after the first track comes 1, after the second comes
        // 0.
        EXPECT_EQ(activeSoundtrackSource->clip, list[clip == list[0].loaded.clip].loaded.clip);
    }
}

}  // namespace
}  // namespace vellaro
