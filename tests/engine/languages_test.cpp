// The language files that the game ships, checked against each other and against everything that asks for a key.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "engine/localization.h"
#include "engine/progress/achievements.h"
#include "platform/core/content.h"
#include "platform/core/files.h"
#include "platform/ui/sprite.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

namespace fs = std::filesystem;
using Keys = std::set<std::string>;
using Localization::Dictionary;

constexpr int CAMPAIGN_PLACES = 20;
constexpr int ENDING_NOTES = 6;  // the endings are in no campaign, which makes their place 0
constexpr size_t NOTE_CARD_CHARACTERS = 260;

// The patterns of the screens' markup and of the code's look-ups.
const std::regex markup(R"(%[!$#]*([A-Za-z]\w+)%)");
const std::regex lookUp(R"(lookupInDictionary\("([^"]+)\"\))");
const std::regex luaComment("--.*");

void collect(Keys& keys, const std::string& text, const std::regex& pattern) {
    keys.insert(std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {});
}

Keys keysInUse() {
    Keys keys;
    const fs::path project = fs::canonical(Content::folder()).parent_path();
    for (const char* folder : {"content/screens", "engine", "frontend"}) {
        for (const auto& entry : fs::recursive_directory_iterator(project / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() == ".lua")
                collect(keys, std::regex_replace(*Files::readText(path), luaComment, ""), markup);
            if (path.extension() == ".cpp") collect(keys, *Files::readText(path), lookUp);
        }
    }
    for (const Achievement& each : GameServices::describeAchievements()) {
        collect(keys, each.title + each.description, markup);
    }
    // The fourth episode is the campaign, whose endings have its texts too; the third has a story of its own.
    for (const int episode : {3, 4}) {
        for (int place = episode == 4 ? 0 : 1; place <= CAMPAIGN_PLACES; ++place) {
            const std::string prefix = fmt::format("v{}level{}", episode, place);
            keys.insert({prefix + "NoteDate", prefix + "Coord$"});
            for (int note = 1; note <= (place == 0 ? ENDING_NOTES : 3); ++note) {
                keys.insert(fmt::format("{}Note{}", prefix, note));
            }
        }
    }
    return keys;
}

size_t characterCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

struct LanguagesTest : RuntimeTest {
    const Dictionary english = Localization::loadLanguage("English").value();
    const Dictionary german = Localization::loadLanguage("German").value();
};

TEST_F(LanguagesTest, BothHaveEveryKeyInUseAndTheSameKeys) {
    Keys keys = keysInUse();
    for (const Dictionary* words : {&english, &german}) {
        for (const auto& entry : *words) keys.insert(entry.first);
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(english.contains(key)) << "English lacks " << key;
        EXPECT_TRUE(german.contains(key)) << "German lacks " << key;
    }
}

TEST_F(LanguagesTest, NotesFitTheirCardAndHaveTheirPictures) {
    for (const Dictionary* words : {&english, &german}) {
        Keys shovels;
        for (const auto& [key, value] : *words) {
            if (!key.starts_with("v4level") && !key.starts_with("v3level") && !key.starts_with("v2level")) continue;
            EXPECT_LT(characterCount(value), NOTE_CARD_CHARACTERS) << key;
            if (value == "%icon_shovel") shovels.insert(key);
            if (value.starts_with('%')) {
                EXPECT_TRUE(Sprite::named(value.substr(1))->texture()) << "there is no picture " << value;
            } else {
                // A note's text is translated once more with its scene, which would eat these.
                EXPECT_EQ(value.find_first_of("%#$"), value.npos) << key;
            }
        }
        EXPECT_EQ(shovels, (Keys{"v4level3Icon2", "v4level12Icon2", "v4level15Icon2"}));
    }
}

}  // namespace
}  // namespace vellaro
