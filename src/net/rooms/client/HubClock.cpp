#include "net/rooms/client/HubClock.h"

#include <algorithm>

namespace Net {

void HubClock::AddSample(double sent, double hubTime, double received) {
    if (received < sent) return;
    const double least = hubTime - received;
    const double most = hubTime - sent;
    // The shortest trip says most. A longer one still bounds the offset, which is what catches a drifting clock.
    if (received - sent <= shortestTrip) {
        shortestTrip = received - sent;
        offset = (least + most) / 2;
    } else {
        offset = std::clamp(offset, least, most);
    }
}

}  // namespace Net
