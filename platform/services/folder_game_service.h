// The desktop's game service. The sign-in, the achievements and the saved games are files in one folder.
#pragma once

#include "platform/services/game_service.h"

namespace vellaro {

class FolderGameService : public GameService {
public:
    explicit FolderGameService(std::string folder);

    void configure(GameServiceSettings settings) override;

    // Lasts from run to run, until signOut. Fails only when the folder cannot be written.
    void signIn(std::function<void(bool success)> done) override;
    void signOut() override;
    bool isSignedIn() const override { return signedIn_; }

    void reportProgress(std::string_view achievementId, double percent) override;
    void showAchievements() override;
    std::vector<std::string> unlockedAchievements() const;

    void open(std::string_view name, std::function<void(SavedGameStatus, const SavedGame&)> done) override;
    void read(const SavedGame& game, std::function<void(SavedGameStatus, const Bytes&)> done) override;
    void commit(const SavedGame& game, Bytes data, std::function<void(SavedGameStatus)> done) override;

private:
    struct Stored {
        SavedGameStatus status;
        SavedGame game;
        Bytes data;
    };

    std::string pathOf(std::string_view file) const;
    SavedGameStatus accessTo(std::string_view name) const;
    Stored load(std::string_view name) const;
    SavedGameStatus store(const SavedGame& game, ByteView data) const;

    std::string folder_;
    GameServiceSettings settings_;
    bool signedIn_;
};

}  // namespace vellaro
