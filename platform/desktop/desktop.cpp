/*
 * Device is filled in with what SDL knows: a data folder that is tried with a real write, the name
 * of the language, and the function that opens links. Trouble with the folder or a link is logged
 * and not raised, so the game can still start. Each link passes a filter before it reaches SDL.
 */
#include "platform/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace vellaro::Desktop {
namespace {

// SDL allocates these results itself, so they go back through SDL_free and not through delete.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

constexpr std::pair<std::string_view, std::string_view> languages[] = {
    {"cs", "Czech"},   {"da", "Danish"},    {"de", "German"},    {"el", "Greek"},     {"es", "Spanish"},
    {"fi", "Finnish"}, {"fr", "French"},    {"hu", "Hungarian"}, {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},  {"nb", "Norwegian"}, {"nl", "Dutch"},     {"pl", "Polish"},    {"pt", "Portuguese"},
    {"ru", "Russian"}, {"sv", "Swedish"},   {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"zh", "Chinese"}};

std::string usersDataFolder(const std::string& application) {
    // SDL_GetPrefPath also creates the folder, and gives null when it cannot.
    if (const SdlMemory<char> folder{SDL_GetPrefPath(nullptr, application.c_str())}) return folder.get();
    Log::warning("There is no folder for the user's data ({}): progress will not be kept", SDL_GetError());
    return Files::makeTemporaryFolder();
}

bool isWritable(const std::string& folder) {
    // Writing and removing a file shows what a look at the permissions may miss, such as a disk
    // mounted read-only.
    const std::string probe = Files::join(folder, ".probe");
    return Files::replace(probe, {}) && Files::remove(probe);
}

void openLink(const std::string& url) {
    if (!isWebOrMailLink(url)) return Log::warning("Not a link to open: {}", url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

void describeDevice(const std::string& application, const std::string& dataFolder) {
    Device::dataFolder = dataFolder.empty() ? usersDataFolder(application) : dataFolder;
    if (!isWritable(Device::dataFolder)) {
        Log::warning("Cannot write to {}: progress will not be saved", Device::dataFolder);
    }
    const SdlMemory<SDL_Locale> locale{SDL_GetPreferredLocales()};
    // SDL may give no list at all, and a list ends with an entry whose language is null, so both
    // are checked. Only the first entry, the most preferred, counts.
    Device::systemLanguage = languageNamed(locale && locale->language ? locale->language : "");
    Device::openUrl = openLink;
}

std::string_view languageNamed(std::string_view code) {
    for (const auto& [known, name] : languages) {
        if (known == code) return name;
    }
    return "English";
}

bool isWebOrMailLink(std::string_view url) {
    // The letters are taken as unsigned because the bytes of UTF-8 text above 0x7F could otherwise
    // be negative and pass for control characters.
    const bool printable = std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
    return printable && (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:"));
}

}  // namespace vellaro::Desktop
