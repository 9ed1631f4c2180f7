/*
 * Hands small Lua scenes to the loader and checks either the objects they build or the complaint
 * left in Scenes::failure(). Tripod gives the scenes a component that refers to a camera
 * elsewhere, so that links can be tested. The later tests watch what passes from one load to the
 * next: repeated text, a scene described ahead, and the old scene when a load fails. A test that
 * provokes errors counts them in expectedErrors.
 */
#include "platform/scene/description.h"

#include <fmt/core.h>

#include "platform/core/content.h"
#include "platform/scene/camera.h"
#include "platform/scene/environment.h"
#include "platform/scene/lua_catalog.h"
#include "platform/scene/scenes.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

struct Tripod : Component {
    Handle<Camera> camera;
};

// Scenes reach this by the name in a component's type field. The camera field may hold a table or
// a path, and links turns either into the handle.
const ComponentType tripodType{"Tripod", [](GameObject& object, const Value& fields, const Links& links) {
                                   object.add<Tripod>().camera = links.component<Camera>(fields["camera"]);
                               }};

using DescriptionTest = RuntimeTest;

TEST_F(DescriptionTest, LinksReachForwardByTableAndByPath) {
    loadSceneText(R"(
        local function camera(angle) return { name = "eye", components = {{ type = "Camera", fieldOfView = angle }} } end
        local wide = camera(100)
        return {
          environment = { fogEnd = 77 },
          { name = "byTable", components = {{ type = "Tripod", camera = wide }} },
          { name = "byPath", components = {{ type = "Tripod", camera = "tower/eye" }} },
          wide,
          { name = "tower", position = {0, 9, 0}, scale = 2, active = false, { position = {1, 0, 0}, camera(20) } },
        })");
    // The tripod stands before its camera in the list, so the link must reach objects further
    // down. Both places hold the same Lua table; a second camera(100) would make another one.
    EXPECT_EQ(GameObject::find("byTable")->get<Tripod>()->camera->fieldOfView, 100);
    const Camera& narrow = *GameObject::find("byPath")->get<Tripod>()->camera;
    EXPECT_EQ(narrow.fieldOfView, 20);
    // The tower's scale of 2 doubles the 1 of its unnamed child, and the camera adds no offset: 0
    // + 2 * 1 = 2 across, 9 up.
    EXPECT_EQ(narrow.object().position(), (Vector3{2, 9, 0}));
    EXPECT_FALSE(narrow.running());
    EXPECT_EQ(Environment::current.fogEnd, 77);
}

TEST_F(DescriptionTest, AFaultIsNamedAndLeavesNothingHalfBuilt) {
    const std::pair<const char*, const char*> faults[] = {
        {"return {\n{ name = = 1 } }", "screens/Fixture.lua:2:"},
        {"\n\nreturn io.open('secret')", "screens/Fixture.lua:3:"},
        {"return import('../catalog')", "there is no file"},
        {"local t = {}; t[1] = t; return t", "contains itself"},
        {"return {{}, { name = 'lamp', position = 'up' }}", "lamp: "},
        {"return {{ name = 'lamp', source = 'hall.lua:4', components = {{ type = 'Wick' }} }}",
         "hall.lua:4: lamp: there is no component type \"Wick\""},
        {"return {{ components = {{ type = 'Tripod', camera = 'gone' }} }}", "no object \"gone\""},
        {"return {{ name = 'me', components = {{ type = 'Tripod', camera = 'me' }} }}", "me lacks the component"},
        {"return {{ components = {{ type = 'MeshRenderer', shapes = { kind = 'egg' } }} }}", "no shape \"egg\""},
    };
    for (const auto& [lua, complaint] : faults) {
        loadSceneText(lua);
        EXPECT_THAT(Scenes::failure(), testing::HasSubstr(complaint)) << lua;
        // In the first lamp case a sound, unnamed object comes before the bad one, and it must not
        // remain either.
        EXPECT_TRUE(GameObject::roots().empty()) << lua;
        ++expectedErrors;
    }
    loadSceneText("return {}");
    EXPECT_EQ(Scenes::failure(), "");
}

TEST_F(DescriptionTest, AScriptThatWillNotEndIsStoppedAndNamed) {
    const LuaCatalog::Limits usual = std::exchange(LuaCatalog::limits(), {.processorSeconds = 0.2, .megabytes = 16});
    // s doubles from 1 byte, so it reaches 16 MiB, which is 2^24, after 24 rounds at most; 1 << 30
    // asks for 1 GiB at one stroke. The last script loops while its error value is turned into
    // text, so the time limit must hold there too.
    const std::pair<const char*, const char*> faults[] = {
        {"\nwhile true do end", "screens/Fixture.lua:2: the script has run for more than 0.2 s"},
        {"local t = {}\nwhile true do t[#t + 1] = {} end", "screens/Fixture.lua:2: the script needs more than 16 MiB"},
        {"local s = 'x'\nwhile true do s = s .. s end", "screens/Fixture.lua:2: the script needs more than 16 MiB"},
        // Its own pcall does not let it carry on.
        {"while true do pcall(function()\n while true do end end) end", "screens/Fixture.lua:2: the script has run"},
        {"while true do pcall(string.rep, 'x', 1 << 30) end", "screens/Fixture.lua:1: the script needs more"},
        {"error(setmetatable({}, { __tostring = function() while true do end end }))",
         "screens/Fixture.lua:1: the script has run"},
    };
    for (const auto& [lua, complaint] : faults) {
        loadSceneText(lua);
        EXPECT_THAT(Scenes::failure(), testing::StartsWith(complaint)) << lua;
        ++expectedErrors;
    }
    // The next question has the whole budget again.
    loadSceneText("local t = {} for i = 1, 100000 do t[i] = {} end return {}");
    EXPECT_EQ(Scenes::failure(), "");
    // EXPECT lets the test run on after a failure, so the shared limits are put back even then.
    LuaCatalog::limits() = usual;
}

// Files that are loaded again are not compiled again, as long as their text is the same.
TEST_F(DescriptionTest, AFileLoadedAgainStillNamesItsLinesAndAnEditShowsAtOnce) {
    for (int load = 0; load < 2; ++load) {
        loadSceneText("return {\n{ name = 'lamp' },\n{ name = 'wick', position = {0, 1, 0} },\n error('dark') }");
        EXPECT_THAT(Scenes::failure(), testing::StartsWith("screens/Fixture.lua:4: dark")) << load;
        ++expectedErrors;
    }
    // The third text equals the first but not the one just before it, so each load must go by the
    // text it is given now.
    for (const char* name : {"floor", "roof", "floor"}) {
        loadSceneText(fmt::format("return {{{{ name = '{}' }}}}", name));
        EXPECT_EQ(Scenes::failure(), "");
        ASSERT_EQ(GameObject::roots().size(), 1u);
        EXPECT_EQ(GameObject::roots().front()->name, name);
    }
}

// A scene begun on another thread is what its load takes; a load of another scene, or any other question, waits for it
// and is answered for itself; and the fault of one begun ahead is its load's.
TEST_F(DescriptionTest, ASceneDescribedAheadIsTakenOnlyByItsOwnLoad) {
    Content::provide("screens/Lamp.lua", "return {{ name = 'lamp' }}");
    Content::provide("screens/Wick.lua", "return {{ name = 'wick' }}");
    Content::provide("screens/Fixture.lua", "return {\n{ name = = 1 } }");
    // Scenes::load only asks for the scene; step() carries it out. The conditional yields a
    // std::string, so the name is a copy and outlives its object.
    const auto load = [this](const char* scene) {
        Scenes::load(scene);
        step();
        return GameObject::roots().empty() ? "" : GameObject::roots().front()->name;
    };
    Scenes::describeAhead("Lamp");
    EXPECT_EQ(load("Lamp"), "lamp");
    Scenes::describeAhead("Lamp");
    EXPECT_EQ(load("Wick"), "wick");
    Scenes::describeAhead("Lamp");
    EXPECT_FALSE(Scenes::exists("Nowhere"));
    EXPECT_EQ(load("Lamp"), "lamp");

    Scenes::describeAhead("Fixture");
    // The failed load leaves the former scene standing, hence still lamp.
    EXPECT_EQ(load("Fixture"), "lamp");
    EXPECT_THAT(Scenes::failure(), testing::StartsWith("screens/Fixture.lua:2:"));
    // One error, though the scene was both described ahead and loaded.
    expectedErrors = 1;
}

TEST_F(DescriptionTest, AnUnknownNameLeavesTheSceneStanding) {
    loadSceneText("return {{ name = 'floor' }}");
    Scenes::load("Nowhere");
    step();
    EXPECT_TRUE(GameObject::find("floor"));
    EXPECT_FALSE(Resources::instantiate("Nothing"));
    expectedErrors = 1;
}

}  // namespace
}  // namespace vellaro
