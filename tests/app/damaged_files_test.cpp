// Whatever has happened to the progress file or to a hint bundle, the game says so in its log and can be played.
#include "engine/hints/walkthrough_system.h"
#include "engine/progress/player_save.h"
#include "lab/hints.h"
#include "platform/core/content.h"
#include "platform/core/random.h"
#include "platform/scene/runtime.h"
#include "tests/frontend/in_game/in_game_test.h"
#include "tests/lab/vault_test.h"
#include "tests/support/menu_test.h"

namespace vellaro {
namespace {

std::vector<Bytes> cutShort(const Bytes& sound) {
    std::vector<Bytes> copies;
    // Nothing at all, a bare start, half, and all but the last byte, which cuts into the checksum.
    // `sound` needs at least nine bytes.
    for (const size_t length : {size_t{0}, size_t{9}, sound.size() / 2, sound.size() - 1}) {
        copies.emplace_back(sound.begin(), sound.begin() + static_cast<long>(length));
    }
    return copies;
}

// Both files end in a checksum, so every change is found. There is a copy for every stretch of the file, the checksum's
// own included.
std::vector<Bytes> withBytesChanged(const Bytes& sound) {
    constexpr size_t count = 24, changesPerCopy = 6;
    const size_t stretch = sound.size() / count;
    Random random(1);
    std::vector<Bytes> copies(count, sound);
    for (size_t i = 0; i < count * changesPerCopy; ++i) {
        // Copy 3 gets changes 3, 27, 51 and so on, six in all, each somewhere in the fourth
        // stretch. The seed is fixed, so every run damages the same bytes.
        const size_t copy = i % count, offset = random.range(0, static_cast<int>(stretch));
        copies[copy][copy * stretch + offset] = static_cast<uint8_t>(random.range(0, 256));
    }
    copies.back().back() ^= 1;  // the stretches may stop short of the end
    // A random byte can equal the one it replaces. A copy left wholly unchanged would be accepted,
    // while the tests expect each one to be refused.
    std::erase(copies, sound);
    return copies;
}

struct DamagedProgress : MenuTest {
    DamagedProgress() {
        PlayerSave::current.startedLevel1 = true;
        PlayerSave::flush();
        sound = Files::read(path).value();
    }

    void playFrom(const Bytes& bytes) {
        // The game starts over with an empty log, so a complaint about an earlier copy is not
        // counted again, and the file is in place before the menu opens.
        Runtime::reset();
        log.clear();
        ASSERT_TRUE(Files::replace(path, bytes));
        enter("MainMenu");
        run(1);
        tap("play");
        run(1.6f);
        // If the play button has not left the menu by now, the level is chosen there by hand.
        if (Scenes::active() == "MainMenu") tap("level1");
        run(1.5f);
        EXPECT_EQ(Scenes::active(), "Level111");
        EXPECT_EQ(Runtime::caughtErrors(), 0);
    }

    const std::string path = Files::join(Device::dataFolder, PlayerSave::FILE_NAME);
    Bytes sound;
};

TEST_F(DamagedProgress, TheMenuStillLeadsIntoTheFirstLevel) {
    for (const Bytes& bytes : cutShort(sound)) {
        playFrom(bytes);
        EXPECT_EQ(logged("Save file is damaged"), 1) << bytes.size();
    }
    for (const Bytes& bytes : withBytesChanged(sound)) {
        playFrom(bytes);
        EXPECT_EQ(logged("Save file is damaged"), 1);
    }
}

struct DamagedHints : Lab::VaultTest {
    DamagedHints() : sound(recordHints(open(), Lab::Walkthrough::parse(solution, "vault")).bytes()) {}

    // Asks for every hint and then finishes the level. Gives how many hints were refused.
    int playWith(const Bytes& bytes) {
        Content::provide(HintBundle::pathOf(levelId), std::string(asText(bytes)));
        open().settle();
        int refused = 0, complaints = 0;
        const Log::Listener usual = Log::setListener([&](Log::Level level, std::string_view line) {
            complaints += level == Log::Level::Warning && line.starts_with("Unreadable hint bundle");
        });
        const auto quests = LevelBase::openQuests;
        // With one quest open at a time, each round asks for a hint to that quest, so a damaged
        // bundle must give three refusals.
        for (const char* quest : {"Code", "Lever", "Key"}) {
            LevelBase::openQuests = {quest};
            for (const char* button : {"helpButton", "watchHintButton"}) InGameTest::push(button);
            refused += !WalkthroughSystem::isPlaying();
            run(5);
            InGameTest::backKey();
        }
        // The walkthrough below needs the level's real quests back. The listener refers to locals
        // of this method, so it must be gone before the method returns.
        LevelBase::openQuests = quests;
        Log::setListener(usual);
        EXPECT_EQ(complaints, refused > 0 ? 1 : 0) << "the bundle is read once, when the first hint is asked for";
        EXPECT_EQ(Runtime::caughtErrors(), 0);

        const auto walkthrough = Lab::Walkthrough::parse(solution, "vault");
        stage->settle();
        // Playing the whole walkthrough on the same stage shows that neither the hints nor their
        // refusal left the level in a state that cannot be finished.
        Lab::Walk(*stage, walkthrough).playFirst(walkthrough.stepCount());
        EXPECT_TRUE(stage->finished());
        return refused;
    }

    const Bytes sound;
};

TEST_F(DamagedHints, TheLevelCanStillBeFinished) {
    EXPECT_EQ(playWith(sound), 0);
    for (const Bytes& bytes : cutShort(sound)) EXPECT_EQ(playWith(bytes), 3) << bytes.size();
    for (const Bytes& bytes : withBytesChanged(sound)) EXPECT_EQ(playWith(bytes), 3);
}

}  // namespace
}  // namespace vellaro
