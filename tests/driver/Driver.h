#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

struct DriverOptions {
    /// Without a data folder the driver makes a temporary one, which lasts across Restart.
    RuntimeOptions runtime{.seed = 1};
    /// Starts as a player who has a name and is through the tutorial.
    bool returningPlayer = false;
    /// Frames take the time that they claim to. Always so with a server, whose clock cannot be stepped.
    bool realTime = false;
};

/// Plays the real game from the outside, at 30 frames a second, through the same input as a player's.
/// Whatever cannot be done throws, and so does any step in which the game logs an exception.
///
/// A name is that of an object or a view; "Shop/Buy" is a Buy anywhere below a Shop. Of several, one that is showing
/// is meant. Points are canvas units from the bottom left.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Quits and starts again on the same data folder and calendar.
    void Restart();

    void Step(bool draw = false);
    void Wait(double seconds);
    void WaitFor(const std::function<bool()>& condition, double seconds, std::string_view what);
    Object& Until(std::string_view name, double seconds = 20);
    void UntilGone(std::string_view name, double seconds = 20);
    void Skip(double seconds);
    /// Saves the stepped calendar now, for a run that will not end by itself.
    void KeepCalendar() const;

    /// Gives what is still moving into place or covered up to `patience` seconds to get clear.
    void Tap(std::string_view name, double patience = 2);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Moves the mouse with its right button held, as a player aims; at another frame rate if one is given.
    void Look(Vec2 movement, double seconds, double frameSeconds = FrameSeconds);
    void PressKey(Key key, double seconds = 0);
    void Type(const std::string& text);
    /// For input that overlaps, such as a key held while doing something else.
    void Post(InputEvent event);

    /// Null when nothing of that name is showing. An object that is no widget is showing when it is active.
    Object* Find(std::string_view name) const;
    /// The first text showing at or below that object.
    std::string TextOf(std::string_view name) const;
    std::string Tree() const;
    void Shot(const std::filesystem::path& file);

    const std::filesystem::path& DataFolder() const { return options.runtime.dataFolder; }

private:
    void Start();
    void Stop();
    static int Frames(double seconds);

    DriverOptions options;
    std::optional<Files::TemporaryFolder> temporaryData;
    std::optional<Runtime> runtime;
    std::chrono::steady_clock::time_point lastFrame;
    double frameLength = FrameSeconds;
    Vec2 mouse{0};
};

}  // namespace Quorval
