#pragma once

#include <filesystem>
#include <string>

#include "net/backend/BackendTypes.h"

namespace Net {

/// What the operator decides about a backend; docs/backend.md describes the file.
struct BackendSettings {
    std::string titleId = DefaultTitleId;
    TitleData titleData{};
    /// Unlocks `GetUserProfile`; while it is empty no profile is handed out.
    std::string profileAccessCode{};
    /// Beyond this many accounts, only known players can log in.
    int maxAccounts = 5'000'000;
    /// Accounts that one address may make in an hour, all at once or spread out. Players in the same process as
    /// the backend have no address and no such limit.
    int newAccountsPerHour = 10;

    /// Reads "backend.json" in the folder, if there is one, and throws when it is malformed.
    /// Unless the file lists others, `gameVersion` is the only version allowed to play.
    static BackendSettings Load(const std::filesystem::path& dataFolder, const std::string& gameVersion);
};

}  // namespace Net
