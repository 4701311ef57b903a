// The profile's chest slots, key bank and decks.

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/playerdb/Saturate.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/online/notifications/ILocalNotificationService.h"

namespace Quorval {
namespace {

// Each speed-up moves a chest's start time back by this much: a chest with 45 minutes left then
// has 15, and one with 20 left is ready at once.
constexpr double SpeedUpMinutes = 30;

// The position in this array is the slot number. ChestStarts must keep the same order and length,
// because the methods below check a slot against ChestIds only and then index both arrays with it.
constexpr std::array ChestIds = {&UserRecord::idChestSlot0, &UserRecord::idChestSlot1, &UserRecord::idChestSlot2,
                                 &UserRecord::idChestSlot3};
constexpr std::array ChestStarts = {&UserRecord::idChestStartOpenTimeSlot0, &UserRecord::idChestStartOpenTimeSlot1,
                                    &UserRecord::idChestStartOpenTimeSlot2, &UserRecord::idChestStartOpenTimeSlot3};

using Deck = std::array<int UserRecord::*, UserTable::DeckSlotCount>;
constexpr Deck BattleSlots = {&UserRecord::idTankUpgradeSlot0, &UserRecord::idTankUpgradeSlot1,
                              &UserRecord::idTankUpgradeSlot2};
// The first index picks the saved deck, the second the place in it. Places match those of
// BattleSlots, so Decks[1][2] is the stored counterpart of BattleSlots[2].
constexpr std::array<Deck, UserTable::DeckCount> Decks = {{
    {&UserRecord::idTankUpgradeStorageSlot00, &UserRecord::idTankUpgradeStorageSlot01,
     &UserRecord::idTankUpgradeStorageSlot02},
    {&UserRecord::idTankUpgradeStorageSlot10, &UserRecord::idTankUpgradeStorageSlot11,
     &UserRecord::idTankUpgradeStorageSlot12},
    {&UserRecord::idTankUpgradeStorageSlot20, &UserRecord::idTankUpgradeStorageSlot21,
     &UserRecord::idTankUpgradeStorageSlot22},
}};

// std::ssize gives a signed length, so the comparison with an int stays signed, and an empty array
// has no valid index.
bool IsIndex(int index, const auto& array) {
    return index >= 0 && index < std::ssize(array);
}

int KeyBankSize() {
    return GameSettings::Instance().maxKeyInBankCount;
}

}  // namespace

// Gives the lowest empty slot, or -1 when all are taken. ChestSlotCount must not exceed the length
// of ChestIds: GetChestInSlot answers 0 beyond it, which would pass here for a free slot.
int UserTable::GetFreeChestSlot() {
    for (int slot = 0; slot < ChestSlotCount; ++slot) {
        if (GetChestInSlot(slot) == 0) return slot;
    }
    return -1;
}

int UserTable::GetFreeChestSlotCount() {
    return static_cast<int>(std::ranges::count_if(ChestIds, [&](auto idChest) { return Current().*idChest == 0; }));
}

// An idChest of 0 empties the slot. The start time is reset along with the id, or a new chest
// would inherit the previous one's countdown.
void UserTable::SetChestToSlot(int slot, int idChest) {
    if (!IsIndex(slot, ChestIds)) return;

    UserRecord& user = Current();
    user.Change([&] {
        user.*ChestIds[slot] = idChest;
        user.*ChestStarts[slot] = {};
    });
}

int UserTable::GetChestInSlot(int slot) {
    return IsIndex(slot, ChestIds) ? Current().*ChestIds[slot] : 0;
}

// A chest that is already opening keeps its start time, so a repeated call can't restart the
// countdown. GetChestInSlot gives 0 for a bad slot, so its test has to come before ChestStarts is
// indexed.
void UserTable::StartOpenChestInSlot(int slot) {
    UserRecord& user = Current();
    if (GetChestInSlot(slot) < 1 || user.*ChestStarts[slot] != DateTime{}) return;
    user.Change([&] { user.*ChestStarts[slot] = Clock::UtcNow(); });
}

// Has no value if the slot is out of range or empty, its chest id is not in the chest table, or
// opening has not begun. A chest begun at 12:00 with a timeToOpen of 3600 gives 13:00.
std::optional<DateTime> UserTable::ChestOpenTime(int slot) {
    const int idChest = GetChestInSlot(slot);
    const ChestRecord* chest = idChest > 0 ? DBManager::chestTable().GetRecordById(idChest) : nullptr;
    if (!chest) return std::nullopt;

    const DateTime start = Current().*ChestStarts[slot];
    return start > DateTime{} ? std::optional(start.AddSeconds(chest->timeToOpen)) : std::nullopt;
}

bool UserTable::IsChestReadyInSlot(int slot) {
    const auto openTime = ChestOpenTime(slot);
    return openTime && *openTime <= Clock::UtcNow();
}

// Seconds left, never negative. The result is 0 both for a chest that is ready and for one not yet
// started; IsChestReadyInSlot tells the two apart.
double UserTable::GetChestTimerInSlot(int slot) {
    const auto openTime = ChestOpenTime(slot);
    return openTime ? std::max((*openTime - Clock::UtcNow()).TotalSeconds(), 0.0) : 0;
}

// A positive timer proves that the slot is valid and its chest is opening, so ChestStarts can be
// indexed without another check. Nothing happens to a chest that is ready or not started.
void UserTable::DecreaseChestTimerInSlot(int slot) {
    if (GetChestTimerInSlot(slot) <= 0) return;

    DateTime& start = Current().*ChestStarts[slot];
    Current().Change([&] { start = start - TimeSpan::FromMinutes(SpeedUpMinutes); });
}

// The id has to be read before the slot is emptied, since SetChestToSlot overwrites it. An empty
// or invalid slot gives no items.
std::vector<ItemData> UserTable::GetItemsFromChestInSlot(int slot) {
    const int idChest = GetChestInSlot(slot);
    SetChestToSlot(slot, 0);
    if (idChest <= 0) return {};
    return DBManager::chestTable().GetChestItems(idChest);
}

std::vector<ItemData> UserTable::GetItemsFromFreeChest(int idChest) {
    if (idChest <= 0) return {};

    Current().Change([&] { Current().shopFreeChestOpenDate = Clock::UtcNow(); });
    return DBManager::chestTable().GetChestItems(idChest);
}

// Walks the configured list in order, one entry a call, and wraps at its end: with three entries,
// a stored index of 2 returns the third and stores 0. A stored index outside the list, as after
// the list got shorter, counts as 0.
ItemRarity UserTable::GetRandomChestCircleRarity() {
    const auto& circle = GameSettings::Instance().chestCircle;
    if (circle.empty()) return ItemRarity::Common;

    UserRecord& user = Current();
    const int index = IsIndex(user.chestCircleIndex, circle) ? user.chestCircleIndex : 0;
    user.Change([&] { user.chestCircleIndex = IsIndex(index + 1, circle) ? index + 1 : 0; });
    return circle[index];
}

// Takes at most what the bank holds and returns the number taken: asking for 5 with 3 in the bank
// gives 3. The work given to AfterCommit keeps a reference to the service, which must therefore
// outlive it.
int UserTable::GetKeysFromBank(int count, ILocalNotificationService& notifications) {
    UserRecord& user = Current();
    count = std::min(count, user.keysInBankCount);
    if (count <= 0) return 0;

    user.Change([&] {
        // The refill's clock starts when the bank stops being full.
        if (user.keysInBankCount >= KeyBankSize()) user.lastRestoreKeyTime = Clock::UtcNow();
        // Subtracting comes after the fullness test, which has to see the old count. Otherwise a
        // full bank would look partly empty and keep an old restore time, from which
        // UpdateKeysInBank would credit hours that passed while it was full.
        user.keysInBankCount -= count;
    });
    UserDBManager::AfterCommit([&notifications, missing = KeyBankSize() - user.keysInBankCount] {
        notifications.RemoveNotification(LocalNotificationType::KeyBankFull);
        notifications.AddNotification(LocalNotificationType::KeyBankFull, TimeSpan::FromHours(missing));
    });
    return count;
}

void UserTable::UpdateKeysInBank(ILocalNotificationService& notifications) {
    UserRecord& user = Current();
    const int size = KeyBankSize();
    if (user.keysInBankCount > size) user.Change([&] { user.keysInBankCount = size; });
    const int hours = RoundToInt((Clock::UtcNow() - user.lastRestoreKeyTime).TotalHours());
    // A full bank returns without touching lastRestoreKeyTime; GetKeysFromBank sets it when the
    // first key is taken.
    if (user.keysInBankCount == size || hours <= 0) return;

    user.Change([&] {
        // The product is computed in 64 bits, as a long absence could overflow an int. The next
        // line then cuts the sum to the bank's size.
        AddSaturating(user.keysInBankCount, std::int64_t{GameSettings::Instance().restoreKeyInBankPerHour} * hours);
        user.keysInBankCount = std::min(user.keysInBankCount, size);
        // The time moves on by the hours credited, not to the present, so a remainder counts
        // towards the next key: after 2.25 hours, 2 are credited and 0.25 is kept.
        user.lastRestoreKeyTime = user.lastRestoreKeyTime + TimeSpan::FromHours(hours);
    });
    if (user.keysInBankCount == size) notifications.RemoveNotification(LocalNotificationType::KeyBankFull);
}

// Zero for a full bank. With a last restore at 12:00, a call at 12:40 gives 20 minutes; past 13:00
// the result is negative until UpdateKeysInBank runs.
TimeSpan UserTable::TimeToUpdateKeysInBank() {
    const UserRecord& user = Current();
    if (user.keysInBankCount >= KeyBankSize()) return {};
    return user.lastRestoreKeyTime + TimeSpan::FromHours(1) - Clock::UtcNow();
}

void UserTable::SetCurrentTankStorage(int slot) {
    if (!IsIndex(slot, Decks)) return;

    UserRecord& user = Current();
    user.Change([&] {
        for (int place = 0; place < DeckSlotCount; ++place) user.*BattleSlots[place] = user.*Decks[slot][place];
        user.currentStorageSlot = slot;
    });
}

// Writes to the battle slots and to the selected deck, so that choosing this deck again through
// SetCurrentTankStorage brings the same tank back. If no valid deck is selected, only the battle
// slot changes.
void UserTable::SetPlayerTankToSlot(int tankUpgradeId, int slot) {
    if (!IsIndex(slot, BattleSlots)) return;

    UserRecord& user = Current();
    user.Change([&] {
        user.*BattleSlots[slot] = tankUpgradeId;
        if (IsIndex(user.currentStorageSlot, Decks)) user.*Decks[user.currentStorageSlot][slot] = tankUpgradeId;
    });
}

}  // namespace Quorval
