#pragma once

#include <limits>

namespace Net {

/// Estimates the hub's time from round trips.
class HubClock {
public:
    /// The hub read `hubTime` at some moment between the local times `sent` and `received`.
    void AddSample(double sent, double hubTime, double received);

    double HubTime(double localTime) const { return localTime + offset; }

private:
    double offset = 0;
    double shortestTrip = std::numeric_limits<double>::infinity();
};

}  // namespace Net
