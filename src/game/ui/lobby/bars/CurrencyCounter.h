#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// One balance in the top bar. It counts down at once, but leaves a rise to the reward that flies in.
class CurrencyCounter : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// `balance` tells what the player really has.
    void Follow(std::function<int()> balance);
    /// After a change of the balance; `instant` counts a rise too.
    void Refresh(bool instant, float seconds);
    /// Counts up by a reward after `delay`. The last of several ends on the true balance.
    void CountIn(int amount, float delay, float seconds);

    const Image& Icon() const { return *_icon; }

    /// The most sprites in one burst.
    int flyMaxCount = 20;
    float flyScale = 1.5f;

private:
    void CountTo(int value, float seconds);
    void Show(int value);

    Ref<Text> _text;
    Ref<Image> _icon;

    std::function<int()> _balance;
    int _shown = 0;
    int _target = 0;
    /// Rewards that are on their way and not being counted yet.
    std::int64_t _awaited = 0;
    Tween _counting;
};

}  // namespace Quorval
