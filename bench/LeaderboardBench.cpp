/*
 * Measures leaderboard calls against a temporary database of a million accounts and reports page,
 * around-player, update and start times in milliseconds. The accounts are written straight into
 * the database, then one player logs in through an in-process client and makes the timed calls.
 * The order matters: the updates leave that player in last place, which the around-player check
 * relies on.
 */
#include <stdexcept>

#include "bench/Bench.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "net/backend/BackendApi.h"
#include "net/backend/BackendClient.h"

namespace {

constexpr int Accounts = 1'000'000;
constexpr int Samples = 200;

/// All but the measured player. Half of them share the lowest rating, as beginners do.
void FillAccounts(const std::filesystem::path& folder) {
    // Must be constructed before the insert, which needs the accounts table to exist. Even n get
    // rating 0 and odd n get 0 to 4999: n = 3 gives 23757 % 5000 = 3757.
    const Net::BackendApi createsTheTables(folder, {});
    Engine::Sqlite::Connection(folder / "backend.db")
        .Run(R"(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
        INSERT INTO accounts (player_id, login_digest, ticket_digest, display_name, rating)
        SELECT printf('%016x', n), printf('%064x', n), printf('%064x', n), 'Player ' || n, n % 2 * (n * 7919 % 5000)
        FROM numbers)",
             Accounts - 1);
}

/// Times whole calls as a client makes them, JSON and ticket check included, without the network.
void Run() {
    // Declared first so that it is destroyed last, after the client and api that use the database
    // in it.
    const Engine::Files::TemporaryFolder folder;
    FillAccounts(folder.Path());
    std::shared_ptr<Net::BackendApi> api;
    const double startMs =
        Bench::Milliseconds([&] { api = std::make_shared<Net::BackendApi>(folder.Path(), Net::BackendSettings{}); });

    Net::BackendClient client(std::make_unique<Net::InProcessBackendTransport>(api));
    const auto require = [](const auto& result) {
        if (!result.value) throw std::runtime_error(result.error);
    };
    // Returns the 99th percentile rather than the maximum, so a single stray delay among the 200
    // samples does not decide the figure.
    const auto slowest = [&](const auto& call) {
        std::vector<double> times;
        times.reserve(Samples);
        for (int i = 0; i < Samples; ++i) {
            times.push_back(Bench::Milliseconds([&] {
                call(i);
                client.Poll();
            }));
        }
        return Bench::Percentile(times, 0.99);
    };
    // Positions count from zero, so the last of 1,000,000 accounts is at 999,999.
    const auto expectRowsEndingAt = [&](int position) {
        return [=](const Net::BackendResult<Net::Leaderboard>& result) {
            require(result);
            if (result.value->empty() || result.value->back().position != position) {
                throw std::runtime_error("the leaderboard gave the wrong rows");
            }
        };
    };
    client.LoginWithCustomId("the-newest-of-a-million", true, require);
    client.Poll();

    // From last place to first and back, ending last.
    const double updateMs =
        slowest([&](int i) { client.UpdateStatistic(Net::RatingStatistic, i % 2 == 0 ? 9999 : 0, require); });
    // The fixed seed requests the same sequence of pages on each run.
    Engine::Random random(1);
    const double pageMs = slowest([&](int) {
        const int start = random.Range(0, Accounts - 100);
        client.GetLeaderboard({.startPosition = start, .maxResults = 100}, expectRowsEndingAt(start + 99));
    });
    const double aroundMs =
        slowest([&](int) { client.GetLeaderboard({.aroundPlayer = true}, expectRowsEndingAt(Accounts - 1)); });

    Bench::Report("leaderboard_page_ms", pageMs, "ms");
    Bench::Report("leaderboard_around_ms", aroundMs, "ms");
    Bench::Report("leaderboard_update_ms", updateMs, "ms");
    Bench::Report("leaderboard_start_ms", startMs, "ms");
}

const Bench::Register leaderboard{"leaderboard", Run};

}  // namespace
