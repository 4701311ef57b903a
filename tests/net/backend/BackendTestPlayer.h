/*
 * Wraps the callback-based BackendClient so that a test can write a call and its check in one
 * line. The calls go through Await, which polls the client on the calling thread until it is idle.
 * The transport given at construction decides whether requests stay in the process or travel over
 * HTTP.
 */
#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "net/backend/BackendClient.h"

namespace Net {

/// A backend client whose calls return their answers.
class BackendTestPlayer {
public:
    explicit BackendTestPlayer(std::unique_ptr<BackendTransport> transport) : client(std::move(transport)) {}

    template <class T, class Call>
    BackendResult<T> Await(Call call) {
        // The callback writes to this local by reference, so Await must not return before the
        // client is idle. "no answer" remains if the callback never runs.
        BackendResult<T> answer{std::nullopt, "no answer"};
        call([&](const BackendResult<T>& result) { answer = result; });
        // Every request has a time limit, so this ends.
        for (; !client.IsIdle(); std::this_thread::yield()) client.Poll();
        return answer;
    }

    // The prefix gives even a short name a long id; the backend refuses a custom id such as
    // "short".
    static std::string DeviceOf(const std::string& who) { return "the-test-device-of-" + who; }

    BackendResult<LoginResult> Login(const std::string& who) {
        return Await<LoginResult>([&](auto done) { client.LoginWithCustomId(DeviceOf(who), true, done); });
    }

    bool Rate(int rating) {
        return Confirmed([&](auto done) { client.UpdateStatistic(RatingStatistic, rating, done); });
    }

    bool Link(const std::string& token, bool force) {
        return Confirmed([&](auto done) { client.LinkAccount(LinkKind::Social, token, force, done); });
    }

    // Returns void because the ASSERT macros need it. A failure leaves Join alone, and the calling
    // test carries on.
    void Join(const std::string& name, int rating) {
        ASSERT_EQ(Login(name).error, "");
        ASSERT_TRUE(Confirmed([&](auto done) { client.UpdateDisplayName(name, done); }));
        ASSERT_TRUE(Rate(rating));
    }

    /// The rows as "position:name=rating ...", or the error.
    std::string Board(const LeaderboardQuery& query = {.maxResults = 50}) {
        const auto board = Await<Leaderboard>([&](auto done) { client.GetLeaderboard(query, done); });
        std::string rows = board.error;
        for (const LeaderboardEntry& row : board.value.value_or(Leaderboard{})) {
            rows += (rows.empty() ? "" : " ") + std::to_string(row.position) + ":" + row.profile.displayName + "=" +
                    std::to_string(row.statValue);
        }
        return rows;
    }

    BackendClient client;

private:
    template <class Call>
    bool Confirmed(Call call) {
        // These calls carry no data back, so the presence of a value is what marks success.
        return Await<std::monostate>(call).value.has_value();
    }
};

}  // namespace Net
