#include <fmt/format.h>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Backend.h"
#include "bench/hostile/Hostile.h"

namespace Bench::Hostile {
namespace {

/// New accounts, back to back, from one address.
void CreateAccounts(const Server& server, Findings& found) {
    int created = 0;
    const int tries = Scale(400, 200);
    for (int account = 0; account < tries; ++account) {
        if (LogIn(server, fmt::format("hostile-{}-account-{}", seed, account))) ++created;
    }
    found.Expect(created < tries, fmt::format("{} of {} accounts in a row from one address", tries - created, tries));
}

// Last on the backend, since a server that limits accounts for each address would rightly refuse its players too.
const Attack accounts{1000, "accounts", CreateAccounts};

}  // namespace
}  // namespace Bench::Hostile
