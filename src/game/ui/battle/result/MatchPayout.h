#pragma once

#include <optional>

#include "game/data/types/EconomyTypes.h"

namespace Quorval {

struct ChestRecord;
struct MatchOutcome;

/// What a match pays, and the two offers that go with it. Each step is saved whole or not at all.
class MatchPayout {
public:
    /// Grants the rating, coins, keys and gems, and puts a winner's chest into a free slot.
    void Grant(const MatchOutcome& outcome);
    /// Grants the coins and keys once more, for a video. False when that was done already.
    bool Double();
    /// Buys and opens the chest that found no slot. False when there is none, or it cannot be paid for.
    bool UnlockChestNow();

    int Coins() const { return _rewardMoneyCount; }
    int Keys() const { return _rewardKeyCount; }
    int Gems() const { return _gems; }
    /// Null when none was won.
    const ChestRecord* Chest() const { return _chestRecord; }
    /// Only while a chest is waiting to be bought.
    const std::optional<Price>& UnlockNowPrice() const { return _unlockNowPrice; }

private:
    void AwardChest();

    int _rewardMoneyCount = 0;
    int _rewardKeyCount = 0;
    int _gems = 0;
    const ChestRecord* _chestRecord = nullptr;
    std::optional<Price> _unlockNowPrice;
    bool _doubled = false;
};

}  // namespace Quorval
