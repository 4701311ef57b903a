/*
 * Turns lines of text into calls on a Driver. Constructing a ScriptCommand enters it into a shared
 * table under the first word of its usage, which lets other sources add commands of their own.
 * RunScriptLine trims a line, looks up its first word and hands the rest to the command as
 * Arguments, which are used up from left to right. What a command wants printed comes back in
 * `output`, and bad input is reported by throwing.
 */
#include "tests/driver/Script.h"

#include <fmt/ranges.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace Quorval {
namespace {

using Arguments = ScriptCommand::Arguments;

// The views own no text, so usage and help must outlive the table, as string literals do.
struct Entry {
    std::string_view usage;
    std::string_view help;
    // A plain function pointer, so a command's lambda cannot capture anything.
    void (*run)(Driver&, Arguments&);
};

auto& Commands() {
    // Made on first use, because commands register during static initialisation and the order
    // between source files is not fixed. The map also sorts the help by name.
    static std::map<std::string_view, Entry> commands;
    return commands;
}

Key KeyNamed(const std::string& name) {
    if (const auto key = KeyByName(name)) return *key;
    throw std::runtime_error{"There is no key " + name};
}

// The casts rely on the exact type having been matched first. Other types are shown as their
// floats, joined by commas, and one without floats gives an empty string, which Dump leaves out.
// An empty text still shows, as a pair of quotes.
std::string Show(const Fields::Field& field) {
    if (*field.type == typeid(bool)) return fmt::to_string(*static_cast<bool*>(field.value));
    if (*field.type == typeid(int)) return fmt::to_string(*static_cast<int*>(field.value));
    if (*field.type == typeid(std::string)) return '"' + *static_cast<std::string*>(field.value) + '"';
    return fmt::to_string(fmt::join(field.operations->floats(field.value), ","));
}

std::string Dump(const Object& object) {
    const Vec3 place = object.Position();
    std::string out = fmt::format("{} at {:.2f} {:.2f} {:.2f}, heading {:.1f}\n", object.Path(), place.x, place.y,
                                  place.z, object.Euler().y);
    for (const auto& owned : object.Behaviours()) {
        // Through the reference, typeid sees the actual derived class and not just Behaviour.
        Behaviour& behaviour = *owned;
        out += fmt::format("  {}", TypeName(typeid(behaviour)));
        // Kept in the loop's own scope, so that it outlives the walk over its fields.
        for (const Fields fields = Fields::Of(behaviour); const Fields::Field& field : fields.All()) {
            if (const std::string value = Show(field); !value.empty()) out += fmt::format(" {}={}", field.name, value);
        }
        out += '\n';
    }
    return out;
}

const ScriptCommand commands[] = {
    {"wait SECONDS", "run the game", [](Driver& driver, Arguments& words) { driver.Wait(words.Number()); }},
    {"until NAME [SECONDS]", "run until a view or object of that name is showing",
     [](Driver& driver, Arguments& words) {
         // Read in a statement of its own: the order in which call arguments are evaluated is not
         // fixed, so the seconds might otherwise be taken for the name.
         const std::string name = words.Word();
         driver.Until(name, words.Number(20));
     }},
    {"gone NAME [SECONDS]", "run until it no longer is",
     [](Driver& driver, Arguments& words) {
         const std::string name = words.Word();
         driver.UntilGone(name, words.Number(20));
     }},
    {"tap NAME", "press and release at its centre; fails if it is hidden or covered",
     [](Driver& driver, Arguments& words) { driver.Tap(words.Rest()); }},
    {"click X Y", "press and release there (canvas units from the bottom left)",
     [](Driver& driver, Arguments& words) { driver.TapAt(words.Point()); }},
    {"drag X1 Y1 X2 Y2 SECONDS", "drag with the left button",
     [](Driver& driver, Arguments& words) {
         const Vec2 from = words.Point();
         const Vec2 to = words.Point();
         driver.Drag(from, to, words.Number());
     }},
    {"look DX DY SECONDS", "move the mouse with the right button held",
     [](Driver& driver, Arguments& words) {
         const Vec2 movement = words.Point();
         driver.Look(movement, words.Number());
     }},
    {"key NAME [SECONDS]", "press a key, or hold it that long",
     [](Driver& driver, Arguments& words) {
         const Key key = KeyNamed(words.Word());
         driver.PressKey(key, words.Number(0));
     }},
    {"hold NAME", "press a key and go on",
     [](Driver& driver, Arguments& words) {
         // Sends only the press, so the key stays down over the following commands until a
         // release.
         driver.Post(KeyEvent{KeyNamed(words.Word()), true});
     }},
    {"release NAME", "let go of it",
     [](Driver& driver, Arguments& words) {
         driver.Post(KeyEvent{KeyNamed(words.Word()), false});
     }},
    {"type TEXT", "type into the field that has the caret",
     [](Driver& driver, Arguments& words) { driver.Type(words.Rest()); }},
    {"skip SECONDS", "move the calendar forward",
     [](Driver& driver, Arguments& words) { driver.Skip(words.Number()); }},
    {"restart", "quit and start again", [](Driver& driver, Arguments&) { driver.Restart(); }},
    {"tree", "print what is showing: names, rectangles, texts, and the texts that shrink or spill",
     [](Driver& driver, Arguments& words) { words.output = driver.Tree(); }},
    {"text NAME", "print the text that it shows",
     [](Driver& driver, Arguments& words) { words.output = driver.TextOf(words.Rest()) + '\n'; }},
    {"dump NAME", "print an object's place, behaviours and values",
     [](Driver& driver, Arguments& words) { words.output = Dump(driver.Until(words.Rest(), 0)); }},
    {"shot FILE.png", "save a screenshot", [](Driver& driver, Arguments& words) { driver.Shot(words.Rest()); }},
    {"scene INDEX", "load a scene directly, to look at it",
     [](Driver& driver, Arguments& words) {
         Scenes::Load(RoundToInt(words.Number()));
         // Runs one frame, so that the next command does not act before the game has had a turn.
         driver.Step();
     }},
    {"spawn TEMPLATE", "instantiate a template, to look at it",
     [](Driver& driver, Arguments& words) {
         Instantiate(words.Word());
         driver.Step();
     }},
};

}  // namespace

ScriptCommand::ScriptCommand(std::string_view usage, std::string_view help, void (*run)(Driver&, Arguments&)) {
    // "until NAME [SECONDS]" is filed under "until"; "restart" has no space and is taken whole. A
    // second command with the same first word replaces the earlier one.
    Commands()[usage.substr(0, usage.find(' '))] = {usage, help, run};
}

// Expects the text to start with a word, and leaves it so: "wait  5" gives "wait" and keeps "5",
// with both spaces gone. After the last word nothing is left, and the next call throws.
std::string Arguments::Word() {
    if (text.empty()) throw std::runtime_error{"An argument is missing"};
    std::string word = text.substr(0, text.find(' '));
    text.erase(0, text.find_first_not_of(' ', word.size()));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // The whole word must be used up, so "5s" is refused. "inf" and "nan" do parse, and are caught
    // by the second test.
    if (*end || !std::isfinite(number)) throw std::runtime_error{word + " is no number"};
    return number;
}

Vec2 Arguments::Point() {
    // Braces guarantee evaluation from left to right, so the first number is x. In a call with
    // parentheses the two could be swapped.
    return {Number(), Number()};
}

std::string ScriptHelp() {
    std::string help;
    // Pads the usage to 28 columns; a longer one pushes its help text to the right.
    for (const auto& [name, entry] : Commands()) help += fmt::format("  {:<28}{}\n", entry.usage, entry.help);
    return help;
}

std::string RunScriptLine(Driver& driver, const std::string& line) {
    // The carriage return is trimmed as well, for scripts with Windows line ends.
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') return {};
    // For "  wait 5 " the first and last characters that count are at 2 and 7, so 7 + 1 - 2 = 6 of
    // them are kept: "wait 5".
    Arguments words{line.substr(first, line.find_last_not_of(" \t\r") + 1 - first)};
    // Takes the name off, so that the command sees only its own arguments. Words it does not read
    // are ignored.
    const auto command = Commands().find(words.Word());
    if (command == Commands().end()) throw std::runtime_error{"There is no such command"};
    command->second.run(driver, words);
    return words.output;
}

}  // namespace Quorval
