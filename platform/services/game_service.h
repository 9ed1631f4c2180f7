// What a game expects of a store's game service: a signed-in player, achievements and saved games.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/stream.h"

namespace vellaro {

enum class SavedGameStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

std::string_view nameOf(SavedGameStatus status);

// What the service knows of a saved game without reading it. One that was never written has no played time.
struct SavedGame {
    std::string name;
    double playedSeconds = 0;
    std::string description;
};

// The texts may hold the game's markup: see ServiceScreen::localize.
struct Achievement {
    std::string id;
    std::string title;
    std::string description;
    std::string icon;  // a glyph of the icon face
};

struct GameServiceSettings {
    bool savedGames = false;
    bool debugLog = false;
    std::vector<Achievement> achievements;
};

// Every completion arrives on the main thread, on a later frame than its request.
class GameService {
public:
    virtual ~GameService() = default;

    virtual void configure(GameServiceSettings settings) = 0;

    virtual void signIn(std::function<void(bool success)> done) = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;

    // 100 percent unlocks the achievement.
    virtual void reportProgress(std::string_view achievementId, double percent) = 0;
    virtual void showAchievements() = 0;

    // Of conflicting versions, the one played longest is opened.
    virtual void open(std::string_view name, std::function<void(SavedGameStatus, const SavedGame&)> done) = 0;
    virtual void read(const SavedGame& game, std::function<void(SavedGameStatus, const Bytes&)> done) = 0;
    virtual void commit(const SavedGame& game, Bytes data, std::function<void(SavedGameStatus)> done) = 0;

    // The service in use: the device's own unless another was installed.
    static GameService& active();
    static void install(std::unique_ptr<GameService> service);
};

}  // namespace vellaro
