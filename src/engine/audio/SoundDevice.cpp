#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace Engine {

struct SoundDevice::Handles {
    ALCdevice* device;
    ALCcontext* context;
};

namespace {

void LogSystemMessage(const char* file, int line, const char* function, int, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info("ALSA {}:{} {}: {}", file ? file : "", line, function ? function : "", text);
}

/// The sound system's own messages (a machine without a sound card gets about ten) go to the log, not the terminal.
void KeepSystemMessagesInTheLog() {
    static const bool done = [] {
        // OpenAL's own log is only for those who ask for it.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // ALSA, which OpenAL opens itself, prints through a handler that it lets a program replace. Loading it here
        // first means that OpenAL's copy is this one.
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa) return false;
        using SetHandler = int (*)(decltype(&LogSystemMessage));
        const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(&LogSystemMessage) == 0;
    }();
    (void)done;
}

std::unique_ptr<SoundDevice> Open(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (context) return std::make_unique<SoundDevice>(SoundDevice::Handles{device, context});
    if (device) alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    KeepSystemMessagesInTheLog();
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenRecorder() {
    KeepSystemMessagesInTheLog();
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   RecordingRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundDevice::SoundDevice(const Handles& opened) : handles(std::make_unique<Handles>(opened)) {
    alcMakeContextCurrent(handles->context);
    alDistanceModel(AL_NONE);  // Distance is already in the gain, which also decides who gets a voice.
    alGenSources(VoiceCount, voices);
    for (const ALuint voice : voices) alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
}

SoundDevice::~SoundDevice() {
    alDeleteSources(VoiceCount, voices);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
}

void SoundDevice::Start(int voice, const Asset<SoundClip>& clip, float fromSeconds) {
    ALuint& buffer = buffers[clip];
    if (!buffer) {
        const std::string samples = clip->ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), clip->SampleRate());
    }
    alSourcei(voices[voice], AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voices[voice], AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(voices[voice]);
}

void SoundDevice::Adjust(int voice, const VoiceSettings& settings) {
    alSourcef(voices[voice], AL_GAIN, settings.gain);
    alSourcef(voices[voice], AL_PITCH, std::max(settings.pitch, 0.01f));
    alSourcei(voices[voice], AL_LOOPING, settings.loop);
    // OpenAL looks down -z, and spreads a sound round the listener while it is within its radius.
    alSource3f(voices[voice], AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    alSourcef(voices[voice], AL_SOURCE_RADIUS, 0.7f);
}

void SoundDevice::Stop(int voice) {
    alSourceStop(voices[voice]);
}

void SoundDevice::Render(int frames, std::vector<float>& samples) {
    const std::size_t old = samples.size();
    samples.resize(old + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(handles->device, samples.data() + old, frames);
}

}  // namespace Engine
