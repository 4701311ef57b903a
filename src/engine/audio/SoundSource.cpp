/*
 * Keeps a source's place in its clip by arithmetic alone, and enters it with SoundOutput on Play.
 * SoundOutput then calls Advance each unpaused frame, and drops the source when that returns
 * false.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/SoundOutput.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const Registered<SoundSource> registered;

}  // namespace

void SoundSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("group", group);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("spatial", spatial);
    fields.Optional("minDistance", minDistance);
    fields.Optional("maxDistance", maxDistance);
}

void SoundSource::Play() {
    // Comes before the checks, so a Play that is refused still ends the earlier sound.
    Stop();
    if (!clip || !IsEnabled() || !Self().IsActiveInTree()) return;
    sounding = clip;
    position = 0;
    playing = true;
    ++playCount;
    Use<SoundOutput>().Add(*this);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

bool SoundSource::Advance(float seconds) {
    // A paused source returns true and stays listed; a stopped one returns false and is dropped.
    if (!IsPlaying()) return playing;
    position += seconds * std::max(pitch, 0.f);
    // In a looping clip of 2 seconds, 2.2 becomes 0.2, so the test below keeps it playing.
    if (loop) position = Repeat(position, sounding->Length());
    return playing = position < sounding->Length();
}

}  // namespace Engine
