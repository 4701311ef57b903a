/*
 * Runs the game offscreen and advances it frame by frame, with input posted as events and objects
 * looked up by name in the live scene. Waiting, tapping, dragging and typing all come down to
 * Step, which is also where a fault logged by the game becomes an exception. Posting alone moves
 * nothing on: an event needs a later Step to play out. Start and Stop frame the life of the
 * runtime and carry the calendar from one to the next through the data folder.
 */
#include "tests/driver/Driver.h"

#include <cmath>
#include <thread>

#include "engine/canvas/Inspection.h"
#include "engine/canvas/Widget.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/device/Desktop.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Scenes.h"
#include "game/app/Game.h"
#include "game/framework/dialogs/IDialogsService.h"
#include "tests/driver/ReturningPlayer.h"

namespace Quorval {
namespace {

using Steady = std::chrono::steady_clock;

/// Keeps the stepped calendar from one run to the next, so that it never goes back.
constexpr std::string_view CalendarFile = "driver-calendar";

/// A view's object carries a running id in its name, so a name that starts with an open view is spelt out first.
Object* FindNamed(std::string_view name, const ObjectTest& test) {
    // For "Shop/Buy" the head is "Shop", and without a slash it is the whole name. If that view is
    // open, its object's actual name takes the head's place and "/Buy" is put back behind it;
    // otherwise the name is searched as given.
    const std::string_view head = name.substr(0, name.find('/'));
    const auto view = EnumFromName<ViewName>(head);
    const auto* dialogs = App::getInjectionBinding<IDialogsService>();
    IDialogController* open = view && dialogs ? dialogs->GetOpenedDialogByName(*view) : nullptr;
    const std::string first{open ? open->As<Behaviour>()->Self().Name() : head};
    return FindBelow(Scenes::Top(), first + std::string{name.substr(head.size())}, test);
}

// Only children that are widgets are asked, since any other active child would count as showing
// and make an empty widget seem visible.
bool IsShowing(const Object& object) {
    if (!object.IsActiveInTree()) return false;
    if (!object.Get<Widget>() || Inspection::IsShowing(object)) return true;
    // A widget without a size of its own shows through its children.
    return std::ranges::any_of(object.Children(),
                               [](const Object* child) { return child->Get<Widget>() && IsShowing(*child); });
}

// The object's own text comes first, then the children in order, each searched to its bottom
// before the next. A parent that shows nothing does not stop the search below it.
std::optional<std::string> FirstText(const Object& object) {
    auto text = Inspection::IsShowing(object) ? Inspection::TextOf(object) : std::nullopt;
    for (int i = 0; !text && i < object.ChildCount(); ++i) text = FirstText(object.Child(i));
    return text;
}

void Describe(const Object& object, int depth, std::string& out) {
    if (!object.IsActiveInTree()) return;
    if (const auto rect = Inspection::VisibleRect(object)) {
        const Vec2 size = rect->Size();
        // The depth grows only when a line is written, so objects without a visible rectangle
        // leave no gap in the indentation of what is below them.
        out += fmt::format("{:{}}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]", "", 2 * depth++, object.Name(), rect->min.x,
                           rect->min.y, size.x, size.y);
        if (const auto text = Inspection::TextOf(object)) out += fmt::format(" \"{}\"", *text);
        if (const auto fit = Inspection::FitOf(object)) {
            if (fit->size < fit->wanted) out += fmt::format(" shrunk {:.0f}/{:.0f}", fit->size, fit->wanted);
            if (fit->spills) out += " SPILLS";
            // The determinant is the scale of areas, so its root is that of lengths: text of size
            // 20 under a scale of one half has 0.25, hence 0.5, and is reported as tiny 10.
            const float drawn = fit->size * std::sqrt(std::abs(object.Require<Widget>().ToScreen().Determinant()));
            if (drawn < 13.5f) out += fmt::format(" tiny {:.0f}", drawn);
        }
        out += '\n';
    }
    for (const Object* child : object.Children()) Describe(*child, depth, out);
}

}  // namespace

// The temporary folder's path is stored in the options, so a later Start finds the same folder.
// This has to come before Start, which reads the calendar from there.
Driver::Driver(DriverOptions given) : options(std::move(given)) {
    options.runtime.offscreen = true;
    options.realTime |= !options.runtime.server.empty();
    if (options.runtime.dataFolder.empty()) options.runtime.dataFolder = temporaryData.emplace().Path();
    Start();
}

// Stop writes a file and can fail, and an exception leaving a destructor would end the process.
Driver::~Driver() {
    Log::Guarded("the driver", [this] { Stop(); });
}

void Driver::Start() {
    runtime.emplace(options.runtime);
    const auto calendar = Files::Read(DataFolder() / CalendarFile);
    // Set before the game starts, so that it sees the right day from the beginning. A folder
    // without a calendar gets a fixed day, which keeps first runs alike.
    Clock::SetCalendar(calendar ? DateTime{std::stoll(*calendar)} : DateTime::From(2027, 3, 10, 9));
    // Reports success without opening anything on the machine that runs the test.
    Use<Desktop>().launch = [](const Desktop::Command&, const auto&) { return true; };
    Use<Graphics>();
    StartGame();
    if (options.returningPlayer) PlayAsReturningPlayer();
    // Taken last, so that in real time the first frame does not include the loading.
    lastFrame = Steady::now();
}

// The calendar is saved after the runtime is gone, so time from its last frames is included.
// Without a runtime the saved calendar is left alone.
void Driver::Stop() {
    if (!runtime) return;
    runtime.reset();
    KeepCalendar();
}

void Driver::KeepCalendar() const {
    Files::WriteAtomically(DataFolder() / CalendarFile, std::to_string(Clock::UtcNow().ticks));
}

void Driver::Restart() {
    Stop();
    Start();
}

// Stepped frames claim `frameLength` however long they take to compute. In real time the measured
// time is passed on instead: after a frame of 50 ms the sleep returns at once and the game is told
// at least 0.05 s.
void Driver::Step(bool draw) {
    double seconds = frameLength;
    if (options.realTime) {
        std::this_thread::sleep_until(lastFrame + std::chrono::duration<double>{FrameSeconds});
        const auto now = Steady::now();
        seconds = std::chrono::duration<double>{now - std::exchange(lastFrame, now)}.count();
    }
    runtime->Step(seconds, draw);
    if (const auto faults = Log::TakeFaults(); !faults.empty()) throw std::runtime_error{faults.front()};
}

int Driver::Frames(double seconds) {
    return std::max(RoundToInt(seconds / FrameSeconds), 1);
}

// Half a frame is taken off so that rounding in the summed frame times cannot add one: at 30
// frames a second, 0.1 s ends after the third. Even 0 seconds plays one frame.
void Driver::Wait(double seconds) {
    const double end = Clock::RealTime() + seconds - FrameSeconds / 2;
    do Step();
    while (Clock::RealTime() < end);
}

// The condition is tested before the first step and again before giving up, so one that already
// holds costs no frame and one met by the last step still counts.
void Driver::WaitFor(const std::function<bool()>& condition, double seconds, std::string_view what) {
    for (const double end = Clock::RealTime() + seconds; !condition(); Step()) {
        if (Clock::RealTime() >= end)
            throw std::runtime_error{fmt::format("Waited {} s in vain for {}", seconds, what)};
    }
}

Object& Driver::Until(std::string_view name, double seconds) {
    WaitFor([&] { return Find(name) != nullptr; }, seconds, name);
    // No step lies between the wait and this search, so the object is still there. Later steps may
    // remove it.
    return *Find(name);
}

void Driver::UntilGone(std::string_view name, double seconds) {
    WaitFor([&] { return !Find(name); }, seconds, fmt::format("{} to go", name));
}

// Only the calendar jumps; the single step lets the game notice, and whatever runs by frames moves
// on by just one.
void Driver::Skip(double seconds) {
    Clock::SkipCalendar(TimeSpan::FromSeconds(seconds));
    Step();
}

void Driver::Tap(std::string_view name, double patience) {
    const auto locate = [name]() -> std::optional<Vec2> {
        // The test is for a point that can be tapped, not merely for showing, so among several of
        // the same name a covered one is passed over.
        const Object* target =
            FindNamed(name, [](const Object& each) { return Inspection::TapPoint(each).has_value(); });
        return target ? Inspection::TapPoint(*target) : std::nullopt;
    };
    // A press on something that is sliding past would be released beside it.
    std::optional<Vec2> point = locate();
    // At rest means less than 2 units between two frames in a row. When the patience runs out on
    // something still moving, its latest point is tapped all the same; only a missing point
    // throws.
    for (int frame = 0; frame < Frames(patience); ++frame) {
        Step();
        const auto before = std::exchange(point, locate());
        if (before && point && glm::distance(*before, *point) < 2) break;
    }
    if (!point) throw std::runtime_error{fmt::format("{} is {}", name, Find(name) ? "covered" : "not showing")};
    TapAt(*point);
}

void Driver::TapAt(Vec2 point) {
    Post(MouseMoveEvent{mouse = point});
    // The press lasts one frame and the release gets the next, so the game sees them apart.
    PressKey(Key::MouseLeft);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Post(MouseMoveEvent{from});
    Post(KeyEvent{Key::MouseLeft, true});
    Step();
    // Counting from 1 makes the last move land exactly on `to`: 0.1 s gives three frames, at 1/3,
    // 2/3 and the end. The release follows in a frame of its own.
    for (int frame = 1, frames = Frames(seconds); frame <= frames; ++frame) {
        Post(MouseMoveEvent{mouse = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        Step();
    }
    Post(KeyEvent{Key::MouseLeft, false});
    Step();
}

void Driver::Look(Vec2 movement, double seconds, double frameSeconds) {
    const double kept = std::exchange(frameLength, frameSeconds);
    Post(KeyEvent{Key::MouseRight, true});
    Step();
    // Counted with the given frame length, as Frames assumes the usual one. One second at 1/60
    // gives 60 frames, and a movement of 120 is sent as 2 in each, while the pointer's position
    // stays put.
    for (int frame = 0, frames = std::max(RoundToInt(seconds / frameSeconds), 1); frame < frames; ++frame) {
        Post(MouseMoveEvent{mouse, movement / static_cast<float>(frames)});
        Step();
    }
    Post(KeyEvent{Key::MouseRight, false});
    Step();
    frameLength = kept;
}

void Driver::PressKey(Key key, double seconds) {
    Post(KeyEvent{key, true});
    Wait(seconds);
    Post(KeyEvent{key, false});
    Step();
}

void Driver::Type(const std::string& text) {
    Post(TextEvent{text});
    Step();
}

void Driver::Post(InputEvent event) {
    Use<Input>().Post(std::move(event));
}

Object* Driver::Find(std::string_view name) const {
    return FindNamed(name, IsShowing);
}

// An object that is not showing and one that shows no text give the same error.
std::string Driver::TextOf(std::string_view name) const {
    const Object* object = Find(name);
    const auto text = object ? FirstText(*object) : std::nullopt;
    if (!text) throw std::runtime_error{fmt::format("{} shows no text", name)};
    return *text;
}

std::string Driver::Tree() const {
    std::string out;
    Describe(Scenes::Top(), 0, out);
    return out;
}

void Driver::Shot(const std::filesystem::path& file) {
    Use<Graphics>().SaveScreenshot(file);
}

}  // namespace Quorval
