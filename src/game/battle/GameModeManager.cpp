/*
 * Switches on the objects of the one mode that the room names, then announces the local player.
 * The children are all switched off at initialisation, ActivateGameMode wakes those of the
 * matching entry, and ReportReady reopens the network queue before it sends the spawn request,
 * which each receiving client passes to its current mode.
 */
#include "game/battle/GameModeManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/multiplayer/PropertyKeys.h"

namespace Quorval {
namespace {

const Registered<GameModeManager> registered;

constexpr float SettlingTime = 0.5f;

}  // namespace

void GameModeManager::GameModeInfo::Describe(Fields& fields) {
    fields.Required("gameMode", gameMode);
    fields.Required("gameModeObjects", gameModeObjects);
    fields.Required("baseGameMode", baseGameMode);
}

void GameModeManager::Describe(Fields& fields) {
    fields.Required("gameModes", gameModes);
}

void GameModeManager::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("RequestPlayerSpawnRPC", &GameModeManager::RequestPlayerSpawnRPC);
}

void GameModeManager::onAppInitialized() {
    _gameService->SetGameModeManager(this);
    for (Object* child : Self().Children()) child->SetActive(false);
}

void GameModeManager::ActivateGameMode(GameMode gameMode) {
    const auto entry = std::ranges::find(gameModes, gameMode, &GameModeInfo::gameMode);
    // An arena without an entry for the mode cannot run the match, so the player leaves the room
    // and no object is switched on.
    if (entry == gameModes.end()) {
        Log::Error("This arena has no game mode {}", EnumName(gameMode));
        return App::Get<IZandorMultiplayerService>().LeaveRoom(true);
    }
    // Set before the queue reopens, because RequestPlayerSpawnRPC drops a request while this is
    // empty.
    currentGameMode = *entry;
    for (const Ref<Object>& object : entry->gameModeObjects) object->SetActive(true);
    Run(ReportReady());
}

Routine GameModeManager::ReportReady() {
    co_await NextFrame();
    co_await Seconds(SettlingTime);
    // What the others have said since this player joined was held back until there was a mode to hear it.
    Use<Network>().SetQueueRunning(true);
    co_await Seconds(SettlingTime);
    Use<Network>().SetPlayerProperties({{PlayerKey::Ready, true}});
    co_await NextFrame();
    // Buffered, so that players who join later also learn that this one is ready.
    Rpc(&GameModeManager::RequestPlayerSpawnRPC, Target::AllBuffered);
}

void GameModeManager::RequestPlayerSpawnRPC(const Net::Player& sender) {
    if (currentGameMode) currentGameMode->baseGameMode->PlayerReady(sender.id);
}

}  // namespace Quorval
