/*
 * Puts the static functions of DBManager and UserDBManager behind one interface, so that callers
 * need neither header. The object holds no state of its own, and each call reads the managers
 * afresh.
 */
#include "game/data/IDatabaseManagers.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/playerdb/UserDBManager.h"

namespace Quorval {
namespace {

class DatabaseManagers final : public IDatabaseManagers {
public:
    void Init(Behaviour& initScript) const override { DBManager::Init(initScript); }
    bool WasInited() const override { return DBManager::WasInited() && UserDBManager::WasInited(); }
    float GameLoadingProgress() const override { return DBManager::loadingProgress(); }
    float UserLoadingProgress() const override { return UserDBManager::loadingProgress(); }
    std::optional<std::string> LoadError() const override {
        return DBManager::LoadError() ? DBManager::LoadError() : UserDBManager::LoadError();
    }
};

}  // namespace

const IDatabaseManagers& IDatabaseManagers::Get() {
    // Built on the first call and shared by later ones, so callers may keep the reference.
    static const DatabaseManagers managers;
    return managers;
}

}  // namespace Quorval
