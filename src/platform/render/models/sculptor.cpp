/*
 * Turns grids of points into vertices and triangles, using a placement and a finish that are
 * inherited from element to element. Adopt folds an element's attributes into that state and must
 * run before the surfaces it should affect. AddSurface roughens the grid if asked and hands it to
 * AddSide, once or for both faces; AddSide works out normals, colours and shared vertices, and
 * MakeVertex adds the position in the model and the motion weights. Spline stands apart and
 * smooths a list of control points into a curve.
 */
#include "platform/render/models/sculptor.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/models/recipe.h"
#include "platform/render/noise.h"

namespace Platform {
namespace {

constexpr float kNoArea = 1e-14f;
constexpr float kRoughnessFrequency = 1.7f;
constexpr float kSheetUpwardBias = 0.9f;  // light shines through fins and leaves

Vector3 Roughen(const Vector3& point, float amount, const Vector3& seed) {
    const Vector3 at = point * kRoughnessFrequency + seed;
    // Three shifted samples move the axes independently. Equal points get equal offsets, so seams
    // and poles stay closed.
    return point + amount * Vector3(SmoothNoise(at), SmoothNoise(at + 17.3f), SmoothNoise(at - 41.9f));
}

Vector3 UnitOrUp(const Vector3& vector) {
    return glm::dot(vector, vector) > kNoArea ? glm::normalize(vector) : Vector3(0, 1, 0);
}

Vector3 SmoothNormal(const PointGrid& grid, int row, int column, bool closed) {
    const int rows = static_cast<int>(grid.size());
    const int columns = static_cast<int>(grid[0].size());
    const auto at = [&](int r, int c) {
        // A closed grid wraps round, so with 8 columns -1 becomes 7 and 8 becomes 0. Elsewhere the
        // edge repeats, which leaves a one-sided difference there.
        return grid[std::clamp(r, 0, rows - 1)][closed ? (c + columns) % columns : std::clamp(c, 0, columns - 1)];
    };
    const auto normalAt = [&](int r, int c) {
        return glm::cross(at(r + 1, c) - at(r - 1, c), at(r, c + 1) - at(r, c - 1));
    };
    Vector3 normal = normalAt(row, column);
    if (glm::dot(normal, normal) <= kNoArea) {
        // The row has shrunk to a point, which faces the way that the row beside it does on average.
        for (int c = 0; c < columns; ++c) normal += UnitOrUp(normalAt(row == 0 ? 1 : row - 1, c));
    }
    return UnitOrUp(normal);
}

}  // namespace

void Sculptor::Adopt(const Recipe& recipe) {
    // Each step multiplies from the right, so a point is scaled first, then turned about z, x and
    // y, and moved last. An element's own scale thus does not stretch its own `at`.
    placement = glm::translate(placement, recipe.Triple("at", Vector3(0)));
    const Vector3 turn = glm::radians(recipe.Triple("turn", Vector3(0)));
    placement = glm::rotate(placement, turn.y, Vector3(0, 1, 0));
    placement = glm::rotate(placement, turn.x, Vector3(1, 0, 0));
    placement = glm::rotate(placement, turn.z, Vector3(0, 0, 1));
    placement = glm::scale(placement, recipe.Triple("scale", Vector3(1)));

    // A new colour drops the inherited tip and stripe, which belonged to the old one. Those given
    // on the same element are set afterwards and survive.
    if (const auto color = recipe.Colour("color")) {
        finish.color = *color;
        finish.tip.reset();
        finish.stripe.reset();
    }
    if (const auto tip = recipe.Colour("tip")) finish.tip = tip;
    if (const auto stripe = recipe.Colour("stripe")) finish.stripe = stripe;
    // The current value is the fallback, so whatever an element leaves out is inherited.
    finish.glow = recipe.Number("glow", finish.glow);
    finish.faceted = recipe.Count("faceted", finish.faceted) != 0;
    finish.rough = recipe.Number("rough", finish.rough);
    finish.motion = {recipe.Number("swim", finish.motion.x), recipe.Number("flap", finish.motion.y),
                     recipe.Number("sway", finish.motion.z), recipe.Number("pulse", finish.motion.w)};
}

int Sculptor::Segments(int coarse) const {
    // Faceted shapes keep their coarse count, so their facets are the same at either detail.
    return m_Detail == Mesh::Detail::Fine && !finish.faceted ? coarse * 2 : coarse;
}

// Motion depends only on where a vertex lies in the model, so that touching pieces move as one.
MeshVertex Sculptor::MakeVertex(const Vector3& point, const Vector3& normal, const Vector3& color) const {
    constexpr float kHeadShare = 0.12f;
    MeshVertex vertex;
    vertex.position = Vector3(placement * Vector4(point, 1));
    vertex.normal = normal;
    vertex.color = Pixel::From({color.r, color.g, color.b, finish.glow});
    const float behindNose = 0.5f - vertex.position.z;
    // The nose lies at z = 0.5 and moves least, with a weight of 0.12; at z = -0.5 the weight is
    // 1.12. Flap and sway likewise grow with the distance from x = 0 and y = 0.
    const float swim = kHeadShare + behindNose * behindNose;
    const float flap = std::pow(std::abs(vertex.position.x), 1.5f);
    const float sway = std::pow(std::abs(vertex.position.y), 1.4f);
    vertex.motion = finish.motion * Vector4(swim, flap, sway, 1);
    return vertex;
}

void Sculptor::AddSurface(const PointGrid& grid, const SurfaceOptions& options) {
    PointGrid shaped = grid;
    if (finish.rough > 0) {
        // The seed comes from the placement, so copies of a shape in different places get
        // different bumps.
        const Vector3 seed = Vector3(placement[3]) * 7.1f + Vector3(placement[0]);
        for (auto& row : shaped) {
            for (Vector3& point : row) point = Roughen(point, finish.rough, seed);
        }
    }
    AddSide(shaped, options, 1);
    if (options.twoSided) AddSide(shaped, options, -1);
}

void Sculptor::AddSide(const PointGrid& grid, const SurfaceOptions& options, float facing) {
    const int rows = static_cast<int>(grid.size());
    const int columns = static_cast<int>(grid[0].size());
    // The inverse transpose keeps normals upright under uneven scaling. Stretching x by 2 turns
    // (1, 1, 0) into (0.5, 1, 0), still at right angles to the stretched surface direction (2, -1,
    // 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    // A mirrored placement and a back face each flip the winding, and together they cancel out.
    const bool reversed = glm::determinant(glm::mat3(placement)) * facing < 0;
    // Doubled columns get stripes twice as many columns wide, so stripes keep their size at fine
    // detail.
    const int stripeWidth = Segments(1);

    const auto addVertex = [&](glm::ivec2 cell, const Vector3& localNormal, bool striped) {
        const Vector3& point = grid[cell.x][cell.y];
        Vector3 color = glm::mix(finish.color, finish.tip.value_or(finish.color), cell.x / (rows - 1.0f));
        if (striped) color = *finish.stripe;
        // colorAt overrides tip and stripe, and sees the point before placement.
        if (options.colorAt) color = options.colorAt(point, localNormal);
        Vector3 normal = UnitOrUp(normalMatrix * localNormal * facing);
        // Both faces of a sheet lean towards the light from above: a normal straight down becomes
        // -0.55 + 0.9 = 0.35 and ends up pointing upwards.
        if (options.twoSided) normal = UnitOrUp(normal * (1 - kSheetUpwardBias / 2) + Vector3(0, kSheetUpwardBias, 0));
        MeshVertex vertex = MakeVertex(point, normal, color);
        if (options.uvAt) vertex.uv = options.uvAt(point);
        m_Geometry->vertices.push_back(vertex);
        return static_cast<int>(m_Geometry->vertices.size()) - 1;
    };

    constexpr int kNone = -1;
    // Each grid point has one slot for plain and one for striped. A point on a stripe's border
    // thus gets two vertices, and the colours do not blend across it.
    std::vector<std::array<int, 2>> shared(static_cast<std::size_t>(rows) * columns, {kNone, kNone});
    const auto addTriangle = [&](std::array<glm::ivec2, 3> cells, bool striped) {
        const auto point = [&](int corner) { return grid[cells[corner].x][cells[corner].y]; };
        const Vector3 area = glm::cross(point(1) - point(0), point(2) - point(0));
        // Triangles collapse where a row shrinks to a point. Skipping them also keeps the
        // normalize below from dividing by zero.
        if (glm::dot(area, area) <= kNoArea) return;
        if (reversed) std::swap(cells[1], cells[2]);
        for (const glm::ivec2& cell : cells) {
            int& index = shared[cell.x * columns + cell.y][striped];
            if (finish.faceted) {
                // Each corner gets a new vertex with the triangle's own normal, since a shared one
                // would smooth the edge away.
                index = addVertex(cell, glm::normalize(area), striped);
            } else if (index == kNone) {
                index = addVertex(cell, SmoothNormal(grid, cell.x, cell.y, options.closed), striped);
            }
            m_Geometry->indices.push_back(static_cast<std::uint32_t>(index));
        }
    };

    for (int row = 0; row + 1 < rows; ++row) {
        // A closed grid has one more strip of cells, which joins the last column to the first.
        for (int column = 0; column < (options.closed ? columns : columns - 1); ++column) {
            const int next = (column + 1) % columns;
            const bool striped = finish.stripe && column / stripeWidth % 2 == 1;
            addTriangle({{{row, column}, {row + 1, column}, {row + 1, next}}}, striped);
            addTriangle({{{row, column}, {row + 1, next}, {row, next}}}, striped);
        }
    }
}

// Needs at least one point and returns steps points per section plus the last: 3 points at 4 steps
// give 9.
std::vector<Vector4> Spline(const std::vector<Vector4>& points, int steps) {
    std::vector<Vector4> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector4& from = points[i];
        const Vector4& to = points[i + 1];
        // An inner point's slope is half the way between its neighbours. The section before it
        // arrives with the same slope, so the curve has no kink there.
        const Vector4 leave = i > 0 ? (to - points[i - 1]) / 2.0f : to - from;
        const Vector4 arrive = i + 2 < points.size() ? (points[i + 2] - from) / 2.0f : to - from;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A cubic Hermite curve. With only two points the terms add up to a straight line in
            // even steps: at t = 0.25 they give 0.15625 + 0.09375 = 0.25 of the way.
            curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + (leave * (1 - t) - arrive * t) * t * (1 - t));
        }
    }
    // The steps stop short of t = 1 so that joints are not doubled, which leaves the final point
    // to add here.
    curve.push_back(points.back());
    return curve;
}

}  // namespace Platform
