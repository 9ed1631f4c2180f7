// The synthesiser's answers to faulty recipes. What it makes of good ones is measured with the audio library.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/files.h"

namespace vellaro {
namespace {

TEST(BakeSounds, AFaultyRecipeFailsAndSaysWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound Lever\n  tone pich=3", "a.txt:2: unknown setting pich"},
        {"sound Lever length=long", "a.txt:1: length needs a number"},
        {"sound Lever\n  tone decay=-1", "a.txt:2: decay cannot be negative"},
        {"# Stray\n  tone", "a.txt:2: a layer needs a heading"},
        {"track Tune 1 8", "a.txt:1: a chord is a degree"},
        {"sound Lever\nsound Lever", "a.txt:2: second recipe for Lever"},
        {"sound Lever\n  tone", "no recipe for the clip"},
    };
    const std::string folder = Files::makeTemporaryFolder();
    // The folder serves as both arguments and also receives the error output. The shell empties
    // the errors file at each run, so a case cannot pass on the message of the one before.
    const std::string command =
        fmt::format("'{0}/vellaro-bake-sounds' '{1}' '{1}' 2>'{1}/errors'", Files::programFolder(), folder);
    for (const auto& [recipe, message] : cases) {
        ASSERT_TRUE(Files::replace(Files::join(folder, "a.txt"), asBytes(recipe)));
        EXPECT_NE(std::system(command.c_str()), 0) << recipe;
        EXPECT_THAT(Files::readText(Files::join(folder, "errors")).value(), testing::HasSubstr(message));
    }
    Files::removeFolder(folder);
}

}  // namespace
}  // namespace vellaro
