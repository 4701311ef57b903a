#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Asset.h"

namespace Engine {

/// A sound that the build made from a recipe. Its samples are read only when it is first heard.
class SoundClip {
public:
    /// The synthesiser's files have this much header, and then 16-bit samples.
    static constexpr std::size_t HeaderBytes = 44;

    static Asset<SoundClip> Load(const std::string& path);

    /// The last part of its resource path.
    const std::string& Name() const { return name; }
    /// Seconds, at pitch 1.
    float Length() const { return length; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::string ReadSamples() const;

private:
    std::filesystem::path file;
    std::string name;
    float length = 0;
    int channels = 1;
    int sampleRate = 0;
};

}  // namespace Engine
