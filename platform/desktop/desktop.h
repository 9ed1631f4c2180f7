// Tells the game about the machine: fills in Device from what the desktop knows.
#pragma once

#include <string>
#include <string_view>

namespace vellaro::Desktop {

// With no folder given, data goes to the user's own, under the application's name. Warns when it cannot be written.
void describeDevice(const std::string& application, const std::string& dataFolder);

// "de" is "German". English for a code that is not known.
std::string_view languageNamed(std::string_view code);
// Links may come from the network, and the desktop would open anything, a local program included.
bool isWebOrMailLink(std::string_view url);

}  // namespace vellaro::Desktop
