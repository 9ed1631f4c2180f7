#include <gmock/gmock.h>

#include "platform/core/content.h"
#include "platform/scene/lua_catalog.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct KitTest : RuntimeTest {
    static SharedValue describe(const char* scene) {
        Content::provide("levels/990/scene.lua", scene);
        return LuaCatalog::ask("scene", "Level990");
    }

    // The path of names down to the first object of that name, or nothing.
    static std::string pathTo(const Value& object, const std::string& name, const std::string& above = "") {
        const std::string here = above + "/" + object["name"].text("");
        if (object["name"].text("") == name) return here;
        for (const Value& inner : object.items()) {
            if (std::string found = pathTo(inner, name, here); !found.empty()) return found;
        }
        return "";
    }
};

// A word takes its own fields and the common ones, those of a name only with a name, and things as its parts. What it
// refuses is told with the line that wrote it.
TEST_F(KitTest, AWordRefusesWhatItCannotTake) {
    const struct {
        const char* scene;
        const char* complaint;
    } mistakes[] = {
        {"box { sizes = 2 }", "levels/990/scene.lua:1: this takes no field 'sizes'"},
        {"box { slides = {0, 1, 0} }", "levels/990/scene.lua:1: only a thing with a name can have 'slides'"},
        {"group { box {}, 5 }", "levels/990/scene.lua:1: part 2 is not a thing"},
    };
    for (const auto& [scene, complaint] : mistakes) {
        EXPECT_THAT([&] { describe(scene); }, ThrowsMessage<FormatError>(HasSubstr(complaint))) << scene;
    }
    EXPECT_NO_THROW(describe(R"(box "named" { size = 2, slides = {0, 1, 0}, frames = 4 })"));
}

// A condition that is false leaves a hole among the parts; what comes after it is kept, by a word's own parts as well.
TEST_F(KitTest, APartAfterAHoleIsKept) {
    const SharedValue scene =
        describe(R"(group "outer" { false, nil, object "inner" { nil, box "last" {} }, at = {1, 0, 0} })");
    EXPECT_EQ(pathTo(*scene, "last"), "//Level/outer/inner/last");
}

}  // namespace
}  // namespace vellaro
