#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/ChildProcess.h"

// Three real games in a match through the server, each in a process of its own.
namespace Bench::Hostile {

/// The first of three is master and holds the warm-up until all are in; each says "Fighting" once all fight. Then the
/// master is killed, and once the file "master-killed" is in `folder` the third shoots every bot before the hub has
/// noticed ("Shot <bots> <whether the master was still the old one>", "Lost <kills>"). The other two play on until
/// "attacks-over" is in `folder`, and say "Stayed 1" when they are both still in the room. Meanwhile, once "forging" is
/// there, the master writes the room's name and its tanks' views to "room", the other shoots the master's tank with its
/// real gun and then writes "shots-fired", and once "forged" is there the master writes to "witnessed" how many of
/// those tanks are gone, how many kinds of the other's real hits it refused, and what its tank lost.
void PlayInTheMatch(const std::string& address, const std::filesystem::path& folder, int place);

/// What a player says after that marker, waiting as long as a game may take.
std::string ReadAfterLong(const ChildProcess& child, std::string_view marker);

}  // namespace Bench::Hostile
