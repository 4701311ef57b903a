#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Module.h"

namespace Engine {

/// How to draw one character. Lengths are in pixels.
struct GlyphRequest {
    char32_t character = 0;
    bool bold = false;
    int size = 0;
    /// How far the shape is grown on every side, for outlined text.
    float outline = 0;
    /// The fraction of a pixel by which the shape is moved right, so that letters are evenly spaced.
    float shift = 0;
};

/// Coverage of a drawn character, top row first. `left` and `top` place its corner relative to the pen, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The interface typeface in two weights, with the system's fonts standing in for the characters that it lacks.
class FontSet : public Module {
public:
    FontSet();
    ~FontSet() override;

    /// How far the pen moves, as a fraction of the font size. It does not depend on the screen, so neither does layout.
    float Advance(char32_t character, bool bold);
    GlyphBitmap Rasterise(const GlyphRequest& request);
    /// The file of the regular weight, for a library that draws its own text.
    std::string RegularFile() const;

private:
    class Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace Engine
