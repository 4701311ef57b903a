#pragma once

#include <array>
#include <memory>

#include "game/data/types/PickupTypes.h"
#include "game/framework/Namespaces.h"
#include "net/rooms/Value.h"

namespace Quorval {

class IBattleTank;

/// One tank of a player's line-up.
struct PlayerTankInfo {
    static constexpr std::size_t SerializeCount = 2;

    int idTankUpgrade = 0;
    bool isDead = false;

    Net::Value ToValue() const { return Net::Pack(idTankUpgrade, isDead); }
    static std::optional<PlayerTankInfo> FromValue(const Net::Value& value);
};

/// The best gear of each kind picked up in a match; 0 for none.
struct GearBelt {
    std::array<float, static_cast<std::size_t>(GearTypes::Count)> values{};

    float& operator[](GearTypes type) { return values.at(static_cast<std::size_t>(type)); }
    float operator[](GearTypes type) const { return values.at(static_cast<std::size_t>(type)); }

    Net::Value ToValue() const { return Net::Array(values.begin(), values.end()); }
    static std::optional<GearBelt> FromValue(const Net::Value& value);
};

/// The record of one player or bot in a match. Every client has a copy, and whoever changes it sends it round with
/// `BaseGameMode::SyncGameInfo`.
struct PlayerGameInfo {
    /// The player's id in the room; negative for a bot.
    int id = 0;
    /// Replaces `id` at the next synchronisation, for a player who came back.
    int newId = 0;
    std::string backendId;
    std::string name;
    /// The spawn slot; -1 for none. `Sides::Of` gives its side.
    int team = -1;
    int spawnIndex = 0;
    int lifeCount = 0;
    bool isBot = false;
    /// Every tank spawned in this match; the last is the current one.
    std::vector<int> netViewTankIds;
    int killCount = 0;
    int deathCount = 0;
    int assistKillCount = 0;
    int pointCaptureCount = 0;
    std::vector<PlayerTankInfo> playerTankInfos;
    GearBelt gearBelt;
    int armorPoints = 0;

    // The rest is each client's own, and never sent.

    /// 0 until the first spawn.
    int idTankUpgradeCurrent = 0;
    int idTankUpgradeForReinit = 0;
    /// The next spawn is a swap: it takes the saved pose and costs no life.
    bool useSavedTankParams = false;
    Vec3 savedPosition{0};
    Quat savedRotation{1, 0, 0, 0};
    float savedTowerX = 0;
    float savedTowerY = 0;
    /// Whose tank destroyed this one's last.
    int killerPlayerGameInfoId = 0;

    int TotalScore() const { return (killCount + pointCaptureCount) * 100 + assistKillCount * 50; }
    bool HasLivesLeft() const { return deathCount < lifeCount; }
    /// Null while it has none on the field. A wreck counts until it is removed.
    IBattleTank* CurrentTank() const;

    void AddDeath();
    bool IsTankAlive(int idTankUpgrade) const;
    bool HasAnyAliveTank() const;

    Net::Array Serialize() const;
    /// Overwrites every field that is sent, or none when the array has the wrong shape or a figure is out of range.
    bool Deserialize(const Net::Array& values);
    /// Keeps the higher of each count.
    void RaiseCountsTo(const PlayerGameInfo& other);
};

/// A record may be held past its removal from the match. Notifications carry it in this form.
using PlayerGameInfoPtr = std::shared_ptr<PlayerGameInfo>;

}  // namespace Quorval
