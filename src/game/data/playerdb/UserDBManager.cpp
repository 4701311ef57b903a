/*
 * Opens the player's save, loads its tables one frame apart and hands them out to the game. The
 * state sits in one `PlayerDatabase` module. `Init` starts `Load`, which keeps a copy of the
 * files, opens the database, loads the tables in a fixed order and finishes with a check of the
 * tank cards; a `DBError` on the way closes the database and puts the copy back. Changes then run
 * through `RunTransaction`, which has the tables remember their values first. The cloud profile is
 * fetched separately, kept as JSON, and written into the tables when `ApplyUserProfile` is called.
 */
#include "game/data/playerdb/UserDBManager.h"

#include "game/data/playerdb/UserEvents.h"

#include "engine/core/Files.h"
#include "engine/core/HttpClient.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Module.h"
#include "engine/scene/Runtime.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserMissionTargetTable.h"
#include "game/data/playerdb/UserPlayersRaitingTable.h"
#include "game/data/playerdb/UserPreferredTankTable.h"
#include "game/data/playerdb/UserRaitingRewardTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/playerdb/UserTankShopSlotTable.h"
#include "game/online/backend/IBackendService.h"

namespace Quorval {
namespace {

struct PlayerDatabase : Module {
    // Declared before the tables, which are built on it, so it is destroyed after them.
    SQLiteDB2 database;
    std::unique_ptr<UserMissionTable> userMissionTable;
    std::unique_ptr<UserMissionTargetTable> userMissionTargetTable;
    std::unique_ptr<UserRaitingRewardTable> userRaitingReward;
    std::unique_ptr<UserTable> user;
    std::unique_ptr<UserInventoryTable> userInventory;
    std::unique_ptr<UserPlayersRaitingTable> userPlayersRaiting;
    std::unique_ptr<UserTankShopSlotTable> userTankShopSlotTable;
    std::unique_ptr<UserPreferredTankTable> userPreferredTank;
    /// In the order of their creation.
    std::vector<WriteableDBTable2*> initedTables;

    // Set when loading starts; `wasInited` is set only when all of it has succeeded.
    bool wasInit = false;
    bool wasInited = false;
    std::optional<std::string> loadError;
    /// The bytes of the save and its log as they were before the load, put back if the load fails.
    std::vector<std::pair<std::filesystem::path, std::string>> savedBytes;
    bool enableSendProfileToServer = false;
    bool checkingUserProfileOnServer = false;
    /// The last fetched cloud document.
    std::optional<Json> jsonClass;
};

PlayerDatabase& State() {
    return Use<PlayerDatabase>();
}

template <class Table>
Table& Loaded(const std::unique_ptr<Table>& table) {
    // Null means that loading has not reached this table, or stopped before it.
    if (!table) throw std::logic_error("A player table was used before it was loaded");
    return *table;
}

template <auto Field>
void LoadTable() {
    PlayerDatabase& state = State();
    auto& table = state.*Field;
    // Stored before it loads, so the accessors below already return the table to code that runs
    // during its own loading.
    table = std::make_unique<std::remove_reference_t<decltype(*table)>>(state.database);
    // A table that repairs itself on loading already takes part in transactions.
    state.initedTables.push_back(table.get());
    table->LoadDataFromDisk();
}

/// A table may use those before it while it loads.
constexpr std::array LoadOrder = {
    LoadTable<&PlayerDatabase::userMissionTable>,      LoadTable<&PlayerDatabase::userMissionTargetTable>,
    LoadTable<&PlayerDatabase::userRaitingReward>,     LoadTable<&PlayerDatabase::user>,
    LoadTable<&PlayerDatabase::userInventory>,         LoadTable<&PlayerDatabase::userPlayersRaiting>,
    LoadTable<&PlayerDatabase::userTankShopSlotTable>, LoadTable<&PlayerDatabase::userPreferredTank>,
};

std::filesystem::path SaveFile() {
    return Runtime::Options().dataFolder / UserDBManager::UserDBFilename;
}

/// Loading a file that turns out to be damaged may already have added missing tables or changed its journal.
void RememberSavedBytes() {
    // SQLite keeps recent commits in the "-wal" file beside the save, so the two belong together
    // and one without the other may lack progress.
    for (std::filesystem::path file : {SaveFile(), SaveFile() += "-wal"}) {
        std::error_code unused;
        // On a first start there is no file yet, so there is nothing to put back either.
        if (!std::filesystem::is_regular_file(file, unused)) continue;
        if (auto bytes = Files::Read(file)) State().savedBytes.emplace_back(std::move(file), std::move(*bytes));
    }
}

void PutSavedBytesBack() {
    // Takes the list out of the state, so the bytes are put back at most once.
    for (const auto& [file, bytes] : std::exchange(State().savedBytes, {})) {
        // A file that the load left unchanged is not written again.
        if (Files::Read(file) == bytes) continue;
        // Caught for each file, so that a failure with one does not keep the other from being
        // restored.
        try {
            Files::WriteAtomically(file, bytes);
        } catch (const std::exception& error) {
            Log::Error("The save '{}' could not be put back as it was: {}", file.string(), error.what());
        }
    }
}

void ReportSaveFailure(const DBError& error) {
    Log::Error("The progress was not saved: {}", error.what());
    UserEvents::Get().onSaveFailed.Emit();
}

void OpenFile() {
    // Has to come before the opening, which may already change the files by switching the journal
    // mode.
    RememberSavedBytes();
    UserDBManager::OpenDurably(State().database, SaveFile());
}

/// After a failure the file is closed at once, so that nothing can write defaults over the player's progress, and
/// whatever the load has written to it is undone.
bool TryLoadStep(void (*step)(), std::string_view failure) {
    try {
        step();
        return true;
    } catch (const DBError& error) {
        Log::Error("{}: {}", failure, error.what());
        State().loadError = error.what();
        // Closed before the bytes go back, because SQLite may still move its log into the save on
        // closing and would otherwise overwrite the restored file.
        State().database.Close();
        PutSavedBytesBack();
        return false;
    }
}

Routine Load() {
    constexpr std::string_view LoadFailure = "Error load user DB";
    if (!TryLoadStep(OpenFile, "Error open user DB")) co_return;
    for (const auto loadTable : LoadOrder) {
        // Gives up a frame before each table, so the game can draw its progress in between.
        co_await NextFrame();
        if (!TryLoadStep(loadTable, LoadFailure)) co_return;
    }
    co_await NextFrame();
    // Needs the loaded tables, so it comes after the loop, and it counts as part of the load: if
    // it fails, the save is restored and `wasInited` stays false.
    State().wasInited = TryLoadStep([] { UserDBManager::userInventory().CheckTankCards(); }, LoadFailure);
    // Frees the copy after a success; after a failure the list is already empty.
    State().savedBytes.clear();
    // From now on the game goes on without a change that cannot be saved, and the player is told.
    if (State().wasInited) State().database.SetFailureHandler(ReportSaveFailure);
}

void OnProfileFetched(const HttpResponse& response) {
    PlayerDatabase& state = State();
    // Cleared before the response is looked at, so an error or an unreadable body ends the check
    // too.
    state.checkingUserProfileOnServer = false;
    if (!response.Ok()) {
        Log::Warning("Get profile error: {}", response.StatusText());
        return;
    }
    try {
        const Json document = Json::Parse(response.body, "cloud profile");
        // Valid JSON that is not an object is ignored, and no document is stored.
        if (document.IsObject()) state.jsonClass = document;
        Log::Info("Get profile ok");
    } catch (const ContentError&) {
        Log::Warning("Get profile parse error");
    }
}

}  // namespace

void UserDBManager::Init(Behaviour& initScript) {
    // Later calls do nothing, even after a failed load.
    if (!std::exchange(State().wasInit, true)) initScript.Run(Load());
}

bool UserDBManager::WasInited() {
    return State().wasInited;
}

float UserDBManager::loadingProgress() {
    // Tables are counted when their loading begins. With three of the eight begun this is 0.375,
    // and 1 does not yet mean that `WasInited` is true.
    return static_cast<float>(State().initedTables.size()) / LoadOrder.size();
}

const std::optional<std::string>& UserDBManager::LoadError() {
    return State().loadError;
}

bool UserDBManager::HasProfile() {
    // Turns true while later tables are still loading, and false again if one of them fails.
    return State().user && !State().loadError;
}

void UserDBManager::Shutdown() {
    State().database.Close();
}

void UserDBManager::OpenDurably(SQLiteDB2& database, const std::filesystem::path& file) {
    database.Open(file, true);
    // As safe as the default journal, with one flush to a commit instead of several.
    database.Exec("PRAGMA journal_mode = WAL;");
    // With a write-ahead log, the weaker NORMAL could lose the latest commits in a power cut; FULL
    // flushes the log at each commit.
    database.Exec("PRAGMA synchronous = FULL;");
}

SQLiteDB2& UserDBManager::database() {
    return State().database;
}

UserMissionTable& UserDBManager::userMissionTable() {
    return Loaded(State().userMissionTable);
}

UserMissionTargetTable& UserDBManager::userMissionTargetTable() {
    return Loaded(State().userMissionTargetTable);
}

UserRaitingRewardTable& UserDBManager::userRaitingReward() {
    return Loaded(State().userRaitingReward);
}

UserTable& UserDBManager::user() {
    return Loaded(State().user);
}

UserInventoryTable& UserDBManager::userInventory() {
    return Loaded(State().userInventory);
}

UserPlayersRaitingTable& UserDBManager::userPlayersRaiting() {
    return Loaded(State().userPlayersRaiting);
}

UserTankShopSlotTable& UserDBManager::userTankShopSlotTable() {
    return Loaded(State().userTankShopSlotTable);
}

UserPreferredTankTable& UserDBManager::userPreferredTank() {
    return Loaded(State().userPreferredTank);
}

bool UserDBManager::RunTransaction(const std::function<bool()>& work) {
    PlayerDatabase& state = State();
    // Without a connection the work still runs, but nothing here undoes it if it fails.
    if (!state.database.Connection()) return work();
    // Inside a running transaction the values are not remembered again, since that would replace
    // the state from before the outer one with a half-changed one.
    if (state.database.InTransaction()) return state.database.Atomically(work);

    return state.database.Atomically([&] {
        // Covers all registered tables, because it is not known beforehand which of them the work
        // will change.
        for (WriteableDBTable2* table : state.initedTables) table->RememberValues();
        return work();
    });
}

void UserDBManager::AfterCommit(std::function<void()> action) {
    State().database.AfterCommit(std::move(action));
}

void UserDBManager::OnRollback(std::function<void()> undo) {
    State().database.OnRollback(std::move(undo));
}

void UserDBManager::AllowSendProfileToServer() {
    State().enableSendProfileToServer = true;
}

bool UserDBManager::IsSendProfileToServerAllowed() {
    return State().enableSendProfileToServer;
}

// Handed out by reference, so that it can be set from outside; `OnProfileFetched` clears it.
bool& UserDBManager::checkingUserProfileOnServer() {
    return State().checkingUserProfileOnServer;
}

Routine UserDBManager::CheckUserProfileOnServer(Behaviour& owner, IBackendService& backend) {
    // The earlier document may be another player's.
    State().jsonClass.reset();
    // The request needs the player's backend id, so it waits for both the user table and an id.
    // `HasProfile` is tested first because `user()` throws until its table exists.
    co_await Until([] { return HasProfile() && !user().Current().backendId.empty(); });
    backend.FetchUserProfile(owner, user().Current().backendId, OnProfileFetched);
}

std::optional<Json> UserDBManager::FetchedProfile() {
    const auto profile = State().jsonClass ? State().jsonClass->Find("profile") : std::nullopt;
    // A "profile" member of another kind counts as no profile.
    return profile && profile->IsObject() ? profile : std::nullopt;
}

bool UserDBManager::ApplyUserProfile() {
    const auto profile = FetchedProfile();
    if (!profile) return false;

    try {
        // A failed import is logged and reported as false, the same answer as for a missing
        // profile.
        return ImportFromJSON(*profile);
    } catch (const std::runtime_error& error) {
        Log::Error("The cloud profile was not restored: {}", error.what());
        return false;
    }
}

bool UserDBManager::ImportFromJSON(const Json& allTableNode) {
    return Transact([&] {
        for (WriteableDBTable2* table : State().initedTables) {
            // Tables are matched by name and imported in loading order. One that the document does
            // not mention keeps its data, while one whose member is not an array is still
            // imported, with no value.
            const auto member = allTableNode.Find(table->TableName());
            if (member && !table->notStoreOnServer) table->ImportFromJSON(member->IsArray() ? member : std::nullopt);
        }
    });
}

}  // namespace Quorval
