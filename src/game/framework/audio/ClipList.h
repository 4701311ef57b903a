#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// The clips that a service can play by name.
using ClipList = std::vector<Asset<SoundClip>>;

/// The first of exactly that name, or null.
inline Asset<SoundClip> FindClip(const ClipList& clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &SoundClip::Name);
    return found == clips.end() ? nullptr : *found;
}

}  // namespace QuorvalDI
