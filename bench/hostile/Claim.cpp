#include <fmt/format.h>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;

/// Claims the bystander's room while the bystander answers all along.
void ClaimMaster(const Server& server, Findings& found) {
    Crowd crowd(20, 1);
    crowd.Connect(server.port);
    crowd.JoinAll([](int) { return Wire::JoinRoom{"bystander"}; });
    Crowd::Member& us = crowd.At(0);
    const int claims = Scale(5, 3);
    for (int claim = 0; claim < claims && us.masterId != us.playerId; ++claim) {
        crowd.Send(0, Wire::ClaimMaster{.replacedId = us.masterId});
        crowd.PumpUntil([&] { return us.masterId == us.playerId; }, 500ms);
        if (us.masterId != us.playerId) ++found.refusedClaims;
    }
    // As master it could now send everybody away, which would end the bystander's watch.
    found.Expect(found.refusedClaims == claims,
                 fmt::format("{} of {} claims to be master", found.refusedClaims, claims));
    crowd.LeaveAll();
}

const Attack claim{20, "claim", ClaimMaster};

}  // namespace
}  // namespace Bench::Hostile
