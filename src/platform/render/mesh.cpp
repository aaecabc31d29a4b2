/*
 * Mesh puts off its work: GetGeometry runs the build function when a detail level is first asked
 * for and keeps the result, while LocalBounds and Skin draw on the coarse level. Combine wraps
 * several meshes in one such function, which joins them through Geometry::Append.
 */
#include "platform/render/mesh.h"

#include "platform/render/models/model_library.h"

namespace Platform {

void Geometry::Append(const Geometry& other, const Matrix4& placement) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to the surface when the placement
    // stretches it unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = Vector3(placement * Vector4(vertex.position, 1));
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }
    // With 100 vertices already held, the other geometry's index 3 becomes 103.
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    // Only one skin can be kept, and the first one found wins.
    if (!paintSkin) paintSkin = other.paintSkin;
}

Bounds Geometry::ComputeBounds() const {
    if (vertices.empty()) return {};
    Vector3 low = vertices.front().position;
    Vector3 high = low;
    for (const MeshVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Bounds{(low + high) / 2.0f, high - low};
}

Mesh::Mesh(std::string name, std::function<Geometry(Detail)> build)
    : m_Name(std::move(name)), m_Build(std::move(build)) {}

Ref<Mesh> Mesh::Find(const std::string& name) {
    return ModelLibrary::Shared().FindMesh(name.substr(name.rfind('/') + 1));
}

Ref<Mesh> Mesh::Combine(std::vector<Piece> pieces) {
    // The function owns the pieces, because it runs long after Combine has returned.
    return MakeRef<Mesh>("Combined", [pieces = std::move(pieces)](Detail detail) {
        Geometry combined;
        for (const Piece& piece : pieces) combined.Append(piece.mesh->GetGeometry(detail), piece.placement);
        return combined;
    });
}

const Geometry& Mesh::GetGeometry(Detail detail) {
    std::optional<Geometry>& geometry = m_Geometry[static_cast<std::size_t>(detail)];
    if (!geometry) geometry = m_Build(detail);
    return *geometry;
}

const Bounds& Mesh::LocalBounds() {
    if (!m_Bounds) m_Bounds = GetGeometry().ComputeBounds();
    return *m_Bounds;
}

const Ref<Texture>& Mesh::Skin() {
    if (!m_Skin && GetGeometry().paintSkin) m_Skin = MakeRef<Texture>(GetGeometry().paintSkin());
    return m_Skin;
}

}  // namespace Platform
