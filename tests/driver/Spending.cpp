/*
 * Lets a child process spend coins and gems through the game's screens, kills it at random
 * moments, and judges from a log whether the profile it left is whole. The child appends "loaded",
 * "begin", "end" and "fault" lines to one file, and the parent reads them by a byte offset that it
 * carries from one child to the next. Expectation folds those lines into the state that the next
 * start must load. An operation therefore has to log "begin" before it changes anything and "end"
 * after, or a kill inside it would be judged against the wrong state.
 */
#include "tests/driver/Spending.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "engine/core/Random.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/ui/shared/cards/TankLevel.h"
#include "game/ui/shop/cards/CardShop.h"
#include "tests/driver/Battle.h"
#include "tests/driver/Gifts.h"
#include "tests/driver/Newcomer.h"

namespace Quorval::Spending {
namespace {

// Each name has to match a tankName in the tank table, because TankNamed dereferences what its
// search gives.
constexpr std::array<std::string_view, 5> Tanks{"Anvil", "Flicker", "Harpoon", "Bombard", "Cinder"};
constexpr int ChestForGems = 13;

const TankRecord& TankNamed(std::string_view name) {
    return *DBManager::tankTable().FindFirst([&](const TankRecord& tank) { return tank.tankName == name; });
}

void Open(Driver& game, std::string_view tab, std::string_view view) {
    game.Tap(tab, 5);
    game.Until(view);
    game.Wait(0.5);
}

/// Enough of everything that no operation is refused for want of it.
void Endow(Driver& game, const std::function<void(const std::string&)>& log) {
    const IPlayerDataService& player = App::Get<IPlayerDataService>();
    // Both balances must be above their floor to skip the gifts: 200,000 coins with 4,000 gems
    // still brings both. A kill between the two gifts passes as well, since a gift only asks that
    // no count is lower.
    if (player.Coins() > 100'000 && player.Gems() > 5'000) return;
    log("begin gift " + Write(Current()));
    Gifts::Coins(1'000'000);
    Gifts::Gems(100'000);
    log("end " + Write(Current()));
    game.Step();
}

/// Gives a tank and the cards for its next level, and names it; nothing when it has none.
std::optional<std::string_view> ReadyForUpgrade(Random& random) {
    const std::string_view name = random.Pick(Tanks);
    const TankRecord& tank = TankNamed(name);
    if (!TankLevel::Current(tank)->IsOwned()) Gifts::Item(TankLevel::Current(tank)->item->id, 1);
    // A tank without a next level ends here, perhaps just after it was given, so the caller logs
    // the end of the gift before it looks at the result.
    const auto next = TankLevel::Next(tank);
    if (!next) return std::nullopt;
    // Only the shortfall is given: a level that costs 50 cards with 20 held brings 30.
    if (const int missing = next->item->cardCost - next->CardsHeld(); missing > 0) Gifts::Item(tank.idItem, missing);
    return name;
}

// Waits for each view before it taps in it, and at last for the screen to go, so that the next
// operation does not start under it.
void Upgrade(Driver& game, std::string_view name) {
    Open(game, "ArsenalTab", "ArsenalScreen");
    game.Tap(std::string{name} + "Card");
    game.Wait(0.3);
    game.Tap("Upgrade");
    game.Until("TankUpgradeScreen/Rewards");
    game.Wait(0.5);
    game.Tap("TankUpgradeScreen/Continue");
    game.UntilGone("TankUpgradeScreen");
}

void Buy(Driver& game) {
    Open(game, "DailyTab", "DailyScreen");
    // When the first slot offers nothing to buy, time moves to one second past the renewal: 3,601
    // seconds if 3,600 are left.
    if (!game.Find("CardSlot1/Buy")) {
        game.Skip(CardShop::TimeToRenewal().TotalSeconds() + 1);
        game.KeepCalendar();
        game.Until("CardSlot1/Buy", 2);
    }
    game.Tap("CardSlot1/Buy");
    game.Until("TankItemPurchaseScreen");
    game.Wait(0.3);
    game.Tap("TankItemPurchaseScreen/Buy");
    game.Until("Purchased");
    game.Tap("TankItemPurchaseScreen/Close");
    game.UntilGone("TankItemPurchaseScreen");
}

// The preview is shown directly, with the chest and the tab as its data, so no tab has to be
// opened first.
void OpenChest(Driver& game) {
    Dialogs::Show(ViewName::ShopCasePreviewScreen, DialogCreationOptions::None, {ChestForGems, MainMenuTab::Shop});
    game.Tap("BuyNow");
    Newcomer::SitThroughChest(game);
}

// An item that `before` lacks counts as zero, so one that is new in `after` passes.
bool AllAtLeast(const Holdings& before, const Holdings& after) {
    return std::ranges::all_of(after, [&](const auto& entry) {
        const auto old = before.find(entry.first);
        return entry.second >= (old == before.end() ? 0 : old->second);
    });
}

bool SomethingGrew(const Holdings& before, const Holdings& after) {
    return std::ranges::any_of(after, [&](const auto& entry) {
        const auto old = before.find(entry.first);
        return entry.second > (old == before.end() ? 0 : old->second);
    });
}

// The swap makes the loop run over `before`, so an item spent to its last is seen although `after`
// no longer lists it: 3 against an absent 0 is a fall.
bool SomethingFell(const Holdings& before, const Holdings& after) {
    return SomethingGrew(after, before);
}

// Takes whole lines only and moves `offset` past each newline. From "a\nb" at 0 it gives "a" and
// leaves 2, so "b" comes with a later call, once its newline is there. A file that cannot be read
// counts as empty.
std::vector<std::string> LinesOf(const std::filesystem::path& file, std::size_t& offset) {
    const std::string text = Files::Read(file).value_or("");
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find('\n', offset)) != std::string::npos; offset = end + 1)
        lines.push_back(text.substr(offset, end - offset));
    return lines;
}

[[noreturn]] void LiveAsChild(const std::filesystem::path& data, const std::filesystem::path& logFile,
                              std::uint64_t seed) noexcept {
    // The kernel kills the child when its parent dies, so an aborted test leaves no game running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int file = open(logFile.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
    // Each line goes out in one unbuffered write, so what was logged outlives a SIGKILL. A failed
    // open gives -1, which fails the first write and ends the child with status 3.
    const auto log = [file](const std::string& line) {
        const std::string whole = line + '\n';
        if (write(file, whole.data(), whole.size()) < 0) _exit(3);
    };
    try {
        Log::SetConsoleLevel(Log::Level::Error);
        Driver game{{.runtime = {.dataFolder = data, .seed = seed}, .returningPlayer = true}};
        Battle::WaitForLobby(game);
        game.Until("BattleButton");
        // The parent takes this line as the sign that the profile loaded and judges its holdings,
        // so it has to come before any spending.
        log("loaded " + Write(Current()));
        SpendForever(game, seed, log);
    } catch (const std::exception& fault) {
        log(std::string{"fault "} + fault.what());
    }
    // Skips the exit handlers and the buffered output that fork copied from the parent.
    _exit(0);
}

/// What the next start must find: the state after the last whole operation, or the one that was under way.
struct Expectation {
    Holdings settled;
    std::optional<std::pair<Kind, Holdings>> underWay;

    // Gives nothing when the state is acceptable. With a buy begun at "coins=500 i7=2", loading
    // "coins=400 i7=3" passes, while "coins=400 i7=2" is a loss: coins fell and nothing grew.
    std::optional<std::string> Judge(const Holdings& loaded) const {
        if (loaded == settled) return std::nullopt;
        if (underWay && (loaded == underWay->second || IsWhole(underWay->first, underWay->second, loaded)))
            return std::nullopt;
        return fmt::format(
            "found {}\n  after {}{}", Write(loaded), Write(settled),
            underWay ? fmt::format("\n  during {} from {}", NameOf(underWay->first), Write(underWay->second)) : "");
    }

    // A "begin" leaves `settled` as it was, and "loaded" or "end" replaces it and clears the
    // operation. As "loaded" settles on whatever was found, one loss is not reported again at the
    // next start.
    void Follow(const std::string& line) {
        if (line.starts_with("loaded ")) {
            settled = Read(line.substr(7)), underWay.reset();
        } else if (line.starts_with("end ")) {
            settled = Read(line.substr(4)), underWay.reset();
        } else if (line.starts_with("begin ")) {
            std::istringstream words{line.substr(6)};
            std::string kind, holdings;
            words >> kind;
            std::getline(words >> std::ws, holdings);
            for (const Kind each : {Kind::Gift, Kind::Buy, Kind::Upgrade, Kind::Chest}) {
                if (NameOf(each) == kind) underWay.emplace(each, Read(holdings));
            }
        }
    }
};

}  // namespace

Holdings Current() {
    const IPlayerDataService& player = App::Get<IPlayerDataService>();
    Holdings holdings{
        {"coins", player.Coins()}, {"gems", player.Gems()}, {"keys", player.Keys()}, {"points", player.SkillPoints()}};
    for (const UserInventoryRecord& item : UserDBManager::userInventory().Records()) {
        // Zero counts are left out, so a record that ran down to zero compares equal to no record
        // at all.
        if (item.itemCount != 0) holdings["i" + std::to_string(item.itemId)] = item.itemCount;
    }
    return holdings;
}

std::string Write(const Holdings& holdings) {
    std::string line;
    for (const auto& [name, count] : holdings) line += fmt::format("{}{}={}", line.empty() ? "" : " ", name, count);
    return line;
}

// Words without '=' are skipped, and a count that is not a number throws from stoll.
Holdings Read(std::string_view line) {
    Holdings holdings;
    std::istringstream words{std::string{line}};
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        if (equals != std::string::npos) holdings[word.substr(0, equals)] = std::stoll(word.substr(equals + 1));
    }
    return holdings;
}

std::string_view NameOf(Kind kind) {
    switch (kind) {
        case Kind::Gift: return "gift";
        case Kind::Buy: return "buy";
        case Kind::Upgrade: return "upgrade";
        case Kind::Chest: return "chest";
    }
    return "?";
}

bool IsWhole(Kind kind, const Holdings& before, const Holdings& after) {
    switch (kind) {
        case Kind::Gift: return AllAtLeast(before, after);
        case Kind::Chest: return SomethingGrew(before, after);
        case Kind::Buy:
        case Kind::Upgrade: return SomethingGrew(before, after) && SomethingFell(before, after);
    }
    return false;
}

void SpendForever(Driver& game, std::uint64_t seed, const std::function<void(const std::string&)>& log) {
    Random random{seed};
    for (;;) {
        Endow(game, log);
        const Kind kind = std::array{Kind::Buy, Kind::Upgrade, Kind::Chest}[random.Range(0, 3)];
        std::optional<std::string_view> tank;
        if (kind == Kind::Upgrade) {
            // Preparing the tank is logged as a gift of its own, so that a kill during it is not
            // judged by the rules of an upgrade.
            log("begin gift " + Write(Current()));
            tank = ReadyForUpgrade(random);
            log("end " + Write(Current()));
            if (!tank) continue;
        }
        log(fmt::format("begin {} {}", NameOf(kind), Write(Current())));
        try {
            if (kind == Kind::Buy) Buy(game);
            if (kind == Kind::Upgrade) Upgrade(game, *tank);
            if (kind == Kind::Chest) OpenChest(game);
        } catch (const std::exception& fault) {
            log(std::string{"fault "} + fault.what());
            // Backs out of what the failed operation may have left open. The "end" below is logged
            // after a fault too, so the state it left becomes the settled one.
            for (int i = 0; i < 3; ++i) game.PressKey(Key::Escape, 0.3);
        }
        log("end " + Write(Current()));
    }
}

KillOutcome KillWhileSpending(const std::filesystem::path& data, std::uint64_t seed, int kills, double longestLife) {
    KillOutcome outcome;
    Random random{seed};
    const std::filesystem::path logFile = data / "spending.log";
    std::size_t offset = 0;
    Expectation expected;
    std::filesystem::create_directories(data / "profile");
    // Runs one child more than there are kills, because the last start only judges the kill before
    // it: 3 kills take 4 children.
    for (int life = 0; life <= kills; ++life) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error{"cannot start a process"};
        if (child == 0) LiveAsChild(data / "profile", logFile, seed + static_cast<std::uint64_t>(life));

        // Every start but the first judges what the kill before it left.
        std::optional<std::string> loaded;
        int status = 0;
        for (const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds{60}; !loaded;) {
            for (const std::string& line : LinesOf(logFile, offset)) {
                if (line.starts_with("loaded ") || line.starts_with("fault ")) loaded = line;
                if (life > 0 && line.starts_with("loaded ")) {
                    // Has to come before Follow, which overwrites the expectation with the state
                    // just loaded.
                    if (auto loss = expected.Judge(Read(line.substr(7)))) outcome.losses.push_back(*loss);
                }
                expected.Follow(line);
            }
            // Ends the wait when the child has spoken, has exited by itself, or has been silent
            // for 60 seconds.
            if (loaded || waitpid(child, &status, WNOHANG) == child || std::chrono::steady_clock::now() > patience)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
        if (!loaded || loaded->starts_with("fault ")) {
            outcome.losses.push_back(fmt::format("the profile does not load: {}", loaded.value_or("no word")));
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        if (life == kills) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>{random.Range(0.f, static_cast<float>(longestLife))});
        // Zero means that the child still runs. One that ended by itself is not counted as a kill.
        if (waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ++outcome.kills;
        }
        // Read only once the child has been reaped, so no further line of its can arrive. Gifts
        // count among the operations begun.
        for (const std::string& line : LinesOf(logFile, offset)) {
            if (line.starts_with("fault ")) outcome.stumbles.push_back(line.substr(6));
            if (line.starts_with("begin ")) ++outcome.operationsBegun;
            expected.Follow(line);
        }
        // A "begin" without its "end" is still held here, so the child stopped inside that
        // operation.
        if (expected.underWay) ++outcome.killsInOperation;
    }
    return outcome;
}

}  // namespace Quorval::Spending
