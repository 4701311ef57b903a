/*
 * Installs a module that edits the profile once, in the first late update that finds the user
 * database ready.
 */
#include "tests/driver/ReturningPlayer.h"

#include "engine/scene/Module.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"

namespace Quorval {
namespace {

class ProfileEditor : public Module {
    void AfterUpdate() override {
        // The order matters: `done` is set only once the database is ready, so earlier frames do
        // not use up the single edit.
        if (!UserDBManager::WasInited() || std::exchange(done, true)) return;
        UserRecord& user = UserDBManager::user().Current();
        user.completeTutorialStages = 2;
        // Keeps a higher count that the profile already has.
        user.tutorialBattleCount = std::max(user.tutorialBattleCount, 1);
        if (user.playerName.empty()) user.playerName = "Tester";
        user.Save();
    }

    bool done = false;
};

}  // namespace

void PlayAsReturningPlayer() {
    Use<ProfileEditor>();
}

}  // namespace Quorval
