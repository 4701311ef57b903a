/*
 * Runs the game's services on a temporary folder and steps them frame by frame until the profile
 * has loaded or failed. A test works on the live profile through the short accessors, and can stop
 * and start the runtime to see what was kept on disk. The folder and the calendar time outlive
 * each runtime, which is what makes a restart resemble a player coming back later.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/device/LocalNotifications.h"
#include "engine/scene/Runtime.h"
#include "game/app/Game.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/online/notifications/ILocalNotificationService.h"

namespace Quorval {

/// The game's services with the shipped tables and a fresh profile in a real file, but no screens.
struct ProfileTest : testing::Test {
    /// Owned by no new player.
    static constexpr int LockedTankId = 37;

    ProfileTest() { Start(); }

    /// Runs until the profile is ready or has failed to load.
    void Start() {
        // The options are copied from the members here, so a test that changes the server, the
        // debug flag or the content folders must restart before it matters. The fixed seed keeps
        // random draws repeatable.
        runtime.emplace(RuntimeOptions{.dataFolder = folder.Path(),
                                       .contentFolders = contentFolders,
                                       .server = server,
                                       .debug = debug,
                                       .seed = 1});
        // Set before the services start, so that a new profile is dated from this time.
        Clock::SetCalendar(now);
        StartGame(App::Startup::ServicesOnly);
        StepUntil(App::IsRunning);
        DBManager::Init(*App::Instance);
        // A failed load also ends the wait, otherwise a test of broken files would run into the
        // frame limit.
        StepUntil([] { return UserDBManager::WasInited() || UserDBManager::LoadError(); });
        Step();
    }
    void Stop() {
        // Saved before the runtime goes, so that the next start carries on from the same moment.
        now = Clock::UtcNow();
        runtime.reset();
    }
    void Restart(TimeSpan away = {}) {
        Stop();
        now = now + away;
        Start();
    }
    /// A frame too short to show in any timer.
    void Step() { runtime->Step(1e-5); }
    void StepUntil(const std::function<bool()>& condition) {
        // The condition is tried before the first frame, so nothing runs if it already holds. It
        // throws after 1000 frames instead of hanging.
        for (int frame = 0; !condition(); ++frame) {
            if (frame == 1000) throw std::runtime_error("The condition never came true");
            Step();
        }
    }
    static void Skip(TimeSpan span) { Clock::SkipCalendar(span); }

    static UserTable& user() { return UserDBManager::user(); }
    static UserRecord& profile() { return user().Current(); }
    static UserInventoryTable& inventory() { return UserDBManager::userInventory(); }
    static IPlayerDataService& service() { return App::Get<IPlayerDataService>(); }
    static ILocalNotificationService& reminders() { return App::Get<ILocalNotificationService>(); }
    static const GameSettings& settings() { return GameSettings::Instance(); }
    std::filesystem::path file() const { return folder.Path() / UserDBManager::UserDBFilename; }

    static const ItemRecord& Item(int id) { return *DBManager::itemTable().GetRecordById(id); }
    static const TankRecord& LockedTank() { return *DBManager::tankTable().GetRecordById(LockedTankId); }
    static const TankRecord& StartTank() {
        return *DBManager::tankTable().GetRecordByItemId(settings().TanksCardsOnStart.front().cardId);
    }
    /// The arsenal tank that a new player owns. Unlike the start tank, it can be upgraded.
    static const TankRecord& OwnedArsenalTank() {
        // Throws if the player owns no arsenal tank.
        return *DBManager::tankTable().GetArsenalTankList(true, {}, false).at(0);
    }
    // The level counts from 0, and one beyond the tank's last throws.
    static const ItemRecord& LevelItem(const TankRecord& tank, int level) {
        return Item(DBManager::tankUpgradeTable().GetAllUpgradesForTank(tank.id).at(level)->idItem);
    }
    static std::optional<TimeSpan> ReminderDelay(LocalNotificationType type) {
        const auto& pending = Use<LocalNotifications>().Pending();
        const auto found = pending.find(static_cast<int>(type));
        // Empty if no such reminder is pending. The delay is measured from the current calendar
        // time, so it shrinks as a test skips ahead.
        return found == pending.end() ? std::nullopt : std::optional(found->second.due - Clock::UtcNow());
    }

    // Members are destroyed in reverse order: the listener's subscriptions end first, then the
    // runtime, and the folder goes last, when nothing uses its files any more.
    Files::TemporaryFolder folder;
    std::vector<std::filesystem::path> contentFolders;
    std::string server;
    bool debug = false;
    DateTime now = DateTime::From(2027, 6, 10, 9);
    std::optional<Runtime> runtime;
    /// Owns the test's subscriptions.
    Owner listener;
};

}  // namespace Quorval
