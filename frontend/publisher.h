// The publisher's addresses and identifiers. The build sets them: see cmake/publisher.cmake.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vellaro::Publisher {

inline constexpr std::string_view PlacementAdReward = "rewardedVideo";

extern const std::string_view adsGameId;
extern const std::string_view rateUrl;
extern const std::string_view productUrl;
extern const std::string_view makerUrl;
extern const std::string_view moreGamesPublisher;
// The store pages of the first three episodes.
extern const std::array<std::string_view, 3> outroVellaro;

// Where the promotion settings and pictures are; ends in "/".
extern std::string crossPromoUrl;
// The promotion settings replace these two.
extern std::string moreGamesStart;
extern std::string moreGamesEnd;

// Whether an address from outside may be handed to the device to open: a secure web page or a page of the store.
bool isSafeLink(std::string_view url);

}  // namespace vellaro::Publisher
