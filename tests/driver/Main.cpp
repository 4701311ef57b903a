/*
 * Plays a script from a file or from standard input, line by line, through a single Driver. Play
 * stops at the first line that fails, and a script that was played gives status 0 only if no line
 * failed and the log hands over no faults.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "game/app/CommandLine.h"
#include "tests/driver/Script.h"

namespace {

void Play(const Quorval::DriverOptions& options, std::istream& script) {
    Quorval::Driver driver{options};
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, so the number in a failure is the line's place in the
        // script.
        ++number;
        try {
            // Flushed so that each command's output is out before the next line is read.
            std::cout << Quorval::RunScriptLine(driver, line) << std::flush;
        } catch (const std::exception& failure) {
            throw std::runtime_error{fmt::format("line {} ({}): {}", number, line, failure.what())};
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Quorval;
    DriverOptions options;
    std::string script;
    bool blind = false;
    bool verbose = false;
    CLI::App commandLine{"Plays Quorval from a script.", "quorval-drive"};
    AddGameOptions(commandLine, options.runtime);
    commandLine.add_option("--seed", options.runtime.seed, "Seed of every random stream (default: 1)");
    commandLine.add_flag("--real-time", options.realTime, "Let frames take their time");
    commandLine.add_flag("--returning", options.returningPlayer, "Start with a name and the tutorial done");
    commandLine.add_flag("--no-drawing", blind, "Use no graphics at all; there are then no screenshots");
    commandLine.add_flag("--verbose", verbose, "Print the whole log");
    commandLine.add_option("SCRIPT", script, "One command to a line (default: standard input)")
        ->check(CLI::ExistingFile);
    // Commands register themselves from objects at namespace scope, so the table is already filled
    // here.
    commandLine.footer("Commands:\n" + ScriptHelp());
    // The macro returns from main by itself on a bad option or on --help.
    CLI11_PARSE(commandLine, argc, argv);
    options.runtime.drawing = !blind;
    Log::SetConsoleLevel(verbose ? Log::Level::Info : Log::Level::Warning);

    try {
        // With no script named, this stream fails to open and is left unused.
        std::ifstream file{script};
        Play(options, script.empty() ? std::cin : file);
    } catch (const std::exception& failure) {
        std::cerr << "FAILED: " << failure.what() << '\n';
        return 1;
    }
    return Log::TakeFaults().empty() ? 0 : 1;
}
