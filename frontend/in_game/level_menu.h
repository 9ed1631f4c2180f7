// The menu within a level: the two sound switches, the level's notes, links, and the way out.
#pragma once

#include "platform/scene/description.h"
#include "platform/ui/text.h"

namespace vellaro::InGameUI {

class LevelMenu final : public Behaviour {
public:
    LevelMenu(const Value& fields, const Links& links);

    ObjectRef menuScreen, rateNowScreen;

    void menu();
    void menuBack();
    // Opens the menu at its notes.
    void menuAtNotes();
    // Hides it from either panel, so that it opens at the main one again.
    void close();
    void menuMusic();
    void menuSound();
    void menuNotes();
    void menuNotesBack();
    void menuAchievements();
    void menuExitToMenu();
    void moreGamesClick();
    void rateNowOpen();
    void rateNow();
    void rateNowBack();

private:
    void onUpdate() override;
    void slidePanels(bool toNotes, float duration);

    ObjectRef menuPanelMain, menuPanelNotes;
    // The places between which the panels slide.
    ObjectRef menuOnScreen, menuOffscreenLeft, menuOffscreenRight;
    ObjectRef achievementsButton;
    Handle<Text> musicSetting, soundSetting;
    bool atNotes = false;
    Vector2 lastCanvasSize;
};

}  // namespace vellaro::InGameUI
