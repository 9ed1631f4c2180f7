#include "platform/scene/description.h"

#include "platform/scene/camera.h"
#include "platform/scene/environment.h"
#include "platform/scene/scenes.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

struct Tripod : Component {
    Handle<Camera> camera;
};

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
    EXPECT_EQ(GameObject::find("byTable")->get<Tripod>()->camera->fieldOfView, 100);
    const Camera& narrow = *GameObject::find("byPath")->get<Tripod>()->camera;
    EXPECT_EQ(narrow.fieldOfView, 20);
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
        EXPECT_TRUE(GameObject::roots().empty()) << lua;
        ++expectedErrors;
    }
    loadSceneText("return {}");
    EXPECT_EQ(Scenes::failure(), "");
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
