/*
 * Plays a tank's engine and brake sounds by keeping three loops running and moving only their
 * volume and pitch. Create must come first, since Update uses its sources without a check.
 * PlayStartUp adds a one-shot source on top, which Update removes once it has played out.
 */
#include "game/tanks/chassis/EngineSounds.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace Quorval {

void EngineSounds::Describe(Fields& fields) {
    fields.Optional("engineStartUpAudioClip", engineStartUpAudioClip);
    fields.Optional("engineIdleAudioClip", engineIdleAudioClip);
    fields.Optional("engineRunningAudioClip", engineRunningAudioClip);
    fields.Optional("brakeClip", brakeClip);
    fields.Optional("minEngineSoundPitch", minEngineSoundPitch);
    fields.Optional("maxEngineSoundPitch", maxEngineSoundPitch);
    fields.Optional("minEngineSoundVolume", minEngineSoundVolume);
    fields.Optional("maxEngineSoundVolume", maxEngineSoundVolume);
    fields.Optional("maxBrakeSoundVolume", maxBrakeSoundVolume);
}

void EngineSounds::Create(Object& tank, std::string mixerGroup) {
    // Set before the first AddSource, which hands it to each source, and kept for later start-up
    // sounds.
    group = std::move(mixerGroup);
    engineIdleAudio = AddSource(tank, engineIdleAudioClip, true, 0);
    engineRunningAudio = AddSource(tank, engineRunningAudioClip, true, 0);
    brakeAudio = AddSource(tank, brakeClip, true, 0);
}

void EngineSounds::PlayStartUp(Object& tank) {
    if (engineStartUpAudio) engineStartUpAudio->Remove();
    engineStartUpAudio = AddSource(tank, engineStartUpAudioClip, false, 1);
}

SoundSource& EngineSounds::AddSource(Object& tank, const Asset<SoundClip>& clip, bool loop, float volume) const {
    SoundSource& source = tank.Add<SoundSource>();
    source.clip = clip;
    source.group = group;
    source.loop = source.playOnEnable = loop;
    source.volume = volume;
    source.spatial = true;
    source.minDistance = 5;
    source.maxDistance = 50;
    if (clip) source.Play();
    return source;
}

void EngineSounds::Update(const State& state) {
    const float pitch = Lerp(minEngineSoundPitch, maxEngineSoundPitch, state.revs);
    const auto ease = [&](SoundSource& source, float volume) {
        // At 50 frames a second each frame closes a fifth of the gap, so the sound swells and
        // fades instead of jumping. With the engine off, volume and pitch both sink toward zero.
        source.volume = Lerp(source.volume, state.running ? volume : 0, 10 * Clock::Delta());
        source.pitch = Lerp(source.pitch, state.running ? pitch : 0, 10 * Clock::Delta());
    };
    // Steering counts half: gas 0.6 with steer 0.8 makes 1.0, held to 0.85 by default. With
    // neither, the loop still hums at 0.05.
    ease(*engineRunningAudio, Clamp(state.gas + state.steer * 0.5f, minEngineSoundVolume, maxEngineSoundVolume));
    ease(*engineIdleAudio, 1);
    brakeAudio->volume = Lerp(0, maxBrakeSoundVolume, state.braking);
    if (engineStartUpAudio && !engineStartUpAudio->IsPlaying()) std::exchange(engineStartUpAudio, nullptr)->Remove();
}

}  // namespace Quorval
