/*
 * Fills both sign-in slots with providers that decline everything, so callers can use Social() and
 * GamesService() without first asking whether a provider exists. Each callback runs before the
 * method that took it returns.
 */
#include "engine/device/SignIn.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

class NoSocialNetwork : public ISocialProvider {
    bool IsAvailable() const override { return false; }
    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void()> done) override { done(); }
    // The callback carries no result, so the failure shows only in CurrentSession() staying empty.
    void LogIn(const std::vector<std::string>&, std::function<void()> done) override {
        Log::Info("No social network is available on this platform");
        done();
    }
    std::optional<Session> CurrentSession() const override { return std::nullopt; }
};

class NoGamesService : public IGamesServiceProvider {
    bool IsAvailable() const override { return false; }
    void Authenticate(const Options&, std::function<void(bool)> done) override {
        Log::Info("No games service is available on this platform");
        done(false);
    }
    std::string LocalUserId() const override { return {}; }
    std::string ServerAuthCode() const override { return {}; }
    void ReportScore(const std::string&, std::int64_t, std::function<void(bool)> done) override { done(false); }
};

}  // namespace

// The accessors dereference these pointers unchecked, so neither may be null at any time.
SignIn::SignIn() : social(std::make_shared<NoSocialNetwork>()), gamesService(std::make_shared<NoGamesService>()) {}

}  // namespace Engine
