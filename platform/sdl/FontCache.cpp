// FontCache.cpp -- fontconfig look-ups and FreeType faces for the canvas.
//
// Sizes follow the class library: a font's Size is in points at 96 pixels per inch, so
// its em is MulDiv(Size, 96, 72) pixels; a positive Height is the cell height, and the em
// is chosen so that the Windows ascent and descent of the font (OS/2 usWinAscent and
// usWinDescent) add up to it.
#include "platform/sdl/FontCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "platform/core/Errors.h"
#include "platform/sdl/Canvas.h"

namespace {

constexpr int ScreenPixelsPerInch = 96;
constexpr int PointsPerInch = 72;

// MulDiv of the class library: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    return int(std::lround(double(a) * b / c));
}

struct TFontFile {
    std::string Path;
    int Index = 0;
    bool operator<(const TFontFile& o) const {
        return std::tie(Path, Index) < std::tie(o.Path, o.Index);
    }
};

TFontFile MatchFontFile(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    TFontFile file;
    if (!match) return file;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file.Path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.Index);
    FcPatternDestroy(match);
    return file;
}

// A FreeType face at one em size, with the advances it has measured.
class TFreeTypeFace : public TFontFace {
public:
    TFreeTypeFace(FT_Face face, int ascent, int descent)
        : FFace(face), FAscent(ascent), FDescent(descent) {
        FAdvances.fill(-1);
    }
    ~TFreeTypeFace() override { FT_Done_Face(FFace); }
    TFreeTypeFace(const TFreeTypeFace&) = delete;
    TFreeTypeFace& operator=(const TFreeTypeFace&) = delete;

    int Ascent() const override { return FAscent; }
    int Descent() const override { return FDescent; }

    int Advance(uint8_t code) override {
        // Measuring is done for every character of every string drawn, so it is kept.
        if (FAdvances[code] < 0)
            FAdvances[code] = Load(code, FT_LOAD_DEFAULT) ? RoundedAdvance() : 0;
        return FAdvances[code];
    }

    bool Render(uint8_t code, TGlyphImage& image) override {
        if (!Load(code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) return false;
        const FT_GlyphSlot slot = FFace->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) return false;
        image.Coverage = bitmap.buffer;
        image.Width = int(bitmap.width);
        image.Rows = int(bitmap.rows);
        image.Pitch = bitmap.pitch;
        image.Left = slot->bitmap_left;
        image.Top = slot->bitmap_top;
        FAdvances[code] = RoundedAdvance();
        return true;
    }

private:
    bool Load(uint8_t code, FT_Int32 flags) {
        FT_UInt glyph = FT_Get_Char_Index(FFace, Cp1252ToUnicode(code));
        return FT_Load_Glyph(FFace, glyph, flags) == 0;
    }
    // Hinted advances are whole pixels already; GDI advances by whole pixels too.
    int RoundedAdvance() const { return int((FFace->glyph->advance.x + 32) >> 6); }

    FT_Face FFace;
    int FAscent, FDescent;
    std::array<int, 256> FAdvances;
};

// Windows ascent and descent in font units: OS/2 usWinAscent/usWinDescent, or the
// horizontal header's values for fonts without that table.
void DesignCell(FT_Face face, double& ascent, double& descent) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
    } else {
        ascent = face->ascender;
        descent = -face->descender;
    }
}

class TFontCache {
public:
    ~TFontCache() {
        FFaces.clear();
        if (FLibrary) FT_Done_FreeType(FLibrary);
    }

    const std::string& FileFor(const std::string& family) {
        auto it = FFiles.find(family);
        if (it == FFiles.end()) it = FFiles.emplace(family, MatchFontFile(family)).first;
        return it->second.Path;
    }

    TFontFace& FaceFor(const TFont& font) {
        FileFor(font.Name);
        const TFontFile& file = FFiles[font.Name];
        if (file.Path.empty())
            throw EFileError("No font file found for the font \"" + font.Name + "\"");
        // Key: the file and the requested size, in the class library's terms: a positive
        // value is a cell height, a negative one an em size, both in pixels.
        const int request =
            font.Height != 0 ? font.Height : -MulDiv(font.Size, ScreenPixelsPerInch, PointsPerInch);
        auto key = std::make_tuple(file.Path, file.Index, request);
        auto it = FFaces.find(key);
        if (it == FFaces.end()) it = FFaces.emplace(key, Open(file, request)).first;
        return *it->second;
    }

private:
    std::unique_ptr<TFontFace> Open(const TFontFile& file, int request) {
        if (!FLibrary && FT_Init_FreeType(&FLibrary) != 0)
            throw EFileError("FreeType could not be started");
        FT_Face face = nullptr;
        if (FT_New_Face(FLibrary, file.Path.c_str(), file.Index, &face) != 0)
            throw EFileError("Cannot load the font file \"" + file.Path + "\"");
        double designAscent = 0, designDescent = 0;
        DesignCell(face, designAscent, designDescent);
        const double unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
        double em = 0;
        int ascent = 0, descent = 0;
        if (request > 0) {
            // A cell height: the em that makes the Windows cell exactly that tall.
            em = request * unitsPerEm / std::max(designAscent + designDescent, 1.0);
            ascent = int(std::lround(designAscent * em / unitsPerEm));
            descent = request - ascent;
        } else {
            em = -request;
            ascent = int(std::ceil(designAscent * em / unitsPerEm));
            descent = int(std::ceil(designDescent * em / unitsPerEm));
        }
        FT_F26Dot6 em26 = std::max<FT_F26Dot6>(FT_F26Dot6(std::lround(em * 64)), 64);
        if (FT_Set_Char_Size(face, 0, em26, 72, 72) != 0) {
            FT_Done_Face(face);
            throw EFileError("Cannot size the font file \"" + file.Path + "\"");
        }
        return std::make_unique<TFreeTypeFace>(face, ascent, descent);
    }

    FT_Library FLibrary = nullptr;
    std::map<std::string, TFontFile> FFiles;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<TFontFace>> FFaces;
};

// One per thread: FreeType faces may not be shared between threads, and the font
// texture can be built on a worker while the main thread paints (fontconfig itself is
// safe to use from several threads).
TFontCache& Cache() {
    static thread_local TFontCache cache;
    return cache;
}

} // namespace

TFontFace& FaceFor(const TFont& font) {
    return Cache().FaceFor(font);
}

std::string FontFileFor(const std::string& family) {
    return Cache().FileFor(family);
}
