#include "levels/episode3/level54/swappers.h"

#include "engine/audio/audio_player.h"
#include "platform/core/clock.h"

namespace vellaro::Level54 {
namespace {

// How far a picked tile stands out of its board, and how fast the tiles move, in units a second.
constexpr float firstStandsOut = 2, secondStandsOut = 1, tileSpeed = 20;
constexpr float swapDelay = 0.25f;

void pick(SwapperSelection& selection, const Elements& elements) {
    for (const ElementRef tile : elements) {
        if (!tile->focused) continue;
        if (!selection.swapperFirst) {
            selection.swapperFirst = tile;
            AudioPlayer::play(tile->soundCustom);
        } else if (!selection.swapperSecond) {
            selection.swapperSecond = tile;
            if (tile != selection.swapperFirst) AudioPlayer::play(tile->soundCustom);
            selection.countdownToSwap = swapDelay;
        }
    }
}

// Each tile heads for its place, standing out along its own facing while it is picked.
void glide(const SwapperSelection& selection, const Elements& elements, const Elements& positions,
           const SwapperOrder& order) {
    for (int i = 0; i < elements.size(); ++i) {
        GameObject& tile = *elements[i]->gameObject;
        const float out = elements[i] == selection.swapperFirst    ? firstStandsOut
                          : elements[i] == selection.swapperSecond ? secondStandsOut
                                                                   : 0;
        const Vector3 target =
            positions[order[i]]->gameObject->localPosition() + tile.localRotation() * Vector3::forward * out;
        tile.setLocalPosition(moveTowards(tile.localPosition(), target, tileSpeed * Time::deltaTime));
    }
}

// A pair from two boards is dropped; a pair from the other board is the other board's business.
void swapWhenDue(SwapperSelection& selection, const Elements& elements, SwapperOrder& order) {
    if (!selection.swapperFirst || !selection.swapperSecond) return;
    const int a = indexOf(elements, selection.swapperFirst), b = indexOf(elements, selection.swapperSecond);
    if (a < 0 && b < 0) return;
    if (a < 0 || b < 0) {
        selection.swapperFirst = selection.swapperSecond = {};
        return;
    }
    selection.countdownToSwap -= Time::deltaTime;
    if (selection.countdownToSwap > 0) return;
    AudioPlayer::play(selection.swapperFirst->soundCustom);
    std::swap(order[a], order[b]);
    selection.swapperFirst = selection.swapperSecond = {};
}

}  // namespace

void updateSwapperPositions(InteractionEventType type, SwapperSelection& selection, const Elements& elements,
                            const Elements& positions, SwapperOrder& order) {
    if (type == InteractionEventType::Up) pick(selection, elements);
    if (type != InteractionEventType::Update) return;
    glide(selection, elements, positions, order);
    swapWhenDue(selection, elements, order);
}

bool checkIfSwapCorrect(const SwapperOrder& order) {
    for (int i = 0; i < order.size(); ++i) {
        if (order[i] != i) return false;
    }
    return true;
}

}  // namespace vellaro::Level54
