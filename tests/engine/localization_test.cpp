/*
 * Exercises the text system from parsing through to the scene: dictionary text becomes key and
 * value pairs, marked keys in a string are replaced, and the outcome reaches game objects.
 * Language files are supplied as strings through Content::provide, so a test must provide them
 * before the language is loaded. The system language is likewise set before init, which is the
 * order that choose keeps.
 */
#include "engine/localization.h"

#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/ui/text.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using namespace Localization;

struct LocalizationTest : RuntimeTest {
    static void choose(const char* language) {
        Device::systemLanguage = language;
        init();
    }
};

TEST_F(LocalizationTest, ParsesTheLineFormat) {
    // Unquoted words after a colon are skipped but do not end the key, so "un" goes on into the
    // next line and becomes "unk". A repeated key keeps its later value, and an escaped t yields a
    // plain t, not a tab.
    const std::pair<const char*, Dictionary> cases[] = {
        {"\r\n a b\t: skipped \"x: y\" skipped\r\n", {{"ab", "x: y"}}},
        {R"(k: "Two\nlines \"\\\t")", {{"k", "Two\nlines \"\\t"}}},
        {"k: \"goes\\\non\"", {{"k", "goes\non"}}},
        {"un: quoted\nk: \"v\"", {{"unk", "v"}}},
        {"k: \"1\"\nk: \"2\" \"3\"", {{"k", "2"}, {"", "3"}}},
        {"\xEF\xBB\xBFk: \"v\"\nopen: \"never closed", {{"k", "v"}}},
    };
    for (const auto& [text, pairs] : cases) EXPECT_EQ(parseYaml(text, "case"), pairs) << text;
}

TEST_F(LocalizationTest, AStrayLineFeedSpoilsTheWholeFile) {
    EXPECT_FALSE(parseYaml("a: \"x\\\ny\"\n\nb: \"broken\n\"", "First"));
    EXPECT_FALSE(parseYaml("a: \"x\"\nno colon\n", "Second"));
    EXPECT_THAT(log, testing::ElementsAre("New line not expected at line 4 in file First.yaml",
                                          "New line not expected at line 2 in file Second.yaml"));
}

TEST_F(LocalizationTest, TranslatesMarkup) {
    Content::provide("languages/English.txt", "k: \"A\\nB!+C\\nD\\nE\"\none: \"Hi!\"");
    init();
    // With k holding the lines A, B!+C, D and E, the ! form gives the first line and the $ form
    // gives "B CD", without E. A text of one line has nothing for $ to give.
    const std::pair<const char*, const char*> cases[] = {
        {"Oh! %one%", "Oh! Hi!"}, {"%!k%|%one%", "A|Hi!"}, {"%$k%|%one%", "B CD|Hi!"},  {"$%k%", "B CD"},
        {"%$one%", ""},           {"%!$k%", "A"},          {"#%one% %one%!", "Hi Hi!"}, {"%absent% %%", "%% %%"},
        {"50% open", "50"},
    };
    for (const auto& [text, translated] : cases) EXPECT_EQ(translate(text), translated) << text;
}

TEST_F(LocalizationTest, FollowsTheSystemLanguageAndFallsBackToEnglish) {
    Content::provide("languages/English.txt", "yes: \"yes\"\nno: \"no\"");
    Content::provide("languages/German.txt", "yes: \"ja\"");
    Content::provide("languages/French.txt", "yes: \"oui\"\nbroken\n");
    choose("German");
    // Choosing the current language again must not log a second selection.
    choose("German");
    EXPECT_EQ(logged("Selected language: German"), 1);
    EXPECT_EQ(translate("%yes% %no%"), "ja no");
    for (const char* unusable : {"French", "Basque"}) {
        choose(unusable);
        EXPECT_EQ(translate("%yes% %no%"), "yes no") << unusable;
    }
    Content::provide("languages/English.txt", "broken\n");
    choose("German");
    EXPECT_EQ(translate("%yes% %no%"), "ja %%");

    for (const char* empty : {"", "\n  \r\n"}) {
        Content::provide("languages/German.txt", empty);
        // Going through English makes German load anew for the second empty text.
        choose("English");
        choose("German");
    }
    EXPECT_EQ(logged("The language file languages/German.txt has no texts"), 2);
}

TEST_F(LocalizationTest, AppliesToTheScene) {
    Content::provide("languages/French.txt", "yes: \"oui\"");
    Device::systemLanguage = "French";
    loadSceneText(R"(return {
        { name = "hidden", components = { { type = "DisableInLanguage", languages = "German,French" } } },
        { name = "shown", components = { { type = "DisableInLanguage", languages = "English" } },
          { name = "label", active = false, components = { { type = "UiRect" }, { type = "Text", text = "%yes%" } } } },
    })");
    translateCurrentScene();
    EXPECT_FALSE(GameObject::find("hidden"));
    EXPECT_EQ(GameObject::find("shown")->child("label")->get<Text>()->text, "oui");
}

}  // namespace
}  // namespace vellaro
