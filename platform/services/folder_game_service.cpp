/*
 * Keeps the sign-in, the achievements and the saved games as files in one folder. The disk work is
 * done during the request itself; only its captured result waits in completeLater for a later
 * frame. Saved games pass accessTo first and then go through load or store, which must agree on
 * one layout. Both open and read load the whole file, and each hands on its own part of it.
 */
#include "platform/services/folder_game_service.h"

#include <sstream>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/services/achievements_screen.h"
#include "platform/services/completions.h"

namespace vellaro {
namespace {

constexpr std::string_view SIGNED_IN_FILE = "signed-in";
constexpr std::string_view ACHIEVEMENTS_FILE = "achievements.txt";  // the unlocked identifiers, one a line

// Holds the played time, the description and then the game's own bytes.
std::string fileOfGame(std::string_view name) { return fmt::format("{}.game", name); }

}  // namespace

// signedIn_ is found through pathOf, which uses folder_. Members are initialized in the order of
// their declaration, so folder_ must stay declared ahead of signedIn_.
FolderGameService::FolderGameService(std::string folder)
    : folder_(std::move(folder)), signedIn_(Files::exists(pathOf(SIGNED_IN_FILE))) {
    Files::removeDrafts(folder_, [](std::string_view) { return true; });  // the folder is the service's own
}

void FolderGameService::configure(GameServiceSettings settings) {
    settings_ = std::move(settings);
    if (settings_.debugLog) Log::info("Game service kept in {}", folder_);
}

void FolderGameService::signIn(std::function<void(bool)> done) {
    // Only the existence of the file counts, not its content. A player who is already signed in
    // causes no write.
    signedIn_ = signedIn_ || Files::replace(pathOf(SIGNED_IN_FILE), {});
    // The result is captured now, so a signOut before the delivery does not change what is
    // reported.
    completeLater([done = std::move(done), success = signedIn_] { done(success); });
}

void FolderGameService::signOut() {
    signedIn_ = false;
    Files::remove(pathOf(SIGNED_IN_FILE));
}

void FolderGameService::reportProgress(std::string_view achievementId, double percent) {
    // Partial progress is dropped, not stored: 99.5 leaves no trace.
    if (!signedIn_ || percent < 100) return;
    std::string lines;
    // The file is rewritten whole from the ids already in it. Finding the new id among them ends
    // the call without a write, so an achievement is recorded once.
    for (const std::string& id : unlockedAchievements()) {
        if (id == achievementId) return;
        lines += id + '\n';
    }
    lines += fmt::format("{}\n", achievementId);
    if (!Files::replace(pathOf(ACHIEVEMENTS_FILE), asBytes(lines))) {
        Log::warning("Cannot record the achievement {} in {}", achievementId, folder_);
    }
}

void FolderGameService::showAchievements() { showAchievementsScreen(settings_.achievements, unlockedAchievements()); }

std::vector<std::string> FolderGameService::unlockedAchievements() const {
    std::vector<std::string> ids;
    // Without a readable file the list is empty. The newline after the last id adds no empty
    // entry: "a\nb\n" gives two ids.
    std::istringstream lines(Files::readText(pathOf(ACHIEVEMENTS_FILE)).value_or(""));
    for (std::string id; std::getline(lines, id);) ids.push_back(id);
    return ids;
}

void FolderGameService::open(std::string_view name, std::function<void(SavedGameStatus, const SavedGame&)> done) {
    completeLater([done = std::move(done), stored = load(name)] { done(stored.status, stored.game); });
}

void FolderGameService::read(const SavedGame& game, std::function<void(SavedGameStatus, const Bytes&)> done) {
    completeLater([done = std::move(done), stored = load(game.name)] { done(stored.status, stored.data); });
}

void FolderGameService::commit(const SavedGame& game, Bytes data, std::function<void(SavedGameStatus)> done) {
    // The capture runs store before this call returns, so a read requested right afterwards in the
    // same frame already finds the new data.
    completeLater([done = std::move(done), status = store(game, data)] { done(status); });
}

std::string FolderGameService::pathOf(std::string_view file) const { return Files::join(folder_, file); }

// Being signed out is reported ahead of a bad name or of saved games that are switched off.
SavedGameStatus FolderGameService::accessTo(std::string_view name) const {
    if (!signedIn_) return SavedGameStatus::AuthenticationError;
    // The name becomes part of a file name, so a separator in it would lead to another folder.
    const bool plainName = !name.empty() && name.find_first_of("/\\") == name.npos;
    return settings_.savedGames && plainName ? SavedGameStatus::Success : SavedGameStatus::BadInputError;
}

FolderGameService::Stored FolderGameService::load(std::string_view name) const {
    Stored stored{accessTo(name), {std::string(name)}};
    const std::string path = pathOf(fileOfGame(name));
    // With access granted and no file, this returns Success with just the name filled in, which is
    // how a new game looks.
    if (stored.status != SavedGameStatus::Success || !Files::exists(path)) return stored;

    const std::optional<Bytes> file = Files::read(path);
    // A file that exists but cannot be read is an error, not a new game.
    if (!file) return {SavedGameStatus::InternalError};
    try {
        BinaryReader reader(*file);
        // Braces evaluate from left to right, so the number is read before the string, as store
        // wrote them. If either read throws, the assignment never happens and the game keeps only
        // its name.
        stored.game = {std::string(name), reader.read<double>(), reader.readString()};
        // Whatever the reader has left belongs to the game: with 30 of 100 bytes consumed, the
        // last 70 are copied.
        stored.data.assign(file->end() - static_cast<std::ptrdiff_t>(reader.remaining()), file->end());
    } catch (const FormatError&) {
        // Nothing of the game is in there. Failing instead would refuse every later save as well.
        Log::warning("The saved game {} is damaged and counts as new", path);
    }
    return stored;
}

SavedGameStatus FolderGameService::store(const SavedGame& game, ByteView data) const {
    if (const SavedGameStatus access = accessTo(game.name); access != SavedGameStatus::Success) return access;
    BinaryWriter writer;
    writer.write<double>(game.playedSeconds);
    writer.writeString(game.description);
    writer.writeBytes(data);
    const bool written = Files::replace(pathOf(fileOfGame(game.name)), writer.bytes());
    return written ? SavedGameStatus::Success : SavedGameStatus::InternalError;
}

}  // namespace vellaro
