#pragma once

#include "game/battle/GameController.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/mode/DeathMatchGameMode.h"
#include "tests/driver/Driver.h"

/// Gets a returning player into a match, and sets scenes there:
///
///     Driver game{{.returningPlayer = true}};
///     Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
///     Battle::Place(*Battle::BotTanks().front(), {0, -150});
namespace Quorval::Battle {

/// By their scenes.
enum class Arena { Canyon = 3, Valley, Outpost, Harbour };

enum class Bots {
    Fight,
    /// They stay where they are put, and hold their fire.
    Idle,
};

void WaitForLobby(Driver& game);
/// Waits for the lobby, and does what its battle button does once it has drawn an arena.
void Start(Driver& game, Arena arena = Arena::Canyon);
/// Starts a match and plays on until the battle has begun and every tank is on the field.
void Enter(Driver& game, Arena arena = Arena::Canyon, Bots bots = Bots::Fight);
void WaitForPhase(Driver& game, GamePhase phase, double seconds = 60);
void WaitForTanks(Driver& game, Bots bots);
/// Destroys every bot, and goes on from the result by its button until the lobby is back.
void WinAndLeave(Driver& game);
/// Fills the slots that a room keeps free.
void FillTheField(Driver& game);

/// These throw when there is none.
DeathMatchGameMode& Mode();
IBattleTank& OurTank();
/// "us", or a bot's id.
IBattleTank& TankNamed(const std::string& name);
/// The living ones.
std::vector<IBattleTank*> BotTanks();

/// Sets a tank down at rest on the ground at that x and z.
void Place(IBattleTank& tank, Vec2 where, float heading = 0);
/// Hit points lost to nobody.
void Hurt(IBattleTank& tank, int hitPoints);
void Kill(IBattleTank& tank);
void SetIdle(IBattleTank& bot, bool isIdle);

}  // namespace Quorval::Battle
