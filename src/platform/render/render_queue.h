// What one view shows in one frame: the renderers' output, culled and sorted into batches. Needs no graphics device.
#pragma once

#include <array>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"

namespace Platform {

class Camera;

// The colours and the reach of the fog, from the materials "Sea" and "Sky".
struct Water {
    static Water Current();
    float FogAt(float distance) const { return glm::smoothstep(fogStart, fogEnd, distance); }

    Color level{0.1f, 0.45f, 0.7f, 1};
    Color below{0.02f, 0.15f, 0.4f, 1};
    Color above{0.5f, 0.85f, 0.95f, 1};
    float fogStart = 1e6f;
    float fogEnd = 2e6f;
};

struct View {
    static View Of(const Camera& camera);
    // For a renderer that stands in a window: no perspective and no fog.
    static View InWindow(const Matrix4& worldToScreen, Vector2 pixels);

    Matrix4 worldToClip{1};
    Vector3 eye{0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    Water water;
    float alpha = 1;
    float swimmerFade = 0;  // the camera's
};

// One appearance of a mesh, laid out as the shader reads it.
struct MeshInstance {
    Matrix4 placement{1};
    Vector4 tint{1};
    Vector4 effects{0};  // flash, dissolve, the height that dissolving starts at, rim light
    Vector4 motion{0};   // phase, wave number, grey
};

class RenderQueue {
public:
    // In the order of drawing. Shadows come after the ground, and so lie under everything else.
    enum class Pass { Ground, Solid, Translucent };

    struct MeshBatch {
        Mesh* mesh;
        Mesh::Detail detail;
        Pass pass;
        int firstInstance;
        int instanceCount;
    };

    // Fills the queue from the enabled renderers on the layers of `mask`, but for those that the overlay draws.
    void Collect(const View& view, int mask, const DrawList& overlay);
    void Collect(const View& view, Renderer& renderer);

    const View& GetView() const { return m_View; }
    bool IsVisible(const Vector3& center, float radius) const;

    void AddMesh(Mesh& mesh, const MeshInstance& instance);
    // A picture around `center` that reaches as far as `right` and `up` to either side, and fades in the fog.
    void AddBillboard(const Vector3& center, const Vector3& right, const Vector3& up, const Ref<Texture>& texture,
                      Color color, float glow);

    // Sorted by pass; the translucent ones from far to near.
    const std::vector<MeshBatch>& MeshBatches() const { return m_Batches; }
    const std::vector<MeshInstance>& Instances() const { return m_Instances; }
    const DrawList& Shadows() const { return m_Shadows; }
    const DrawList& Billboards() const { return m_Billboards; }
    int TriangleCount() const;

private:
    struct Entry {
        Mesh* mesh;
        Mesh::Detail detail;
        Pass pass;
        float distance;
        MeshInstance instance;
    };

    void Begin(const View& view);
    // How much of a mesh the camera's swimmer fade leaves, by its distance from the lens and by its radius's share of
    // the screen's height.
    float NearFade(const Mesh& mesh, const Vector3& center, float radius, float share) const;
    void AddShadow(const Mesh& mesh, const Matrix4& placement, float strength);
    void MakeBatches();

    View m_View;
    std::array<Vector4, 6> m_Frustum;
    std::vector<Entry> m_Entries;
    std::vector<MeshBatch> m_Batches;
    std::vector<MeshInstance> m_Instances;
    DrawList m_Shadows;
    DrawList m_Billboards;
};

}  // namespace Platform
