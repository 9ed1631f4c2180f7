// A small level for the lab to play: two buttons and a lever open a vault with a key, which opens the portal.
#pragma once

#include "lab/failure.h"
#include "lab/walk.h"
#include "tests/support/level_test.h"

namespace vellaro::Lab {

class VaultTest : public LevelTest {
protected:
    static constexpr const char* solution = R"(quest Code
        tap left right
        aside the note
        note note1
        quest Lever
        tap zoom
        drag lever 0 1.5
        quest Key
        tap key
        back
        use Key lock
        aside the way out
        tap portal)";

    VaultTest();

    // Puts the vault on a new stage, with these objects added to its scene.
    Stage& open(const std::string& moreObjects = "");
    // The walk's summary, or why it failed.
    std::string walk(const std::string& text, bool resumes = false);

    // More of the script, after the vault's own.
    std::function<void()> alsoInit;
    std::function<void(InteractionEventType)> alsoProcess;
    bool savesCode = true;
    std::optional<Stage> stage;

private:
    void init();
    void processTap();
    void processDrag(bool commit);

    // How much of the code has been entered.
    int entered_ = 0;
};

}  // namespace vellaro::Lab
