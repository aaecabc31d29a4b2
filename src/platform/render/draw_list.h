// What is drawn over the 3D view in one frame, back to front: pictures, rounded boxes and the models and particles
// that stand inside windows. Filling a list needs no graphics device. Neighbouring shapes that share a texture and a
// clip become one batch.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace Platform {

class Renderer;

struct BoxStyle {
    Color top{1, 1, 1, 1};  // the fill runs from `top` to `bottom`
    Color bottom{1, 1, 1, 1};
    float radius = 0;  // limited to half the shorter side
    float borderWidth = 0;
    Color borderColor{0, 0, 0, 0};
    float softness = 0;  // the edge fades over this distance to either side: a shadow or a glow
};

class DrawList {
public:
    // Texture coordinates have (0, 0) at the picture's top left corner.
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    // Maps the coordinates of what follows to screen pixels, origin bottom left. It may hold a perspective:
    // `camera.WorldToScreenMatrix() * node.LocalToWorld()` draws in world space.
    void SetTransform(const Matrix4& localToScreen);
    // Nothing outside this rectangle of screen pixels is drawn.
    void SetClip(const std::optional<Rect>& screenRect);

    // Draws the part `uv` of the texture upright in `rect`; no texture gives plain colour. `grey` runs from 0 to 1.
    void AddQuad(const Rect& rect, const Ref<Texture>& texture, const Color& color, const Rect& uv = {0, 0, 1, 1},
                 float grey = 0);
    // A convex polygon, or a fan around its first corner.
    void AddPolygon(std::span<const Corner> corners, const Ref<Texture>& texture, float grey = 0);
    void AddBox(const Rect& rect, const BoxStyle& style);
    // Draws a mesh, particle system or trail here in the order, in place of any camera, whatever the transform.
    // `worldToScreen` is an orthographic map from the world to pixels, whose z is also in pixels.
    void AddRenderer(Renderer& renderer, const Matrix4& worldToScreen, float alpha = 1);

    // A picture with corners anywhere in space: bottom left, top left, top right, bottom right. At `glow` 1 it only
    // adds light to what lies behind it. Drawn by a camera, it fades out where it comes nearer than half its width to
    // what lies behind it.
    void AddBillboard(const std::array<Vector3, 4>& corners, const Ref<Texture>& texture, const Color& color,
                      float glow = 0);

    void Clear();

    struct Vertex {
        Vector4 position;  // screen pixels before the division by w
        Vector2 uv;        // for a box, the pixels from its centre
        Pixel color;
        Pixel borderColor;
        Vector4 shape;   // a box: half width, half height, radius, border width; a picture: grey, glow
        float softness;  // a box: pixels; a picture in space: units of depth
    };

    struct Batch {
        enum class Kind { Pictures, Boxes, Renderer };

        Kind kind = Kind::Pictures;
        Ref<Texture> texture;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
        Renderer* renderer = nullptr;  // a list lives only while its frame is drawn
        Matrix4 worldToScreen{1};
        float alpha = 1;
    };

    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    const std::vector<Batch>& Batches() const { return m_Batches; }

private:
    void AddFan(Batch::Kind kind, const Ref<Texture>& texture, std::size_t cornerCount);

    Matrix4 m_Transform{1};
    std::optional<Rect> m_Clip;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};

// Names the function that fills the list whenever a frame is drawn. It is never called in a run without pictures.
void SetOverlayPainter(std::function<void(DrawList&)> painter);
// Empties the list and lets the painter fill it.
void PaintOverlay(DrawList& list);

}  // namespace Platform
