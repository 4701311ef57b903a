#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/hostile/Server.h"

namespace Bench::Hostile {

/// What the attacks find, for the run to report at the end.
struct Findings {
    /// Prints whether it holds; the short form fails when any does not.
    void Expect(bool holds, std::string what);
    /// A figure of an attack's own, reported after those of the whole run.
    void Report(std::string name, double value, std::string unit);

    struct Figure {
        std::string name;
        double value = 0;
        std::string unit;
    };

    /// The longest that the bystander waited for an answer, and the players that the server dropped.
    double stallMs = 0;
    int dropped = 0;
    std::vector<std::string> faults;
    /// The logins of new players while the backend was starved.
    std::vector<double> loginMs;
    int refusedClaims = 0;
    /// The most that the server held while its memory was being filled.
    double peakMb = 0;
    std::vector<Figure> figures;
};

/// An attack adds itself with `const Attack name{order, "name", Body};` in a file of its own, the body a function of
/// the server and the findings. The attacks run one after another by order (10 to 90 so far), each while the bystander
/// watches, and the name heads what the run prints of it. Accounts come last, at 1000, since a server that limits
/// accounts for each address rightly refuses more logins after them.
struct Attack {
    using Body = std::function<void(const Server& server, Findings& found)>;

    Attack(int order, std::string name, Body body);

    /// By order.
    static std::vector<const Attack*> All();

    int order = 0;
    std::string name;
    Body body;
};

}  // namespace Bench::Hostile
