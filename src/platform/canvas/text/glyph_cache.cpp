/*
 * Hands out letters from a shared texture, painting each on first use. A request is rounded to one
 * of a few painted sizes, looked up by a packed key and, if new, painted by Font and written into
 * the next free place. Positions are stored in ems, so one painted size serves many shown sizes.
 * When the texture is full, the map is dropped along with it.
 */
#include "platform/canvas/text/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/canvas/text/font.h"

namespace Platform {
namespace {

constexpr int kAtlasSize = 2048;
constexpr int kMargin = 1;
// Letters are painted larger than they are shown, which keeps them evenly spaced between pixels, and in few sizes.
constexpr float kLeastOversampling = 1.4f;
// Must stay in ascending order for the binary search.
constexpr int kPaintedSizes[] = {16, 22, 30, 42, 58, 80, 112, 156};

int PaintedSize(float screenSize) {
    // At 20 pixels the target is 28, which gives 30. At 120 it is 168, beyond the list, so the
    // largest size is stretched.
    const auto* size = std::ranges::lower_bound(kPaintedSizes, screenSize * kLeastOversampling, std::less<float>());
    return size == std::end(kPaintedSizes) ? *(size - 1) : *size;
}

// Fills the texture row by row, and starts afresh when it is full.
class Atlas {
public:
    const Glyph& Get(char32_t code, bool bold, int size, int outline) {
        // Bold takes bit 0, the outline the bits from 1, the size those from 16 and the code the
        // upper half, so the outline must stay below 32768.
        const std::uint64_t key = std::uint64_t{code} << 32 | size << 16 | outline << 1 | int{bold};
        if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end()) return found->second;
        // The entry is made only after Add, which may empty the map.
        const Glyph glyph = Add(Font::Paint(code, bold, size, outline), static_cast<float>(size));
        return m_Glyphs[key] = glyph;
    }
    // Texts already laid out keep the texture they use.
    void Clear() { *this = {}; }

private:
    Glyph Add(const GlyphPicture& picture, float em) {
        if (picture.bitmap.pixels.empty()) return {};
        const glm::ivec2 size = glm::ivec2(picture.bitmap.width, picture.bitmap.height) + 2 * kMargin;
        const glm::ivec2 corner = Reserve(size);
        // The clear margin is white, or smoothing would darken the letter's edge.
        m_Texture->Write(corner.x, corner.y, Bitmap(size.x, size.y, {255, 255, 255, 0}));
        m_Texture->Write(corner.x + kMargin, corner.y + kMargin, picture.bitmap);

        const Vector2 uv = Vector2(corner) / float{kAtlasSize};
        const Vector2 uvSize = Vector2(size) / float{kAtlasSize};
        // The quad includes the margin, so its corner moves out by as much.
        const Vector2 offset = (picture.offset - float{kMargin}) / em;
        return {.texture = m_Texture,
                .uv = {uv.x, uv.y, uvSize.x, uvSize.y},
                .bounds = {offset.x, offset.y, size.x / em, size.y / em},
                .hasOwnColors = picture.hasOwnColors};
    }

    glm::ivec2 Reserve(glm::ivec2 size) {
        // A new row starts below the tallest letter so far. This comes before the test for height,
        // since the new row may be the one that no longer fits.
        if (m_Next.x + size.x > kAtlasSize) m_Next = {0, m_RowEnd};
        if (!m_Texture || m_Next.y + size.y > kAtlasSize) {
            *this = {};
            m_Texture = MakeRef<Texture>(kAtlasSize, kAtlasSize);
        }
        const glm::ivec2 corner = m_Next;
        m_Next.x += size.x;
        m_RowEnd = std::max(m_RowEnd, corner.y + size.y);
        return corner;
    }

    Ref<Texture> m_Texture;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    glm::ivec2 m_Next{0};
    int m_RowEnd = 0;
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

}  // namespace

const Glyph& GlyphCache::Get(char32_t code, bool bold, float screenSize, float outline) {
    const int size = PaintedSize(screenSize);
    // Rounded up to whole painted pixels: 0.1 em at size 42 is 5.
    return TheAtlas().Get(code, bold, size, static_cast<int>(std::ceil(outline * size)));
}

void GlyphCache::Clear() {
    TheAtlas().Clear();
}

}  // namespace Platform
