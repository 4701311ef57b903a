/*
 * Keeps the figures that analytics reports read, grouped by window, battle, tank life and
 * purchase. The accessors return references into one State module, so a change made through them
 * is seen by the next reader.
 */
#include "game/online/analytics/AnalyticState.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Module.h"
#include "game/framework/Namespaces.h"

namespace Quorval::AnalyticState {
namespace {

struct State : Module {
    WindowAnalyticState window;
    GameAnalyticState game;
    TankAnalyticState tank;
    IapAnalyticState iap;
    BuyItemAnalyticState purchase;
};

std::string_view WithoutId(std::string_view windowName) {
    // "Dialog_12" becomes "Dialog". Without a '_', find gives npos and the whole name is kept.
    return windowName.substr(0, windowName.find('_'));
}

}  // namespace

std::string WindowAnalyticState::WindowName() const {
    return allWindows.empty() ? "" : allWindows.back();
}

void WindowAnalyticState::SetWindowName(std::string_view windowName) {
    const std::string_view name = WithoutId(windowName);
    // Only a repeat of the top name is dropped; a name that lies deeper in the stack is added
    // again.
    if (name != WindowName() && std::ranges::count(ExcludeWindows, name) == 0) allWindows.emplace_back(name);
}

void WindowAnalyticState::RemoveWindowName(std::string_view windowName) {
    const auto found = std::ranges::find(allWindows, WithoutId(windowName));
    // The oldest entry of that name goes, wherever it lies; an unknown name changes nothing.
    if (found != allWindows.end()) allWindows.erase(found);
}

void TankAnalyticState::Clear() {
    *this = {};
    // Must follow the reset, which sets the start time to 0.
    startLifeTime = Clock::Time();
}

void TankAnalyticState::CountAbilityUse(int slot) {
    if (slot >= 0 && slot < std::ssize(abilityUses)) ++abilityUses[slot];
}

WindowAnalyticState& Window() {
    return Use<State>().window;
}

GameAnalyticState& Game() {
    return Use<State>().game;
}

TankAnalyticState& Tank() {
    return Use<State>().tank;
}

IapAnalyticState& Iap() {
    return Use<State>().iap;
}

BuyItemAnalyticState& Purchase() {
    return Use<State>().purchase;
}

void CountDamageDealt(int hitPoints) {
    // Each hit counts twice, for the battle and for the current life, because the tank's figures
    // are cleared separately.
    Game().damage += hitPoints;
    Tank().damage += hitPoints;
    ++Tank().shotsHit;
}

void CountDamageTaken(int hitPoints) {
    Game().incomingDamage += hitPoints;
    Tank().incomingDamage += hitPoints;
}

}  // namespace Quorval::AnalyticState
