#pragma once

#include "levels/episode4/level123/objects.h"

namespace vellaro::Level123 {

// What a solved panel sets off: something moves, and so marks the panel as solved for good.
struct Reward {
    SceneElement marker, cinema;
    // The last panel of a room frees a key, and taking that closes the quest.
    const char* quest = nullptr;
    SceneElement freed = {};
    float delay = 1;

    bool given() const { return LevelBase::wasStamped(marker); }
    void give() const {
        if (quest) LevelBase::solveQuest(quest);
        LevelBase::stampNow(marker, 1, delay);
        if (cinema) CameraControls::showActionCamera(cinema, 2, 0.5f, 0.5f);
        if (freed) freed->usable = true;
    }
};

}  // namespace vellaro::Level123
