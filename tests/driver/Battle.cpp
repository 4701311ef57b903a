/*
 * Starts matches, waits for them to fill and sets scenes in them, for tests through functions and
 * for scripts through a table of commands built on the same functions. Start goes as far as the
 * search for a room, Enter carries on through WaitForPhase and WaitForTanks, and most of the rest
 * works on a running match. Nothing about the match is kept here: the mode, the tanks and the
 * services are asked for anew at each call. A missing tank or a wait that runs out ends in an
 * exception.
 */
#include "tests/driver/Battle.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/IGameService.h"
#include "game/battle/capture/CapturePointController.h"
#include "game/battle/pickups/BasePickupSpawner.h"
#include "game/battle/zone/BattleZone.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/framework/utility/CustomLayers.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tanks/turret/PathTankGunController.h"
#include "game/ui/battle/hud/GameScreen.h"
#include "tests/driver/Script.h"

namespace Quorval::Battle {
namespace {

// An empty name means Canyon, so the commands can be given without their argument; a name that is
// no arena throws.
Arena ArenaNamed(const std::string& name) {
    const auto arena = name.empty() ? Arena::Canyon : EnumFromName<Arena>(name);
    if (!arena) throw std::runtime_error{"the arenas are Canyon, Valley, Outpost and Harbour"};
    return *arena;
}

std::string Describe(const PlayerGameInfo& info) {
    std::string line = fmt::format("{:3} {:16} slot {:2} kills {} deaths {}", info.id, info.name, info.team,
                                   info.killCount, info.deathCount);
    // A player without a tank at the moment still gets a line, ending after the deaths.
    if (IBattleTank* tank = info.CurrentTank()) {
        const Vec3 at = tank->TankObject().Position();
        line += fmt::format("  {} hp at {:.0f} {:.0f} {:.0f}", tank->DamageHandler().HitPoints(), at.x, at.y, at.z);
    }
    return line + '\n';
}

std::string DescribeMatch() {
    const IGameService& game = App::Get<IGameService>();
    const BattleZone& zone = *game.GetBattleZone();
    const Vec3 centre = zone.PivotPosition();
    std::string text = fmt::format("{}, zone {:.0f} m about {:.0f} {:.0f}", EnumName(GameController::CurrentPhase()),
                                   zone.Radius(), centre.x, centre.z);
    // The score is printed only where the match has a capture point controller.
    if (const auto points = game.GetCapturePointController())
        text += fmt::format(", score {}:{}", points->PlayerScores()[0], points->PlayerScores()[1]);
    text += '\n';
    for (const PlayerGameInfoPtr& info : Mode().playerGameInfos) text += Describe(*info);
    return text;
}

using Arguments = ScriptCommand::Arguments;

const ScriptCommand commands[] = {
    {"search [ARENA]", "start a match as the battle button does (Canyon, Valley, Outpost, Harbour)",
     [](Driver& game, Arguments& words) { Start(game, ArenaNamed(words.Rest())); }},
    {"battle [ARENA]", "start a match and run until every tank is on the field",
     [](Driver& game, Arguments& words) { Enter(game, ArenaNamed(words.Rest())); }},
    {"range [ARENA]", "as battle, with bots that neither drive nor fire",
     [](Driver& game, Arguments& words) { Enter(game, ArenaNamed(words.Rest()), Bots::Idle); }},
    {"arenas", "open the arena choice, whose button the lobby keeps hidden",
     [](Driver& game, Arguments&) {
         WaitForLobby(game);
         Dialogs::Show(ViewName::ChooseLevelScreen);
     }},
    {"match", "print the phase, the zone and everybody's record",
     [](Driver&, Arguments& words) { words.output = DescribeMatch(); }},
    {"place TANK X Z [HEADING]", "set a tank down; TANK is 'us' or a bot's id (-1, -2...)",
     [](Driver&, Arguments& words) {
         IBattleTank& tank = TankNamed(words.Word());
         const Vec2 where = words.Point();
         // A heading left out counts as 0.
         Place(tank, where, static_cast<float>(words.Number(0)));
     }},
    {"drop KIND RARITY [GEAR]", "put a pickup (Tank, RepairKit, Gear, Box) where our tank stands",
     [](Driver&, Arguments& words) {
         const auto kind = EnumFromName<PickupObjectTypes>(words.Word());
         const auto rarity = EnumFromName<ItemRarity>(words.Word());
         const std::string gearName = words.Rest();
         // Without a name the gear is filled in as Armor, so that an empty optional can only mean
         // a name that does not exist, and the one check below covers all three words.
         const auto gear = gearName.empty() ? std::optional{GearTypes::Armor} : EnumFromName<GearTypes>(gearName);
         if (!kind || !rarity || !gear) throw std::runtime_error{"no such kind, rarity or gear"};
         const Vec3 spot = OurTank().TankObject().Position();
         App::Get<IGameService>().GetBasePickupSpawner()->SpawnObject(*kind, spot, spot, Quat{}, *rarity, false, *gear);
     }},
    {"mark TANK", "have the game screen point to a tank while it is out of view, which no match does by itself",
     [](Driver&, Arguments& words) {
         GameScreen* screen = Scenes::Find<GameScreen>();
         if (!screen) throw std::runtime_error{"no game screen"};
         screen->CreateEnemyMarkerWidget(TankNamed(words.Word()).TankObject());
     }},
    {"kill TANK", "destroy a tank, or with 'bots' all of those",
     [](Driver&, Arguments& words) {
         const std::string name = words.Word();
         // The list is complete before the first kill, so the loop does not depend on how the
         // game's own list changes as tanks die.
         for (IBattleTank* tank : name == "bots" ? BotTanks() : std::vector{&TankNamed(name)}) Kill(*tank);
     }},
};

}  // namespace

// Both conditions are needed, as the lobby scene can be current while its loading logo still
// stands. Gives up after 60 seconds.
void WaitForLobby(Driver& game) {
    game.WaitFor(
        [] { return Scenes::Current() == ZandorSceneManager::LobbyScene && !Scenes::FindObject("LoadingLogo"); }, 60,
        "the lobby");
}

// Returns as soon as the search screen is up, without waiting for a match. An arena's value is its
// scene number, so Outpost, two after Canyon's 3, joins with scene 5.
void Start(Driver& game, Arena arena) {
    WaitForLobby(game);
    const int scene = static_cast<int>(arena);
    // The player's data wants the id of the arena's record, not the scene number, so the record is
    // looked up by scene first.
    App::Get<IPlayerDataService>().SetSelectedIdLevel(DBManager::gameArenaTable().GetRecordByIdScene(scene)->id);
    App::Get<IZandorMultiplayerService>().ConnectAndJoinRandomRoom(scene, GameMode::BattleRoyale,
                                                                   IZandorMultiplayerService::ROOM_SEARCH_COUNT);
    Dialogs::Show(ViewName::LookingForOpponentScreen);
}

// The phase is awaited before the tanks, because WaitForTanks asks the mode of a running match for
// its field.
void Enter(Driver& game, Arena arena, Bots bots) {
    Start(game, arena);
    WaitForPhase(game, GamePhase::Playing);
    WaitForTanks(game, bots);
}

// Only the bots alive at the call are destroyed. Each step then waits for the one before to show:
// the coins on the result, its button, the lobby.
void WinAndLeave(Driver& game) {
    for (IBattleTank* bot : BotTanks()) Kill(*bot);
    game.Until("ResultScreen/Coins");
    game.Tap("ResultScreen/Continue", 10);
    WaitForLobby(game);
}

// Goes through teams 0 to 19 and gives a bot to each that has no member, leaving taken slots
// alone. The second at the end lets the game run with the newcomers before the caller goes on.
void FillTheField(Driver& game) {
    constexpr int Slots = 20;
    DeathMatchGameMode& mode = Mode();
    for (int team = 0; team < Slots; ++team) {
        if (mode.GetTeamMemberCount(team) == 0) mode.InstantinateBot(team, mode.AddBotGameInfo("Extra", team, team));
    }
    game.Wait(1);
}

// A later phase counts as well, so a phase that has already passed does not leave the caller
// waiting for it.
void WaitForPhase(Driver& game, GamePhase phase, double seconds) {
    game.WaitFor([phase] { return GameController::CurrentPhase() >= phase; }, seconds, EnumName(phase));
}

void WaitForTanks(Driver& game, Bots bots) {
    const auto areAllThere = [bots] {
        // This is done at every check rather than once at the end, so a bot that appears while
        // others are still missing is stilled at the next check instead of driving off.
        if (bots == Bots::Idle) std::ranges::for_each(BotTanks(), [](IBattleTank* bot) { SetIdle(*bot, true); });
        const std::vector<IBattleTank*> tanks = Mode().Tanks();
        // Being listed is not enough: a tank without hit points keeps the wait going even when the
        // field has its full number.
        return std::ssize(tanks) >= Mode().FieldSize() &&
               std::ranges::all_of(tanks, [](IBattleTank* tank) { return tank->DamageHandler().HitPoints() > 0; });
    };
    game.WaitFor(areAllThere, 30, "all the tanks");
}

// The cast is to a reference, so a mode of another kind throws std::bad_cast instead of giving
// null.
DeathMatchGameMode& Mode() {
    return dynamic_cast<DeathMatchGameMode&>(*App::Get<IGameService>().GetGameMode());
}

IBattleTank& OurTank() {
    IBattleTank* tank = Mode().OurTank();
    if (!tank) throw std::runtime_error{"we have no tank"};
    return *tank;
}

// "us" has to be tried first, since std::stoi throws on anything that does not start with a
// number. "-2" becomes the id -2; an unknown id and a player without a tank give the same error.
IBattleTank& TankNamed(const std::string& name) {
    if (name == "us") return OurTank();
    const PlayerGameInfoPtr info = Mode().GetGameInfoById(std::stoi(name));
    if (!info || !info->CurrentTank()) throw std::runtime_error{name + " has no tank"};
    return *info->CurrentTank();
}

// Filters a copy, so the mode's own list stays whole and callers may destroy tanks while going
// through the result.
std::vector<IBattleTank*> BotTanks() {
    std::vector<IBattleTank*> tanks = Mode().Tanks();
    std::erase_if(tanks, [](const IBattleTank* tank) { return !tank->IsBot() || !tank->IsAlive(); });
    return tanks;
}

// The ray starts at height 200 and reaches 400 down, so it finds ground between 200 and -200. The
// second part of `where` is the world's z. Triggers and other layers are passed through, and
// value() throws when nothing is hit.
void Place(IBattleTank& tank, Vec2 where, float heading) {
    const Ray down{{where.x, 200, where.y}, -Axis::Up};
    const auto ground = Physics::Raycast(down, 400, CustomLayers::Mask(CustomLayers::Default), Triggers::Ignore);
    Object& object = tank.TankObject();
    // Slightly above the hit, so that the tank settles onto the ground rather than starting inside
    // it: ground at 12 puts it at 12.2.
    object.SetPosition(ground.value().point + Axis::Up * 0.2f);
    object.SetEuler({0, heading, 0});
    // Without this the tank would carry the speed and spin it had before into its new place.
    object.Require<RigidBody>().SetVelocity(Vec3{0});
    object.Require<RigidBody>().SetAngularVelocity(Vec3{0});
}

void Hurt(IBattleTank& tank, int hitPoints) {
    tank.DamageHandler().Damage({.damage = hitPoints});
}

// Goes through the ordinary damage handling, so it counts on no tank having more than 100,000 hit
// points.
void Kill(IBattleTank& tank) {
    Hurt(tank, 100'000);
}

// Driving is held back by a flag, while the gun's controller is switched off as a whole. Both
// follow the same value, so passing false undoes it.
void SetIdle(IBattleTank& bot, bool isIdle) {
    bot.TankObject().Require<PathTankController>().canControl = !isIdle;
    bot.TankObject().Require<PathTankGunController>().SetEnabled(!isIdle);
}

}  // namespace Quorval::Battle
