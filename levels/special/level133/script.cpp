// The secret level. One tap sets off a chain of pots, which ends at a golden one.
#include "levels/special/level133/objects.h"
#include "platform/core/random.h"

namespace vellaro::Level133 {
namespace {

using namespace LevelBase133;

constexpr float potTimeDelay = 0.05f;
constexpr float secondsToAdmireGold = 4;

const Zoom zooms[] = {
    {PottyZoom, camPotty, {}, 2},
    {InsideZoom, camInside, {}, 2},
    {GoldZoom, camGold, {}, 2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camPotty, AudioLib::footstepsLeaves},
    {camPotty, camInside, AudioLib::footstepsStone},
    {camInside, camGold, AudioLib::footstepsStone},
};

struct State {
    // The next pot to burst; 0 until the chain is set off.
    int potCount = 0;
    float potTime = 0;
    // When the gold pot was broken; 0 until then.
    float goldPotTime = 0;
} state;

bool chainRuns() { return state.potCount > 0 && state.potCount < PotList.size() - 1; }

// The chain fades as it runs away, and only every other pot is heard.
void burst(int index) {
    const ElementRef pot = PotList[index];
    const float fade = 1 - 0.8f * static_cast<float>(index) / static_cast<float>(PotList.size());
    pot->soundActivate.maxVolume = Random::cosmetic.range(-0.2f, 0.2f) + fade * 0.4f;
    if (index % 2 == 0) AudioPlayer::play(pot->soundActivate);
    for (const GameObject* child : pot->gameObject->children()) {
        if (const auto shard = child->get<ElementReference>()) stampNow(shard->reference);
    }
}

void updateChain() {
    if (!chainRuns()) return;
    state.potTime += LevelTime::deltaTime;
    while (chainRuns() && potTimeDelay * static_cast<float>(state.potCount) < state.potTime) burst(state.potCount++);
    if (!chainRuns()) GoldZoom->usable = true;
}

void update() {
    updateChain();
    if (state.goldPotTime != 0 && LevelTime::time > state.goldPotTime + secondsToAdmireGold) finishLevel(camGoldFinish);
}

void tap() {
    followZooms(zooms);
    if (Pot000->focused) state.potCount = 1;
    if (Pot120->focused) {
        state.goldPotTime = LevelTime::time;
        limitCameraStackFromHere();
    }
}

}  // namespace

void init() {
    objects.initLevel();
    state = {};
    pushCamera(camMain);
    initWalks(walks);
    for (const ElementRef pot : PotList) pot->usable = false;
    setUsable({Pot000, Pot120}, true);
    GoldZoom->usable = false;
}

void processEvent(InteractionEventType type) {
    if (type == Up) tap();
    if (type == Update) update();
}

}  // namespace vellaro::Level133
