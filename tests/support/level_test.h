// A small real level, with the scene driver and the in-game interface, played through the pointer:
//
//     TEST_F(LevelTest, LeverOpensDoor) {
//         script.processEvent = [&](InteractionEventType type) { ... };
//         startLevel(R"(thing "lever" { at = {2, 0, 0} }, thing "door" { frames = { {0, 0, 0}, {0, 5, 0} } })");
//         tap(element("lever"));
//     }
//
// The scene is a list of these, each of which may hold more of them:
//     thing "name" { at, turn, scale, size = 1, groups = {1}, tags, frames = { position ... }, solid = true, material }
//     view "name" { at, yaw = 0, groups = {1} }     a viewpoint that looks along +z, turned by the yaw
// Before them comes the viewpoint "camMain", at (0, 0, -20); at z = 0 it sees about 19 by 34 units.
#pragma once

#include <functional>

#include "engine/archive.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/level_save.h"
#include "engine/pointer.h"
#include "levels/common/object_table.h"
#include "tests/support/runtime_test.h"

namespace vellaro {

class LevelTest : public RuntimeTest {
protected:
    // The level's script; any part may be left out. Before `init` runs, at every load, all objects have been
    // registered, parents first; after it "camMain" is pushed, unless `init` has pushed a viewpoint.
    struct Script {
        std::function<void()> init;
        std::function<void(InteractionEventType)> processEvent;
        std::function<void(Archive&)> block;
        int saveVersion = 0;
        // When given, only the objects of this table are registered, as a level registers its own.
        ObjectTable* objects = nullptr;
    } script;
    // Its row of the level table is borrowed for the test. This one is in no episode.
    int levelId = 65;
    // What has reached the script, but for Update.
    std::vector<InteractionEventType> events;

    LevelTest();
    ~LevelTest() override;

    // Loads the level and takes its first step.
    void enterLevel(const std::string& objects);
    // The same, and waits for the camera to arrive.
    void startLevel(const std::string& objects = "");
    // Loads the scene anew, which restores its save if it has one. Every handle from before is absent afterwards.
    static void reload();
    static void saveAndRestore();
    // Until the camera has arrived.
    static void settle();

    // By its dotted path. Raises GameError when there is none.
    static ElementRef element(std::string_view path);
    // stem1, stem2 ... for as long as there are any.
    static Elements family(const std::string& stem);
    static Vector2 pixelOf(Vector3 point);
    static Vector2 pixelOf(ElementRef element) { return pixelOf(element->gameObject->position()); }

    // The finger, a step at a time.
    static void press(Vector2 pixel);
    static void moveTo(Vector2 pixel, int frames = 1);
    static void release();

    static void tap(ElementRef element) { click(pixelOf(element)); }
    static void tapSlot(int slot);
    // A click that the developer panels see too.
    static void clickPanel(Vector2 pixel);
    // By so many screen-quad units to the right and upwards, so `difference` ends as their negative.
    static void dragBy(Vector2 pixel, Vector2 units, int frames = 10);
    static void dragBy(ElementRef element, Vector2 units, int frames = 10) { dragBy(pixelOf(element), units, frames); }
    static void dragTo(ElementRef element, Vector3 point, int frames = 10);
    // Presses a knob at its hub, moves out, and goes round it anticlockwise.
    static void circle(ElementRef element, float turns);

    bool reported(std::string_view achievement) const;
    Bytes savedBytes() const;
    void replaceSave(const Bytes& bytes) const;

private:
    void borrowRow();
    void initScript();

    Array<LevelDelegates, CameraControls::levelDelegates.size()> realTable_ = CameraControls::levelDelegates;
};

}  // namespace vellaro
