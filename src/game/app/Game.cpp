#include "game/app/Game.h"

#include "game/data/DataSubsystem.h"
#include "game/framework/audio/AudioSubsystem.h"
#include "game/online/AnalyticsSubsystem.h"
#include "game/online/CommunicationSubsystem.h"
#include "game/online/GameSubsystem.h"
#include "game/online/NativeSubsystem.h"

namespace Quorval {

void StartGame(App::Startup startup) {
    App::initialize(startup);
    App::addSubsystem<NativeSubsystem>();
    App::addSubsystem<DataSubsystem>();
    App::addSubsystem<CommunicationSubsystem>();
    App::addSubsystem<AnalyticsSubsystem>();
    App::addSubsystem<GameSubsystem>();
    App::addSubsystem<AudioSubsystem>();
}

}  // namespace Quorval
