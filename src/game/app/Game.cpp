/*
 * Creates the application root, adds its subsystems and leaves a routine behind to attach the
 * debug tools. The root must be initialised first, as the routine runs on its instance.
 */
#include "game/app/Game.h"

#include "game/app/GameSubsystem.h"
#include "game/data/DataSubsystem.h"
#include "game/devtools/DebugTools.h"
#include "game/framework/audio/AudioSubsystem.h"
#include "game/online/AnalyticsSubsystem.h"
#include "game/online/CommunicationSubsystem.h"
#include "game/online/NativeSubsystem.h"
#include "game/online/UISubsystem.h"

namespace Quorval {
namespace {

Routine AddDebugTools() {
    // StartGame returns before the application is up, so the tools wait here until it is.
    co_await Until(App::IsRunning);
    App::Instance->Self().Add<DebugTools>();
}

}  // namespace

void StartGame(App::Startup startup) {
    App::initialize(startup);
    App::addSubsystem<NativeSubsystem>();
    App::addSubsystem<DataSubsystem>();
    App::addSubsystem<CommunicationSubsystem>();
    App::addSubsystem<AnalyticsSubsystem>();
    App::addSubsystem<GameSubsystem>();
    App::addSubsystem<UISubsystem>();
    App::addSubsystem<AudioSubsystem>();
    App::Instance->Run(AddDebugTools());
}

}  // namespace Quorval
