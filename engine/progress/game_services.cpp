/*
 * Signs the player in, reports achievements and keeps a cloud copy of the progress file. init
 * configures the service and may sign in. Once signed in, update first compares the cloud copy's
 * play time with the local one, then sends the bytes that PlayerSave::flush leaves in
 * dataToWriteToCloud. Opening, reading and committing answer through callbacks, and canSave keeps
 * a write from starting before the running chain has ended: each way through the callbacks sets it
 * again. The sign-in state is kept in the progress record.
 */
#include "engine/progress/game_services.h"

#include <fmt/chrono.h>

#include <ctime>
#include <utility>

#include "engine/progress/player_save.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/services/game_service.h"

namespace vellaro::GameServices {

std::optional<Bytes> dataToWriteToCloud;
double dataToWriteToCloudPlayTime = 0;

namespace {

using enum GameServicesState;

constexpr double UNLOCKED_PERCENT = 100;

bool inited = false;
// The cloud copy is looked at once a run, and before anything is written over it.
bool requestRemoteSaveSignal = true;
// False until that look is over, and while a write is under way.
bool canSave = false;

// Puts the state back to its starting values, so that after a reset init configures the service
// again and update looks at the cloud copy again.
const Runtime::Hook resetHook = Runtime::onReset([] {
    inited = false;
    requestRemoteSaveSignal = true;
    canSave = false;
    dataToWriteToCloud.reset();
    dataToWriteToCloudPlayTime = 0;
});

GameService& service() { return GameService::active(); }

GameServicesState state() { return PlayerSave::current.useGameServices; }

void setState(GameServicesState newState) {
    PlayerSave::current.useGameServices = newState;
    // A successful flush also queues the new bytes for the cloud, so a change of state leads to an
    // upload while signed in.
    PlayerSave::flush();
}

std::string stateName() {
    switch (state()) {
        case GooglePlayNotAskedForLogin: return "GooglePlayNotAskedForLogin";
        case GoolgePlayHasLoggedIn: return "GoolgePlayHasLoggedIn";
        case GoolgePlayDeclinedToLogin: return "GoolgePlayDeclinedToLogin";
    }
    // Reached for a number outside the enum, which a progress file can bring in, as reading casts
    // the stored value unchecked.
    return std::to_string(static_cast<std::uint32_t>(state()));
}

bool succeeded(std::string_view step, SavedGameStatus status) {
    if (status != SavedGameStatus::Success) Log::info("GameServices.{} Failed: {}", step, nameOf(status));
    return status == SavedGameStatus::Success;
}

// All of the cloud copy replaces the progress, or none of it does.
void adopt(const Bytes& data) {
    // Reading goes into a copy because readSave keeps the fields it read before a failure. A file
    // whose last block is short is refused here as well.
    PlayerSave copy = PlayerSave::current;
    if (PlayerSave::readSave(data, copy) != PlayerSave::Read::Whole) {
        Log::info("GameServices.OnSavedGameDataRead rejecting server save, it is incomplete");
        return;
    }
    Log::info("GameServices.OnSavedGameDataRead loading and using cloud save.");
    // Being signed in is a fact about this device, and the player may have signed out since the read began.
    copy.useGameServices = state();
    PlayerSave::current = std::move(copy);
    // This also replaces the older bytes that were waiting for the cloud.
    PlayerSave::flush();
}

void onSavedGameDataRead(SavedGameStatus status, const Bytes& data) {
    if (succeeded("OnSavedGameDataRead", status)) adopt(data);
    canSave = true;
}

void onSavedGameOpenedLoad(SavedGameStatus status, const SavedGame& game) {
    // The cloud copy must have strictly more play time to be read: 3700 seconds against a local
    // 3600 is, 3600 against 3600 is not.
    if (!succeeded("OnSavedGameOpenedLoad", status)) {
        canSave = true;
    } else if (game.playedSeconds > PlayerSave::current.playTime) {
        Log::info("GameServices.OnSavedGameOpenedLoad attempting to read binary data");
        service().read(game, onSavedGameDataRead);
    } else {
        Log::info("GameServices.OnSavedGameOpenedLoad rejecting server save, local is newer");
        canSave = true;
    }
}

void onSavedGameWritten(SavedGameStatus status) {
    if (succeeded("OnSavedGameWritten", status)) Log::info("GameServices.OnSavedGameWritten Success!");
    canSave = true;
}

void onSavedGameOpenedSave(SavedGameStatus status, const SavedGame& game) {
    // Taking the bytes out empties the slot, so a flush during the commit can leave newer ones for
    // a later update. The slot may already be empty if a reset came before this answer.
    std::optional<Bytes> data = std::exchange(dataToWriteToCloud, std::nullopt);
    if (!succeeded("OnSavedGameOpenedSave", status) || !data) {
        canSave = true;
    } else if (game.playedSeconds > dataToWriteToCloudPlayTime) {
        // This run could not load that copy, or another device has written it since. The next run will take it.
        Log::info("GameServices.OnSavedGameOpenedSave keeping server save, it is newer");
        canSave = true;
    } else {
        Log::info("GameServices.OnSavedGameOpenedSave attempting to write binary data");
        const std::string description = fmt::format("Saved game at {:%c}", fmt::localtime(std::time(nullptr)));
        service().commit({game.name, dataToWriteToCloudPlayTime, description}, std::move(*data), onSavedGameWritten);
    }
}

}  // namespace

void init() {
    if (std::exchange(inited, true)) return;
    service().configure({.savedGames = true, .debugLog = true, .achievements = describeAchievements()});
    Log::info("Current state of GPGS usage: {}", stateName());
    // Leaves out a player who has declined, who is signed in only by another call of
    // LoginGooglePlay.
    if (state() == GooglePlayNotAskedForLogin || state() == GoolgePlayHasLoggedIn) {
        Log::info("Trying to autologin to GPGS.");
        LoginGooglePlay();
    }
}

void update() {
    if (state() != GoolgePlayHasLoggedIn) return;
    if (!service().isSignedIn()) {
        Log::warning("the logout has been triggered from another part of te code.");
        setState(GoolgePlayDeclinedToLogin);
        return;
    }
    // canSave is still false at the first look, so waiting bytes are held back until its answer
    // has come.
    if (std::exchange(requestRemoteSaveSignal, false)) service().open(PlayerSave::FILE_NAME, onSavedGameOpenedLoad);
    if (canSave && dataToWriteToCloud) {
        // Cleared before the call, as a callback that ran at once would set it, and clearing it
        // afterwards would then block later writes.
        canSave = false;
        service().open(PlayerSave::FILE_NAME, onSavedGameOpenedSave);
    }
}

void LoginGooglePlay() {
    service().signIn([](bool success) {
        if (success) {
            Log::info("Login successful!");
        } else {
            Log::warning("Failed to sign in with Google Play Games.");
        }
        // A failed attempt is stored like a refusal, so the next run does not try to sign in by
        // itself.
        setState(success ? GoolgePlayHasLoggedIn : GoolgePlayDeclinedToLogin);
    });
}

void Logout() {
    service().signOut();
    Log::warning("Logged out of GPG");
    // With this state update returns at its first check and does not report the sign-out as an
    // unexpected one.
    setState(GoolgePlayDeclinedToLogin);
}

void saveAchievement(std::string_view id) {
    Log::info("Reporting achievement: {}", id);
    if (state() != GoolgePlayHasLoggedIn) return;
    Log::info("Reporting achievement: {}", id);
    service().reportProgress(id, UNLOCKED_PERCENT);
}

void showAchievementsUi() {
    Log::info("{}", stateName());
    // Asks the service whatever the stored state is, unlike saveAchievement, which returns early
    // unless signed in.
    service().showAchievements();
}

void resetAllAchievements() {}

}  // namespace vellaro::GameServices
