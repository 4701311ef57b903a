/*
 * Groups the sound and music services in one subsystem, so that the phases in `App` bring them up
 * together.
 */
#pragma once

#include "game/framework/audio/MusicService.h"
#include "game/framework/audio/SoundService.h"
#include "game/framework/core/Subsystem.h"

namespace QuorvalDI {

/// Sound and music.
class AudioSubsystem : public Subsystem {
    void OnCreate() override {
        addService<SoundService>();
        addService<MusicService>();
    }
};

}  // namespace QuorvalDI
