/*
 * Reads just the header of a sound file when it is loaded, checks it, and works out the length
 * from it; the samples wait for ReadSamples. A file that is not found gives null, while one in
 * another format throws.
 */
#include "engine/audio/SoundClip.h"

#include <cstring>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/scene/Resources.h"

namespace Engine {

Asset<SoundClip> SoundClip::Load(const std::string& path) {
    const auto file = Resources::Locate(path, ".wav");
    if (!file) return nullptr;

    std::string header(HeaderBytes, '\0');
    std::ifstream{*file, std::ios::binary}.read(header.data(), HeaderBytes);
    // The bytes that are not copied stay 0, so a two-byte field comes out right on a little-endian
    // machine. A file shorter than the header leaves zeros, which the checks below refuse.
    const auto number = [&header](std::size_t offset, std::size_t bytes) {
        int value = 0;
        std::memcpy(&value, header.data() + offset, bytes);
        return value;
    };
    const auto clip = std::make_shared<SoundClip>();
    clip->channels = number(22, 2);
    clip->sampleRate = number(24, 4);
    // Demanding "data" at byte 36 refuses files with further chunks before the samples, which lets
    // ReadSamples cut off a fixed HeaderBytes.
    const bool plain = header.starts_with("RIFF") && header.substr(36, 4) == "data" && number(34, 2) == 16;
    if (!plain || clip->channels < 1 || clip->channels > 2 || clip->sampleRate <= 0 || number(40, 4) <= 0) {
        throw ContentError{path + ".wav: expected plain 16-bit mono or stereo samples"};
    }
    clip->file = *file;
    clip->name = file->stem();
    // Two bytes to a sample: 176,400 bytes in stereo are 44,100 frames, or one second at 44,100
    // Hz.
    const int frames = number(40, 4) / 2 / clip->channels;
    clip->length = static_cast<float>(frames) / static_cast<float>(clip->sampleRate);
    return clip;
}

std::string SoundClip::ReadSamples() const {
    return Files::Read(file).value_or("").erase(0, HeaderBytes);
}

}  // namespace Engine
