#pragma once

#include <cmath>
#include <span>

namespace Engine {

/// The root mean square of recorded stereo sound: of one channel (0 is left), or of both.
inline float Loudness(std::span<const float> samples, int channel = -1) {
    double sum = 0;
    const std::size_t stride = channel < 0 ? 1 : 2;
    for (std::size_t i = channel == 1; i < samples.size(); i += stride) sum += samples[i] * samples[i];
    return samples.empty()
               ? 0
               : static_cast<float>(std::sqrt(sum * static_cast<double>(stride) / static_cast<double>(samples.size())));
}

}  // namespace Engine
