/*
 * Defines the publisher's addresses from macros that the build supplies, and tests whether an
 * outside address has a form that may be opened.
 */
#include "frontend/publisher.h"

#include <algorithm>

#include "platform/scene/runtime.h"

namespace vellaro::Publisher {

const std::string_view adsGameId = VELLARO_ADS_GAME_ID;
const std::string_view rateUrl = VELLARO_RATE_URL;
const std::string_view productUrl = VELLARO_PRODUCT_URL;
const std::string_view makerUrl = VELLARO_MAKER_URL;
const std::string_view moreGamesPublisher = VELLARO_PUBLISHER_URL;
const std::array<std::string_view, 3> outroVellaro{VELLARO_EPISODE_1_URL, VELLARO_EPISODE_2_URL, VELLARO_EPISODE_3_URL};

std::string crossPromoUrl = VELLARO_CROSS_PROMO_URL;
std::string moreGamesStart = VELLARO_MORE_GAMES_START_URL;
std::string moreGamesEnd = VELLARO_MORE_GAMES_END_URL;

namespace {

// Promotion settings can overwrite these two while the program runs, so a reset restores the
// built-in values.
const Runtime::Hook resetHook = Runtime::onReset([] {
    moreGamesStart = VELLARO_MORE_GAMES_START_URL;
    moreGamesEnd = VELLARO_MORE_GAMES_END_URL;
});

}  // namespace

bool isSafeLink(std::string_view url) {
    // The scheme macro must be a string literal, as it is joined to "://" at compile time. The
    // match is case-sensitive.
    const bool knownScheme = url.starts_with("https://") || url.starts_with(VELLARO_STORE_SCHEME "://");
    // Admits only printable ASCII without spaces.
    return knownScheme && std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c <= '~'; });
}

}  // namespace vellaro::Publisher
