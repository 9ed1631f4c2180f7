#include "engine/progress/player_save.h"

#include "engine/progress/game_services.h"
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

std::string fileOfVersion(int version) {
    std::string file{static_cast<char>(version), 0, 0, 0};
    for (int i = 0; i < std::min(version, 7); ++i) file += PIECES[i];
    return file;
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
    EXPECT_EQ(Files::read(path)->size(), 1191u);
    EXPECT_EQ(GameServices::dataToWriteToCloud, Files::read(path));
    EXPECT_EQ(GameServices::dataToWriteToCloudPlayTime, 5);
}

TEST_F(PlayerSaveTest, NothingIsWrittenOverAFileThatHasNotBeenRead) {
    ASSERT_TRUE(Files::replace(path, asBytes(fileOfVersion(7))));
    PlayerSave::flush();
    EXPECT_EQ(Files::readText(path), fileOfVersion(7));
    EXPECT_FALSE(GameServices::dataToWriteToCloud);
}

TEST_F(PlayerSaveTest, ReadsEveryVersionAndWritesTheSeventh) {
    for (int version = 1; version <= 8; ++version) {
        startWith(fileOfVersion(version));
        EXPECT_TRUE(PlayerSave::current == recordOfVersion(version)) << version;
    }
    EXPECT_EQ(logged("damaged"), 0);
    EXPECT_EQ(logged("mismatch"), 1);
    EXPECT_EQ(logged("Save file version mismatch disk: v8 engine v7"), 1);
    PlayerSave::flush();
    EXPECT_EQ(Files::readText(path), fileOfVersion(7));
}

TEST_F(PlayerSaveTest, ACutInTheLastBlockIsNoFailure) {
    const std::string file = fileOfVersion(7);
    startWith(file.substr(0, file.size() - 1));
    PlayerSave expected = recordOfVersion(7);
    expected.customEpisodeData.back() = 0;
    EXPECT_TRUE(PlayerSave::current == expected);
    EXPECT_EQ(logged("damaged"), 0);
    EXPECT_EQ(logged("cut short"), 1);
}

TEST_F(PlayerSaveTest, ADamagedFileGivesWhatItHasAndIsKept) {
    const std::string cutInPlayTime = fileOfVersion(7).substr(0, 590);
    startWith(cutInPlayTime);
    EXPECT_TRUE(PlayerSave::current == recordOfVersion(1));
    EXPECT_EQ(logged("Save file is damaged: " + path), 1);
    PlayerSave::flush();
    EXPECT_EQ(Files::readText(path + ".damaged"), cutInPlayTime);
}

TEST_F(PlayerSaveTest, AFailedWriteLeavesTheOldFileAndSendsNothing) {
    startWith(fileOfVersion(1));
    Files::makeFolder(path + ".tmp");  // where the new file would be drafted
    PlayerSave::flush();
    EXPECT_EQ(logged("Saving file failed: " + path), 1);
    EXPECT_EQ(Files::readText(path), fileOfVersion(1));
    EXPECT_FALSE(GameServices::dataToWriteToCloud);
}

}  // namespace
}  // namespace vellaro
