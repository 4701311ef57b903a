#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Json.h"
#include "engine/scene/Routine.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class Behaviour;
}

namespace Quorval {

class IBackendService;
class SQLiteDB2;
class UserInventoryTable;
class UserMissionTable;
class UserMissionTargetTable;
class UserPlayersRaitingTable;
class UserPreferredTankTable;
class UserRaitingRewardTable;
class UserTable;
class UserTankShopSlotTable;

/// Owns the player's database and its tables, and restores them from the cloud profile.
/// Asking for a table that has not been loaded throws.
class UserDBManager {
public:
    static constexpr const char* UserDBFilename = "user.db";

    /// Starts loading, one table a frame, as a routine of `initScript`. Later calls do nothing.
    static void Init(Behaviour& initScript);
    static bool WasInited();
    static float loadingProgress();
    /// Why the load has ended without the tables. The file is then left as it is.
    static const std::optional<std::string>& LoadError();
    /// Whether `user()` may be asked for.
    static bool HasProfile();
    /// Closes the file. The tables can still be read, and saves do nothing.
    static void Shutdown();

    /// Opens or creates a file whose every commit outlasts a power cut.
    static void OpenDurably(SQLiteDB2& database, const std::filesystem::path& file);

    static SQLiteDB2& database();
    static UserMissionTable& userMissionTable();
    static UserMissionTargetTable& userMissionTargetTable();
    static UserRaitingRewardTable& userRaitingReward();
    static UserTable& user();
    static UserInventoryTable& userInventory();
    static UserPlayersRaitingTable& userPlayersRaiting();
    static UserTankShopSlotTable& userTankShopSlotTable();
    static UserPreferredTankTable& userPreferredTank();

    /// Makes all the changes of `work`, in the file and in memory, or none: none if it throws or returns false.
    /// The tables' events wait for the commit. A nested call that fails takes the outer one with it.
    /// Returns whether the changes stand.
    ///
    ///     UserDBManager::Transact([&] {
    ///         if (!user.BuyItem(chest.idItem, reason)) return false;
    ///         playerData.GrantChestRewards(chests.GetChestItems(chest.id), moneyReason, itemReason);
    ///         return true;
    ///     });
    template <class Work>
    static bool Transact(Work&& work) {
        if constexpr (std::is_void_v<decltype(work())>) {
            return RunTransaction([&] { return work(), true; });
        } else {
            return RunTransaction(work);
        }
    }

    /// Raises `signal` once the open transaction, if there is one, has been committed.
    template <class SignalType, class... Values>
    static void Raise(SignalType& signal, Values... values) {
        AfterCommit([&signal, values...] { signal.Emit(values...); });
    }
    static void AfterCommit(std::function<void()> action);
    /// For state outside the tables that a transaction changes.
    static void OnRollback(std::function<void()> undo);

    static void AllowSendProfileToServer();
    static bool IsSendProfileToServerAllowed();
    /// Set while the cloud profile is being fetched or the player has yet to choose between it and the local one.
    static bool& checkingUserProfileOnServer();
    /// Waits for the player's backend id, fetches that player's cloud profile from `backend` and clears the flag
    /// above. It must run as a routine of `owner`.
    static Routine CheckUserProfileOnServer(Behaviour& owner, IBackendService& backend);
    /// The "profile" object of the last fetch: an array of records for each table.
    static std::optional<Json> FetchedProfile();
    /// Imports the fetched profile. False, with nothing changed, when there is none or it is faulty.
    static bool ApplyUserProfile();
    /// Replaces the records of the tables that `allTableNode` names, all or none. References to the old records
    /// become invalid. Returns false, with nothing changed, when the file could not take them.
    static bool ImportFromJSON(const Json& allTableNode);

private:
    static bool RunTransaction(const std::function<bool()>& work);
};

}  // namespace Quorval
