#include "game/app/Game.h"

#include "game/framework/audio/AudioSubsystem.h"
#include "game/online/AnalyticsSubsystem.h"
#include "game/online/CommunicationSubsystem.h"

namespace Quorval {

void StartGame(App::Startup startup) {
    App::initialize(startup);
    App::addSubsystem<CommunicationSubsystem>();
    App::addSubsystem<AnalyticsSubsystem>();
    App::addSubsystem<AudioSubsystem>();
}

}  // namespace Quorval
