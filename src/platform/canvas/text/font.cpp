/*
 * Finds, measures and paints single letters. A code point is resolved once to a source, which is a
 * face, an emoji picture or neither, and the answer is remembered. Measuring needs only the
 * remembered advance, while painting goes back to the face or the emoji. Pictures are placed by an
 * offset from the pen, and those from a face are cropped to their ink. All of it shares one family
 * that opens fonts and fills its map without a lock, so calls must not overlap.
 */
#include "platform/canvas/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/canvas/text/rich_text.h"

namespace Platform {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/";
constexpr const char* kMainFile = "nanum/NanumSquareRoundB.ttf";
constexpr const char* kFallbackFiles[] = {"noto/NotoSans-Regular.ttf", "nanum/NanumGothicBold.ttf",
                                          "noto/NotoSansSymbols-Regular.ttf", "noto/NotoSansSymbols2-Regular.ttf"};

// Advances are read at this size and divided by it, so an advance of 128 pixels is 0.5 em.
constexpr int kMeasuringSize = 256;
// Emoji pictures are not looked for below this code, so digits and signs such as © come from the
// faces.
constexpr char32_t kFirstSymbol = 0x2300;
// In ems. The main face has no heavier weight, so bold letters are thickened by this much to every side.
constexpr float kBoldGrowth = 0.022f;
constexpr float kEmojiAdvance = 1.25f;
constexpr float kEmojiSize = 1.15f;
constexpr float kEmojiDescent = 0.22f;

// One font file, opened when first asked.
class Face {
public:
    explicit Face(std::string file) : m_Path(kFontFolder + std::move(file)) {}

    // Empty when the face lacks the letter. Some faces list letters that they leave blank.
    std::optional<float> Advance(char32_t code) {
        // Measuring has its own handle, which stays at kMeasuringSize; Paint changes size and
        // outline on the other one.
        TTF_Font* font = Open(m_ForMeasuring);
        if (!font || !TTF_GlyphIsProvided32(font, code)) return std::nullopt;
        int left = 0, right = 0, advance = 0;
        TTF_GlyphMetrics32(font, code, &left, &right, nullptr, nullptr, &advance);
        // A letter without width counts as lacking, so that a later face can supply it. Only the
        // space is accepted blank.
        if (left == right && code != U' ') return std::nullopt;
        return static_cast<float>(advance) / kMeasuringSize;
    }

    GlyphPicture Paint(char32_t code, int pixelSize, int outline) {
        TTF_Font* font = Open(m_ForPainting);
        // The handle still has the outline and size of the last call, and the metrics must be
        // those of the bare letter.
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, pixelSize);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);

        TTF_SetFontOutline(font, outline);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface) return {};

        // The pen's place within the surface. A letter that starts 3 pixels left of the pen (left
        // is -3) puts it at x 3, and one that rises above the ascent moves the baseline down to
        // its own top.
        GlyphPicture picture = Ink(*surface, {std::max(0, -left), std::max(TTF_FontAscent(font), top)});
        if (outline > 0) {
            // The library's metrics do not hold for an outline, so it is centred on the letter.
            const GlyphPicture letter = Paint(code, pixelSize, 0);
            // A band of 24 by 34 around a letter of 20 by 30 grew by 4 each way, so its corner
            // lies 2 further left and down.
            const Vector2 growth(picture.bitmap.width - letter.bitmap.width,
                                 picture.bitmap.height - letter.bitmap.height);
            picture.offset = letter.offset - growth / 2.0f;
        }
        return picture;
    }

private:
    using Opened = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    TTF_Font* Open(Opened& font) {
        [[maybe_unused]] static const int started = TTF_Init();
        if (!font) {
            font.reset(TTF_OpenFont(m_Path.c_str(), kMeasuringSize));
            // Without hinting, shapes are not fitted to the pixel grid, so advances measured at
            // one size hold for the others.
            if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        }
        return font.get();
    }

    // The smallest part of the surface that holds all of the letter.
    static GlyphPicture Ink(const SDL_Surface& surface, glm::ivec2 pen) {
        const auto alpha = [&](int x, int y) {
            const auto* row =
                static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
            return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
        };
        // Both start outside the surface; if no pixel has ink, last stays at -1 and the picture is
        // empty.
        glm::ivec2 first(surface.w, surface.h), last(-1);
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (alpha(x, y) == 0) continue;
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
        if (last.x < 0) return {};

        Bitmap ink(last.x - first.x + 1, last.y - first.y + 1);
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) ink.At(x, y) = {255, 255, 255, alpha(first.x + x, first.y + y)};
        }
        // Rows count downwards but the offset upwards. With the pen at row 28, a letter whose last
        // row is 27 stands on the baseline (0), and one that reaches row 29 gets -2.
        return {.bitmap = std::move(ink), .offset = {first.x - pen.x, pen.y - last.y - 1}};
    }

    std::string m_Path;
    Opened m_ForMeasuring{nullptr, TTF_CloseFont};
    Opened m_ForPainting{nullptr, TTF_CloseFont};
};

// Where a letter comes from. One that is invisible, or that no face has, has no face and is no emoji.
struct Source {
    Face* face = nullptr;
    bool isEmoji = false;
    float advance = 0;
};

// These keep the default source, with no width and no picture. A newline is among them, so it adds
// nothing to a line's width.
bool IsInvisible(char32_t code) {
    const bool isJoiner = code >= 0x200B && code <= 0x200F;
    const bool isVariationSelector = code >= 0xFE00 && code <= 0xFE0F;
    return code < U' ' || isJoiner || isVariationSelector;
}

class Family {
public:
    static Family& Get() {
        static Family family;
        return family;
    }

    const Source& SourceOf(char32_t code) {
        // Looks up and inserts in one step, so a letter is searched for once. References to the
        // map's entries survive later insertions.
        const auto [entry, isNew] = m_Sources.try_emplace(code);
        if (isNew && !IsInvisible(code)) entry->second = Choose(code);
        return entry->second;
    }

private:
    Family() {
        // Opens the main face at once, so a missing font is reported here. A fallback that cannot
        // be opened is merely passed over, as its Advance is empty.
        if (!m_Main.Advance(U'a')) {
            throw std::runtime_error(std::string("the font ") + kFontFolder + kMainFile + " is not installed");
        }
        for (const char* file : kFallbackFiles) m_Fallbacks.emplace_back(file);
    }

    Source Choose(char32_t code) {
        // The main face sets its ellipsis at half height, as Korean does.
        if (const auto advance = m_Main.Advance(code); advance && code != U'…') return {&m_Main, false, *advance};
        // PaintEmoji relies on this check: it asks for the same picture again and uses it
        // untested.
        if (code >= kFirstSymbol && Bitmap::FromEmoji(EncodeUtf8({&code, 1}))) return {nullptr, true, kEmojiAdvance};
        for (Face& face : m_Fallbacks) {
            if (const auto advance = face.Advance(code)) return {&face, false, *advance};
        }
        // What nobody can draw leaves a gap as wide as a space.
        return {.advance = *m_Main.Advance(U' ')};
    }

    Face m_Main{kMainFile};
    std::vector<Face> m_Fallbacks;
    std::unordered_map<char32_t, Source> m_Sources;
};

// The mean of the pixels from `first` up to `end`, each counting as much as it is opaque.
Pixel Average(const Bitmap& bitmap, glm::ivec2 first, glm::ivec2 end) {
    glm::ivec4 sum(0);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Pixel& pixel = bitmap.At(x, y);
            // Colours are weighted by alpha, so clear pixels do not tint the mean: an opaque red
            // pixel beside a clear one gives full red at alpha 127.
            sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
        }
    }
    if (sum.a == 0) return {};
    const glm::vec<4, std::uint8_t> mean(glm::ivec3(sum) / sum.a, sum.a / ((end.x - first.x) * (end.y - first.y)));
    return {mean.r, mean.g, mean.b, mean.a};
}

Bitmap Resize(const Bitmap& source, int width) {
    const glm::ivec2 from(source.width, source.height);
    const glm::ivec2 to(width, std::max(1, width * from.y / from.x));
    Bitmap result(to.x, to.y);
    for (int y = 0; y < to.y; ++y) {
        for (int x = 0; x < to.x; ++x) {
            // Blocks meet without gap or overlap: 10 pixels shrunk to 4 are read as 0-2, 2-5, 5-7
            // and 7-10. When enlarging, a block could be empty, so it gets at least one pixel.
            const glm::ivec2 first = glm::ivec2(x, y) * from / to;
            result.At(x, y) = Average(source, first, glm::max(first + 1, glm::ivec2(x + 1, y + 1) * from / to));
        }
    }
    return result;
}

// Moves the letter's edge outwards by up to one pixel.
GlyphPicture Thicken(const GlyphPicture& picture, float pixels) {
    const Bitmap& thin = picture.bitmap;
    const auto alpha = [&](int x, int y) {
        return x >= 1 && y >= 1 && x <= thin.width && y <= thin.height ? float(thin.At(x - 1, y - 1).a) : 0.0f;
    };
    Bitmap thick(thin.width + 2, thin.height + 2);
    for (int y = 0; y < thick.height; ++y) {
        for (int x = 0; x < thick.width; ++x) {
            // The pixel moves towards its densest direct neighbour: a clear one beside an opaque
            // one becomes 127 when `pixels` is 0.5.
            const float densest =
                std::max({alpha(x, y), alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)});
            thick.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(Lerp(alpha(x, y), densest, pixels))};
        }
    }
    return {.bitmap = std::move(thick), .offset = picture.offset - 1.0f};
}

GlyphPicture PaintEmoji(char32_t code, int pixelSize) {
    const float em = static_cast<float>(pixelSize);
    return {.bitmap = Resize(*Bitmap::FromEmoji(EncodeUtf8({&code, 1})), static_cast<int>(em * kEmojiSize)),
            .offset = Vector2((kEmojiAdvance - kEmojiSize) / 2, -kEmojiDescent) * em,
            .hasOwnColors = true};
}

}  // namespace

float Font::Advance(char32_t code, bool bold) {
    const Source& source = Family::Get().SourceOf(code);
    // Emoji and gaps are not thickened by Paint, so they keep their width in bold.
    return source.advance + (bold && source.face ? kBoldGrowth : 0);
}

GlyphPicture Font::Paint(char32_t code, bool bold, int pixelSize, int outline) {
    const Source& source = Family::Get().SourceOf(code);
    if (source.isEmoji && outline == 0) return PaintEmoji(code, pixelSize);
    if (!source.face) return {};

    GlyphPicture picture = source.face->Paint(code, pixelSize, outline);
    // A blank must stay empty, as Thicken would turn it into a clear picture of 2 by 2.
    if (!bold || picture.bitmap.pixels.empty()) return picture;
    // Thicken manages one pixel at a time: at size 156 the growth of 3.43 takes three full passes
    // and one of 0.43.
    for (float growth = kBoldGrowth * static_cast<float>(pixelSize); growth > 0; --growth) {
        picture = Thicken(picture, std::min(growth, 1.0f));
    }
    return picture;
}

}  // namespace Platform
