/*
 * Runs the sign-in, achievements and cloud copy of the save against a service that keeps its data
 * in a folder. The save file and the cloud folder outlive startProcess, while the service and the
 * state in memory begin anew, so a test can act as several launches of the game. Work with the
 * cloud completes over later frames, and the number of frames given to play decides how far it
 * gets before the next flush.
 */
#include "engine/progress/game_services.h"

#include "engine/progress/player_save.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "platform/services/completions.h"
#include "platform/services/folder_game_service.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using enum GameServicesState;
using testing::ElementsAre;

// The desktop's service, with a count of its commits and a network that can fail.
struct WatchedService : FolderGameService {
    using FolderGameService::FolderGameService;

    void open(std::string_view name, std::function<void(SavedGameStatus, const SavedGame&)> done) override {
        // The count is compared before it is lowered: 1 fails one open and leaves 0, which lets
        // the next through. It goes on below zero, so a test sets it just before the open that
        // should fail.
        if (failingOpens-- <= 0) return FolderGameService::open(name, done);
        completeLater([done] { done(SavedGameStatus::TimeoutError, {}); });
    }

    void commit(const SavedGame& game, Bytes data, std::function<void(SavedGameStatus)> done) override {
        // Recorded before the folder service has written anything, so the list shows commits
        // attempted, in order.
        committedTimes.push_back(game.playedSeconds);
        committed = data;
        FolderGameService::commit(game, data, done);
    }

    int failingOpens = 0;
    std::vector<double> committedTimes;
    Bytes committed;
};

struct GameServicesTest : RuntimeTest {
    GameServicesTest() { startProcess(); }

    void startProcess() {
        Runtime::reset();
        auto watched = std::make_unique<WatchedService>(cloudFolder);
        // The pointer is taken before ownership moves to GameService. It is replaced at each
        // start, so counts from an earlier launch are gone.
        service = watched.get();
        GameService::install(std::move(watched));
        PlayerSave::init();
    }

    // As another device would have left it, with 42 coins.
    void putInCloud(double playTime, size_t missingBytes = 0) {
        // The bytes are cut from the finished file, so the copy still announces its full play time
        // though its content is incomplete.
        const Bytes file = PlayerSave::writeSave({.coins = 42, .playTime = playTime});
        FolderGameService other(cloudFolder);
        other.configure({.savedGames = true});
        other.signIn([](bool) {});
        other.commit({"Vellaro.save", playTime}, Bytes(file.begin(), file.end() - missingBytes),
                     [](SavedGameStatus) {});
    }

    static void play(int frames = 10) {
        GameServices::init();
        for (int i = 0; i < frames; ++i) {
            step();
            GameServices::update();
        }
    }

    void flushAt(double playTime) {
        save.playTime = playTime;
        PlayerSave::flush();
    }

    // Members are initialised before the constructor's body, so startProcess can already use this
    // folder, and the null below does not undo the service it installs.
    const std::string cloudFolder = Files::join(Device::dataFolder, "cloud");
    PlayerSave& save = PlayerSave::current;
    WatchedService* service = nullptr;
};

TEST_F(GameServicesTest, SignsInByItselfUntilThePlayerDeclines) {
    play();
    EXPECT_EQ(save.useGameServices, GoolgePlayHasLoggedIn);
    GameServices::saveAchievement(GameServices::achievementTourist);
    GameServices::Logout();

    startProcess();
    play();
    EXPECT_EQ(save.useGameServices, GoolgePlayDeclinedToLogin);
    // Saved while signed out, this achievement is not kept for later: after the new login the
    // service still has the first one alone.
    GameServices::saveAchievement(GameServices::achievementClumsy);
    GameServices::LoginGooglePlay();
    play();
    EXPECT_EQ(save.useGameServices, GoolgePlayHasLoggedIn);
    EXPECT_THAT(service->unlockedAchievements(), ElementsAre(GameServices::achievementTourist));
}

TEST_F(GameServicesTest, AFailedOrLostSignInCountsAsDeclined) {
    // A plain file in the folder's place makes the sign-in fail.
    ASSERT_TRUE(Files::replace(cloudFolder, asBytes("a file where the folder should be")));
    play();
    EXPECT_EQ(save.useGameServices, GoolgePlayDeclinedToLogin);

    Files::remove(cloudFolder);
    GameServices::LoginGooglePlay();
    play();
    service->signOut();
    // A single update is enough to notice that the service signed out by itself.
    play(1);
    EXPECT_EQ(logged("the logout has been triggered"), 1);
    startProcess();
    EXPECT_EQ(save.useGameServices, GoolgePlayDeclinedToLogin);
}

TEST_F(GameServicesTest, ALongerPlayedCopyReachesTheFileAndIsNotOverwritten) {
    putInCloud(3600);
    // One second less than the cloud copy, so the cloud copy wins. The restart below then proves
    // that its coins reached the file and not just memory.
    flushAt(3599);
    play();
    EXPECT_EQ(save.useGameServices, GoolgePlayHasLoggedIn);
    EXPECT_THAT(service->committedTimes, ElementsAre(3600));
    startProcess();
    EXPECT_EQ(save.coins, 42u);
}

TEST_F(GameServicesTest, EqualTimesKeepTheLocalProgress) {
    putInCloud(3600);
    flushAt(3600);
    play();
    // One coin is the default, so the 42 from the cloud were not taken; the local file's exact
    // bytes were sent instead.
    EXPECT_EQ(save.coins, 1u);
    EXPECT_EQ(service->committed, Files::read(Files::join(Device::dataFolder, "Vellaro.save")));
}

TEST_F(GameServicesTest, AnIncompleteCopyChangesNothing) {
    for (const size_t missingBytes : {1, 600}) {
        putInCloud(3600, missingBytes);
        startProcess();
        play();
        EXPECT_EQ(save.coins, 1u) << missingBytes;
        EXPECT_EQ(save.playTime, 0) << missingBytes;
    }
    flushAt(4000);
    play();
    // The list dates from the last start in the loop, so it also shows that the play with the
    // unreadable copy committed nothing. Real progress may replace that copy later.
    EXPECT_THAT(service->committedTimes, ElementsAre(4000));
}

TEST_F(GameServicesTest, AFailedLoadDoesNotCostTheLongerPlayedCopy) {
    putInCloud(3600);
    service->failingOpens = 1;
    play();
    EXPECT_EQ(logged("GameServices.OnSavedGameOpenedLoad Failed: TimeoutError"), 1);
    // With the cloud copy unread, its play time is unknown, and a commit could destroy longer
    // progress. The next launch reads it and gets the 42 coins.
    EXPECT_THAT(service->committedTimes, ElementsAre());

    startProcess();
    play();
    EXPECT_EQ(save.coins, 42u);
}

TEST_F(GameServicesTest, WritesThatPileUpCollapseIntoTheNewest) {
    flushAt(1);
    play(1);
    flushAt(2);  // while the cloud copy is still being opened
    play(2);
    // The steps below depend on this commit having just begun, so the test stops here if the
    // frames do not fit. Time 1 is missing because 2 took its place while waiting.
    ASSERT_THAT(service->committedTimes, ElementsAre(2));
    flushAt(3);  // while that commit is under way
    flushAt(4);
    play();
    EXPECT_THAT(service->committedTimes, ElementsAre(2, 4));

    service->failingOpens = 1;
    flushAt(5);  // not tried again
    play();
    flushAt(6);
    play();
    EXPECT_THAT(service->committedTimes, ElementsAre(2, 4, 6));
}

}  // namespace
}  // namespace vellaro
