// The letters drawn so far, packed into one texture so that a whole text is one batch.
#pragma once

#include "platform/render/texture.h"

namespace Platform {

struct Glyph {
    Ref<Texture> texture;  // none for a blank
    Rect uv;
    Rect bounds;  // in ems from the pen on the baseline
    bool hasOwnColors = false;
};

class GlyphCache {
public:
    // The letter as it looks best at `screenSize` pixels to the em. `outline` is in ems. The reference holds until the
    // next call.
    static const Glyph& Get(char32_t code, bool bold, float screenSize, float outline = 0);
    // Forgets every letter, as after a change of language; the atlas keeps its size.
    static void Clear();
};

}  // namespace Platform
