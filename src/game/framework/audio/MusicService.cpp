/*
 * Changes music without hard cuts, by moving a source's volume a step per frame in a routine. Each
 * channel has its own source and ramp, so a jingle and the theme can change independently.
 */
#include "game/framework/audio/MusicService.h"

#include "engine/scene/Object.h"

namespace QuorvalDI {
namespace {

// From full volume a ramp down takes about ten frames, a third of a second at 30 frames per
// second.
constexpr float VolumeStepPerFrame = 0.1f;

Routine RampDown(Ref<SoundSource> source) {
    for (float volume = source->volume; volume > 0; volume -= VolumeStepPerFrame) {
        source->volume = volume;
        co_await NextFrame();
    }
    source->Stop();
}

}  // namespace

void MusicService::Run() {
    Service::Run();
    for (Channel* channel : {&_secondaryMusic, &_mainMusic}) {
        channel->source = Self().Add<SoundSource>();
        channel->source->group = _audioSettings->MusicChannel;
    }
}

void MusicService::SetMusicEnabled(bool enabled) {
    _isEnabled = enabled;
    for (const Channel* channel : {&_secondaryMusic, &_mainMusic}) {
        enabled ? channel->source->Resume() : channel->source->Pause();
    }
}

void MusicService::PlayMusic(Asset<SoundClip> clip, bool loop, bool isMain, float volume) {
    if (!clip) return;
    Channel& channel = ChannelOf(isMain);
    ReplaceRamp(channel, SwitchTo(channel.source, std::move(clip), loop, volume));
}

void MusicService::StopMusic(bool isMain) {
    Channel& channel = ChannelOf(isMain);
    ReplaceRamp(channel, RampDown(channel.source));
}

void MusicService::ReplaceRamp(Channel& channel, Routine ramp) {
    // The old ramp must end first, or both would write the same volume. The new one carries on
    // from the level reached.
    channel.ramp.Stop();
    channel.ramp = Run(std::move(ramp));
}

Routine MusicService::SwitchTo(Ref<SoundSource> source, Asset<SoundClip> clip, bool loop, float volume) {
    co_await RampDown(source);
    source->clip = std::move(clip);
    source->loop = loop;
    source->volume = 0;
    source->Play();
    // A clip requested while music is off is started and held, so that `SetMusicEnabled(true)` can
    // resume it.
    if (!_isEnabled) source->Pause();

    for (float level = 0; level <= volume; level += VolumeStepPerFrame) {
        source->volume = level;
        co_await NextFrame();
    }
}

}  // namespace QuorvalDI
