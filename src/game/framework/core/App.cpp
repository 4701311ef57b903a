/*
 * Builds the application root and brings it up in a fixed order. `initialize` creates the object,
 * and `OnStart` then runs `initializeSystem`, which takes the settings, builds the injection map,
 * injects subsystems and services, and walks the subsystems through their phases. Lookups and
 * notifications go through the single `Instance`.
 */
#include "game/framework/core/App.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/core/Injector.h"
#include "game/framework/core/Subsystem.h"
#include "game/framework/loader/GameLoader.h"
#include "game/framework/settings/Settings.h"
#include "game/framework/utility/URandom.h"

namespace QuorvalDI {

void App::initialize(Startup startup) {
    Runtime::SetTargetFrameRate(30);
    // From the engine's seed, so that a seeded run repeats.
    URandom::Init(static_cast<int>(Random::Shared().Next()));

    Object& root = Object::Create("App");
    root.KeepAcrossScenes();
    Instance = root.Add<App>();
    Instance->_startup = startup;
    // The root was marked to outlive scenes above, so this load does not remove it.
    if (Scenes::Current() != 0) Scenes::Load(0);
}

std::vector<Service*> App::GetAllServices() {
    std::vector<Service*> services;
    for (const Subsystem* subsystem : Instance->_subsystems) {
        std::ranges::copy(subsystem->getAllServices(), std::back_inserter(services));
    }
    return services;
}

Settings& App::getSettings() {
    return *Instance->_settings;
}

void App::inject(Injectable& instance) {
    Injector(&App::Resolve).injectFields(instance);
}

void* App::Resolve(const std::type_info& key) {
    // Without a root each lookup gives null, which `Get` turns into an exception.
    if (!Instance) return nullptr;
    const auto binding = Instance->_injectionMap.find(key);
    return binding == Instance->_injectionMap.end() ? nullptr : binding->second.object;
}

void App::subscribe(NotificationType type, const NotificationHandler& handler) {
    _notificationDispatcher.subscribe(type, handler);
}

void App::unsubscribe(NotificationType type, const NotificationHandler& handler) {
    _notificationDispatcher.unsubscribe(type, handler);
}

void App::dispatch(NotificationType type, const Payload& notificationParams) {
    _notificationDispatcher.dispatch(type, notificationParams);
}

void App::OnStart() {
    Run(initializeSystem());
}

void App::OnApplicationPause(bool paused) {
    for (Subsystem* subsystem : _subsystems) subsystem->pause(paused);
}

Routine App::initializeSystem() {
    // The subsystems' own waits for their services run after this routine within a frame; looked at after them, a
    // phase whose services are ready at once takes one frame instead of two.
    const auto allReport = [this](SubsystemStatus status) { return VerifyStatus(_subsystems, status, true); };
    co_await allReport(SubsystemStatus::NotReady);

    // The settings come first because the map includes them, and the map has to be complete before
    // injection, so that services can refer to one another whatever their order.
    TakeSettings();
    generateInjectionsMap();
    for (Subsystem* subsystem : _subsystems) inject(*subsystem);
    for (Service* service : GetAllServices()) inject(*service);

    // No subsystem enters a phase until all have reported the one before. A service can therefore
    // count on the others being ready when it starts, and started when it runs.
    for (Subsystem* subsystem : _subsystems) subsystem->initialize(*this);
    co_await allReport(SubsystemStatus::Ready);
    for (Subsystem* subsystem : _subsystems) subsystem->start();
    co_await allReport(SubsystemStatus::Started);
    for (Subsystem* subsystem : _subsystems) subsystem->run();
    co_await allReport(SubsystemStatus::Running);

    // Set before the loader begins, so `IsRunning` is already true for code that the loader
    // creates.
    _running = true;
    if (_startup == Startup::Full) StartLoader();
}

void App::TakeSettings() {
    const Object* holder = Scenes::FindObject("Settings");
    // Without a scene object named `Settings`, a new component on the root takes its place.
    _settings = holder ? holder->Require<Settings>() : Self().Add<Settings>();
    _settings->finalizeSettings();
}

void App::generateInjectionsMap() {
    const auto append = [this](const std::vector<InjectionBinding>& objects) {
        InjectionAliasesParser::appendInjectionMap(objects, _injectionMap, true);
    };
    append(_subsystemBindings);
    for (const Subsystem* subsystem : _subsystems) append(subsystem->ServiceBindings());
    append(_settings->ActiveSettings());
}

void App::StartLoader() {
    const auto& source = _settings->GameSettings->Loader;
    // No loader configured is allowed: the services run and nothing more is loaded. A loader
    // source that lacks a `GameLoader` is an error and throws.
    if (source.empty()) return;
    auto* loader = Instantiate(source).Get<GameLoader>();
    if (!loader) throw std::invalid_argument("Failed to find GameLoader");
    _gameRoot = loader->load();
}

}  // namespace QuorvalDI
