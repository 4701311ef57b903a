/*
 * Combines the state of the game tables and the player's database into one answer for loading
 * code.
 */
#include "game/data/services/DatabaseService.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/playerdb/UserDBManager.h"

namespace Quorval {

void DatabaseService::Load(Behaviour& owner) {
    DBManager::Init(owner);
}

bool DatabaseService::IsLoaded() const {
    return DBManager::WasInited() && UserDBManager::WasInited();
}

float DatabaseService::LoadingProgress() const {
    // Both halves weigh the same: 1 and 0.5 give 0.75.
    return (DBManager::loadingProgress() + UserDBManager::loadingProgress()) / 2;
}

std::optional<std::string> DatabaseService::LoadError() const {
    // An error in the game tables takes precedence.
    return DBManager::LoadError() ? DBManager::LoadError() : UserDBManager::LoadError();
}

}  // namespace Quorval
