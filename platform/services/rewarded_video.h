// Videos that the player may watch for a reward. On the desktop one is a short placeholder screen.
#pragma once

#include <functional>
#include <string_view>

namespace vellaro::RewardedVideo {

enum class Result { Failed = 0, Skipped = 1, Finished = 2 };

std::string_view nameOf(Result result);

bool isSupported();
bool isInitialized();
void initialize(std::string_view gameId, bool testMode);

// False before initialize and while a video is showing.
bool isReady(std::string_view placement);

// `done` is called once, on a later frame, and maybe after the caller's scene is gone: capture a handle.
void show(std::string_view placement, std::function<void(Result)> done);

}  // namespace vellaro::RewardedVideo
