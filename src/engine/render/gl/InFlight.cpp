#include "engine/render/gl/InFlight.h"

#include <cstdint>

namespace Engine::Gl {

namespace {

/// A part that is still not drawn after this long is given up on: the driver is gone or stuck, and the next frame
/// will not be the better for waiting on it longer.
constexpr std::uint64_t Patience = 2'000'000'000;  // ns

}  // namespace

InFlight::~InFlight() {
    for (const GLsync part : _parts) glDeleteSync(part);
}

void InFlight::HandOver() {
    _parts.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    while (_parts.size() > _most) {
        glClientWaitSync(_parts.front(), 0, Patience);
        glDeleteSync(_parts.front());
        _parts.pop_front();
    }
}

}  // namespace Engine::Gl
