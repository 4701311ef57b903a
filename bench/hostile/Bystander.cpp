#include "bench/hostile/Bystander.h"

#include <fmt/format.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "bench/hostile/Crowd.h"

namespace Bench::Hostile {

using namespace Net;
using namespace std::chrono_literals;

namespace {

volatile std::sig_atomic_t reportWanted = 0;

/// Valid UTF-8 without controls, direction overrides, invisible marks or a byte-order mark: what no name may hold.
bool IsCleanText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (length == 0 || at + length > text.size()) return false;
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if (next >> 6 != 2) return false;
            point = point << 6 | (next & 0x3f);
        }
        const bool isControl = point < 0x20 || (point >= 0x7f && point <= 0x9f);
        const bool isInvisible = (point >= 0x200b && point <= 0x200f) || (point >= 0x202a && point <= 0x202e) ||
                                 (point >= 0x2066 && point <= 0x2069) || point == 0xfeff;
        if (isControl || isInvisible) return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace

void Bystand(int port) {
    std::signal(SIGUSR1, [](int) { reportWanted = 1; });
    int badNames = 0;
    auto lastPong = Clock::now();
    double longest = 0;
    bool stayed = true;
    const auto judge = [&](const std::string& nickName, const Properties& properties) {
        badNames += !IsCleanText(nickName);
        for (const auto& [key, value] : properties) badNames += !IsCleanText(key);
    };
    const auto hear = [&](int, const Wire::Event& message) {
        if (const auto* update = std::get_if<Wire::PlayerUpdate>(&message)) judge(update->nickName, update->changes);
        if (const auto* entered = std::get_if<Wire::PlayerEntered>(&message))
            judge(entered->player.nickName, entered->player.properties);
        if (std::holds_alternative<Wire::Pong>(message)) {
            longest = std::max(longest, MillisecondsSince(lastPong));
            lastPong = Clock::now();
        }
    };
    std::unique_ptr<Crowd> crowd;
    auto nextCall = Clock::now();
    for (auto nextPing = Clock::now();; std::this_thread::sleep_for(1ms)) {
        if (!crowd || crowd->At(0).gone || !crowd->At(0).joined) {
            if (crowd) stayed = false;
            crowd = std::make_unique<Crowd>(BystanderAddress, 1);
            crowd->onEvent = hear;
            crowd->Connect(port, 2s);
            crowd->JoinAll([](int) { return Wire::CreateRoom{{.name = "bystander", .maxPlayers = 8}}; }, 2s);
            if (crowd->At(0).joined) fmt::print(stderr, "bystander in\n");
        }
        crowd->Service();
        if (Clock::now() >= nextPing) {
            nextPing += 10ms;
            if (crowd->At(0).welcomed) crowd->Send(0, Wire::Ping{}, false);
        }
        if (Clock::now() >= nextCall) {
            nextCall += 1s;
            if (crowd->At(0).joined) crowd->Send(0, Wire::Call{.viewId = 1, .name = "a"});
        }
        if (!reportWanted) continue;
        reportWanted = 0;
        fmt::print(stderr, "stall {} {} {}\n", std::max(longest, MillisecondsSince(lastPong)), int{stayed}, badNames);
        longest = 0;
        badNames = 0;
        stayed = true;
    }
}

BystanderReport AskBystander(const ChildProcess& bystander) {
    bystander.Signal(SIGUSR1);
    BystanderReport report;
    std::istringstream(bystander.ReadAfter("stall ")) >> report.stallMs >> report.stayed >> report.badNames;
    return report;
}

}  // namespace Bench::Hostile
