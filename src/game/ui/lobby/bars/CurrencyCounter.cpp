/*
 * Keeps apart the real balance, the target of the count and the number on screen. `Follow` must
 * come first, because the other paths call `_balance`, and an empty `std::function` throws.
 */
#include "game/ui/lobby/bars/CurrencyCounter.h"

#include "engine/scene/Fields.h"
#include "game/data/playerdb/Saturate.h"

namespace Quorval {

namespace {
const Registered<CurrencyCounter> registered;
}

void CurrencyCounter::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Required("icon", _icon);
    fields.Optional("flyMaxCount", flyMaxCount);
    fields.Optional("flyScale", flyScale);
}

void CurrencyCounter::Follow(std::function<int()> balance) {
    _balance = std::move(balance);
    Show(_target = _balance());
}

void CurrencyCounter::Refresh(bool instant, float seconds) {
    const int balance = _balance();
    if (balance < _target || (instant && balance != _target)) CountTo(balance, seconds);
}

void CurrencyCounter::CountIn(int amount, float delay, float seconds) {
    _awaited += amount;
    After(delay, [this, amount, seconds] {
        _awaited -= amount;
        const int balance = _balance();
        // Say the target is 100 and rewards of 20 and 30 have made the balance 150. The first to
        // finish waiting still leaves 30 awaited and counts to 120, the second counts to 150. The
        // outer `min` keeps money spent meanwhile from being shown.
        CountTo(std::min(std::max(_target, Saturate(balance - _awaited)), balance), seconds);
    });
}

void CurrencyCounter::CountTo(int value, float seconds) {
    _target = value;
    _counting.Kill();
    _counting = Tweens::Count(*this, _shown, value, seconds, [this](int step) { Show(step); });
}

void CurrencyCounter::Show(int value) {
    _shown = value;
    _text->Set(std::to_string(value));
}

}  // namespace Quorval
