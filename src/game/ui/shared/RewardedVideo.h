#pragma once

#include <functional>

#include "game/online/ads/IAdvertisementService.h"

namespace Quorval {

using ShowVideo = void (IAdvertisementService::*)(Engine::Behaviour&, IAdvertisementService::Callback);

/// Blocks the screens while a video plays, and calls `reward` if it was watched to its end. The widget that asked may
/// be gone by then, so `reward` must not count on it.
void WatchVideo(ShowVideo show, std::function<void()> reward);

}  // namespace Quorval
