#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// A square of at most 200 pixels from the bottom left corner of a stranger's picture. Null for anything but a PNG or
/// JPEG of a reasonable size.
PicturePtr DecodeAvatar(std::string_view bytes);

}  // namespace Quorval
