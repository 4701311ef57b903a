/*
 * Plays flat sounds on pooled sources and battle sounds on temporary objects. A pooled source
 * moves from the free queue to the busy map in `GetSource` and back in `FreeSource`, either on
 * request or by a timer set for the clip's length. Battle sources never enter the pool; their
 * holder object is destroyed instead.
 */
#include "game/framework/audio/SoundService.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace QuorvalDI {
namespace {

constexpr int InitialSources = 2;
constexpr float FullVolumeDistance = 5;
constexpr float SilenceDistance = 300;

float Pitch(bool random) {
    return random ? Random::Cosmetic().Range(ISoundService::LowPitchRange, ISoundService::HighPitchRange) : 1;
}

}  // namespace

void SoundService::Run() {
    Service::Run();
    for (int i = 0; i < InitialSources; ++i) poolAudioSourcesFree.push_back(&Self().Add<SoundSource>());
}

SoundSource& SoundService::GetSource(Asset<SoundClip> clip) {
    if (poolAudioSourcesFree.empty()) poolAudioSourcesFree.push_back(&Self().Add<SoundSource>());
    SoundSource& source = *poolAudioSourcesFree.front();
    poolAudioSourcesFree.pop_front();
    // The empty tween means that no return is scheduled yet.
    poolAudioSourcesBusy[&source] = {};

    // The previous user may have changed any of these, so each is set again.
    source.clip = std::move(clip);
    source.group = _audioSettings->UIChannel;
    source.loop = false;
    source.volume = 1;
    source.pitch = 1;
    return source;
}

void SoundService::FreeSource(SoundSource& source) {
    const auto busy = poolAudioSourcesBusy.extract(&source);
    // A source already returned, or one from a battle sound, is not in the map; without this check
    // it could enter the free queue twice.
    if (!busy) return;
    // Otherwise the old timer could take the source away from its next user.
    busy.mapped().Kill();
    poolAudioSourcesFree.push_back(&source);
}

SoundSource* SoundService::PlaySound(Asset<SoundClip> clip, bool loop, bool randomPitch) {
    if (!clip) return nullptr;
    SoundSource& source = GetSource(std::move(clip));
    source.loop = loop;
    source.pitch = Pitch(randomPitch);
    source.Play();
    // The caller's pointer to a sound that does not loop is good only until this return, after
    // which the pool may hand the source to another sound.
    if (!loop) FreeAtEndOfClip(source);
    return &source;
}

SoundSource* SoundService::PlaySound(const Object& target, Asset<SoundClip> clip, bool randomPitch) {
    if (!clip) return nullptr;
    Object& holder = Object::Create("AudioSource");
    holder.SetPosition(target.Position());
    holder.SetRotation(target.Rotation());
    // The length has to be read before the clip is moved into the source below.
    holder.Destroy(clip->Length());

    auto& source = holder.Add<SoundSource>();
    source.clip = std::move(clip);
    source.group = _audioSettings->BattleChannel;
    source.spatial = true;
    source.minDistance = FullVolumeDistance;
    source.maxDistance = SilenceDistance;
    source.pitch = Pitch(randomPitch);
    source.Play();
    return &source;
}

void SoundService::StopSound(SoundSource& source) {
    source.Stop();
    FreeSource(source);
}

void SoundService::StopLoop(SoundSource& source) {
    source.loop = false;
    FreeAtEndOfClip(source);
}

void SoundService::FreeAtEndOfClip(SoundSource& source) {
    const auto busy = poolAudioSourcesBusy.find(&source);
    if (busy == poolAudioSourcesBusy.end() || busy->second.IsActive()) return;
    // Counts a whole clip length from now, whatever has been played: a 4-second loop stopped 3
    // seconds into a round is returned after 4 seconds, not 1.
    busy->second = After(source.clip ? source.clip->Length() : 0, [this, &source] { FreeSource(source); });
}

}  // namespace QuorvalDI
