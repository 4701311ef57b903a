#include "game/ui/lobby/leaderboard/Avatar.h"

#include <algorithm>

#include "engine/render/ImageFiles.h"

namespace Quorval {

namespace {

constexpr int AvatarSide = 200;
constexpr int LargestSide = 2048;

}  // namespace

PicturePtr DecodeAvatar(std::string_view bytes) {
    // A small file can claim a huge picture, so the header is read before anything is unpacked.
    const auto claimed = ImageFiles::BitmapSize(bytes);
    if (!claimed || claimed->x > LargestSide || claimed->y > LargestSide) return nullptr;
    const TexturePtr whole = ImageFiles::DecodeBitmap(bytes);
    if (!whole) return nullptr;

    const int side = std::min({AvatarSide, whole->Width(), whole->Height()});
    std::vector<std::uint8_t> pixels;
    for (int y = whole->Height() - side; y < whole->Height(); ++y) {
        const auto row =
            whole->Pixels().subspan(y * whole->Width() * whole->BytesPerPixel(), side * whole->BytesPerPixel());
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return Picture::Of(Texture(side, side, whole->Format(), std::move(pixels)));
}

}  // namespace Quorval
