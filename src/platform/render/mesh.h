// A model's triangles. They are made when first needed: coarse for the field, fine for close-ups and icons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace Platform {

struct MeshVertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0};
    Pixel color;        // the alpha says how much the surface glows
    Vector4 motion{0};  // how far the vertex swims sideways, flaps, sways and pulses
};

struct Geometry {
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    void Append(const Geometry& other, const Matrix4& placement);
    Bounds ComputeBounds() const;

    std::vector<MeshVertex> vertices;
    // Seen from its front, a triangle's corners run clockwise.
    std::vector<std::uint32_t> indices;
    std::function<Bitmap()> paintSkin;
};

struct DeviceMesh;

class Mesh {
public:
    enum class Detail { Coarse, Fine };

    struct Piece {
        Ref<Mesh> mesh;
        Matrix4 placement{1};
    };

    Mesh(std::string name, std::function<Geometry(Detail)> build);

    // The model of that name from content/models, or null. Folders before the name are ignored.
    static Ref<Mesh> Find(const std::string& name);
    static Ref<Mesh> Combine(std::vector<Piece> pieces);

    const std::string& Name() const { return m_Name; }
    const Geometry& GetGeometry(Detail detail = Detail::Coarse);
    const Bounds& LocalBounds();
    // The painted skin, or null for a model that has only vertex colours.
    const Ref<Texture>& Skin();

    float shadowRadius = 0;  // of the soft spot under a model that stands on the floor
    float opacity = 1;
    float beatsPerSecond = 1;  // of the tail, the wings or the bell
    float waveLength = 2;      // of the wave that runs down the body
    bool isGround = false;     // light ripples over it
    Vector2 iconAngles{0};     // the pitch and the yaw, in degrees, that its icon shows

private:
    friend struct DeviceMesh;

    std::string m_Name;
    std::function<Geometry(Detail)> m_Build;
    std::array<std::optional<Geometry>, 2> m_Geometry;
    std::array<std::shared_ptr<DeviceMesh>, 2> m_OnDevice;
    std::optional<Bounds> m_Bounds;
    Ref<Texture> m_Skin;
};

}  // namespace Platform
