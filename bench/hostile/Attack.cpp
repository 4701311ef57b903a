#include "bench/hostile/Attack.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bench::Hostile {

namespace {

std::vector<const Attack*>& Registered() {
    static std::vector<const Attack*> attacks;
    return attacks;
}

}  // namespace

void Findings::Expect(bool holds, std::string what) {
    fmt::print(stderr, "{}: {}\n", holds ? "refused" : "NOT REFUSED", what);
    if (!holds) faults.push_back(std::move(what));
}

void Findings::Report(std::string name, double value, std::string unit) {
    figures.push_back({std::move(name), value, std::move(unit)});
}

Attack::Attack(int order, std::string name, Body body) : order(order), name(std::move(name)), body(std::move(body)) {
    Registered().push_back(this);
}

std::vector<const Attack*> Attack::All() {
    std::vector<const Attack*> attacks = Registered();
    std::ranges::sort(attacks, {}, [](const Attack* attack) { return std::tie(attack->order, attack->name); });
    return attacks;
}

}  // namespace Bench::Hostile
