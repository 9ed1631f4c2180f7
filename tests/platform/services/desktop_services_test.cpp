#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/services/analytics.h"
#include "platform/services/folder_game_service.h"
#include "platform/services/notifications.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using namespace testing;

struct DesktopServicesTest : RuntimeTest {
    static std::string recordIn(const char* file) {
        // A missing file reads as empty text, so the pattern match fails instead of the read.
        return Files::readText(Files::join(Device::dataFolder, file)).value_or("");
    }

    static SavedGameStatus open(GameService& service, const char* name, SavedGame* game = nullptr) {
        std::optional<SavedGameStatus> status;
        service.open(name, [&](SavedGameStatus result, const SavedGame& opened) {
            status = result;
            if (game) *game = opened;
        });
        // The callback must not run inside the request. It writes to locals of this function, so
        // it has to come during the step() below; value() throws if it did not.
        EXPECT_FALSE(status) << "completed in the frame of the request";
        step();
        return status.value();
    }
};

TEST_F(DesktopServicesTest, GameServiceRemembersFromRunToRun) {
    FolderGameService first(Device::dataFolder);
    first.configure({.savedGames = true});
    // Progress reported before signing in is dropped: this id is absent from the list the second
    // service gives.
    first.reportProgress("while signed out", 100);
    first.signIn([](bool success) { EXPECT_TRUE(success); });
    // Reporting "a" twice must leave one entry, and the 50 below is short of unlocking.
    for (const char* id : {"a", "b", "a"}) first.reportProgress(id, 100);
    first.reportProgress("half done", 50);
    first.commit({"slot", 12.5, "noon"}, {1, 2, 3}, [](SavedGameStatus) {});
    const std::string draft = Files::join(Device::dataFolder, "slot.game.tmp");  // as a kill mid-write leaves it
    ASSERT_TRUE(Files::replace(draft, {}));

    // The second service is never told to sign in: it takes that from the folder, and it removes
    // the leftover draft on construction.
    FolderGameService second(Device::dataFolder);
    EXPECT_FALSE(Files::exists(draft));
    second.configure({.savedGames = true});
    EXPECT_THAT(second.unlockedAchievements(), ElementsAre("a", "b"));
    SavedGame game;
    EXPECT_EQ(open(second, "slot", &game), SavedGameStatus::Success);
    EXPECT_THAT(game, FieldsAre("slot", 12.5, "noon"));
    Bytes data;
    second.read(game, [&](SavedGameStatus, const Bytes& bytes) { data = bytes; });
    step();
    EXPECT_THAT(data, ElementsAre(1, 2, 3));

    // A name that would lead out of the folder is refused as bad input.
    EXPECT_EQ(open(second, "../slot"), SavedGameStatus::BadInputError);
    second.signOut();
    EXPECT_EQ(open(second, "slot"), SavedGameStatus::AuthenticationError);
    // Signing out is remembered too, so a third service on the folder starts signed out.
    EXPECT_FALSE(FolderGameService(Device::dataFolder).isSignedIn());
}

TEST_F(DesktopServicesTest, RemindersAndEventsAreRecordedInTheDataFolder) {
    Notifications::schedule({std::chrono::hours(1), "Old", "gone"});
    Notifications::cancelAll();
    Notifications::schedule({std::chrono::hours(24), "Day", "one"});
    Notifications::schedule({std::chrono::hours(48), "Day", "two"});
    EXPECT_THAT(Notifications::pending(), SizeIs(2));
    // Cancelling also takes "Old" out of the record. The leading class of digits, dashes and
    // colons stands for a time that differs on each run.
    EXPECT_THAT(recordIn("notifications.txt"), MatchesRegex("[-0-9: ]+\tDay\tone\n[-0-9: ]+\tDay\ttwo\n"));

    Analytics::levelStart(3);
    Analytics::customEvent("Quest_3_Key");
    EXPECT_THAT(recordIn("analytics.log"), MatchesRegex("[-0-9: ]+\tlevel_start 3\n[-0-9: ]+\tQuest_3_Key\n"));
}

}  // namespace
}  // namespace vellaro
