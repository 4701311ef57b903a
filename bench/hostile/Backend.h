#pragma once

#include <optional>
#include <string>

#include "bench/hostile/Server.h"

namespace Net {
class BackendClient;
}

// Clients of the backend, as a game logs in.
namespace Bench::Hostile {

/// A login that makes the account if need be, and how long it took; nothing when it failed or took longer than
/// LoginPatience.
std::optional<double> LogIn(const Server& server, const std::string& customId);

/// Polls the client until `done`, for at most LoginPatience.
void Await(Net::BackendClient& client, const bool& done);

}  // namespace Bench::Hostile
