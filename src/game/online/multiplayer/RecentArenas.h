#pragma once

#include <vector>

#include "engine/scene/Module.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

struct GameArenaRecord;

/// The arenas that were played in this run, `Use<RecentArenas>()`, so that the next match can be somewhere else.
class RecentArenas : public Module {
public:
    void Add(int idScene) { lastIdScene.push_back(idScene); }

    /// The arenas that a rank allows, without the recent ones. Once there are as many of those as the rank allows
    /// they are all forgotten, so some arena always remains.
    std::vector<const GameArenaRecord*> Choices(int playerRank);

private:
    std::vector<int> lastIdScene;
};

}  // namespace Quorval
