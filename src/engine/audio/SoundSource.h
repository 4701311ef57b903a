#pragma once

#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Plays one clip at a time, flat or from its object's place. It keeps its own time, so it behaves the same with or
/// without a sound device; stopping the game's time does not stop it, disabling it does.
class SoundSource : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// From the start.
    void Play();
    void Stop() { playing = paused = false; }
    void Pause() { paused = playing; }
    void Resume() { paused = false; }
    /// Not while paused.
    bool IsPlaying() const { return playing && !paused; }

    // These may be changed at any time, except that a new clip waits for Play.
    Asset<SoundClip> clip;
    std::string group;  ///< Of the mixer.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Heard from its place: full within minDistance of the listener, fading evenly to nothing at maxDistance.
    bool spatial = false;
    float minDistance = 5;
    float maxDistance = 300;

private:
    friend class SoundOutput;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    /// False once it has ended.
    bool Advance(float seconds);

    Asset<SoundClip> sounding;
    float position = 0;
    unsigned playCount = 0;
    bool playing = false;
    bool paused = false;
};

}  // namespace Engine
