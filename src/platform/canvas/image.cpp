/*
 * Paints a themed panel, a picture, or a picture on a panel into a DrawList, and tells the layout
 * how much room the picture wants. PaintBackground is the way in: it joins the image's own grey to
 * the inherited shade, then paints the panel and after it the picture, so the picture lies on top.
 * A fill amount below 1 is turned into a smaller rectangle by FilledPart or into a fan of corners
 * by Sector. PaintLook needs no Image and can paint a look by itself.
 */
#include "platform/canvas/image.h"

#include "platform/canvas/rect_transform.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

// The size of a picture that nothing else gives one.
constexpr float kIconSize = 64;
// Steps in a full turn, 7.5 degrees each. A multiple of 8 puts the diagonals exactly on a step, so
// a square sector keeps its sharp corners.
constexpr int kRoundSegments = 48;

// Greys first and shades after. The weights add up to 1, so a colour that is already grey stays as
// it is; pure red at full grey becomes 0.3 in all three channels. Alpha is kept.
Color Shaded(const Color& color, const Shade& shade) {
    const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return shade.Apply(Lerp(color, Color{luminance, luminance, luminance, color.a}, shade.grey));
}

// The smaller ratio is the one at which both sides fit: a 50 by 50 picture in a 200 by 100 area is
// scaled by 2, not 4, and stands centred as 100 by 100.
Rect FitInside(const Rect& area, Vector2 size) {
    const Vector2 half = size * std::min(area.width / size.x, area.height / size.y) / 2.0f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

// The texture coordinates of a point of a picture that covers `whole`.
Vector2 UvAt(const Rect& whole, Vector2 point) {
    // Rectangles count y upwards and textures downwards, so the top edge gives 0 and the bottom
    // edge 1.
    return {(point.x - whole.x) / whole.width, (whole.Max().y - point.y) / whole.height};
}

// A slice of the rectangle, or of the ellipse inside it, clockwise from the top.
std::vector<DrawList::Corner> Sector(const Rect& rect, float amount, bool isRound, const Color& color) {
    std::vector<DrawList::Corner> corners{{rect.Center(), Vector2(0.5f), color}};
    // Rounds the steps up and then holds the last one back to the exact amount: 0.51 takes 25
    // steps, and the last stands at 0.51 instead of 25/48.
    for (int step = 0; step <= CeilToInt(amount * kRoundSegments); ++step) {
        const float angle = 2 * kPi * std::min(amount, static_cast<float>(step) / kRoundSegments);
        // Sine for x and cosine for y make angle 0 point up and let it grow clockwise.
        Vector2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the point from the circle out to the square:
        // (0.71, 0.71) becomes (1, 1).
        if (!isRound) direction /= std::max(std::abs(direction.x), std::abs(direction.y));
        const Vector2 point = rect.Center() + direction * rect.Size() / 2.0f;
        corners.push_back({point, UvAt(rect, point), color});
    }
    return corners;
}

// Nine pieces, of which the corners keep their size.
void PaintSliced(DrawList& list, Sprite& sprite, const Rect& rect, const Color& color, float grey) {
    const Vector2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // Borders shrink on an axis too short for both: 20 and 20 in a width of 30 are scaled by 0.75
    // to 15 each, and the middle vanishes. The inner maximum prevents a division by zero where
    // there is no border.
    const Vector2 squeeze = glm::min(Vector2(1), rect.Size() / glm::max(low + high, Vector2(1)));
    const Rect source = Rect::FromCorners(Vector2(0), sprite.Size());
    const Vector2 to[] = {rect.Min(), rect.Min() + low * squeeze, rect.Max() - high * squeeze, rect.Max()};
    // The source keeps the full borders, so a squeezed corner still shows its whole texture.
    const Vector2 from[] = {source.Min(), low, source.Max() - high, source.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect uv =
                Rect::FromCorners(UvAt(source, {from[x].x, from[y + 1].y}), UvAt(source, {from[x + 1].x, from[y].y}));
            const Rect piece = Rect::FromCorners({to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y});
            list.AddQuad(piece, sprite.GetTexture(), color, uv, grey);
        }
    }
}

}  // namespace

void PaintLook(DrawList& list, const Look& look, const Rect& rect, const Shade& shade, const Color& tint) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (look.shadowSize > 0) {
        // The shadow takes only the alpha of the tint: it fades with the panel but is not coloured
        // by it.
        const Color color = Shaded(look.shadowColor, shade) * Color().WithAlpha(tint.a);
        list.AddBox({rect.x, rect.y - look.shadowDrop, rect.width, rect.height},
                    {.top = color, .bottom = color, .radius = look.box.radius, .softness = look.shadowSize});
    }
    // Works on a copy, since the look belongs to the caller.
    BoxStyle box = look.box;
    for (Color* color : {&box.top, &box.bottom, &box.borderColor}) *color = Shaded(*color * tint, shade);
    if (box.top.a > 0 || box.bottom.a > 0 || box.borderWidth > 0) list.AddBox(rect, box);
}

void Image::Describe(Type<Image>& type) {
    for (const char* name : {"fill", "radius", "border", "shadow"}) {
        // Each of these edits the look in place, starting from a default one if there is none.
        // SetLook replaces the look as a whole, so what was set here before it is lost.
        type.Attribute(name, [name](Image& image, std::string_view value) {
            if (!image.m_Look) image.m_Look.emplace();
            image.m_Look->Set(name, value);
        });
    }
    type.Attribute("look", &Image::SetLook)
        .Copied(&Image::m_Look)
        .Field("sprite", &Image::m_Sprite)
        .Field("tint", &Image::m_Tint)
        .Field("grey", &Image::m_Grey)
        .Field("amount", &Image::m_FillAmount)
        .Field("fillMethod", &Image::m_FillMethod)
        .Field("stretch", &Image::m_Stretches)
        .Field("raycastTarget", &Image::m_IsRaycastTarget);
}
NEROVA_COMPONENT(Image);

void Image::SetSprite(const Ref<Sprite>& sprite) {
    if (sprite == m_Sprite) return;
    m_Sprite = sprite;
    // The content size depends on the sprite, so the layout has to be measured again.
    InvalidateLayout();
}

void Image::SetSpriteName(const std::string& name) {
    SetSprite(name.empty() ? nullptr : Sprite::Find(name));
    if (!m_Sprite && !name.empty()) Log::Fault("there is no icon \"" + name + "\"");
}

void Image::SetLook(std::string_view name) {
    // The image holds its own copy of the look, so later edits to it do not reach the theme.
    // Without an explicit raycast target, this also decides whether the image takes taps.
    m_Look = name.empty() ? std::nullopt : std::optional(Theme::GetLook(name));
}

void Image::SetFillAmount(float amount) {
    // NaN, as from a progress of 0 / 0, counts as empty.
    m_FillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

float Image::ContentWidth() {
    return m_Sprite ? kIconSize : 0;
}

float Image::ContentHeight(float width) {
    // Ignores the offered width and keeps the proportions at the icon width: a 128 by 32 sprite
    // asks for 16.
    return m_Sprite ? kIconSize * m_Sprite->Size().y / m_Sprite->Size().x : 0;
}

void Image::PaintBackground(const Painting& painting) {
    Shade shade = painting.shade;
    // The stronger grey wins; the two do not add up.
    shade.grey = std::max(shade.grey, m_Grey);
    if (m_Look) PaintPanel(painting, shade);
    if (m_Sprite && m_FillAmount > 0) PaintPicture(painting, shade);
}

Rect Image::FilledPart(const Rect& rect) const {
    const int axis = m_FillMethod == FillMethod::up || m_FillMethod == FillMethod::down ? kY : kX;
    // The length to cut off: at 0.25 a bar 200 wide misses 150, and `right` keeps the left 50.
    Vector2 missing(0);
    missing[axis] = rect.Size()[axis] * (1 - m_FillAmount);
    const bool growsFromMin = m_FillMethod == FillMethod::right || m_FillMethod == FillMethod::up;
    return growsFromMin ? Rect::FromCorners(rect.Min(), rect.Max() - missing)
                        : Rect::FromCorners(rect.Min() + missing, rect.Max());
}

void Image::PaintPanel(const Painting& painting, const Shade& shade) const {
    // With a picture present the amount belongs to the picture, so the panel is painted whole.
    if (m_Sprite || m_FillAmount >= 1) {
        PaintLook(painting.list, *m_Look, painting.rect, shade, m_Tint);
    } else if (m_FillMethod != FillMethod::radial) {
        // At amount 0 the part has no extent, and PaintLook returns without drawing.
        PaintLook(painting.list, *m_Look, FilledPart(painting.rect), shade, m_Tint);
    } else if (m_FillAmount > 0) {
        // The fan has a single colour, so it takes the middle of the gradient.
        const Color color = Shaded(Lerp(m_Look->box.top, m_Look->box.bottom, 0.5f) * m_Tint, shade);
        const bool isRound = 2 * m_Look->box.radius >= painting.rect.height;
        painting.list.AddPolygon(Sector(painting.rect, m_FillAmount, isRound, color), nullptr);
    }
}

void Image::PaintPicture(const Painting& painting, const Shade& shade) const {
    // Padding can use up all the room, and the texture coordinates divide by these sides.
    if (painting.inner.width <= 0 || painting.inner.height <= 0) return;
    // Grey is handed to the draw list separately, because here only the tint is known and not the
    // colours of the texture.
    const Color color = shade.Apply(m_Tint);
    if (m_Sprite->border != Vector4(0)) {
        return PaintSliced(painting.list, *m_Sprite, FilledPart(painting.inner), color, shade.grey);
    }
    const Rect whole = m_Stretches ? painting.inner : FitInside(painting.inner, m_Sprite->Size());
    if (m_FillMethod == FillMethod::radial) {
        return painting.list.AddPolygon(Sector(whole, m_FillAmount, false, color), m_Sprite->GetTexture(), shade.grey);
    }
    const Rect part = FilledPart(whole);
    // Coordinates are taken against the whole picture, so a partial fill crops it instead of
    // squeezing it: a quarter to the right shows u from 0 to 0.25.
    const Rect uv = Rect::FromCorners(UvAt(whole, {part.x, part.Max().y}), UvAt(whole, {part.Max().x, part.y}));
    painting.list.AddQuad(part, m_Sprite->GetTexture(), color, uv, shade.grey);
}

}  // namespace Platform
