#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Module.h"

namespace Engine {

/// How the program was started.
struct RuntimeOptions {
    /// Saves, preferences and the log. When empty, a temporary folder that goes with the Runtime.
    std::filesystem::path dataFolder;
    /// Where the preferences and the log go, when not in the data folder.
    std::filesystem::path configFolder;
    std::filesystem::path logFolder;
    /// Searched in order; the shipped content is added after these.
    std::vector<std::filesystem::path> contentFolders;
    /// "HOST[:PORT]", or empty to play without a network.
    std::string server;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// False: no window and no graphics context at all.
    bool drawing = false;
    /// Draws without showing a window.
    bool offscreen = false;
    /// False: sounds take their time but no device is opened.
    bool sound = false;
    /// Turns the developer tools on.
    bool debug = false;
    /// Random when not given.
    std::optional<std::uint64_t> seed;
};

/// The running engine: its modules, its scene and the main loop. There is one at a time, and the static members act
/// on that one.
class Runtime {
public:
    /// Throws when the content is missing or another process uses the data folder.
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();

    /// Runs one frame that lasted `realSeconds`. A test may skip drawing the frames that it does not look at.
    void Step(double realSeconds, bool draw = true);
    /// Runs frames at the target rate until Quit.
    void Run();

    static const RuntimeOptions& Options();
    static Preferences& Prefs();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Tells the behaviours that the window was minimised or restored.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// Ends the main loop after this frame.
    static void Quit();
    static bool IsQuitting();

private:
    friend void Detail::AdoptModule(std::unique_ptr<Module> module);

    static Runtime& Current();
    void CallModules(void (Module::*hook)());

    RuntimeOptions options;
    std::optional<Files::TemporaryFolder> temporaryData;
    std::optional<Files::FolderLock> dataLock;
    std::optional<Preferences> preferences;
    std::vector<std::unique_ptr<Module>> modules;  ///< Oldest first.
    std::vector<Module*> modulesInOrder;
    int targetFrameRate = 60;
    bool paused = false;
    bool quitting = false;
};

}  // namespace Engine
