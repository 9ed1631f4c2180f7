// A small level in the campaign, and a finger for its interface.
#pragma once

#include "engine/progress/player_save.h"
#include "frontend/in_game_widgets.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/input.h"
#include "tests/support/level_test.h"

namespace vellaro {

struct InGameTest : LevelTest {
    // The third of the campaign. Its second note has an icon.
    InGameTest() { levelId = 116; }

    static GameObject& widget(const char* name) { return *InGameUI::canvas->object().descendant(name); }
    static bool shown(const char* name) { return widget(name).activeInHierarchy(); }
    static void push(const GameObject& button) { click(UiRect::of(button).screenRect().center()); }
    // Pushes the button, and waits for what slides or fades.
    static void push(const char* name) {
        push(widget(name));
        run(0.7f);
    }
    static void backKey() {
        Input::feedKey(Input::Key::Escape, true);
        Input::feedKey(Input::Key::Escape, false);
        step(2);
    }
    // What the progress file holds.
    static PlayerSave savedProgress() {
        const Bytes bytes = Files::read(Files::join(Device::dataFolder, PlayerSave::FILE_NAME)).value_or(Bytes{});
        PlayerSave record;
        EXPECT_EQ(PlayerSave::readSave(bytes, record), PlayerSave::Read::Whole);
        return record;
    }
};

}  // namespace vellaro
