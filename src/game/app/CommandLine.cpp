/*
 * Declares the shared command line options and ties them to the fields of RuntimeOptions. The
 * options are written during parsing, so the struct must outlive the parser's use.
 */
#include "game/app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "net/ServerAddress.h"

namespace Quorval {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    std::smatch sides;
    // The whole text must match, with three or four digits a side: 640x480 passes, 99x100 does
    // not. At most 9999 can reach stoi, so it cannot overflow.
    if (std::regex_match(text, sides, std::regex{R"((\d{3,4})x(\d{3,4}))"})) {
        return {std::stoi(sides[1]), std::stoi(sides[2])};
    }
    throw CLI::ValidationError{"--size", "expected a width and a height, such as 1280x720"};
}

}  // namespace

void AddGameOptions(CLI::App& commandLine, Engine::RuntimeOptions& options) {
    // To CLI11 an empty result means that the value is accepted; other text is the error shown.
    const auto isAddress = [](const std::string& text) {
        return Net::ServerAddress::Parse(text) ? "" : "expected HOST or HOST:PORT";
    };
    commandLine
        .add_option("--server", options.server,
                    "Play with others through this quorval-server (default: alone, against bots)")
        ->type_name("HOST[:PORT]")
        ->check(isAddress);
    // Read before parsing, so this is the caller's default and not the player's choice.
    const std::string byDefault = options.dataFolder.empty() ? "" : " (default: " + options.dataFolder.string() + ")";
    commandLine
        .add_option("--data", options.dataFolder, "Keep saves, preferences and the log in this folder" + byDefault)
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "The window's size (default: 1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--debug", options.debug, "Turn the developer tools on (V opens their panel)");
}

}  // namespace Quorval
