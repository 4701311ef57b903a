/*
 * Keeps one running entry for each effect type, counts the entries down and stops an entry's
 * looping effect when its time is up, it is replaced or all are stopped.
 */
#include "game/tanks/chassis/EffectTimers.h"

#include "game/framework/network/NetView.h"
#include "game/tanks/effects/ManagerFX.h"

namespace Quorval {

void EffectTimers::Start(EffectTimer entry, [[maybe_unused]] const Object& tank) {
    auto running = std::ranges::find(entries, entry.type, &EffectTimer::type);
    if (running == entries.end()) {
        running = entries.insert(running, entry);
    } else {
        ManagerFX::StopEffect(running->idEffect);
    }
    entry.idEffect = ManagerFX::PlayEffect(entry.type, tank.Position(), tank.Euler(),
                                           {.follow = NetView::IdOf(&tank), .loop = true});
    *running = entry;
}

std::vector<EffectTimer> EffectTimers::Advance(float seconds) {
    std::vector<EffectTimer> ticking;
    for (EffectTimer& entry : entries) {
        const int before = RoundToInt(entry.timer);
        entry.timer -= seconds;
        // A tick falls where the rounded time changes: 3 seconds tick as the timer passes 2.5, 1.5
        // and 0.5. A step longer than a second still gives one tick. Copies go out, so the last
        // tick outlives its entry.
        if (RoundToInt(entry.timer) != before) ticking.push_back(entry);
        if (entry.timer <= 0) ManagerFX::StopEffect(entry.idEffect);
    }
    std::erase_if(entries, [](const EffectTimer& entry) { return entry.timer <= 0; });
    return ticking;
}

void EffectTimers::StopAll() {
    for (const EffectTimer& entry : entries) ManagerFX::StopEffect(entry.idEffect);
    entries.clear();
}

}  // namespace Quorval
