#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <deque>

namespace Engine::Gl {

/// What has been handed over to the driver and is not drawn yet, kept to a few parts. A software driver draws each
/// part on its pixel threads while the processor prepares the next; left unbounded (with no window whose swap waits for
/// the frame), it takes a fresh scene of binned triangles for every part waiting at once, and keeps the memory of all
/// those scenes, with the textures they used, long after they are drawn.
class InFlight {
public:
    explicit InFlight(std::size_t most) : _most(most) {}
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    ~InFlight();

    /// Hands over what has been drawn since the last call, then waits for the oldest parts while more than `most` are
    /// still being drawn.
    void HandOver();

private:
    std::size_t _most;
    std::deque<GLsync> _parts;
};

}  // namespace Engine::Gl
