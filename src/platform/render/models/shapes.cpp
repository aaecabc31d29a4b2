/*
 * Turns the settings of a model's elements into grids of points and hands each grid to the
 * sculptor. Round shapes describe a profile and go through AddRevolved; shapes that follow a line
 * describe a path with the radius in w and go through AddTube, while Blade uses the same frames
 * for a flat strip. Box, Fan and Terrain lay out their rows themselves. Sphere, Cylinder, Box and
 * Torus order their rows to climb on the outer side, as the column order of PointGrid expects.
 */
#include "platform/render/models/shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/noise.h"

namespace Platform::Shapes {
namespace {

float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

// Turns a profile of (radius, height) points about the y axis. `ribs` pulls in every second column by that share.
PointGrid Revolve(const std::vector<Vector4>& profile, int sides, float ribs = 0, int ribCount = 0) {
    PointGrid grid;
    for (const Vector4& point : profile) {
        auto& row = grid.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = kFullTurn * Share(side, sides);
            // The cosine swings once for each rib. With 8 columns and 4 ribs it is 1 and -1 in
            // turn, so the radius alternates between point.x and point.x * (1 - ribs); with 16
            // columns those between land halfway and round the groove.
            const float radius = point.x * (1 - ribs * (1 - std::cos(angle * static_cast<float>(ribCount))) / 2);
            row.emplace_back(radius * std::cos(angle), point.y, radius * std::sin(angle));
        }
    }
    return grid;
}

void AddRevolved(const Recipe& recipe, Sculptor& sculptor, const std::vector<Vector4>& profile) {
    const int sides = recipe.Count("sides", 8);
    // The ribs are counted from the coarse number of sides, so finer detail smooths the same ribs
    // instead of adding more.
    sculptor.AddSurface(Revolve(profile, sculptor.Segments(sides), recipe.Number("ribs", 0), sides / 2));
}

// Two directions across a path of (x, y, z, radius) points, carried along it without twisting.
std::vector<std::array<Vector3, 2>> FramesAlong(const std::vector<Vector4>& path) {
    std::vector<std::array<Vector3, 2>> frames;
    Vector3 across{1, 0, 0};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Looks from the neighbour before to the neighbour after, or at an end from the point
        // itself. The two must differ, as a zero length cannot be normalised, so a path needs at
        // least two points.
        const Vector3 ahead = glm::normalize(Vector3(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]));
        if (std::abs(glm::dot(across, ahead)) > 0.95f) across = glm::cross(ahead, Vector3(0, 0, 1));
        // Taking away the part along the path leaves the direction nearest to the previous one,
        // which prevents the twist. A path straight up keeps x and gets z as its second direction,
        // the order in which Revolve turns.
        across = glm::normalize(across - ahead * glm::dot(across, ahead));
        frames.push_back({across, glm::cross(across, ahead)});
    }
    return frames;
}

// Leaves both ends open. A caller closes an end by letting its radius reach 0, as Grow does for
// twigs and Spiral for its last point.
void AddTube(Sculptor& sculptor, const std::vector<Vector4>& path, int coarseSides) {
    const int sides = sculptor.Segments(coarseSides);
    const auto frames = FramesAlong(path);
    PointGrid grid;
    for (std::size_t i = 0; i < path.size(); ++i) {
        auto& row = grid.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = kFullTurn * Share(side, sides);
            const Vector3 outward = frames[i][0] * std::cos(angle) + frames[i][1] * std::sin(angle);
            row.push_back(Vector3(path[i]) + outward * std::max(path[i].w, 0.0f));
        }
    }
    sculptor.AddSurface(grid);
}

struct Growth {
    int levels;
    int forks;
    float spread;
    float depth;  // 0 keeps the branches in one plane
    int sides;
    Vector3 rootColor;
    Vector3 tipColor;
};

// Draws one branch, then its forks, which start where this one ends and as thick. With 3 levels
// and 2 forks that makes 1 + 2 + 4 = 7 tubes. Only a twig ends the recursion, so `levels` must be
// at least 1. All branches share one scatter, depth first; another order of draws gives another
// tree for the same seed.
void Grow(Sculptor& sculptor, const Growth& growth, Scatter& scatter, const Vector4& root, const Vector3& heading,
          float length, int level) {
    constexpr float kThinning = 0.76f;
    constexpr float kReachForLight = 0.2f;
    const Vector4 end(Vector3(root) + heading * length, root.w * kThinning);
    const bool isTwig = level + 1 == growth.levels;
    // Begins half a radius back, inside the parent, to cover the joint where a branch bends away.
    std::vector<Vector4> path{root - Vector4(heading * root.w / 2.0f, 0), end};
    if (isTwig) path.emplace_back(Vector3(end) + heading * end.w, 0);
    // A child starts with exactly the colour that its parent's tip has, so the blend runs on
    // across the joints.
    sculptor.finish.color = glm::mix(growth.rootColor, growth.tipColor, std::pow(Share(level, growth.levels), 1.5f));
    sculptor.finish.tip = glm::mix(growth.rootColor, growth.tipColor, std::pow(Share(level + 1, growth.levels), 1.5f));
    AddTube(sculptor, path, growth.sides);
    if (isTwig) return;

    const float firstAngle = scatter.Between(0, kFullTurn);
    for (int fork = 0; fork < growth.forks; ++fork) {
        const float angle = firstAngle + kFullTurn * Share(fork, growth.forks);
        // The factor runs from -1 to 1 over the forks: two lean to opposite sides, and a third
        // between them goes straight on. A single fork gets -1.
        const Vector3 inPlane =
            Vector3(heading.y, -heading.x, 0) * (2 * Share(fork, std::max(growth.forks - 1, 1)) - 1);
        const Vector3 aside = glm::mix(inPlane, Vector3(std::cos(angle), 0, std::sin(angle)), growth.depth);
        const Vector3 next = heading + aside * growth.spread * scatter.Between(0.7f, 1.3f);
        const float nextLength = length * scatter.Between(0.65f, 1);
        Grow(sculptor, growth, scatter, end, glm::normalize(next + Vector3(0, kReachForLight, 0)), nextLength,
             level + 1);
    }
}

}  // namespace

void Sphere(const Recipe& recipe, Sculptor& sculptor) {
    const float radius = recipe.Number("radius", 1);
    const float arc = recipe.Number("arc", 1);
    const int rings = sculptor.Segments(recipe.Count("rings", arc < 1 ? 3 : 4));
    std::vector<Vector4> profile;
    // Counts down so that the rows climb to the top. At `arc` 0.5 the first row is the equator,
    // which leaves an open dome.
    for (int ring = rings; ring >= 0; --ring) {
        const float fromTop = kFullTurn / 2 * arc * Share(ring, rings);
        profile.emplace_back(radius * std::sin(fromTop), radius * std::cos(fromTop), 0, 0);
    }
    AddRevolved(recipe, sculptor, profile);
}

void Lathe(const Recipe& recipe, Sculptor& sculptor) {
    AddRevolved(recipe, sculptor, Spline(recipe.Points("profile"), sculptor.Segments(1)));
}

void Cylinder(const Recipe& recipe, Sculptor& sculptor) {
    const Vector2 radius = recipe.Pair("radius", Vector2(1));
    const float height = recipe.Number("height", 1);
    AddRevolved(recipe, sculptor, {{radius.x, 0, 0, 0}, {radius.y, height, 0, 0}});
    sculptor.finish.color = sculptor.finish.tip.value_or(sculptor.finish.color);
    AddRevolved(recipe, sculptor, {{radius.y, height, 0, 0}, {0, height, 0, 0}});
    AddRevolved(recipe, sculptor, {{0, 0, 0, 0}, {radius.x, 0, 0, 0}});
}

void Box(const Recipe& recipe, Sculptor& sculptor) {
    const Vector3 size = recipe.Triple("size", Vector3(1));
    const Vector2 taper = recipe.Pair("taper", Vector2(1));
    const auto outline = [&](Vector2 share, float y) {
        const float x = size.x * share.x / 2;
        const float z = size.z * share.y / 2;
        return std::vector<Vector3>{{x, y, -z}, {x, y, z}, {-x, y, z}, {-x, y, -z}};
    };
    sculptor.finish.faceted = true;
    // The first and last rows shrink to one point in the middle, which closes the bottom and the
    // top. `taper` scales the upper outline alone; 0 for both shares makes a pyramid.
    sculptor.AddSurface({outline({0, 0}, 0), outline({1, 1}, 0), outline(taper, size.y), outline({0, 0}, size.y)});
}

void Torus(const Recipe& recipe, Sculptor& sculptor) {
    const float radius = recipe.Number("radius", 1);
    const float thickness = recipe.Number("thickness", 0.1f);
    const int steps = sculptor.Segments(4);
    std::vector<Vector4> profile;
    // The last step repeats the first point to close the cross-section, because the surface joins
    // columns, not rows.
    for (int step = 0; step <= steps; ++step) {
        const float angle = kFullTurn * Share(step, steps);
        profile.emplace_back(radius + thickness * std::sin(angle), -thickness * std::cos(angle), 0, 0);
    }
    AddRevolved(recipe, sculptor, profile);
}

void Tube(const Recipe& recipe, Sculptor& sculptor) {
    AddTube(sculptor, Spline(recipe.Points("path"), sculptor.Segments(recipe.Count("steps", 1))),
            recipe.Count("sides", 5));
}

void Spiral(const Recipe& recipe, Sculptor& sculptor) {
    constexpr int kStepsPerTurn = 8;
    const float turns = recipe.Number("turns", 3);
    const float radius = recipe.Number("radius", 1);
    const float thickness = recipe.Number("thickness", radius);
    const float height = recipe.Number("height", 1);
    const float shrink = recipe.Number("shrink", 0.55f);
    const int steps = sculptor.Segments(static_cast<int>(turns * kStepsPerTurn));
    std::vector<Vector4> path;
    for (int step = 0; step <= steps; ++step) {
        const float turn = turns * Share(step, steps);
        // Each full turn multiplies the size by `shrink`. At 0.55 it is 0.55 after one turn and
        // about 0.30 after two, when the path has climbed 45 and 70 percent of `height`.
        const float size = std::pow(shrink, turn);
        path.emplace_back(radius * size * std::cos(turn * kFullTurn), height * (1 - size),
                          radius * size * std::sin(turn * kFullTurn), step == steps ? 0 : thickness * size);
    }
    AddTube(sculptor, path, recipe.Count("sides", 6));
}

void Blade(const Recipe& recipe, Sculptor& sculptor) {
    const std::vector<Vector4> path = Spline(recipe.Points("path"), sculptor.Segments(recipe.Count("steps", 1)));
    const float twist = glm::radians(recipe.Number("twist", 0));
    const auto frames = FramesAlong(path);
    PointGrid grid;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float angle = twist * Share(static_cast<int>(i), static_cast<int>(path.size()) - 1);
        const Vector3 across = (frames[i][0] * std::cos(angle) + frames[i][1] * std::sin(angle)) * path[i].w;
        grid.push_back({Vector3(path[i]) - across, Vector3(path[i]) + across});
    }
    sculptor.AddSurface(grid, {.closed = false, .twoSided = true});
}

void Fan(const Recipe& recipe, Sculptor& sculptor) {
    const std::vector<Vector4> outline = Spline(recipe.Points("outline"), sculptor.Segments(1));
    const int rings = sculptor.Segments(recipe.Count("rings", 1));
    const Vector3 bulge = recipe.Triple("bulge", Vector3(0));
    PointGrid grid;
    for (int ring = 0; ring <= rings; ++ring) {
        const float reach = Share(ring, rings);
        auto& row = grid.emplace_back();
        // The bulge factor is 0 at the origin and on the outline, and 1 halfway between. It takes
        // at least 2 rings to show, as a single one has no row in between.
        for (const Vector4& point : outline) row.push_back(Vector3(point) * reach + bulge * 4.0f * reach * (1 - reach));
    }
    sculptor.AddSurface(grid, {.closed = false, .twoSided = true});
}

void Branches(const Recipe& recipe, Sculptor& sculptor) {
    // Copies the colours first, because Grow overwrites the sculptor's finish for each branch.
    const Growth growth{.levels = recipe.Count("levels", 3),
                        .forks = recipe.Count("forks", 2),
                        .spread = recipe.Number("spread", 0.8f),
                        .depth = recipe.Number("depth", 1),
                        .sides = recipe.Count("sides", 4),
                        .rootColor = sculptor.finish.color,
                        .tipColor = sculptor.finish.tip.value_or(sculptor.finish.color)};
    Scatter scatter(recipe.Count("seed", 1));
    Grow(sculptor, growth, scatter, {0, 0, 0, recipe.Number("radius", 0.15f)}, {0, 1, 0}, recipe.Number("length", 0.6f),
         0);
}

void Terrain(const Recipe& recipe, Sculptor& sculptor) {
    constexpr float kHillSpacing = 9;
    constexpr float kPatchSpacing = 6;
    const Vector2 size = recipe.Pair("size", Vector2(40));
    // `cells` runs along the longer side; the shorter one gets as many as keep the cells square, so that a narrow floor
    // has its corners where those of the wider ones beside it are.
    const int cells = recipe.Count("cells", 20);
    const float longer = std::max(size.x, size.y);
    const int columns = std::max(1, static_cast<int>(std::lround(cells * size.x / longer)));
    const int rows = std::max(1, static_cast<int>(std::lround(cells * size.y / longer)));
    const float hills = recipe.Number("hills", 0.3f);
    const float rim = recipe.Number("rim", 0);
    const float rimStart = recipe.Number("rimStart", 0.6f);
    const Vector2 origin = recipe.Pair("origin", Vector2(0));
    const Vector3 sand = sculptor.finish.color;
    const Vector3 patch = recipe.Colour("patch").value_or(sand);
    const Vector3 rock = recipe.Colour("rock").value_or(sand);

    const auto noiseAt = [&](float x, float z, float spacing) {
        // After the division the height is `spacing` itself, so hills and patches read separate
        // layers of the noise, 9 and 6. `origin` shifts the reading, so pieces that give their own
        // position there continue one another's hills.
        return SmoothNoise(Vector3(x + origin.x, spacing * spacing, z + origin.y) / spacing);
    };
    PointGrid grid(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 across = Vector2(Share(column, columns), Share(row, rows)) * 2.0f - 1.0f;
            const Vector2 spot = across * size / 2.0f;
            const float hill = noiseAt(spot.x, spot.y, kHillSpacing);
            const float outward = std::pow(glm::length(across * across), 0.5f);  // 1 on a square with round corners
            // The hills vary the bank between 0.6 and 1.4 times `rim`. Corners reach an `outward`
            // of about 1.19, where the step already stays at 1.
            const float bank = rim * glm::smoothstep(rimStart, 1.0f, outward) * (1 + 0.4f * hill);
            grid[row].emplace_back(spot.x, hills * hill + bank, spot.y);
        }
    }
    const auto colorAt = [&](const Vector3& point, const Vector3& normal) {
        const Vector3 floor =
            glm::mix(sand, patch, glm::smoothstep(-0.1f, 0.7f, noiseAt(point.x, point.z, kPatchSpacing)));
        // Slopes steeper than about 37 degrees are all rock, those below about 11 all floor.
        return glm::mix(rock, floor, glm::smoothstep(0.8f, 0.98f, normal.y));
    };
    sculptor.AddSurface(grid, {.closed = false, .colorAt = colorAt});
}

}  // namespace Platform::Shapes
