/*
 * Adds the connection service and then the multiplayer service when the subsystem is created.
 */
#include "game/online/CommunicationSubsystem.h"

#include "game/online/connection/ConnectionService.h"
#include "game/online/multiplayer/ZandorMultiplayerService.h"

namespace Quorval {

void CommunicationSubsystem::OnCreate() {
    addService<ConnectionService>();
    addService<ZandorMultiplayerService>();
}

}  // namespace Quorval
