// Adds surfaces to a model, with the placement and the finish that the enclosing elements of its file have set.
// A copy is handed to each nested element, which changes it for itself alone.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/mesh.h"

namespace Platform {

class Recipe;

// Rows of points, all of one length. Columns run anticlockwise, seen from above, when the rows run upwards.
using PointGrid = std::vector<std::vector<Vector3>>;

struct Finish {
    Vector3 color{1};
    std::optional<Vector3> tip;     // the colour at a surface's last row
    std::optional<Vector3> stripe;  // the colour of every second column
    float glow = 0;
    bool faceted = false;
    float rough = 0;
    Vector4 motion{0};
};

struct SurfaceOptions {
    bool closed = true;  // the last column joins the first
    bool twoSided = false;
    std::function<Vector3(const Vector3& point, const Vector3& normal)> colorAt;
    std::function<Vector2(const Vector3& point)> uvAt;
};

class Sculptor {
public:
    Sculptor(Geometry& geometry, Mesh::Detail detail) : m_Geometry(&geometry), m_Detail(detail) {}

    // Takes the attributes that every element may have.
    void Adopt(const Recipe& recipe);
    // How many segments to use where the field needs `coarse`. Facets are meant to be seen and keep their number.
    int Segments(int coarse) const;
    void AddSurface(const PointGrid& grid, const SurfaceOptions& options = {});
    void SetSkin(std::function<Bitmap()> paint) { m_Geometry->paintSkin = std::move(paint); }

    Matrix4 placement{1};
    Finish finish;

private:
    MeshVertex MakeVertex(const Vector3& point, const Vector3& normal, const Vector3& color) const;
    void AddSide(const PointGrid& grid, const SurfaceOptions& options, float facing);

    Geometry* m_Geometry;
    Mesh::Detail m_Detail;
};

// A smooth curve through the points, with `steps` segments between neighbours.
std::vector<Vector4> Spline(const std::vector<Vector4>& points, int steps);

}  // namespace Platform
