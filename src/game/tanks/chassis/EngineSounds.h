#pragma once

#include <string>

#include "engine/audio/SoundSource.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// The sounds of a tank's engine and brakes.
class EngineSounds {
public:
    /// What the tank is doing; the shares run from 0 to 1.
    struct State {
        bool running;
        float revs;
        float gas;
        float steer;
        float braking;
    };

    void Describe(Fields& fields);
    /// Adds the looping sources to the tank, silent at first.
    void Create(Object& tank, std::string mixerGroup);
    void PlayStartUp(Object& tank);
    void Update(const State& state);

private:
    SoundSource& AddSource(Object& tank, const Asset<SoundClip>& clip, bool loop, float volume) const;

    Asset<SoundClip> engineStartUpAudioClip;
    Asset<SoundClip> engineIdleAudioClip;
    Asset<SoundClip> engineRunningAudioClip;
    Asset<SoundClip> brakeClip;
    float minEngineSoundPitch = 0.5f;
    float maxEngineSoundPitch = 1.15f;
    float minEngineSoundVolume = 0.05f;
    float maxEngineSoundVolume = 0.85f;
    float maxBrakeSoundVolume = 0.35f;

    std::string group;
    Ref<SoundSource> engineStartUpAudio;
    Ref<SoundSource> engineIdleAudio;
    Ref<SoundSource> engineRunningAudio;
    Ref<SoundSource> brakeAudio;
};

}  // namespace Quorval
