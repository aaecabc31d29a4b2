// Draws whole frames with the current OpenGL context: every camera, then the overlay.
#pragma once

#include <optional>

#include "platform/render/gl/device.h"
#include "platform/render/render_queue.h"

namespace Platform {

class FramePainter {
public:
    FramePainter();

    // Whether drawing runs on the processor, where smooth edges cost too much for every frame.
    static bool IsSoftware();

    // With `only`, draws that camera alone.
    void Paint(glm::ivec2 size, bool smoothEdges, const Camera* only = nullptr);
    void CopyToWindow() const;
    Bitmap ReadPixels() const;

private:
    struct ListBuffers {
        DeviceObject layout{glGenVertexArrays, glDeleteVertexArrays};
        DeviceObject vertices{glGenBuffers, glDeleteBuffers};
        DeviceObject indices{glGenBuffers, glDeleteBuffers};
    };

    void PrepareBuffers(glm::ivec2 size, bool smoothEdges);
    void DrawCamera(const Camera& camera);
    void DrawSky(const Camera& camera);
    void DrawLens(const Camera& camera);
    void PrepareMeshes();
    void DrawMeshes(RenderQueue::Pass pass);
    void DrawOpaque();
    // With a camera in perspective, pictures in space fade out where they come near what lies behind them.
    void DrawTranslucent(const Camera* camera);
    Program& UseSoftPictures(const Camera& camera);
    // `soft` draws the pictures.
    void DrawList2D(const DrawList& list, const Matrix4& toClip, const ListBuffers& buffers, Program* soft = nullptr);
    void DrawInWindow(const DrawList::Batch& batch);
    Program& UseWater(Program& program) const;

    Program m_PlainMesh, m_SkinnedMesh, m_GroundMesh, m_Sky, m_Lens, m_PlainPicture, m_Picture, m_SoftPicture, m_Box;
    std::optional<Program> m_FetchingPicture;
    Texture m_Caustics;
    DeviceObject m_InstanceBuffer{glGenBuffers, glDeleteBuffers};
    DeviceObject m_NoVertices{glGenVertexArrays, glDeleteVertexArrays};
    ListBuffers m_OverlayBuffers;
    ListBuffers m_BillboardBuffers;
    std::optional<FrameBuffer> m_Frame;
    std::optional<FrameBuffer> m_SmoothFrame;
    std::optional<FrameBuffer> m_LensInput;
    const FrameBuffer* m_Target = nullptr;
    RenderQueue m_Queue;
    DrawList m_Overlay;
};

}  // namespace Platform
