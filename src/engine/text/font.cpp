/*
 * Finds a character's glyph, measures it, and later draws its distance field or kerns it against a
 * neighbour. FindGlyph asks one process-wide Fonts, which opens a Face at first need and keeps the
 * glyphs it hands out. A glyph stores measurements but no outline, so drawing loads the outline
 * again, runs it through Tracer and passes the straight edges to DrawDistanceField.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/text/distance_field.h"
#include "engine/text/kerning.h"

namespace engine {
namespace {

// One for each `FontFace`, then the fallback.
constexpr std::array kFontFiles = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
constexpr float kFixedOne = 64;  // FreeType measures in 64ths of a texel

// An open font file with its kerning. If the file won't open, the object stays empty and IndexOf
// gives 0; Load and KerningBetween must not be called on it then.
class Face {
public:
    Face(FT_Library library, const char* path) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library, path, 0, &opened) != 0) return;
        face.reset(opened);
        FT_Set_Pixel_Sizes(opened, 0, Glyph::kTexelsPerEm);

        FT_ULong length = 0;
        // Without a buffer the call only reports the table's length. A font that has no such table
        // keeps an empty Kerning, which answers 0.
        if (FT_Load_Sfnt_Table(opened, TTAG_GPOS, 0, nullptr, &length) != 0) return;
        std::vector<std::uint8_t> table(length);
        FT_Load_Sfnt_Table(opened, TTAG_GPOS, 0, table.data(), &length);
        kerning = Kerning(std::move(table));
    }

    // Zero when the character, or the whole font, is missing.
    unsigned IndexOf(char32_t character) const { return face ? FT_Get_Char_Index(face.get(), character) : 0; }

    // Valid until the next call.
    FT_GlyphSlotRec& Load(unsigned index) const {
        FT_Load_Glyph(face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        return *face->glyph;
    }

    float KerningBetween(unsigned first, unsigned second) {
        const auto [entry, isNew] = knownPairs.try_emplace({first, second});
        // Font units become ems: -50 in a font of 1000 units per em gives -0.05. Pairs without
        // kerning are remembered too.
        if (isNew) entry->second = static_cast<float>(kerning.Between(first, second)) / face->units_per_EM;
        return entry->second;
    }

private:
    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> face{nullptr, FT_Done_Face};
    Kerning kerning;
    std::map<std::pair<unsigned, unsigned>, float> knownPairs;
};

// Follows a glyph's outline and cuts its curves into straight edges.
struct Tracer {
    static constexpr int kCurveSteps = 8;

    static FieldPoint Point(const FT_Vector* point) { return {point->x / kFixedOne, point->y / kFixedOne}; }

    // FreeType calls these four through plain function pointers, with the tracer as self;
    // returning 0 tells it to go on.
    static int Move(const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->pen = Point(to);
        return 0;
    }
    static int Line(const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->LineTo(Point(to));
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.Curve(std::array{tracer.pen, Point(control), Point(to)});
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.Curve(std::array{tracer.pen, Point(first), Point(second), Point(to)});
        return 0;
    }

    void LineTo(FieldPoint to) {
        edges.push_back({pen, to});
        pen = to;
    }

    template <std::size_t Count>
    void Curve(std::array<FieldPoint, Count> controls) {
        // Repeated blending of neighbouring points leaves the curve's point in the first place:
        // heights 0, 8, 0 at t = 0.5 become 4, 4 and then 4. The last step has t = 1 and hits the
        // end point exactly, so the next segment joins without a gap.
        for (int step = 1; step <= kCurveSteps; ++step) {
            const float t = static_cast<float>(step) / kCurveSteps;
            auto points = controls;
            for (std::size_t left = Count - 1; left > 0; --left) {
                for (std::size_t i = 0; i < left; ++i) {
                    points[i].x = points[i].x * (1 - t) + points[i + 1].x * t;
                    points[i].y = points[i].y * (1 - t) + points[i + 1].y * t;
                }
            }
            LineTo(points[0]);
        }
    }

    FieldPoint pen;
    std::vector<FieldEdge> edges;
};

struct FaceGlyph : Glyph {
    FaceGlyph(Face& face, unsigned index) : face(face), index(index) {
        const FT_GlyphSlotRec& loaded = face.Load(index);
        FT_BBox box{};
        // This box also holds the curves' control points, so it may be larger than the shape but
        // doesn't cut it.
        FT_Outline_Get_CBox(&loaded.outline, &box);
        // Rounded outward to whole texels: an xMin of -10 gives -1 and an xMax of 650 gives 11, so
        // the width is 12.
        left = static_cast<int>(box.xMin >> 6);
        bottom = static_cast<int>(box.yMin >> 6);
        width = static_cast<int>((box.xMax + 63) >> 6) - left;
        height = static_cast<int>((box.yMax + 63) >> 6) - bottom;
        advance = loaded.advance.x / kFixedOne / kTexelsPerEm;
    }

    platform::Picture DrawField() const override {
        // Loaded anew, because a face has a single slot and another glyph may be in it by now. The
        // shift below changes only that slot and leaves a margin of kSpread on every side.
        FT_Outline& outline = face.Load(index).outline;
        FT_Outline_Translate(&outline, (kSpread - left) * 64, (kSpread - bottom) * 64);
        constexpr FT_Outline_Funcs steps{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic, 0, 0};
        Tracer tracer;
        FT_Outline_Decompose(&outline, &steps, &tracer);
        return DrawDistanceField(tracer.edges, width + 2 * kSpread, height + 2 * kSpread, kSpread, kFineSpread);
    }

    Face& face;
    unsigned index;
};

class Fonts {
public:
    Fonts() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType failed to start");
        library.reset(opened);
    }

    Glyph& Find(FontFace font, char32_t character) {
        if (const auto known = glyphs.find({font, character}); known != glyphs.end()) return known->second;

        const auto wanted = static_cast<std::size_t>(font);
        // Tried in turn: the character in the wanted font, then in the fallback, then "?" in each.
        for (const char32_t shown : {character, U'?'}) {
            for (const std::size_t file : {wanted, kFontFiles.size() - 1}) {
                // A font that failed to open keeps its empty Face, so it isn't tried again.
                if (!faces[file]) faces[file] = std::make_unique<Face>(library.get(), kFontFiles[file]);
                if (const unsigned index = faces[file]->IndexOf(shown)) {
                    // Stored under the character asked for, even when "?" stands in, so the next
                    // call finds it at once. Map nodes don't move, which keeps returned references
                    // valid.
                    return glyphs.try_emplace({font, character}, *faces[file], index).first->second;
                }
            }
        }
        throw std::runtime_error(std::string("Missing font: ") + kFontFiles[wanted]);
    }

private:
    // Declared first and so destroyed last: the faces must be closed before their library.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::array<std::unique_ptr<Face>, kFontFiles.size()> faces;
    std::map<std::pair<FontFace, char32_t>, FaceGlyph> glyphs;
};

}  // namespace

Glyph& FindGlyph(FontFace face, char32_t character) {
    static Fonts fonts;
    return fonts.Find(face, character);
}

float KerningBetween(const Glyph& first, const Glyph& second) {
    const auto& left = static_cast<const FaceGlyph&>(first);
    const auto& right = static_cast<const FaceGlyph&>(second);
    // Glyph indices have a meaning only within one font, so a pair from different faces gets no
    // kerning. The casts hold because FindGlyph hands out nothing but FaceGlyph.
    return &left.face == &right.face ? left.face.KerningBetween(left.index, right.index) : 0;
}

}  // namespace engine
