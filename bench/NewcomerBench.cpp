#include <cstdio>
#include <fstream>
#include <random>

#include "bench/Bench.h"
#include "bench/Children.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/battle/zone/BattleZone.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tanks/turret/PathTankGunController.h"
#include "game/tanks/weapons/BaseWeaponController.h"
#include "game/tanks/weapons/BaseWeaponMotor.h"
#include "tests/driver/Battle.h"

namespace {

using namespace Quorval;

constexpr int BattlesEach = 20;
constexpr int GamesAtOnce = 3;
/// Far past the zone's last step, so that a battle that has not ended by then is a fault.
constexpr double LongestBattle = 900;

constexpr Battle::Arena Arenas[] = {Battle::Arena::Canyon, Battle::Arena::Valley, Battle::Arena::Outpost,
                                    Battle::Arena::Harbour};

enum class Style { Fighter, Hider };

struct Outcome {
    int place = 0;
    double secondsAlive = 0;
    int kills = 0;
};

/// Holds the keys that a player would hold this frame, and lets go of the others.
class Keys {
public:
    explicit Keys(Driver& game) : game(game) {}

    void Hold(Key key, bool isHeld) {
        bool& held = this->held[static_cast<std::size_t>(key)];
        if (held != isHeld) game.Post(KeyEvent{key, isHeld});
        held = isHeld;
    }

private:
    Driver& game;
    std::array<bool, KeyCount> held{};
};

float HorizontalDistance(Vec3 a, Vec3 b) {
    return glm::distance(Vec2{a.x, a.z}, Vec2{b.x, b.z});
}

IBattleTank* NearestEnemy(const IBattleTank& us) {
    IBattleTank* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (IBattleTank* tank : Battle::Mode().Tanks()) {
        if (tank == &us || !tank->IsAlive() || !Sides::AreEnemies(tank->Team(), us.Team())) continue;
        const float distance = HorizontalDistance(tank->TankObject().Position(), us.TankObject().Position());
        if (distance < best) best = distance, nearest = tank;
    }
    return nearest;
}

/// Turns toward a point and drives at it, as W with A or D would.
void DriveTo(Keys& keys, const IBattleTank& us, Vec3 goal) {
    const Object& tank = us.TankObject();
    const Vec3 way = goal - tank.Position();
    const Vec3 ahead = tank.Forward();
    const float turn = SignedAngle({ahead.x, 0, ahead.z}, {way.x, 0, way.z}, Axis::Up);
    keys.Hold(Key::W, std::abs(turn) < 60);
    keys.Hold(Key::D, turn > 8);
    keys.Hold(Key::A, turn < -8);
}

void Stop(Keys& keys) {
    for (const Key key : {Key::W, Key::A, Key::D}) keys.Hold(key, false);
}

/// A newcomer's hand: the view swings at a mouse's pace, lands a little off the tank and wanders, and the gun fires
/// once it has come near.
struct Hand {
    static constexpr float DegreesPerSecond = 120;
    static constexpr float FiringAngle = 2.5f;
    /// Metres off the middle of the target, drawn anew every second.
    static constexpr float Miss = 1.6f;
    /// It drives at an enemy until this near.
    static constexpr float Close = 25;

    std::mt19937 random;
    Vec3 miss{0};
    double nextMiss = 0;
};

/// Keeps inside the zone, drives at the nearest enemy until close, and shoots at it.
void Fight(Keys& keys, Hand& hand, IBattleTank& us) {
    const Vec3 at = us.TankObject().Position();
    IBattleTank* enemy = NearestEnemy(us);
    const BattleZone* zone = App::Get<IGameService>().GetBattleZone().Get();
    const bool isNearTheWall = zone && HorizontalDistance(at, zone->PivotPosition()) > zone->Radius() * 0.85f - 10;
    if (isNearTheWall) {
        DriveTo(keys, us, zone->PivotPosition());
    } else if (enemy && HorizontalDistance(at, enemy->TankObject().Position()) > Hand::Close) {
        DriveTo(keys, us, enemy->TankObject().Position());
    } else {
        Stop(keys);
    }
    keys.Hold(Key::MouseMiddle, false);
    if (!enemy) return;

    if (Clock::Time() >= hand.nextMiss) {
        std::uniform_real_distribution<float> spread{-Hand::Miss, Hand::Miss};
        hand.miss = {spread(hand.random), spread(hand.random) * 0.5f, spread(hand.random)};
        hand.nextMiss = Clock::Time() + 1;
    }
    const Vec3 target = enemy->TankObject().Position() + Axis::Up * 0.9f + hand.miss;
    Brask_MainCamera& camera = *Brask_MainCamera::Find();
    const Quat wanted = LookRotation(target - camera.cam->Self().Position());
    const Quat view = camera.Self().Rotation();
    camera.Self().SetRotation(RotateTowards(view, wanted, Hand::DegreesPerSecond * float(Driver::FrameSeconds)));
    camera.RefreshOrbitComponent();
    const auto& weapons = us.TankObject().Require<BaseWeaponController>();
    const BaseWeaponMotor* gun = weapons.PrimaryMotor();
    if (!gun || weapons.IsReloading(WeaponActivationTypes::Primary)) return;
    const Vec3 aimPoint = us.TankObject().Require<PathTankGunController>().locatedTarget->Position();
    if (Angle(gun->Self().Forward(), aimPoint - gun->Self().Position()) < Hand::FiringAngle &&
        Angle(camera.Self().Forward(), wanted * Axis::Forward) < Hand::FiringAngle)
        keys.Hold(Key::MouseMiddle, true);
}

Outcome Play(std::uint64_t seed, Style style) {
    Log::SetConsoleLevel(Log::Level::Error);
    Driver game{{.runtime = {.seed = seed}, .returningPlayer = true}};
    Battle::Enter(game, Arenas[seed % std::size(Arenas)]);
    if (const int rank = App::Get<IPlayerDataService>().Rank(); rank != 1)
        throw std::runtime_error{fmt::format("the player is of rank {}, not 1", rank)};
    Keys keys{game};
    Hand hand{.random = std::mt19937{static_cast<std::mt19937::result_type>(seed)}};
    const double start = Clock::Time();
    const auto isOver = [] {
        const IBattleTank* us = Battle::Mode().OurTank();
        return !us || !us->IsAlive() || GameController::CurrentPhase() >= GamePhase::GameEnd;
    };
    while (!isOver()) {
        if (Clock::Time() - start > LongestBattle) throw std::runtime_error{"the battle never ended"};
        if (style == Style::Fighter) Fight(keys, hand, Battle::OurTank());
        game.Step();
    }
    // As the result screen counts it.
    const DeathMatchGameMode& mode = Battle::Mode();
    return {.place = std::max(mode.GetAliveCount(), 1) + (mode.winnerState ? 0 : 1),
            .secondsAlive = Clock::Time() - start,
            .kills = mode.OurGameInfo() ? mode.OurGameInfo()->killCount : 0};
}

/// Seeded battles at rank 1 by a player who fights and by one who sits still where the battle puts him. Each battle
/// is a game of its own, so that no battle's reward lifts the next one's rank; they run a few at a time, as processes.
void Run() {
    const Files::TemporaryFolder folder;
    std::vector<std::function<void()>> games;
    for (const Style style : {Style::Fighter, Style::Hider}) {
        for (int battle = 0; battle < BattlesEach; ++battle) {
            games.emplace_back([&folder, style, battle] {
                const std::uint64_t seed = 1 + static_cast<std::uint64_t>(battle);
                const Outcome outcome = Play(seed, style);
                std::ofstream{folder.Path() / fmt::format("{}-{}.txt", int(style), battle)}
                    << outcome.place << ' ' << outcome.secondsAlive << ' ' << outcome.kills << '\n';
            });
        }
    }
    for (std::size_t first = 0; first < games.size(); first += GamesAtOnce) {
        const auto last = std::min(games.size(), first + GamesAtOnce);
        Bench::RunInChildren(
            {games.begin() + static_cast<std::ptrdiff_t>(first), games.begin() + static_cast<std::ptrdiff_t>(last)});
    }

    std::array<Outcome, 2> sums{};
    std::array<int, 2> counts{};
    for (const Style style : {Style::Fighter, Style::Hider}) {
        for (int battle = 0; battle < BattlesEach; ++battle) {
            std::ifstream file{folder.Path() / fmt::format("{}-{}.txt", int(style), battle)};
            Outcome outcome;
            if (!(file >> outcome.place >> outcome.secondsAlive >> outcome.kills)) continue;
            std::fprintf(stderr, "%s %2d %-8s place %2d, %5.0f s, %d kills\n",
                         style == Style::Fighter ? "fighter" : "hider  ", battle,
                         std::string{EnumName(Arenas[(1 + battle) % std::size(Arenas)])}.c_str(), outcome.place,
                         outcome.secondsAlive, outcome.kills);
            Outcome& sum = sums[int(style)];
            sum.place += outcome.place, sum.secondsAlive += outcome.secondsAlive, sum.kills += outcome.kills;
            ++counts[int(style)];
        }
    }
    if (counts[0] < BattlesEach || counts[1] < BattlesEach) throw std::runtime_error{"some battles failed"};
    Bench::Report("newcomer_fighter_place", double(sums[0].place) / BattlesEach, "place");
    Bench::Report("newcomer_hider_place", double(sums[1].place) / BattlesEach, "place");
    Bench::Report("newcomer_first_fight_s", sums[0].secondsAlive / BattlesEach, "s");
}

const Bench::Register registered{"newcomer", Run};

}  // namespace
