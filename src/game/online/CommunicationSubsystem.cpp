#include "game/online/CommunicationSubsystem.h"

#include "game/online/connection/ConnectionService.h"

namespace Quorval {

void CommunicationSubsystem::OnCreate() {
    addService<ConnectionService>();
}

}  // namespace Quorval
