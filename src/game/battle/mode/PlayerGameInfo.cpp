/*
 * Keeps one participant's record and turns it into network values and back. Serialize and
 * Deserialize share one fixed order of fields, and incoming values replace the record only when
 * all of them can be read and pass the range checks. The remaining methods answer which tanks are
 * left and keep count of deaths.
 */
#include "game/battle/mode/PlayerGameInfo.h"

#include <algorithm>

#include "game/battle/IBattleTank.h"

namespace Quorval {
namespace {

/// Far beyond any honest figure, yet small enough for every sum and score to fit an int.
constexpr int LargestFigure = 100'000;

// Also refuses a float that is not a number, since every comparison with it is false.
bool IsCount(auto figure) {
    return figure >= 0 && figure <= LargestFigure;
}

bool IsInRange(const PlayerGameInfo& info) {
    const auto counts = {info.newId,           info.lifeCount,         info.killCount,  info.deathCount,
                         info.assistKillCount, info.pointCaptureCount, info.armorPoints};
    // These may be negative: a record without a slot has a team below 0, and a missing spawn index
    // is -1.
    const auto numbers = {info.id, info.team, info.spawnIndex};
    return info.id != 0 && std::ranges::all_of(counts, IsCount<int>) &&
           std::ranges::all_of(numbers, [](int number) { return number >= -LargestFigure && number <= LargestFigure; });
}

}  // namespace

std::optional<PlayerTankInfo> PlayerTankInfo::FromValue(const Net::Value& value) {
    PlayerTankInfo info;
    return Net::UnpackValue(value, info.idTankUpgrade, info.isDead) ? std::optional(info) : std::nullopt;
}

std::optional<GearBelt> GearBelt::FromValue(const Net::Value& value) {
    GearBelt belt;
    // Unpacks into as many values as the belt has, so a change in its size needs no change here.
    const bool isRead = std::apply([&](auto&... each) { return Net::UnpackValue(value, each...); }, belt.values);
    return isRead && std::ranges::all_of(belt.values, IsCount<float>) ? std::optional(belt) : std::nullopt;
}

IBattleTank* PlayerGameInfo::CurrentTank() const {
    // The last id belongs to the newest tank; earlier ones stay in the list after their tanks are
    // gone.
    return netViewTankIds.empty() ? nullptr : IBattleTank::FindByView(netViewTankIds.back());
}

void PlayerGameInfo::AddDeath() {
    // Relies on idTankUpgradeCurrent being settled beforehand. If it matches no listed tank, the
    // death still counts but no tank is marked.
    const auto tank = std::ranges::find(playerTankInfos, idTankUpgradeCurrent, &PlayerTankInfo::idTankUpgrade);
    if (tank != playerTankInfos.end()) tank->isDead = true;
    ++deathCount;
}

// A tank that is not in the list counts as not alive.
bool PlayerGameInfo::IsTankAlive(int idTankUpgrade) const {
    const auto tank = std::ranges::find(playerTankInfos, idTankUpgrade, &PlayerTankInfo::idTankUpgrade);
    return tank != playerTankInfos.end() && !tank->isDead;
}

bool PlayerGameInfo::HasAnyAliveTank() const {
    // False for an empty list too, in which case CountDeath raises the deaths to the number of
    // lives.
    return !std::ranges::all_of(playerTankInfos, &PlayerTankInfo::isDead);
}

Net::Array PlayerGameInfo::Serialize() const {
    const Net::Array tankIds(netViewTankIds.begin(), netViewTankIds.end());
    // An empty account is sent as an empty value, which Deserialize turns back into an empty
    // string.
    const Net::Value account = backendId.empty() ? Net::Value() : Net::Value(backendId);
    // The order here must match the Unpack call in Deserialize; a new field has to go into both at
    // the same place.
    return Net::Pack(name, team, lifeCount, isBot, tankIds, killCount, deathCount, assistKillCount, pointCaptureCount,
                     id, playerTankInfos, spawnIndex, account, newId, gearBelt, armorPoints);
}

bool PlayerGameInfo::Deserialize(const Net::Array& values) {
    // Everything is read into a copy, so a failure halfway leaves this record as it was.
    PlayerGameInfo read = *this;
    Net::Array tankIds;
    std::optional<std::string> account;
    if (!Net::Unpack(values, read.name, read.team, read.lifeCount, read.isBot, tankIds, read.killCount, read.deathCount,
                     read.assistKillCount, read.pointCaptureCount, read.id, read.playerTankInfos, read.spawnIndex,
                     account, read.newId, read.gearBelt, read.armorPoints) ||
        !IsInRange(read)) {
        return false;
    }
    read.backendId = account.value_or("");
    read.netViewTankIds.clear();
    for (const Net::Value& viewId : tankIds) {
        // One id that is not an int rejects the whole record.
        if (!viewId.If<int>()) return false;
        read.netViewTankIds.push_back(*viewId.If<int>());
    }
    *this = std::move(read);
    return true;
}

void PlayerGameInfo::RaiseCountsTo(const PlayerGameInfo& other) {
    for (const auto count : {&PlayerGameInfo::killCount, &PlayerGameInfo::deathCount, &PlayerGameInfo::assistKillCount,
                             &PlayerGameInfo::pointCaptureCount}) {
        // Takes the larger of each pair, so an older record cannot lower a count: 3 kills here
        // against 2 there stay 3, while 1 death against 2 becomes 2.
        this->*count = std::max(this->*count, other.*count);
    }
}

}  // namespace Quorval
