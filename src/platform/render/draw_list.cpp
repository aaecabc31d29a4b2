/*
 * Turns shapes into vertices, indices and batches, without touching a graphics device. Each shape
 * method first pushes its transformed vertices and then calls AddFan, which indexes the vertices
 * just pushed and either extends the last batch or opens a new one. The transform and the clip are
 * read at the moment a shape is added, so changing them later leaves earlier shapes as they were.
 * PaintOverlay empties the list before it is filled again.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/debug_overlay.h"

namespace Platform {
namespace {

// Bottom left, top left, top right, bottom right.
constexpr std::array<Vector2, 4> kQuadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

// A static inside a function is built on first use, so a painter can be set even while other
// statics are still being initialised.
std::function<void(DrawList&)>& OverlayPainter() {
    static std::function<void(DrawList&)> painter;
    return painter;
}

}  // namespace

void DrawList::SetTransform(const Matrix4& localToScreen) {
    m_Transform = localToScreen;
}

void DrawList::SetClip(const std::optional<Rect>& screenRect) {
    m_Clip = screenRect;
}

void DrawList::AddQuad(const Rect& rect, const Ref<Texture>& texture, const Color& color, const Rect& uv, float grey) {
    std::array<Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 at = kQuadCorners[i];
        // Screen y runs up but texture y runs down, hence `1 - at.y`. With a rect of {10, 20, 100,
        // 50} and the default `uv`, the top right corner lies at (110, 70) and takes uv (1, 0).
        corners[i] = {{rect.x + rect.width * at.x, rect.y + rect.height * at.y},
                      {uv.x + uv.width * at.x, uv.y + uv.height * (1 - at.y)},
                      color};
    }
    AddPolygon(corners, texture, grey);
}

void DrawList::AddPolygon(std::span<const Corner> corners, const Ref<Texture>& texture, float grey) {
    if (corners.size() < 3) return;
    for (const Corner& corner : corners) {
        // The position keeps its w undivided, so a transform with a perspective still works.
        m_Vertices.push_back({.position = m_Transform * Vector4(corner.position, 0, 1),
                              .uv = corner.uv,
                              .color = Pixel::From(corner.color),
                              .shape = {grey, 0, 0, 0}});
    }
    AddFan(Batch::Kind::Pictures, texture, corners.size());
}

void DrawList::AddBox(const Rect& rect, const BoxStyle& style) {
    const Vector2 half = Vector2(rect.width, rect.height) / 2.0f;
    const Vector2 center = Vector2(rect.x, rect.y) + half;
    const Vector4 projected = m_Transform * Vector4(center, 0, 1);
    // Empty boxes are dropped, and so is one whose centre is not in front of the eye; this also
    // keeps the next division from meeting a zero.
    if (half.x <= 0 || half.y <= 0 || projected.w <= 0) return;
    // The second column is where one unit of y goes, so its length over w is the box's scale in
    // pixels. One scale, taken at the centre, serves the whole box in both directions.
    const float pixelsPerUnit = glm::length(Vector2(m_Transform[1])) / projected.w;
    if (pixelsPerUnit <= 0) return;

    // The quad is a little larger than the box, to hold the edge's fade.
    const Vector2 reach = half + style.softness + 1 / pixelsPerUnit;
    // The radius cannot exceed either half side: a box of 100 by 20 with radius 30 gets 10.
    const Vector4 shape{half, std::min({style.radius, half.x, half.y}), style.borderWidth};
    for (const Vector2& corner : kQuadCorners) {
        // Moves the corners from 0..1 to -1..1 and scales them to the enlarged quad. With a half
        // width of 50, softness 4 and 2 pixels per unit, reach.x is 54.5, so uv.x runs from -109
        // to 109 while the box itself ends at 100.
        const Vector2 offset = (corner * 2.0f - 1.0f) * reach;
        m_Vertices.push_back({.position = m_Transform * Vector4(center + offset, 0, 1),
                              .uv = offset * pixelsPerUnit,
                              .color = Pixel::From(corner.y > 0 ? style.top : style.bottom),
                              .borderColor = Pixel::From(style.borderColor),
                              .shape = shape * pixelsPerUnit,
                              .softness = style.softness * pixelsPerUnit});
    }
    AddFan(Batch::Kind::Boxes, nullptr, kQuadCorners.size());
}

// Takes the current clip but ignores the current transform. Only a pointer is kept, so the
// renderer must live until the list has been drawn.
void DrawList::AddRenderer(Renderer& renderer, const Matrix4& worldToScreen, float alpha) {
    m_Batches.push_back({.kind = Batch::Kind::Renderer,
                         .clip = m_Clip,
                         .renderer = &renderer,
                         .worldToScreen = worldToScreen,
                         .alpha = alpha});
}

void DrawList::AddBillboard(const std::array<Vector3, 4>& corners, const Ref<Texture>& texture, const Color& color,
                            float glow) {
    // Half the shorter of the left and the bottom edge: a picture of 4 by 2 gives 1.
    const float halfWidth = std::min(glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3])) / 2;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        m_Vertices.push_back({.position = m_Transform * Vector4(corners[i], 1),
                              .uv = {kQuadCorners[i].x, 1 - kQuadCorners[i].y},
                              .color = Pixel::From(color),
                              .shape = {0, glow, 0, 0},
                              .softness = halfWidth});
    }
    AddFan(Batch::Kind::Pictures, texture, corners.size());
}

void DrawList::AddFan(Batch::Kind kind, const Ref<Texture>& texture, std::size_t cornerCount) {
    // Only the last batch may be extended; joining an earlier one would change what lies over
    // what.
    const bool continues = !m_Batches.empty() && m_Batches.back().kind == kind && m_Batches.back().texture == texture &&
                           m_Batches.back().clip == m_Clip;
    if (!continues) {
        m_Batches.push_back(
            {.kind = kind, .texture = texture, .clip = m_Clip, .firstIndex = static_cast<int>(m_Indices.size())});
    }
    // Relies on the caller having pushed exactly `cornerCount` vertices just before. Four corners
    // after four older vertices give first = 4 and the triangles 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(m_Vertices.size() - cornerCount);
    for (std::uint32_t corner = 2; corner < cornerCount; ++corner) {
        m_Indices.insert(m_Indices.end(), {first, first + corner - 1, first + corner});
        m_Batches.back().indexCount += 3;
    }
}

// The transform and clip are reset too, so that nothing carries over into the next filling.
void DrawList::Clear() {
    m_Transform = Matrix4(1);
    m_Clip.reset();
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
}

void SetOverlayPainter(std::function<void(DrawList&)> painter) {
    OverlayPainter() = std::move(painter);
}

void PaintOverlay(DrawList& list) {
    list.Clear();
    Gizmos::Paint(list);
    // Calling an empty function would throw, hence the test. The painter starts with whatever
    // transform and clip Gizmos::Paint left.
    if (OverlayPainter()) OverlayPainter()(list);
}

}  // namespace Platform
