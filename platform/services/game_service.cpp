/*
 * Holds the one game service in use and creates it on demand. Unless one was installed, active()
 * installs a FolderGameService in the data folder; after a reset of the runtime it does so afresh.
 */
#include "platform/services/game_service.h"

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "platform/services/folder_game_service.h"

namespace vellaro {
namespace {

std::unique_ptr<GameService> activeService;

const Runtime::Hook resetHook = Runtime::onReset([] { activeService.reset(); });

}  // namespace

std::string_view nameOf(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success: return "Success";
        case SavedGameStatus::TimeoutError: return "TimeoutError";
        case SavedGameStatus::InternalError: return "InternalError";
        case SavedGameStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameStatus::BadInputError: return "BadInputError";
    }
    // Reached only by a number that is no enumerator, such as a cast 0.
    return "Unknown";
}

GameService& GameService::active() {
    if (!activeService) install(std::make_unique<FolderGameService>(Files::join(Device::dataFolder, "gameService")));
    return *activeService;
}

// Destroys the previous service, so references obtained earlier from active() must not be used
// afterwards.
void GameService::install(std::unique_ptr<GameService> service) { activeService = std::move(service); }

}  // namespace vellaro
