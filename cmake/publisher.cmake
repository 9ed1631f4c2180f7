# The publisher's addresses. They default to reserved example domains; a store's build sets its own, for example with
# -DVELLARO_RATE_URL=...
function(publisher_setting name default meaning)
    set(VELLARO_${name} ${default} CACHE STRING ${meaning})
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/frontend/publisher.cpp APPEND PROPERTY
        COMPILE_DEFINITIONS VELLARO_${name}="${VELLARO_${name}}")
endfunction()

set(store https://store.example.com)
publisher_setting(STORE_SCHEME market "The scheme of links that open the store's application")
publisher_setting(ADS_GAME_ID vellaro "The video advertising service's identifier of the game")
publisher_setting(CROSS_PROMO_URL https://promo.vellaro.example/ "Where the promotion settings and pictures are")
publisher_setting(PRODUCT_URL https://vellaro.example.com/ "The game's web site")
publisher_setting(MAKER_URL https://tamsel.example.com/ "The maker's web site")
publisher_setting(RATE_URL ${store}/vellaro4 "The game's page in the store")
publisher_setting(PUBLISHER_URL ${store}/tamsel "The store's list of the publisher's games")
publisher_setting(MORE_GAMES_START_URL ${store}/vellaro1?referrer=vellaro4-start "The game that the title promotes")
publisher_setting(MORE_GAMES_END_URL ${store}/vellaro1?referrer=vellaro4-end "The game that the last page promotes")
foreach(episode 1 2 3)
    publisher_setting(EPISODE_${episode}_URL ${store}/vellaro${episode} "That episode's page in the store")
endforeach()
