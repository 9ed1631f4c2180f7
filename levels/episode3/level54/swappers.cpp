#include "levels/episode3/level54/swappers.h"

#include "engine/audio/audio_player.h"
#include "platform/core/clock.h"

namespace vellaro::Level54 {
namespace {

// How far a picked tile stands out of its board, and how fast the tiles move, in units a second.
constexpr float firstStandsOut = 2, secondStandsOut = 1, tileSpeed = 20;
constexpr float swapDelay = 0.25f;

void pick(SwapperSelection& selection, const Elements& tiles) {
    for (const ElementRef tile : tiles) {
        if (!tile->focused) continue;
        if (!selection.first) {
            selection.first = tile;
            AudioPlayer::play(tile->soundCustom);
        } else if (!selection.second) {
            selection.second = tile;
            if (tile != selection.first) AudioPlayer::play(tile->soundCustom);
            selection.countdown = swapDelay;
        }
    }
}

// Each tile heads for its place, standing out along its own facing while it is picked.
void glide(const SwapperSelection& selection, const Elements& tiles, const Elements& places,
           const SwapperOrder& order) {
    for (int i = 0; i < tiles.size(); ++i) {
        GameObject& tile = *tiles[i]->gameObject;
        const float out = tiles[i] == selection.first    ? firstStandsOut
                          : tiles[i] == selection.second ? secondStandsOut
                                                         : 0;
        const Vector3 target =
            places[order[i]]->gameObject->localPosition() + tile.localRotation() * Vector3::forward * out;
        tile.setLocalPosition(moveTowards(tile.localPosition(), target, tileSpeed * Time::deltaTime));
    }
}

// A pair from two boards is dropped; a pair from the other board is the other board's business.
void swapWhenDue(SwapperSelection& selection, const Elements& tiles, SwapperOrder& order) {
    if (!selection.first || !selection.second) return;
    const int a = indexOf(tiles, selection.first), b = indexOf(tiles, selection.second);
    if (a < 0 && b < 0) return;
    if (a < 0 || b < 0) {
        selection.first = selection.second = {};
        return;
    }
    selection.countdown -= Time::deltaTime;
    if (selection.countdown > 0) return;
    AudioPlayer::play(selection.first->soundCustom);
    std::swap(order[a], order[b]);
    selection.first = selection.second = {};
}

}  // namespace

void updateSwappers(InteractionEventType type, SwapperSelection& selection, const Elements& tiles,
                    const Elements& places, SwapperOrder& order) {
    if (type == InteractionEventType::Up) pick(selection, tiles);
    if (type != InteractionEventType::Update) return;
    glide(selection, tiles, places, order);
    swapWhenDue(selection, tiles, order);
}

bool inOrder(const SwapperOrder& order) {
    for (int i = 0; i < order.size(); ++i) {
        if (order[i] != i) return false;
    }
    return true;
}

}  // namespace vellaro::Level54
