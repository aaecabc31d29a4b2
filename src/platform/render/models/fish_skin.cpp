/*
 * Paints the side of a fish into a small bitmap by laying marks over a back-to-belly gradient.
 * AddMark and AddFace append to m_Marks, where a mark is a signed distance function with a colour
 * and a blur. Paint asks ColorAt for the colour at each texel's centre, and ColorAt blends the
 * marks in the order they were added, so later ones cover earlier ones and marks added after Paint
 * are not in its bitmap. UvAt inverts the mapping from texels to body points in Paint, so the two
 * must change together.
 */
#include "platform/render/models/fish_skin.h"

#include <algorithm>
#include <cmath>

#include "platform/render/noise.h"

namespace Platform {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 128;
constexpr float kEdgeWidth = 0.014f;
constexpr Vector3 kInk{0.05f, 0.06f, 0.14f};

auto Disc(Vector2 center, float radius) {
    return [=](float x, float y) { return std::hypot(x - center.x, y - center.y) - radius; };
}

// The distance to the nearest of `count` places, the first at 0 and the others `gap` apart.
float ToNearestRepeat(float offset, int count, float gap) {
    return std::abs(offset - gap * std::clamp(std::round(offset / gap), 0.0f, static_cast<float>(count - 1)));
}

}  // namespace

float FishBody::Fullness(float behindNose) const {
    const float at = std::clamp(behindNose, 0.0f, 1.0f);
    // Rises from 0 at the nose to 1 at the peak. Halfway there the base is 0.75, which stays 0.75
    // for a `nose` of 1 and swells to about 0.87 for 0.5.
    if (at < peak) return std::pow(1 - std::pow(1 - at / peak, 2.0f), nose);
    const float towardsTail = (at - peak) / (1 - peak);
    // The cosine eases from 1 at the peak to `waist` at the tail, flat at both ends. The power
    // holds the fullness back towards the tail: halfway along, the cosine term is still about 0.67
    // rather than 0.5.
    return std::lerp(waist, 1.0f, (1 + std::cos(std::pow(towardsTail, 1.35f) * kFullTurn / 2)) / 2);
}

FishSkin::FishSkin(const FishBody& body, const Vector3& back, const Vector3& side, const Vector3& belly)
    : m_Body(body), m_Back(back), m_Side(side), m_Belly(belly) {}

FishSkin::Distance FishSkin::Band(const Recipe& recipe) const {
    // The recipe is read here and not in the lambda, so the distance does not depend on the
    // recipe's lifetime.
    return [at = recipe.Number("at", 0.5f), width = recipe.Number("width", 0.1f), bend = recipe.Number("bend", 0.6f),
            slant = recipe.Number("slant", 0), taper = recipe.Number("taper", 0), count = recipe.Count("count", 1),
            gap = recipe.Number("gap", 0.2f), halfHeight = m_Body.height / 2](float x, float y) {
        // The width is full at the top edge and shrinks downwards. With a width of 0.1 and a taper
        // of 0.5, the half width is 0.05 at the top, 0.025 on the spine and 0 at the bottom.
        const float halfWidth = width / 2 * (1 + taper * (y / halfHeight - 1));
        return ToNearestRepeat(x + bend * y * y - slant * y - at, count, gap) - halfWidth;
    };
}

FishSkin::Distance FishSkin::Line(const Recipe& recipe) const {
    return [level = recipe.Number("level", 0), width = recipe.Number("width", 0.04f),
            span = recipe.Pair("span", {-1, 2}), wave = recipe.Number("wave", 0), count = recipe.Count("count", 1),
            gap = recipe.Number("gap", 0.4f), body = m_Body](float x, float y) {
        constexpr float kWavesPerBody = 4;
        const float halfHeight = std::lerp(body.height / 2, body.HalfHeight(x), 0.7f);
        const float offset = y + wave * std::sin(x * kWavesPerBody * kFullTurn) - level * halfHeight;
        // Zero within the span, so the hypot below gives plain height there and rounds the ends
        // beyond it. The default span reaches past both ends of the body.
        const float beyondEnds = std::max({span.x - x, x - span.y, 0.0f});
        return std::hypot(ToNearestRepeat(offset, count, gap * halfHeight), beyondEnds) - width / 2;
    };
}

FishSkin::Distance FishSkin::Spots(const Recipe& recipe) const {
    return [radius = recipe.Number("radius", 0.02f), gap = recipe.Number("gap", 0.1f),
            span = recipe.Pair("span", {0.3f, 1}),
            above = recipe.Number("above", -1) * m_Body.height / 2](float x, float y) {
        const float row = std::round(y / gap);
        // Every other row moves by half a gap, which staggers the spots. For negative odd rows
        // this is -0.5, and the column is rounded with the same shift, so the centre still fits.
        const float shift = std::fmod(row, 2.0f) / 2;
        const float column = std::round(x / gap - shift);
        // Seeding from the cell gives all points of a cell the same centre and radius. A seed that
        // varied within the cell would tear the spot apart.
        Scatter scatter(static_cast<std::uint32_t>(static_cast<int>(row * 131 + column * 7919)));
        const float centerX = (column + shift + scatter.Between(-0.15f, 0.15f)) * gap;
        const float centerY = (row + scatter.Between(-0.15f, 0.15f)) * gap;
        // A spot is kept or dropped whole by its centre, and any positive distance means outside.
        if (centerX < span.x || centerX > span.y || centerY < above) return gap;
        return std::hypot(x - centerX, y - centerY) - radius * scatter.Between(0.7f, 1.15f);
    };
}

bool FishSkin::AddMark(const Recipe& recipe) {
    const std::string kind = recipe.Kind();
    Distance distance;
    if (kind == "band") distance = Band(recipe);
    if (kind == "line") distance = Line(recipe);
    if (kind == "spots") distance = Spots(recipe);
    if (kind == "spot") distance = Disc(recipe.Pair("at", {0.7f, 0}), recipe.Number("radius", 0.06f));
    if (!distance) return false;

    // The edge is the same shape grown by kEdgeWidth. It goes in first so that the mark itself
    // covers all but the rim.
    if (const auto edge = recipe.Colour("edge")) {
        m_Marks.push_back({[distance](float x, float y) { return distance(x, y) - kEdgeWidth; }, *edge});
    }
    m_Marks.push_back({distance, recipe.Colour("color").value_or(kInk), recipe.Number("blur", 0)});
    return true;
}

void FishSkin::AddFace(const Recipe& fish) {
    const Vector2 eye = fish.Pair("eyeAt", {0.17f, m_Body.HalfHeight(0.17f) * 0.22f});
    const float radius = fish.Number("eye", 0.062f);
    // The mouth runs from the nose to 0.6 of the way to the eye, below the spine. The sine peaks
    // at about three quarters of that length, so the line turns up again at its end.
    const auto smile = [length = eye.x * 0.6f, level = -m_Body.HalfHeight(eye.x) * 0.38f](float x, float y) {
        const float along = std::min(x / length, 1.0f);
        return std::hypot(y - level * std::sin(along * 2.1f), std::max(x - length, 0.0f)) - 0.004f;
    };
    m_Marks.push_back({smile, m_Back * 0.35f});
    m_Marks.push_back({Disc(eye, radius * 1.1f), m_Back * 0.45f});
    m_Marks.push_back({Disc(eye, radius), fish.Colour("iris").value_or(Vector3(1))});
    m_Marks.push_back({Disc(eye - Vector2(radius * 0.12f, 0), radius * 0.72f), kInk});
    m_Marks.push_back({Disc(eye + Vector2(-0.3f, 0.32f) * radius, radius * 0.25f), Vector3(1)});
}

Vector2 FishSkin::UvAt(Vector2 point) const {
    return {point.x, 0.5f - point.y / m_Body.height};
}

Vector3 FishSkin::ColorAt(float x, float y) const {
    // 0 on the spine and 1 or -1 on the outline. The floor avoids dividing by zero at the nose,
    // where the height vanishes.
    const float level = y / std::max(m_Body.HalfHeight(x), 0.01f);
    Vector3 color = level > 0 ? glm::mix(m_Side, m_Back, glm::smoothstep(0.1f, 0.9f, level))
                              : glm::mix(m_Side, m_Belly, glm::smoothstep(0.1f, 0.7f, -level));
    for (const Mark& mark : m_Marks) {
        // Cover is one half on the mark's outline. Without blur it goes from 0 to 1 over 1.5
        // texels, about 0.003 of a body length to either side.
        const float cover = 0.5f - mark.distance(x, y) / (mark.blur + 1.5f / kWidth);
        if (cover > 0) color = glm::mix(color, mark.color, std::min(cover, 1.0f));
    }
    return color;
}

Bitmap FishSkin::Paint() const {
    Bitmap skin(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            const Vector3 color = ColorAt((column + 0.5f) / kWidth, (0.5f - (row + 0.5f) / kHeight) * m_Body.height);
            skin.At(column, row) = Pixel::From({color.r, color.g, color.b, 1});
        }
    }
    // Fins and added shapes look at this corner, which the body never reaches, and so keep their own colours.
    skin.At(0, 0) = Pixel::From({1, 1, 1, 1});
    return skin;
}

}  // namespace Platform
