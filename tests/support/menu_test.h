// The fixture for the screens around the levels: the real scenes, worked by pointer, with empty scenes as their levels.
#pragma once

#include "engine/progress/player_save.h"
#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "tests/support/runtime_test.h"

namespace vellaro {

class MenuTest : public RuntimeTest {
protected:
    MenuTest() {
        Content::provide("kit/level.lua", "return function() return {} end");
        for (const int id : {20, 59, 111, 116, 118, 128, 133}) {
            Content::provide("levels/" + std::to_string(id) + "/scene.lua", "");
        }
        Device::openUrl = [this](const std::string& url) { opened.push_back(url); };
        PlayerSave::init();
    }

    static void enter(const char* scene) {
        Scenes::load(scene);
        step();
        ASSERT_EQ(Scenes::failure(), "");
    }

    // The title, and then through the portal as a player who has been there before.
    static void enterGrid() {
        PlayerSave::current.startedLevel1 = true;
        enter("MainMenu");
        tap("play");
        run(1.6f);
    }

    static bool shown(std::string_view name) { return static_cast<bool>(GameObject::find(name)); }
    static const std::string& textOf(std::string_view name) { return GameObject::find(name)->get<Text>()->text; }
    static Rect placeOf(std::string_view name) { return UiRect::of(*GameObject::find(name)).screenRect(); }

    // Fails when the widget is off the screen or under another one.
    static void tap(std::string_view name) {
        ASSERT_TRUE(shown(name)) << name;
        const Vector2 pixel = placeOf(name).center();
        ASSERT_TRUE(EventSystem::pressTargetAt(pixel) == GameObject::find(name)) << name << " is out of reach";
        click(pixel);
        step();
    }

    // To the left by that part of the screen's width, and then lets the grid settle.
    static void swipe(float share = 0.4f) {
        const Vector2 from = Screen::size() / 2;
        drag(from, from - Vector2{share * Screen::size().x, 0});
        run(0.8f);
    }

    static void pressBackKey() {
        Input::feedKey(Input::Key::Escape, true);
        step();
        Input::feedKey(Input::Key::Escape, false);
        step();
    }

    std::vector<std::string> opened;
};

}  // namespace vellaro
