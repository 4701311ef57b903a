/*
 * Finds a font for a character through Fontconfig and draws its shape through FreeType. Measuring
 * and drawing both start at Faces::Find, which remembers the face, glyph index and advance per
 * character and weight, so Fontconfig is asked at most once for such a pair after start-up.
 * Rasterise then loads the outline, shifts it, grows it if asked and renders it to coverage. Faces
 * are shared between sizes and calls, so drawing changes state that the next call reuses.
 */
#include "engine/canvas/text/FontSet.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine {
namespace {

// Given to Fontconfig in order of preference.
constexpr std::array families{"Play", "Noto Sans", "Noto Sans Thai", "Noto Sans Symbols", "Noto Sans Symbols2"};
// FreeType measures outlines in 64ths of a pixel, so a shift of 0.25 becomes 16 units.
constexpr float subpixels = 64;

const FcChar8* FcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows are stepped by pitch, not width, because FreeType may pad them; the result is
        // tightly packed.
        const std::uint8_t* start = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

class FontSet::Faces {
public:
    struct Glyph {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = 0;
    };

    Faces() : config(FcInitLoadConfigAndFonts()) {
        FT_Library opened = nullptr;
        if (!config || FT_Init_FreeType(&opened) != 0) throw std::runtime_error("The font libraries failed to start");
        // The library must be in place before the first Match, which opens a face with it.
        library.reset(opened);
        regular = Match(U'A', false);
        bold = Match(U'A', true);
        if (!regular || !bold) throw std::runtime_error("No font is installed; install fonts-play and fonts-noto-core");
    }

    const Glyph& Find(char32_t character, bool isBold) {
        // The weight takes the lowest bit of the key: 'A' (65) is 130 in regular and 131 in bold.
        const auto [entry, isNew] = glyphs.try_emplace(character * 2 + (isBold ? 1 : 0));
        if (isNew) entry->second = Load(character, isBold);
        return entry->second;
    }

    std::string RegularFile() const {
        // The search can't miss, since the constructor throws without a regular face and byFile
        // owns each face that Open returns.
        return std::ranges::find(byFile, regular, [](const auto& entry) { return entry.second.get(); })->first;
    }

    /// Replaces the shape by its outer border at that distance.
    void Grow(FT_Glyph& shape, float pixels) const {
        FT_Stroker made = nullptr;
        // Without a stroker the shape stays as it was, so the text is drawn without its growth.
        if (FT_Stroker_New(library.get(), &made) != 0) return;
        const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
        FT_Stroker_Set(made, static_cast<FT_Fixed>(pixels * subpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The last argument frees the old shape and puts the new one in its place, so the caller
        // still has one glyph to release.
        FT_Glyph_StrokeBorder(&shape, made, false, true);
    }

private:
    Glyph Load(char32_t character, bool isBold) {
        FT_Face face = isBold ? bold : regular;
        if (FT_Get_Char_Index(face, character) == 0) {
            // Fontconfig returns its closest match, which may lack the character too. The index is
            // then 0, the font's missing-glyph shape.
            if (FT_Face fallback = Match(character, isBold)) face = fallback;
        }
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 600 in a face with 1000 units per em gives 0.6 of
        // the font size.
        return {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    FT_Face Match(char32_t character, bool isBold) {
        const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
        FcCharSetAddChar(characters.get(), character);
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
        for (const char* family : families) FcPatternAddString(wanted.get(), FC_FAMILY, FcText(family));
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddString(wanted.get(), FC_FONTFORMAT, FcText("TrueType"));
        FcDefaultSubstitute(wanted.get());

        FcResult result{};
        const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(config.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        // The path belongs to the found pattern, so Open copies it into a string before the
        // pattern is released.
        return Open(reinterpret_cast<const char*>(file));
    }

    FT_Face Open(const std::string& file) {
        auto& face = byFile[file];
        if (FT_Face opened = nullptr; !face && FT_New_Face(library.get(), file.c_str(), 0, &opened) == 0) {
            face.reset(opened);
        }
        // Bitmap-only faces are refused, as the advance and the outline steps need a scalable one.
        return face && FT_IS_SCALABLE(face) ? face.get() : nullptr;
    }

    Owned<FcConfig, FcConfigDestroy> config;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    // Declared after the library so that faces are closed before it shuts down. The raw face
    // pointers elsewhere in this class borrow from here.
    std::map<std::string, Owned<FT_FaceRec_, FT_Done_Face>> byFile;
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
};

FontSet::FontSet() : faces(std::make_unique<Faces>()) {}

// Defined here because destroying the pointer needs the complete Faces type.
FontSet::~FontSet() = default;

std::string FontSet::RegularFile() const {
    return faces->RegularFile();
}

float FontSet::Advance(char32_t character, bool bold) {
    return faces->Find(character, bold).advance;
}

GlyphBitmap FontSet::Rasterise(const GlyphRequest& request) {
    const Faces::Glyph& glyph = faces->Find(request.character, request.bold);
    // The size is set again on each call, since the face may have been left at another one.
    FT_Set_Pixel_Sizes(glyph.face, 0, static_cast<FT_UInt>(std::max(request.size, 1)));
    // Embedded bitmaps are skipped because the next step moves an outline.
    if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Translate(&glyph.face->glyph->outline, static_cast<FT_Pos>(request.shift * subpixels), 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(glyph.face->glyph, &shape) != 0) return {};
    if (request.outline > 0) faces->Grow(shape, request.outline);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership starts after the conversion, because growing and rendering can each replace the
    // handle. A failed rendering leaves the earlier shape, which is released here as well.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
    return drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

}  // namespace Engine
