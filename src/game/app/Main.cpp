/*
 * Reads the command line, then starts the runtime, the graphics and the game, and runs until the
 * game ends. A standard exception on the way is printed and gives exit code 1.
 */
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/core/Version.h"
#include "engine/render/Graphics.h"
#include "game/app/CommandLine.h"
#include "game/app/Game.h"

int main(int argc, char** argv) {
    using namespace Engine;
    RuntimeOptions options{.dataFolder = Files::UserDataFolder("quorval"), .drawing = true, .sound = true};
    CLI::App commandLine{"Quorval: short tank battles against players and bots.", "quorval"};
    Quorval::AddGameOptions(commandLine, options);
    // Has to follow AddGameOptions, which creates the option. The shared text would name the data
    // folder alone, though the configuration and log have defaults of their own.
    commandLine.get_option("--data")->description(
        "Keep saves, preferences and the log in this folder (default: the XDG folders)");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches while playing)");
    commandLine.set_version_flag("--version", "Quorval " + std::string{Version()});
    // The macro returns from main by itself after --help, --version or a parsing error.
    CLI11_PARSE(commandLine, argc, argv);
    // Separate configuration and log folders are set only when the player has not chosen one
    // folder for everything.
    if (commandLine.count("--data") == 0) {
        options.configFolder = Files::UserConfigFolder("quorval");
        options.logFolder = Files::UserStateFolder("quorval");
    }

    try {
        // The log file has everything; a player's terminal shows only what went wrong.
        Log::SetConsoleLevel(options.debug ? Log::Level::Warning : Log::Level::Error);
        Runtime runtime{options};
        Use<Graphics>();
        Quorval::StartGame();
        runtime.Run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Quorval cannot start. {}\n", failure.what());
        return 1;
    }
    return 0;
}
