#include "engine/progress/player_save.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/progress/game_services.h"
#include "platform/core/checksum.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

// A file spelt out by hand, a piece for each version, in which no field has its default.
const std::string PIECES[] = {
    std::string("\x09\0\0\0\0\0\0", 7) + std::string(256, 1) + std::string(256, 2) + std::string(64, 3),
    std::string("\0\0\0\0\0\x20\xAC\x40", 8),
    "\1f\2\xC3\xA9\1p\x82\1" + std::string(130, 'a'),
    std::string("\2\0\0\0", 4),
    std::string("\1\1\1\5\0\0\0\1\0\0\0", 11) + std::string(256, 4) + std::string(256, 5),
    "\1",
    std::string(64, 6),
};

// The eighth version adds only the checksum. The ninth stands for a newer one, which has added a byte to the end.
std::string fileOfVersion(int version) {
    std::string file{static_cast<char>(version), 0, 0, 0};
    for (int i = 0; i < std::min(version, 7); ++i) file += PIECES[i];
    if (version >= 9) file += '\1';
    if (version < 8) return file;
    Bytes bytes(file.begin(), file.end());
    Checksum::append(bytes);
    return std::string(asText(bytes));
}

PlayerSave recordOfVersion(int version) {
    PlayerSave save{.coins = 9, .musicEnabled = false, .soundEnabled = false, .reservedFlagA = false};
    save.levelFinished.fill(1);
    save.notesCollected.fill(2);
    save.reservedBlock.fill(3);
    if (version >= 2) save.playTime = 3600;
    if (version >= 3) {
        save.lastFrontImageURL = "f";
        save.lastEndImageURL = "é";
        save.lastPromoImageURL = "p";
        save.lastAdImageURL = std::string(130, 'a');
    }
    if (version >= 4) save.useGameServices = GameServicesState::GoolgePlayDeclinedToLogin;
    if (version >= 5) {
        save.reservedFlagB = save.startedLevel1 = save.promoWasClicked = true;
        save.promoShownTimestamp = 0x1'0000'0005;
        save.allBreakablesOnLevel.fill(4);
        save.photoTakenOnLevel.fill(5);
    }
    save.reservedFlagC = version >= 6;
    if (version >= 7) save.customEpisodeData.fill(6);
    return save;
}

struct PlayerSaveTest : RuntimeTest {
    void startWith(const std::string& file) {
        Runtime::reset();
        ASSERT_TRUE(Files::replace(path, asBytes(file)));
        PlayerSave::init();
    }

    const std::string path = Files::join(Device::dataFolder, "Vellaro.save");
};

TEST_F(PlayerSaveTest, FirstStartHasTheDefaultsAndLoadsOnlyOnce) {
    PlayerSave::init();
    EXPECT_EQ(PlayerSave::current.coins, 1u);
    PlayerSave::current.playTime = 5;
    PlayerSave::init();
    EXPECT_THAT(log, testing::ElementsAre("Save file not found: " + path));

    PlayerSave::flush();
    EXPECT_EQ(Files::read(path)->size(), 1195u);
    EXPECT_EQ(GameServices::dataToWriteToCloud, Files::read(path));
    EXPECT_EQ(GameServices::dataToWriteToCloudPlayTime, 5);
}

TEST_F(PlayerSaveTest, NothingIsWrittenOverAFileThatHasNotBeenRead) {
    ASSERT_TRUE(Files::replace(path, asBytes(fileOfVersion(7))));
    PlayerSave::flush();
    EXPECT_EQ(Files::readText(path), fileOfVersion(7));
    EXPECT_FALSE(GameServices::dataToWriteToCloud);
}

// A file of an older version is the player's real progress: it is read as it is, and the next flush writes it anew.
TEST_F(PlayerSaveTest, ReadsEveryVersionAndWritesTheEighth) {
    for (int version = 1; version <= 9; ++version) {
        startWith(fileOfVersion(version));
        EXPECT_TRUE(PlayerSave::current == recordOfVersion(version)) << version;
    }
    EXPECT_EQ(logged("damaged"), 0);
    EXPECT_EQ(logged("mismatch"), 1);
    EXPECT_EQ(logged("Save file version mismatch disk: v9 engine v8"), 1);
    PlayerSave::flush();
    EXPECT_EQ(Files::readText(path), fileOfVersion(8));

    startWith(fileOfVersion(7));
    PlayerSave::flush();
    EXPECT_EQ(Files::readText(path), fileOfVersion(8));
    EXPECT_EQ(logged("Save file is"), 0);
}

TEST_F(PlayerSaveTest, ACutInTheLastBlockIsNoFailure) {
    const std::string file = fileOfVersion(7);
    startWith(file.substr(0, file.size() - 1));
    PlayerSave expected = recordOfVersion(7);
    expected.customEpisodeData.back() = 0;
    EXPECT_TRUE(PlayerSave::current == expected);
    EXPECT_EQ(logged("Save file is cut short: " + path), 1);
}

// Whatever the reader made of it, the next flush would replace what the player had. A file with a checksum is taken
// whole or not at all; one of the version before is read as far as it goes.
TEST_F(PlayerSaveTest, AFileThatWasNotReadCleanlyIsKeptBeforeItIsReplaced) {
    const std::string file = fileOfVersion(8), older = fileOfVersion(7);
    const auto withByte = [](std::string changed, size_t offset, char value) {
        return changed.replace(offset, 1, 1, value);
    };
    const auto withVersion = [](const std::string& changed, std::int32_t version) {
        return std::string(reinterpret_cast<const char*>(&version), 4) + changed.substr(4);
    };
    const size_t coins = 4, adLength = 602;  // 9 coins; the length of the last text, 130
    const std::string damaged = "Save file is damaged: " + path + " (",
                      checksum = damaged + "its checksum does not fit; kept";
    const PlayerSave afresh;
    const struct {
        std::string damaged;
        std::optional<PlayerSave> read;  // none where the fields are shifted
        std::string complaint;
    } cases[] = {
        {file.substr(0, 590), afresh, checksum},
        {file.substr(0, file.size() - 1), afresh, checksum},
        {withByte(file, coins, 8), afresh, checksum},
        {withByte(file, adLength, '\x83'), afresh, checksum},
        {withByte(file, file.size() - 1, 0), afresh, checksum},
        {file + "\1", afresh, checksum},
        // The checksum tells a file whose version alone has changed.
        {withVersion(file, 0), recordOfVersion(8), damaged + "its version 0 does not fit its 1330 bytes; kept"},
        {withVersion(file, INT32_MIN), recordOfVersion(8), "version -2147483648 does not fit"},
        {withVersion(file, 7), recordOfVersion(8), "version 7 does not fit its 1330 bytes"},
        {withVersion(file, 9), recordOfVersion(8), "version 9 does not fit its 1330 bytes"},
        {withVersion(withByte(file, coins, 8), 7), afresh, "version 7 does not fit its 1330 bytes"},

        {older.substr(0, 590), recordOfVersion(1), damaged + "kept"},
        {withByte(older, adLength, '\x83'), {}, "Save file is cut short: " + path + " (kept"},
        {withByte(older, adLength, '\x81'), afresh, damaged + "its version 7 does not fit its 1326 bytes; kept"},
        {older + "\1", afresh, "version 7 does not fit its 1327 bytes"},
        {withVersion(older, -1), recordOfVersion(7), "version -1 does not fit"},
        {withVersion(older, 6), recordOfVersion(7), "version 6 does not fit its 1326 bytes"},
        {fileOfVersion(3) + "\1", afresh, damaged + "its version 3 does not fit"},
    };
    int copies = 0;
    for (const auto& [damaged, read, complaint] : cases) {
        SCOPED_TRACE(complaint);
        log.clear();
        startWith(damaged);
        if (read) {
            EXPECT_TRUE(PlayerSave::current == *read);
        }
        EXPECT_EQ(logged(complaint), 1);
        const std::string copy = path + ".damaged-" + std::to_string(++copies);
        EXPECT_EQ(logged("kept as " + copy + ")"), 1);
        PlayerSave::flush();
        EXPECT_EQ(Files::readText(copy), damaged);
    }
}

TEST_F(PlayerSaveTest, TheLastFewDamagedFilesAreKeptEachUnderItsOwnName) {
    const std::string file = fileOfVersion(7);
    const auto cutAt = [&](int length) { return file.substr(0, static_cast<size_t>(length)); };
    for (const int length : {0, 3, 9, 590, 600, 700, 800}) {
        startWith(cutAt(length));
        PlayerSave::flush();
    }
    // A file that no flush has replaced is kept once, however often the game starts.
    for (int start = 0; start < 3; ++start) startWith(cutAt(900));
    EXPECT_EQ(logged("kept as " + path + ".damaged-8)"), 3);

    std::vector<std::string> kept;
    for (const std::string& name : Files::list(Device::dataFolder)) {
        if (name.starts_with("Vellaro.save.")) kept.push_back(name);
    }
    EXPECT_THAT(kept, testing::ElementsAre("Vellaro.save.damaged-4", "Vellaro.save.damaged-5", "Vellaro.save.damaged-6",
                                           "Vellaro.save.damaged-7", "Vellaro.save.damaged-8"));
    EXPECT_EQ(Files::readText(path + ".damaged-4"), cutAt(590));
    EXPECT_EQ(Files::readText(path + ".damaged-8"), cutAt(900));
}

TEST_F(PlayerSaveTest, DraftsThatAKillLeftAreRemoved) {
    const std::string level = Files::join(Device::dataFolder, "Vellaro-LevelId111.save");
    for (const std::string& draft : {path + ".tmp", level + ".tmp"}) ASSERT_TRUE(Files::replace(draft, asBytes("x")));
    ASSERT_TRUE(Files::replace(level, asBytes("level")));
    // The data folder may be one that the player shares with other programs.
    for (const char* name : {"notes.txt.tmp", "VellaroNotes.txt.tmp", "Vellaro.save.damaged-02.tmp"}) {
        ASSERT_TRUE(Files::replace(Files::join(Device::dataFolder, name), asBytes("theirs")));
    }
    ASSERT_TRUE(Files::replace(path + ".damaged-2.tmp", asBytes("x")));
    startWith(fileOfVersion(7));
    EXPECT_THAT(Files::list(Device::dataFolder),
                testing::UnorderedElementsAre("Vellaro-LevelId111.save", "Vellaro.save", "notes.txt.tmp",
                                              "VellaroNotes.txt.tmp", "Vellaro.save.damaged-02.tmp"));
}

TEST_F(PlayerSaveTest, AFailedWriteLeavesTheOldFileAndSendsNothing) {
    startWith(fileOfVersion(1));
    Files::makeFolder(path + ".tmp");  // where the new file would be drafted
    PlayerSave::flush();
    EXPECT_EQ(logged("Saving file failed: " + path), 1);
    EXPECT_EQ(Files::readText(path), fileOfVersion(1));
    EXPECT_FALSE(GameServices::dataToWriteToCloud);
}

// A limit on the size of files stands in for a full disk, and a kill as the limit is reached for a kill half-way
// through the write. The settings are in this file too. Either way the old file stays whole, and the next start reads
// it cleanly.
TEST_F(PlayerSaveTest, AFullDiskOrAKillDuringAWriteLeavesTheOldFileWhole) {
    startWith(fileOfVersion(7));
    const size_t half = fileOfVersion(7).size() / 2;
    PlayerSave::current.musicEnabled = true;
    const auto flushWithin = [](size_t bytes) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        PlayerSave::flush();
        setrlimit(RLIMIT_FSIZE, &usual);
    };

    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    flushWithin(half);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_EQ(logged("Saving file failed: " + path), 1);
    EXPECT_EQ(Files::readText(path), fileOfVersion(7));
    EXPECT_THAT(Files::list(Device::dataFolder), testing::ElementsAre("Vellaro.save"));

    const auto flushAndDie = [&] {
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        flushWithin(half);
    };
    EXPECT_EXIT(flushAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Files::readText(path), fileOfVersion(7));
    Runtime::reset();
    PlayerSave::init();
    EXPECT_EQ(logged("Save file is"), 0);
    EXPECT_FALSE(PlayerSave::current.musicEnabled);
    EXPECT_THAT(Files::list(Device::dataFolder), testing::ElementsAre("Vellaro.save"));

    PlayerSave::current.musicEnabled = true;
    PlayerSave::flush();
    Runtime::reset();
    PlayerSave::init();
    EXPECT_TRUE(PlayerSave::current.musicEnabled);
}

}  // namespace
}  // namespace vellaro
