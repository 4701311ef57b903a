/*
 * Builds the engine, drives its frames and takes it down again. Run measures real time and hands
 * it to Step, which takes modules, behaviours, routines and tweens through a fixed order of phases
 * and swaps scenes near the end. Modules are owned in order of creation but called in the order of
 * their Order(). Static members reach the one instance through a pointer that is set before the
 * first module is made and cleared last.
 */
#include "engine/scene/Runtime.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {
namespace {

Runtime* current = nullptr;

void AddShippedContent(std::vector<std::filesystem::path>& folders) {
    // A program folder /usr/games gives /usr/share/quorval. Only content must exist; generated is
    // added unchecked.
    const auto share = Files::ProgramFolder().parent_path() / "share/quorval";
    if (!std::filesystem::is_directory(share / "content")) {
        throw std::runtime_error{"The game's content is missing from " + (share / "content").string()};
    }
    folders.push_back(share / "content");
    folders.push_back(share / "generated");
}

}  // namespace

Runtime::Runtime(RuntimeOptions given) : options(std::move(given)) {
    if (current) throw std::logic_error{"The engine is already running"};
#if defined(__GLIBC__)
    // The graphics driver allocates and frees megabytes of binned triangles in every frame, on the drawing thread.
    // In a heap of its own they leave free pages that the returns of freed memory reach far less well, and a run of
    // battles grows by up to 15 MB more. So all threads share one heap, set before any has taken another.
    if (options.drawing) mallopt(M_ARENA_MAX, 1);
#endif
    AddShippedContent(options.contentFolders);
    if (options.dataFolder.empty()) options.dataFolder = temporaryData.emplace().Path();
    // Declared after the temporary folder, so the lock is released before that folder goes.
    dataLock.emplace(options.dataFolder);
    for (auto* folder : {&options.configFolder, &options.logFolder}) {
        if (folder->empty()) *folder = options.dataFolder;
        Files::CreateFolder(*folder);
    }
    Log::SetFile(options.logFolder / "quorval.log");
    preferences.emplace(options.configFolder / "preferences.json");

    Clock::Reset();
    Random::Shared() = Random{options.seed ? *options.seed : std::random_device{}()};
    // Seeded from the first generator, so one given seed fixes both sequences.
    Random::Cosmetic() = Random{Random::Shared().Next()};
    // Must precede the Use calls, as AdoptModule finds the runtime through Current(). Scheduler
    // and World come first and so are destroyed last.
    current = this;
    Use<Scheduler>();
    Use<World>();
}

Runtime::~Runtime() {
    quitting = true;
    Use<World>().Broadcast(&Behaviour::OnApplicationQuit);
    Use<World>().Clear(true);
    // By index, since stopping a routine destroys its locals, which may add modules.
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i]->StopRoutines();
    while (!modules.empty()) {
        // Taken off the list before it is destroyed, newest first, so that a module can still use
        // older ones while it goes.
        const std::unique_ptr<Module> last = std::move(modules.back());
        modules.pop_back();
        std::erase(modulesInOrder, last.get());
    }
    preferences->Save();
    Log::SetFile({});
    current = nullptr;
}

void Runtime::Step(double realSeconds, bool draw) {
    World& world = Use<World>();
    Scheduler& scheduler = Use<Scheduler>();
    Clock::BeginFrame(realSeconds);
    CallModules(&Module::BeginFrame);

    // Runs no, one or several steps, depending on the time the clock has gathered.
    while (Clock::NextPhysicsStep()) {
        world.StepBehaviours();
        CallModules(&Module::PhysicsStep);
        scheduler.ResumeRoutines(RoutinePhase::PhysicsStep);
    }

    CallModules(&Module::BeforeUpdate);
    world.UpdateBehaviours();
    scheduler.ResumeRoutines(RoutinePhase::Update);
    // After the routines, so a tween that one of them has just added advances in this same frame.
    scheduler.AdvanceTweens();
    CallModules(&Module::AfterUpdate);
    world.LateUpdateBehaviours();
    scheduler.ResumeRoutines(RoutinePhase::EndOfFrame);

    // Here no behaviour or routine of this frame is still executing when a swap clears the old
    // scene.
    Scenes::Advance();
    world.Sweep();
    CallModules(&Module::EndFrame);
    // Pausing holds back only the drawing; updates go on.
    if (draw && options.drawing && !paused) CallModules(&Module::Draw);
    preferences->Save();
}

void Runtime::Run() {
    using Steady = std::chrono::steady_clock;
    auto last = Steady::now();
    auto due = last;
    while (!quitting) {
        const auto now = Steady::now();
        Step(std::chrono::duration<double>{now - std::exchange(last, now)}.count());
        // Counted from when the frame was due, so that oversleeping does not lower the rate.
        due = std::max(due + std::chrono::nanoseconds{1'000'000'000 / targetFrameRate}, now);
        // At 60 frames per second the due time moves on by 16,666,666 ns. If that still lies
        // before this frame's start, the start is used instead, so a long stall is not made up by
        // a burst of frames.
        std::this_thread::sleep_until(due);
    }
}

void Runtime::CallModules(void (Module::*hook)()) {
    // A hook may create a module, which changes the list, so the loop walks a copy and the
    // newcomer waits for the next hook. A module that throws is logged and the rest still run.
    for (const auto snapshot = modulesInOrder; Module * module : snapshot) {
        try {
            (module->*hook)();
        } catch (const std::exception& failure) {
            Log::Fault(TypeName(typeid(*module)), failure);
        }
    }
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error{"The engine is not running"};
    return *current;
}

const RuntimeOptions& Runtime::Options() {
    return Current().options;
}
Preferences& Runtime::Prefs() {
    return *Current().preferences;
}
int Runtime::TargetFrameRate() {
    return Current().targetFrameRate;
}
void Runtime::SetTargetFrameRate(int framesPerSecond) {
    // At least 1, because Run divides by it.
    Current().targetFrameRate = std::max(framesPerSecond, 1);
}
bool Runtime::IsPaused() {
    return Current().paused;
}
void Runtime::Quit() {
    Current().quitting = true;
}
bool Runtime::IsQuitting() {
    return Current().quitting;
}

void Runtime::SetPaused(bool paused) {
    // Behaviours hear only of real changes, and the flag already has its new value by then.
    if (std::exchange(Current().paused, paused) == paused) return;
    Use<World>().Broadcast([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Detail::AdoptModule(std::unique_ptr<Module> module) {
    Runtime& runtime = Runtime::Current();
    auto& ordered = runtime.modulesInOrder;
    // Modules of equal order stay in order of creation: with 0, 0, 10 present, another 0 goes
    // third.
    ordered.insert(std::ranges::upper_bound(ordered, module->Order(), {}, &Module::Order), module.get());
    runtime.modules.push_back(std::move(module));
}

}  // namespace Engine
