#include "engine/scene/Resources.h"
#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/dialogs/IDialogsService.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/framework/network/Network.h"
#include "game/online/levels/ILevelLoaderService.h"

namespace Quorval {
namespace {

using namespace ZandorSceneManager;

constexpr float VersusSeconds = 1.5f;

/// Loads a bot's tank with all that it refers to, so that the first bots of a match do not stall it.
void WarmUp(const TankRecord& tank) {
    const std::string path = fmt::format("Tanks/{0}/Bot{0}", tank.tankPrefab);
    if (!Use<Network>().CacheTemplate(path)) return;
    Resources::Load<Template>(path)->Peek();
    Log::Info("Load tank = {}", path);
}

/// The tanks of the first ranks, and the hangar tanks, in which bots start at any rank.
std::vector<const TankRecord*> TanksToWarmUp() {
    const std::vector<int> earlyCards = DBManager::chestPlayerRankTable().GetTankCardsInRankRange(0, 1);
    return DBManager::tankTable().FindAll([&](const TankRecord& tank) {
        return tank.idTankPlaceType == TankPlaceTypes::Hangar || std::ranges::count(earlyCards, tank.idItem) > 0;
    });
}

}  // namespace

/// The loader scene's one behaviour: it goes straight on to the lobby, or shows the versus screen ahead of an arena.
class LevelLoader : public DIBehaviour {
    void onAppInitialized() override {
        for (const ViewName view : {ViewName::ResultScreen, ViewName::GameScreen, ViewName::TankChooseScreen}) {
            Dialogs::Close(view);
        }
        // These are still open when an earlier load was given up, as when the connection breaks.
        CloseMatchSetupViews();
        if (!IsBoundForArena()) return LoadLobby();
        _dialogsService->createDialog(ViewName::VersusScreen,
                                      DialogCreationOptions::DisplayWithoutAnimation | DialogCreationOptions::NoShroud);
        Run(LoadArena());
    }

    bool IsBoundForArena() const {
        const int level = _levelLoaderService->LevelForLoad();
        return level >= FirstArenaScene && Scenes::Exists(level);
    }

    static void CloseMatchSetupViews() {
        for (const ViewName view : {ViewName::VersusScreen, ViewName::SpawnDialog}) Dialogs::Close(view, true);
    }

    void LoadLobby() {
        _levelLoaderService->SetLevelForLoad(LobbyScene);
        Scenes::LoadGradually(LobbyScene);
    }

    Routine LoadArena() {
        co_await Seconds(VersusSeconds);
        for (const TankRecord* tank : TanksToWarmUp()) {
            Log::Guarded("warming up a tank", [tank] { WarmUp(*tank); });
            co_await NextFrame();
        }
        if (IsBoundForArena()) {
            Scenes::LoadGradually(_levelLoaderService->LevelForLoad());
        } else {
            CloseMatchSetupViews();
            LoadLobby();
        }
    }

    Inject<ILevelLoaderService> _levelLoaderService{this};
    Inject<IDialogsService> _dialogsService{this};
};

namespace {
const Registered<LevelLoader> registered;
}

}  // namespace Quorval
