/*
 * Plays the game with random input and notes faults instead of stopping at them. Play repeats Act
 * until the wanted number of actions is done; Act makes one random move, then checks balances and
 * the input lock, and on each fiftieth action compares the top bar with the save. One Outcome is
 * handed through all of it and gathers the counts and faults. Every choice draws from the same
 * Random member, so an added or dropped draw changes what a seed plays from there on.
 */
#include "tests/driver/Monkey.h"

#include "engine/canvas/Inspection.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/battle/GameController.h"
#include "game/battle/IGameService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "tests/driver/Battle.h"

namespace Quorval::Monkey {
namespace {

/// The locker covers loading and animations; longer than this, and the player is stuck.
constexpr double LockedForGood = 60;
/// A battle that the monkey cannot end by itself is ended for it, so that it also sees results and the way back.
constexpr int MostActionsInBattle = 400;

// Picked from at random, so a change to the order or the number of keys changes what a given seed
// plays.
constexpr std::array Keys{Key::W,      Key::A,      Key::S,         Key::D,           Key::Space,  Key::Escape,
                          Key::Enter,  Key::Tab,    Key::Backspace, Key::Digit1,      Key::Digit2, Key::Digit3,
                          Key::Z,      Key::Q,      Key::E,         Key::Left,        Key::Up,     Key::MouseRight,
                          Key::Delete, Key::Digit0, Key::MouseLeft, Key::MouseMiddle, Key::Right,  Key::Down};

// Goes depth first, a parent before its children. An inactive object cuts off its whole subtree,
// so nothing under a hidden screen is offered as a target.
void CollectTapPoints(const Object& object, std::vector<Vec2>& points) {
    if (!object.IsActiveInTree()) return;
    if (const auto point = Inspection::TapPoint(object)) points.push_back(*point);
    for (const Object* child : object.Children()) CollectTapPoints(*child, points);
}

// The scene alone is not enough: while the loading logo can still be found, the lobby does not
// count as reached.
bool InLobby() {
    return Scenes::Current() == ZandorSceneManager::LobbyScene && !Scenes::FindObject("LoadingLogo");
}

// Each test guards the next one: the service is fetched only once the app runs and has a binding
// for it. That lets this be asked at any moment, also between scenes.
bool InBattle() {
    return App::IsRunning() && App::getInjectionBinding<IGameService>() && App::Get<IGameService>().GetGameMode() &&
           GameController::CurrentPhase() == GamePhase::Playing;
}

class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : game(game), random(seed) {}

    // The steps are guarded one by one, so an action that throws is still followed by its checks.
    // The count rises between them: on the fiftieth action, Check reports "action 49" and
    // CheckTopBar "action 50".
    void Act(Outcome& outcome) {
        Guard(outcome, [&] { RandomAction(); });
        Guard(outcome, [&] { Check(outcome); });
        ++outcome.actions;
        if (outcome.actions % 50 == 0) Guard(outcome, [&] { CheckTopBar(outcome); });
    }

private:
    template <class Action>
    void Guard(Outcome& outcome, Action&& action) {
        try {
            action();
        } catch (const std::exception& fault) {
            outcome.faults.push_back(fmt::format("action {}: {}", outcome.actions, fault.what()));
        }
    }

    // The braces evaluate from left to right, so x is always drawn before y.
    Vec2 AnyPoint() { return Screen::Size() * Vec2{random.Value(), random.Value()}; }

    /// Mostly something that can be tapped, so that the monkey gets somewhere.
    Vec2 Target() {
        std::vector<Vec2> points;
        // About three times in ten the list stays empty on purpose, and the target is then any
        // point of the screen. The same happens when nothing can be tapped.
        if (random.Value() < 0.7f) CollectTapPoints(Scenes::Top(), points);
        return points.empty() ? AnyPoint() : random.Pick(points);
    }

    // One roll picks the action, and the limits add up: 40% tap, 8% double tap, 8% drag, 6% look,
    // 18% key, 3% text, 4% calendar jump, 2% battle shortcut, and the last 11% just wait.
    void RandomAction() {
        const float roll = random.Value();
        if (roll < 0.40f) return game.TapAt(Target());
        if (roll < 0.48f) {
            const Vec2 point = Target();
            game.TapAt(point);
            return game.TapAt(point);
        }
        if (roll < 0.56f) return game.Drag(Target(), AnyPoint(), random.Range(0.05f, 0.8f));
        // Taking away half the screen turns a point into a movement, so that it may go left or
        // right, up or down.
        if (roll < 0.62f) return game.Look(AnyPoint() - Screen::Size() / 2.f, random.Range(0.1f, 0.5f));
        if (roll < 0.80f) return game.PressKey(random.Pick(Keys), random.Range(0.f, 1.2f));
        if (roll < 0.83f) return game.Type(random.Value() < 0.5f ? "Zz 9" : "Ñandú ทดสอบ переход");
        if (roll < 0.87f) {
            // In seconds: from a few moments over one hour, four hours and a little more than a
            // day to eight days.
            constexpr double jumps[] = {5, 90, 3600, 4 * 3600, 26 * 3600, 8 * 86400};
            return game.Skip(jumps[random.Range(0, std::ssize(jumps))]);
        }
        if (roll < 0.89f) return EndBattleOrStartOne();
        game.Wait(random.Range(0.f, 1.5f));
    }

    /// What the monkey would get to only by luck.
    void EndBattleOrStartOne() {
        if (InLobby()) {
            const Object* button = game.Find("BattleButton");
            // The button may exist and yet not be tappable, for instance under a dialog; then a
            // random target is tapped instead.
            const auto point = button ? Inspection::TapPoint(*button) : std::nullopt;
            return game.TapAt(point ? *point : Target());
        }
        // Neither in the lobby nor in a battle, the action passes without input.
        if (!InBattle()) return;
        // An even chance to finish off all the bots or to lose the own tank, if there is one at
        // the time.
        if (random.Value() < 0.5f) {
            for (IBattleTank* bot : Battle::BotTanks()) Battle::Kill(*bot);
        } else if (Battle::Mode().OurTank()) {
            Battle::Kill(Battle::OurTank());
        }
    }

    void Check(Outcome& outcome) {
        const auto& player = App::Get<IPlayerDataService>();
        for (const auto& [name, balance] : {std::pair{"coins", player.Coins()},
                                            {"gems", player.Gems()},
                                            {"keys", player.Keys()},
                                            {"skill points", player.SkillPoints()}}) {
            if (balance < 0) outcome.faults.push_back(fmt::format("action {}: {} {}", outcome.actions, balance, name));
        }
        const double now = Clock::RealTime();
        // Each check without the locker moves the start of the lock up to now, so the difference
        // is how long the lock has lasted.
        if (!game.Find("UILocker")) {
            lockedSince = now;
        } else if (now - lockedSince > LockedForGood) {
            outcome.faults.push_back(
                fmt::format("action {}: input locked for {:.0f} s", outcome.actions, now - lockedSince));
            // Starting afresh makes a lasting lock one fault a minute, not one for each action.
            lockedSince = now;
        }
        const bool inBattle = InBattle();
        // The exchange runs only while in battle and gives back the earlier state, so a battle is
        // counted once, when it is first seen.
        if (inBattle && !std::exchange(wasInBattle, true)) ++outcome.battles;
        if (!inBattle) wasInBattle = false;
        if (inBattle && ++actionsInBattle > MostActionsInBattle) {
            // Set back before the kills, so if the battle goes on regardless, the bots are left
            // alone for another 400 actions.
            actionsInBattle = 0;
            for (IBattleTank* bot : Battle::BotTanks()) Battle::Kill(*bot);
        }
    }

    /// Once the game is left alone for a while, the top bar shows what is saved; but a screen that presents a gain
    /// sends it flying to the bar only when the player goes on.
    void CheckTopBar(Outcome& outcome) {
        if (!game.Find("TopPanel/Coins/Amount")) return;
        for (const char* presenter : {"TankUpgradeScreen", "CaseOpeningScreen", "ResultScreen", "RankUp"}) {
            if (game.Find(presenter)) return;
        }
        const auto& player = App::Get<IPlayerDataService>();
        // Gives the first mismatch as text, or an empty string when all agree. A counter that is
        // not on show is passed over.
        const auto differs = [&] {
            const std::pair<const char*, int> counters[] = {
                {"Coins", player.Coins()}, {"Gems", player.Gems()}, {"SkillPoints", player.SkillPoints()}};
            for (const auto& [counter, balance] : counters) {
                const std::string name = fmt::format("TopPanel/{}/Amount", counter);
                if (!game.Find(name)) continue;
                if (const std::string shown = game.TextOf(name); shown != std::to_string(balance))
                    return fmt::format("the top bar shows {} {}, the save {}", shown, counter, balance);
            }
            return std::string{};
        };
        // Gives the counters up to ten seconds to catch up, one frame at a time, and leaves as
        // soon as they agree or the bar is gone.
        for (const double end = Clock::RealTime() + 10; Clock::RealTime() < end; game.Step()) {
            if (!game.Find("TopPanel/Coins/Amount") || differs().empty()) return;
        }
        if (const std::string difference = differs(); !difference.empty())
            outcome.faults.push_back(fmt::format("action {}: {}", outcome.actions, difference));
    }

    Driver& game;
    Random random;
    // Starts at the present time, so that the first check does not take the clock's whole past for
    // a lock.
    double lockedSince = Clock::RealTime();
    int actionsInBattle = 0;
    bool wasInBattle = false;
};

}  // namespace

Outcome Play(Driver& game, std::uint64_t seed, int actions, const std::function<void(const Outcome&)>& progress) {
    Outcome outcome;
    Monkey monkey{game, seed};
    // Act raises the count by exactly one even when its action throws, so the loop ends. With zero
    // or fewer actions nothing is played.
    while (outcome.actions < actions) {
        monkey.Act(outcome);
        if (progress && outcome.actions % 100 == 0) progress(outcome);
    }
    return outcome;
}

}  // namespace Quorval::Monkey
