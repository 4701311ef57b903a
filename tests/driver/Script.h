#pragma once

#include <string>

#include "tests/driver/Driver.h"

namespace Quorval {

/// One line for each command of the driver's scripts.
std::string ScriptHelp();

/// Carries out one line, and gives what it prints. Empty lines and those that start with '#' do nothing.
std::string RunScriptLine(Driver& driver, const std::string& line);

/// Adds a command from any file of the driver.
struct ScriptCommand {
    /// The words after the command's name. Asking for one that is missing or malformed throws.
    class Arguments {
    public:
        explicit Arguments(std::string text) : text(std::move(text)) {}

        std::string Word();
        double Number();
        double Number(double otherwise) { return text.empty() ? otherwise : Number(); }
        Vec2 Point();
        std::string Rest() { return std::exchange(text, {}); }

        /// What the command prints.
        std::string output;

    private:
        std::string text;
    };

    /// `usage` starts with the command's name.
    ScriptCommand(std::string_view usage, std::string_view help, void (*run)(Driver&, Arguments&));
};

}  // namespace Quorval
