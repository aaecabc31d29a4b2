/*
 * Draws a mesh into a bitmap on the processor. Project turns the model to its icon angles, fits it
 * into the square and lights each vertex; Raster then fills the triangles one by one, and its
 * depth buffer keeps the nearest surface, so their order hardly matters. The picture is painted at
 * twice the wanted size and halved at the end, which gives four samples for each final pixel.
 */
#include "platform/render/models/thumbnail.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

constexpr int kSamplesPerSide = 2;
constexpr float kFilledShare = 0.94f;

// A vertex on the picture: x, y, depth, u, v, red, green, blue. Plain floats keep unoptimised builds quick.
enum Channel { X, Y, Depth, U, V, Red, Green, Blue, ChannelCount };
struct Sample {
    float at[ChannelCount];
};

float Brightness(const MeshVertex& vertex) {
    const Vector3 sun = glm::normalize(Vector3(-0.4f, 0.65f, -0.65f));
    const float lit = 0.78f + 0.08f * vertex.normal.y + 0.3f * std::max(glm::dot(vertex.normal, sun), 0.0f);
    // The vertex's alpha carries its glow: at 255 the brightness is 1.1 whichever way the surface
    // faces. The division by 255 brings the colour bytes that it multiplies into the range of 0 to
    // 1.
    return std::lerp(lit, 1.1f, vertex.color.a / 255.0f) / 255;
}

std::vector<Sample> Project(Mesh& mesh, float size) {
    const Vector2 angles = glm::radians(mesh.iconAngles);
    Geometry turned;
    turned.Append(mesh.GetGeometry(Mesh::Detail::Fine),
                  glm::rotate(glm::rotate(Matrix4(1), -angles.x, Vector3(1, 0, 0)), angles.y, Vector3(0, 1, 0)));
    const Bounds bounds = turned.ComputeBounds();
    // The longer of width and height fills 94 percent of the square. That keeps every point inside
    // the picture, and Fill relies on it, as it does not clip.
    const float scale = size * kFilledShare / std::max(bounds.size.x, bounds.size.y);

    std::vector<Sample> samples;
    for (const MeshVertex& vertex : turned.vertices) {
        const Vector3 point = (vertex.position - bounds.center) * scale;
        const Vector3 color = Vector3(vertex.color.r, vertex.color.g, vertex.color.b) * Brightness(vertex);
        // The samples keep the order of the vertices, so the mesh's own indices fit them. Bitmap
        // rows run downwards, hence the minus for y.
        samples.push_back(
            {{size / 2 + point.x, size / 2 - point.y, point.z, vertex.uv.x, vertex.uv.y, color.r, color.g, color.b}});
    }
    return samples;
}

class Raster {
public:
    Raster(int size, const Bitmap& skin)
        : picture(size, size), m_Depth(picture.pixels.size(), std::numeric_limits<float>::max()), m_Skin(skin) {}

    void Fill(const float* a, const float* b, const float* c) {
        const float area = (b[X] - a[X]) * (c[Y] - a[Y]) - (b[Y] - a[Y]) * (c[X] - a[X]);
        // A triangle that faces away has a negative area here. Dropping an area of 0 as well keeps
        // the divisions below valid.
        if (area <= 0) return;
        const auto [left, right] = std::minmax({a[X], b[X], c[X]});
        const auto [top, bottom] = std::minmax({a[Y], b[Y], c[Y]});
        for (float y = std::ceil(top); y <= bottom; ++y) {
            for (float x = std::ceil(left); x <= right; ++x) {
                const float ofB = ((x - a[X]) * (c[Y] - a[Y]) - (y - a[Y]) * (c[X] - a[X])) / area;
                const float ofC = ((b[X] - a[X]) * (y - a[Y]) - (b[Y] - a[Y]) * (x - a[X])) / area;
                // The small margin lets a pixel on a shared edge count for both triangles, so that
                // rounding leaves no hole between them.
                if (ofB < -kSeam || ofC < -kSeam || ofB + ofC > 1 + kSeam) continue;
                Sample sample;
                for (int i = 0; i < ChannelCount; ++i) sample.at[i] = a[i] + (b[i] - a[i]) * ofB + (c[i] - a[i]) * ofC;
                Plot(static_cast<int>(y) * picture.width + static_cast<int>(x), sample.at);
            }
        }
    }

    Bitmap picture;

private:
    static constexpr float kSeam = 1e-4f;

    void Plot(int index, const float* sample) {
        if (sample[Depth] >= m_Depth[index]) return;
        m_Depth[index] = sample[Depth];
        // A coordinate of exactly 1 would fall one past the last pixel, so it is clamped.
        const Pixel skin = m_Skin.At(std::clamp(static_cast<int>(sample[U] * m_Skin.width), 0, m_Skin.width - 1),
                                     std::clamp(static_cast<int>(sample[V] * m_Skin.height), 0, m_Skin.height - 1));
        picture.pixels[index] =
            Pixel::From({sample[Red] * skin.r / 255, sample[Green] * skin.g / 255, sample[Blue] * skin.b / 255, 1});
    }

    // Sized from `picture`, which therefore has to be declared before it.
    std::vector<float> m_Depth;
    const Bitmap& m_Skin;
};

}  // namespace

Bitmap PaintThumbnail(Mesh& mesh, int size) {
    const Bitmap plain(1, 1, {255, 255, 255, 255});
    Raster raster(size * kSamplesPerSide, mesh.Skin() ? mesh.Skin()->Pixels() : plain);
    const std::vector<Sample> samples = Project(mesh, static_cast<float>(raster.picture.width));
    const std::vector<std::uint32_t>& indices = mesh.GetGeometry(Mesh::Detail::Fine).indices;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        raster.Fill(samples[indices[i]].at, samples[indices[i + 1]].at, samples[indices[i + 2]].at);
    }
    return raster.picture.Halved();
}

}  // namespace Platform
