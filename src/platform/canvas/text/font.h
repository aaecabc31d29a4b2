// The installed fonts as one family: a rounded face for Latin and Korean, then wider-ranging faces and colour emoji
// for whatever it lacks. Lengths are in ems, so that measuring is the same at every screen size and needs no display.
#pragma once

#include "platform/render/texture.h"

namespace Platform {

struct GlyphPicture {
    Bitmap bitmap;
    Vector2 offset{0};  // pixels from the pen on the baseline to the picture's bottom left corner
    bool hasOwnColors = false;
};

class Font {
public:
    static float Advance(char32_t code, bool bold);
    // White on transparent, unless it is an emoji. An `outline` above 0 gives a band of that many pixels to either
    // side of the letter's edge instead.
    static GlyphPicture Paint(char32_t code, bool bold, int pixelSize, int outline);
};

}  // namespace Platform
