// The game's texts in the player's language, with English for whatever that language lacks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vellaro {

class GameObject;

namespace Localization {

using Dictionary = std::map<std::string, std::string, std::less<>>;

inline constexpr std::string_view DEFAULT_LANGUAGE = "English";

// The name of the chosen language, empty before the first init.
extern std::string currentLanguage;

// Follows the system language. Costs nothing while that stays the same.
void init();

// Nothing when the language's file is missing or broken.
std::optional<Dictionary> loadLanguage(std::string_view language);

// Reads lines of the form `key: "value"`. Nothing when the text is broken; `name` says where in the logged error.
std::optional<Dictionary> parseYaml(std::string_view text, std::string_view name);

// "%%" for a key that neither the chosen language nor English has.
const std::string& lookupInDictionary(std::string_view key);

// Replaces every %key% by its value. %!key% gives the value's first line and %$key% its second and third; after a '#'
// values lose their '!'.
std::string translate(std::string_view text);

// Translates the interface texts of every loaded scene, or of one object and all below it, active or not.
void translateCurrentScene();
void translateObject(GameObject& object);

}  // namespace Localization
}  // namespace vellaro
