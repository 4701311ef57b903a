#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Module.h"

namespace Engine {

/// A social network's sign-in. Every `done` runs once, on the main loop, perhaps at once.
class ISocialProvider {
public:
    struct Session {
        std::string accessToken;
        std::string userId;
    };

    virtual ~ISocialProvider() = default;

    /// False when this build has no such network; every sign-in then fails.
    virtual bool IsAvailable() const = 0;
    virtual bool IsInitialized() const = 0;
    /// Also restores the session of an earlier run.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) = 0;
    /// Nothing unless signed in.
    virtual std::optional<Session> CurrentSession() const = 0;
};

/// The platform's own player accounts and leaderboards. Every `done` runs once, on the main loop, perhaps at once.
class IGamesServiceProvider {
public:
    struct Options {
        bool requestServerAuthCode = false;
        std::vector<std::string> scopes{};
    };

    struct UserProfile {
        std::string id;
        std::string userName;
        bool isFriend = false;
    };

    struct Score {
        std::string userId;
        /// Counted from 1.
        int rank = 0;
        std::int64_t value = 0;
    };

    virtual ~IGamesServiceProvider() = default;

    /// False when this platform has no such service; every sign-in then fails.
    virtual bool IsAvailable() const = 0;
    virtual void Authenticate(const Options& options, std::function<void(bool success)> done) = 0;
    /// Empty unless signed in.
    virtual std::string LocalUserId() const = 0;
    /// What a server needs to verify the sign-in. Empty unless one was asked for and granted.
    virtual std::string ServerAuthCode() const = 0;
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score,
                             std::function<void(bool success)> done) = 0;
};

/// The sign-in providers in use. The desktop has neither kind, so those that it starts with say they are unavailable.
class SignIn : public Module {
public:
    SignIn();

    ISocialProvider& Social() const { return *social; }
    IGamesServiceProvider& GamesService() const { return *gamesService; }

    void SetSocial(std::shared_ptr<ISocialProvider> provider) { social = std::move(provider); }
    void SetGamesService(std::shared_ptr<IGamesServiceProvider> provider) { gamesService = std::move(provider); }

private:
    std::shared_ptr<ISocialProvider> social;
    std::shared_ptr<IGamesServiceProvider> gamesService;
};

}  // namespace Engine
