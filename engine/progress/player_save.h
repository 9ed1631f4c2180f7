// The player's progress across all levels and runs, and the file that keeps it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/stream.h"

namespace vellaro {

// What the player chose about signing in. Stored in the progress file, so the values are fixed.
enum class GameServicesState : std::uint32_t {
    GooglePlayNotAskedForLogin = 0,
    GoolgePlayHasLoggedIn = 1,
    GoolgePlayDeclinedToLogin = 2,
};

struct PlayerSave {
    // From the eighth version on, the file ends in a checksum of all before it.
    static constexpr std::int32_t GAME_SAVE_VERSION = 8, FIRST_CHECKED_VERSION = 8;
    static constexpr const char* FILE_NAME = "Vellaro.save";  // in the data folder and in the cloud

    using LevelBytes = std::array<std::uint8_t, 256>;  // indexed by level id - 1
    using Block = std::array<std::uint8_t, 64>;

    // The reserved fields mean nothing: they are read, held and written back.
    std::uint32_t coins = 1;
    bool musicEnabled = true;
    bool soundEnabled = true;
    bool reservedFlagA = true;
    LevelBytes levelFinished{};
    LevelBytes notesCollected{};  // bit k - 1 is note k
    Block reservedBlock{};
    double playTime = 0;  // seconds; decides between this record and a cloud copy
    std::string lastFrontImageURL;
    std::string lastEndImageURL;
    std::string lastPromoImageURL;
    std::string lastAdImageURL;
    GameServicesState useGameServices = GameServicesState::GooglePlayNotAskedForLogin;
    bool reservedFlagB = false;
    bool startedLevel1 = false;
    bool promoWasClicked = false;
    std::int64_t promoShownTimestamp = 0;  // ticks of 100 ns since the year 1, local time
    LevelBytes allBreakablesOnLevel{};
    LevelBytes photoTakenOnLevel{};
    Block customEpisodeData{};
    bool reservedFlagC = false;

    bool operator==(const PlayerSave&) const = default;

    // The one record of the process. Change it in place, then flush.
    static PlayerSave current;

    // Loads `current` from the progress file, the first time only. Of a file that was not read cleanly it takes what
    // can be read, and keeps a copy beside it: the last few of these, each under a name of its own.
    static void init();

    // Replaces the progress file with `current` and leaves the same bytes for the cloud. Before `init` it writes
    // nothing: `current` then holds the defaults, not the player's progress.
    static void flush();

    // The whole file, checksum and all.
    static Bytes writeSave(const PlayerSave& record = current);

    // A last block of bytes that is cut short is filled as far as the data goes. Anything else cut short is a failure.
    // A version below 1, or one that leaves bytes unread or whose checksum does not fit, is damaged. Such a file is
    // read as the present version if its checksum fits once the version is put right, or else as the last version
    // without a checksum if it fills that exactly. Otherwise none of it can be trusted, and the record stays as it was.
    enum class Read { Whole, LastBlockShort, VersionDamaged, Damaged, Failed };

    // Reads any version. Fields that it lacks, or that lie beyond a failure, keep their values.
    static Read readSave(ByteView file, PlayerSave& record = current);
};

}  // namespace vellaro
