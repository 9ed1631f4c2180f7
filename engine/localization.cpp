/*
 * Loads the texts of the chosen language and puts them in place of the keys in labels. init fills
 * two dictionaries, and every lookup tries the chosen language before English. translate walks a
 * text once, gathers a key between two percent signs, and lets appendValue shape the value by the
 * markers seen so far. init has to run before any translation, or each key comes out as the
 * missing sign.
 */
#include "engine/localization.h"

#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/runtime.h"
#include "platform/services/service_screen.h"
#include "platform/ui/text.h"

namespace vellaro::Localization {

std::string currentLanguage;

namespace {

Dictionary dictionary;
// English, when another language is chosen.
Dictionary backupDictionary;

const Runtime::Hook resetHook = Runtime::onReset([] {
    currentLanguage.clear();
    dictionary.clear();
    backupDictionary.clear();
});

// What translate has seen before the key closes. The bang outranks the dollar, and the dollar
// outranks the hash.
struct Markers {
    bool bang = false;
    bool dollar = false;
    bool hash = false;
};

// Counts from 0; empty past the last line.
std::string_view lineOf(std::string_view text, int index) {
    for (; index > 0; --index) {
        const size_t end = text.find('\n');
        if (end == text.npos) return {};
        text.remove_prefix(end + 1);
    }
    // Without a further line break, find gives npos and substr takes all that is left.
    return text.substr(0, text.find('\n'));
}

void appendValue(std::string& output, std::string_view value, Markers markers) {
    if (markers.bang) {
        output += lineOf(value, 0);
    } else if (markers.dollar) {
        // The second line loses each '+' and gets a space for each '!', and the third follows
        // unchanged with no break between them. A value with the lines "A", "b!c+" and "d" gives
        // "b cd".
        for (const char c : lineOf(value, 1)) {
            if (c != '+') output += c == '!' ? ' ' : c;
        }
        output += lineOf(value, 2);
    } else {
        for (const char c : value) {
            if (c != '!' || !markers.hash) output += c;
        }
    }
}

}  // namespace

void init() {
    if (Device::systemLanguage == currentLanguage) return;
    // Set before loading, so a language whose file fails is not tried again on every call; its
    // texts then come from English.
    currentLanguage = Device::systemLanguage;
    Log::info("Selected language: {}", currentLanguage);
    ServiceScreen::localize = translateObject;
    dictionary = loadLanguage(currentLanguage).value_or(Dictionary());
    backupDictionary.clear();
    if (currentLanguage != DEFAULT_LANGUAGE) backupDictionary = loadLanguage(DEFAULT_LANGUAGE).value_or(Dictionary());
}

std::optional<Dictionary> loadLanguage(std::string_view language) {
    Log::info("loading language");
    const std::string path = fmt::format("languages/{}.txt", language);
    const std::optional<std::string> text = Content::readText(path);
    Log::info("Language load: {}", text ? path : "");
    if (!text) return std::nullopt;
    std::optional<Dictionary> words = parseYaml(*text, language);
    if (words && words->empty()) Log::warning("The language file {} has no texts", path);
    return words;
}

// The reference points into a dictionary, so it must not be kept across an init, which replaces
// the contents.
const std::string& lookupInDictionary(std::string_view key) {
    for (const Dictionary* words : {&dictionary, &backupDictionary}) {
        if (const auto found = words->find(key); found != words->end()) return found->second;
    }
    static const std::string missing = "%%";
    return missing;
}

std::string translate(std::string_view text) {
    std::string output;
    std::string key;
    bool insideKey = false;
    Markers markers;
    for (const char c : text) {
        // Outside a key a '!' is ordinary text and is copied. '#' and '$' act in both places and
        // never reach the output.
        if (c == '!' && insideKey) {
            markers.bang = true;
        } else if (c == '#') {
            markers.hash = true;
        } else if (c == '$') {
            markers.dollar = true;
        } else if (c != '%') {
            (insideKey ? key : output) += c;
        } else if (!insideKey) {
            insideKey = true;
        } else {
            appendValue(output, lookupInDictionary(key), markers);
            key.clear();
            insideKey = false;
            // The hash lasts to the end of the text, while the other two serve one key only.
            markers = {.hash = markers.hash};
        }
    }
    return output;
}

void translateCurrentScene() {
    for (GameObject* root : GameObject::roots()) translateObject(*root);
}

void translateObject(GameObject& object) {
    object.forEachInTree([](GameObject& each) {
        // One scene translates itself every frame, so a text without markup is not even copied.
        const Handle<Text> label = each.get<Text>();
        // The result overwrites the markup, so a label once translated has lost its keys and does
        // not follow a later change of language.
        if (label && label->text.find_first_of("%#$") != std::string::npos) label->text = translate(label->text);
    });
}

}  // namespace vellaro::Localization
