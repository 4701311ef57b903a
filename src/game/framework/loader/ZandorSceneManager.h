#pragma once

#include "engine/scene/Scenes.h"

/// The game's scenes by index.
namespace Quorval::ZandorSceneManager {

inline constexpr int StartScene = 0;
inline constexpr int LobbyScene = 1;
inline constexpr int LoaderScene = 2;
/// Also the tutorial's.
inline constexpr int FirstArenaScene = 3;

inline int GetActiveSceneIndex() {
    return Engine::Scenes::Current();
}

}  // namespace Quorval::ZandorSceneManager
