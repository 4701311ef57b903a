/*
 * Brings several game processes together in one network room and keeps them in step. Each one says
 * a cue by setting a player property and waits until the others have set it too. The constructor
 * leads from the lobby into a room, Seat from there into the battle, and Finish and Outlast hold a
 * player back so that its last words arrive.
 */
#include "tests/driver/RoomMate.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/network/Network.h"
#include "tests/driver/Battle.h"

namespace Quorval::Battle {

// The seed comes from the data folder's name, so mates with differently named folders play
// different random streams.
RoomMate::RoomMate(const std::string& address, const std::filesystem::path& data, double patience)
    : Driver({.runtime = {.dataFolder = data, .server = address, .seed = std::hash<std::string>{}(data.filename())},
              .returningPlayer = true}),
      patience(patience) {
    WaitForLobby(*this);
    // One above the rank up to which a player meets only bots; it must be set before the search
    // starts.
    UserDBManager::user().Current().playerLevel = GameSettings::Instance().playingOnlyWithBotOnPlayerRank + 1;
    // A connection that is slow to come up is made anew, which ends the search and closes its screen, as it would for
    // a player, who then presses the button again.
    constexpr double Pause = 5;
    double searched = Clock::RealTime();
    searchedAt = std::chrono::steady_clock::now();
    Battle::Start(*this, Arena::Canyon);
    Await(
        [&] {
            if (Use<Network>().InRoom()) return true;
            // Presses again only if the search screen is gone and more than five seconds have
            // passed since the last press. `searchedAt` keeps the time of the first.
            if (!Find("LookingForOpponentScreen") && Clock::RealTime() - searched > Pause) {
                Battle::Start(*this, Arena::Canyon);
                searched = Clock::RealTime();
            }
            return false;
        },
        "a room");
}

void Finish(Driver& driver, double patience) {
    constexpr char Cue[] = "finished";
    Use<Network>().SetPlayerProperties({{Cue, true}});
    // Only the presence of the property counts, not its value. A player who has left is no longer
    // in the list and holds up nobody.
    const auto hasFinished = [&](const Net::Player& player) { return player.properties[Cue].As<bool>().has_value(); };
    driver.WaitFor([&] { return std::ranges::all_of(Use<Network>().OtherPlayers(), hasFinished); }, patience,
                   "the others to finish");
}

void Outlast(Driver& driver, double patience) {
    driver.WaitFor([] { return !Use<Network>().HasOtherPlayers(); }, patience, "the others to go");
}

std::vector<std::string> RoomMate::HearAll(std::string_view cue, std::size_t others) {
    const auto said = [&] {
        std::vector<std::string> words;
        for (const Net::Player& player : Use<Network>().OtherPlayers()) {
            if (auto word = player.properties[cue].As<std::string>()) words.push_back(*word);
        }
        return words;
    };
    // The number must match exactly: with `others` at 2, one word is too few and three are too
    // many.
    Await([&] { return said().size() == others; }, cue);
    return said();
}

std::vector<std::string> RoomMate::Meet(std::string_view cue, std::size_t others, const std::string& word) {
    // Spoken before listening, or all the mates would wait for each other. Each meeting needs a
    // cue of its own, as words already said under it would end the wait at once.
    Use<Network>().SetPlayerProperties({{cue, word}});
    return HearAll(cue, others);
}

// Meets the others twice: once every slot is taken, and again when the tanks are there, so that no
// mate goes ahead into the fight alone.
void RoomMate::Seat(int slot, std::size_t others) {
    Until("SpawnDialog", patience);
    App::Notify(NotificationType::TryGetTeamFromMasterClient, slot);
    Await([slot] { return Mode().GetTeamMemberCount(slot) > 0; }, "the slot");
    Meet("seated", others);
    WaitForPhase(*this, GamePhase::Playing, patience);
    WaitForTanks(*this, Bots::Idle);
    Meet("fighting", others);
}

}  // namespace Quorval::Battle
