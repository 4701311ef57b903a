#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/core/InjectionMap.h"
#include "game/framework/notifications/NotificationDispatcher.h"

namespace QuorvalDI {

class Service;
class Settings;
class Subsystem;

/// The root of the application. It owns the subsystems, the injection map and the notification bus, brings the
/// subsystems up phase by phase, and then hands over to the start-up loader.
class App final : public Behaviour, public INotificationDispatcher {
public:
    enum class Startup {
        Full,
        /// Stops once the services run: no loader, so no databases and nothing on screen.
        ServicesOnly,
    };

    /// Also where code that is no behaviour runs its routines.
    static inline Ref<App> Instance;

    /// Creates the root. Subsystems are added right after this; the phases begin with the next frame.
    static void initialize(Startup startup = Startup::Full);

    template <class T>
    static T& addSubsystem() {
        T& subsystem = Instance->Self().Add<T>();
        Instance->_subsystems.push_back(&subsystem);
        Instance->_subsystemBindings.push_back(InjectionBinding::Of(subsystem));
        return subsystem;
    }

    /// Every subsystem has come up.
    static bool IsRunning() { return Instance && Instance->_running; }
    static std::vector<Service*> GetAllServices();
    static Settings& getSettings();

    /// Fills the `Inject` fields of an object that is no injected behaviour.
    static void inject(Injectable& instance);

    /// The service, subsystem or settings object registered as exactly `T`, or null.
    template <class T>
    static T* getInjectionBinding() {
        return static_cast<T*>(Resolve(InjectionKey<T>()));
    }

    /// For code that has no fields to inject. Throws when nothing is registered as `T`.
    template <class T>
    static T& Get() {
        T* found = getInjectionBinding<T>();
        if (!found) throw InjectionException::Unresolved(InjectionKey<T>());
        return *found;
    }

    static INotificationDispatcher& SharedNotificationDispatcher() { return *Instance; }

    /// Dispatches from anywhere. Does nothing once the root is gone.
    template <class... Values>
    static void Notify(NotificationType type, Values&&... values) {
        if (Instance) Instance->dispatch(type, Payload(std::forward<Values>(values)...));
    }

    void subscribe(NotificationType type, const NotificationHandler& handler) override;
    void unsubscribe(NotificationType type, const NotificationHandler& handler) override;
    void dispatch(NotificationType type, const Payload& notificationParams) override;

private:
    static void* Resolve(const std::type_info& key);

    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    Routine initializeSystem();
    void TakeSettings();
    void generateInjectionsMap();
    void StartLoader();

    InjectionMap _injectionMap;
    NotificationDispatcher _notificationDispatcher;
    std::vector<Subsystem*> _subsystems;
    std::vector<InjectionBinding> _subsystemBindings;
    Ref<Object> _gameRoot;
    Ref<Settings> _settings;
    Startup _startup = Startup::Full;
    bool _running = false;
};

}  // namespace QuorvalDI
