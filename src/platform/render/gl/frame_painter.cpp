/*
 * Paint gathers the overlay, draws the cameras into an off-screen frame and lays the overlay on
 * top. CopyToWindow and ReadPixels take their picture from m_Frame, so Paint has to run before
 * them. For a camera, m_Queue is collected afresh, and the opaque, sky, translucent and lens steps
 * follow in that order. m_Target is the buffer that the cameras draw to, the multisampled one when
 * edges are smoothed. The steps also share OpenGL state, such as blending, the depth mask and the
 * active texture unit, and rely on how the step before left it.
 */
#include "platform/render/gl/frame_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/noise.h"
#include "platform/render/post_processing.h"
#include "platform/scene/node.h"

namespace Platform {
namespace {

using namespace Shaders;

constexpr int kSmoothSamples = 4;
constexpr const char* kSkin = "#define SKIN\n";
constexpr const char* kGround = "#define GROUND\n";
constexpr const char* kTextured = "#define TEXTURED\n";
constexpr const char* kSoft = "#define SOFT\n";
constexpr const char* kDepthFetch = "GL_ARM_shader_framebuffer_fetch_depth_stencil";
constexpr const char* kFetchedDepth =
    "#extension GL_ARM_shader_framebuffer_fetch_depth_stencil : require\n#define FETCHED_DEPTH\n";

Vector3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// A tile of bright lines where the cells around scattered points meet, like the light that waves focus on a floor.
Bitmap PaintCaustics() {
    constexpr int kSize = 128;
    constexpr int kCells = 4;
    Bitmap tile(kSize, kSize);
    for (int index = 0; index < kSize * kSize; ++index) {
        const float across = static_cast<float>(index % kSize) / kSize;
        const float down = static_cast<float>(index / kSize) / kSize;
        // Both waves make a whole number of turns across the tile, five and four, so the bent
        // lines still meet at its edges.
        const float x = across * kCells + 0.09f * std::sin(down * 5 * kFullTurn);
        const float y = down * kCells + 0.09f * std::sin(across * 4 * kFullTurn);
        std::array<float, 9> distances;
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const int cellX = static_cast<int>(std::floor(x)) + neighbour % 3 - 1;
            const int cellY = static_cast<int>(std::floor(y)) + neighbour / 3 - 1;
            // Wrapping the cell before it seeds the scatter gives cells beyond one edge the points
            // of the opposite edge, so the tile repeats without a seam: cell -1 becomes (-1 + 4) %
            // 4 = 3, and cell 4 becomes 0.
            Scatter scatter((cellX + kCells) % kCells * 977 + (cellY + kCells) % kCells * 131);
            // The x offset is drawn in its own statement, because C++ does not fix the order in
            // which a call evaluates its arguments and the two draws could swap.
            const float offsetX = static_cast<float>(cellX) + scatter.Next() - x;
            distances[neighbour] = std::hypot(offsetX, static_cast<float>(cellY) + scatter.Next() - y);
        }
        std::partial_sort(distances.begin(), distances.begin() + 2, distances.end());
        // Light peaks where the two nearest points are equally far: a difference of 0 gives 1, and
        // one of 0.5 gives about 0.01. The second factor dims places close to a point.
        const float light = std::exp(-9 * (distances[1] - distances[0])) * std::min(0.25f + distances[0], 1.0f);
        tile.pixels[index] = Pixel::From({light, light, light, 1});
    }
    return tile;
}

void SetScissor(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 low(glm::round(Vector2(clip->x, clip->y)));
    const glm::ivec2 high(glm::round(Vector2(clip->x + clip->width, clip->y + clip->height)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

}  // namespace

// The meshes take kWater in the vertex stage, where their fog colour is worked out, and the sky
// takes it in the fragment stage. GROUND goes to both stages, because both sources branch on it.
FramePainter::FramePainter()
    : m_PlainMesh({kWater, kMeshVertex}, {kMeshFragment}),
      m_SkinnedMesh({kWater, kMeshVertex}, {kSkin, kMeshFragment}),
      m_GroundMesh({kGround, kWater, kMeshVertex}, {kGround, kMeshFragment}),
      m_Sky({kScreenVertex}, {kWater, kSkyFragment}),
      m_Lens({kScreenVertex}, {kLensFragment}),
      m_PlainPicture({kListVertex}, {kPictureFragment}),
      m_Picture({kListVertex}, {kTextured, kPictureFragment}),
      m_SoftPicture({kListVertex}, {kTextured, kSoft, kPictureFragment}),
      m_Box({kListVertex}, {kBoxFragment}),
      m_Caustics(PaintCaustics(), Texture::Usage::Tile) {
    using Pieces = std::initializer_list<const char*>;
    // These pieces require the extension, so they are compiled only where the device has it;
    // elsewhere m_FetchingPicture stays empty.
    if (HasExtension(kDepthFetch)) {
        m_FetchingPicture.emplace(Pieces{kListVertex}, Pieces{kFetchedDepth, kTextured, kSoft, kPictureFragment});
    }
    glFrontFace(GL_CW);
    // The sky is drawn at depth 1, the value that the depth buffer is cleared to, and would fail a
    // strict less-than test.
    glDepthFunc(GL_LEQUAL);
    // The shaders give colours already multiplied by their alpha, so the source must not be scaled
    // again here.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Needs a current context. The name is searched for, not compared, because the renderer string can
// hold more text around it.
bool FramePainter::IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void FramePainter::PrepareBuffers(glm::ivec2 size, bool smoothEdges) {
    const auto fit = [&](std::optional<FrameBuffer>& buffer, int samples) {
        // Only the size is compared, as each buffer is always asked for with the same sample
        // count. A new size destroys the old buffer, which is why m_Target is set again for each
        // frame.
        if (!buffer || buffer->size != size) buffer.emplace(size, samples);
        return &*buffer;
    };
    fit(m_LensInput, 0);
    m_Target = fit(m_Frame, 0);
    if (smoothEdges) m_Target = fit(m_SmoothFrame, kSmoothSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target->name);
    glViewport(0, 0, size.x, size.y);
}

void FramePainter::Paint(glm::ivec2 size, bool smoothEdges, const Camera* only) {
    // The overlay comes before the cameras, because DrawCamera hands m_Overlay to Collect.
    PaintOverlay(m_Overlay);
    PrepareBuffers(size, smoothEdges);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (only) {
        DrawCamera(*only);
    } else {
        for (const Handle<Camera>& camera : Camera::All()) DrawCamera(*camera);
    }
    // Merges the samples into m_Frame, which the overlay and both ways of reading the frame use.
    if (smoothEdges) m_SmoothFrame->CopyTo(m_Frame->name, GL_COLOR_BUFFER_BIT);
    if (only) return;

    // The overlay's shapes smooth their own edges.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Frame->name);
    Matrix4 screenToClip = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y));
    // Flattens z to 0, so that the near and far planes cut nothing from the overlay, whatever z
    // its vertices have.
    screenToClip[2][2] = 0;
    glDisable(GL_DEPTH_TEST);
    DrawList2D(m_Overlay, screenToClip, m_OverlayBuffers);
    // A clip left on would also cut the clears and copies that follow, including those of the next
    // frame.
    glDisable(GL_SCISSOR_TEST);
}

void FramePainter::DrawCamera(const Camera& camera) {
    m_Queue.Collect(View::Of(camera), camera.cullingMask, m_Overlay);
    const Color& background = camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, 1);
    if (camera.clearFlags == CameraClear::SolidColor) glClear(GL_COLOR_BUFFER_BIT);
    // A skybox camera clears depth but not colour, since the sky fills each pixel that nothing
    // solid covers. With Nothing, the camera draws over what is already there, tested against its
    // depth.
    if (camera.clearFlags != CameraClear::Nothing) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    DrawOpaque();
    // After the solid things, the sky is shaded only where they left a gap; before the translucent
    // ones, it is there for them to blend with.
    if (camera.clearFlags == CameraClear::Skybox) DrawSky(camera);
    DrawTranslucent(&camera);
    DrawLens(camera);
}

// Meshes and sky take the same colours here, so that fogged models match the water behind them.
// The program is left in use and returned for further settings.
Program& FramePainter::UseWater(Program& program) const {
    const Water& water = m_Queue.GetView().water;
    return program.Use()
        .Set("uWaterBelow", Rgb(water.below))
        .Set("uWaterLevel", Rgb(water.level))
        .Set("uWaterAbove", Rgb(water.above))
        .Set("uTime", Time::Now());
}

void FramePainter::DrawSky(const Camera& camera) {
    const View& view = m_Queue.GetView();
    // Half the view's height at distance 1: a field of view of 60 degrees gives tan(30) = 0.577,
    // and an aspect of 1.78 makes half the width about 1.03.
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
    UseWater(m_Sky)
        .Set("uRight", view.right * halfHeight * camera.Aspect())
        .Set("uUp", view.up * halfHeight)
        .Set("uForward", view.forward);
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void FramePainter::DrawLens(const Camera& camera) {
    constexpr float kBlurShare = 0.008f;
    constexpr float kFringeShare = 0.01f;
    const std::optional<Lens> lens = Lens::Of(camera);
    if (!lens) return;
    // A shader may not sample the buffer it draws to, so the lens reads a copy. The target is
    // bound again afterwards, whatever the copy left bound.
    m_Target->CopyTo(m_LensInput->name, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target->name);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_LensInput->depth);
    // Unit 0 comes last so that it stays active for later texture binds. uTexture is not set here;
    // a sampler uniform starts out at unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_LensInput->color);
    m_Lens.Use()
        .Set("uDepth", 1)
        .Set("uClipPlanes", Vector2(camera.nearClipPlane, camera.farClipPlane))
        .Set("uLens",
             Vector3(lens->focusDistance, lens->focusDistance > 0 ? kBlurShare : 0, lens->fringe * kFringeShare));
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Uploads the instances of all passes at once, so DrawTranslucent depends on DrawOpaque having run
// since the last Collect whenever there are mesh batches.
void FramePainter::PrepareMeshes() {
    const View& view = m_Queue.GetView();
    Upload(GL_ARRAY_BUFFER, m_InstanceBuffer, m_Queue.Instances(), GL_STREAM_DRAW);
    for (Program* program : {&m_PlainMesh, &m_SkinnedMesh, &m_GroundMesh}) {
        UseWater(*program)
            .Set("uWorldToClip", view.worldToClip)
            .Set("uEye", view.eye)
            .Set("uFog", Vector2(view.water.fogStart, view.water.fogEnd));
    }
}

void FramePainter::DrawMeshes(RenderQueue::Pass pass) {
    constexpr GLuint kFirstInstanceInput = 5;
    glEnable(GL_CULL_FACE);
    for (const RenderQueue::MeshBatch& batch : m_Queue.MeshBatches()) {
        if (batch.pass != pass) continue;
        Mesh& mesh = *batch.mesh;
        (mesh.isGround ? m_GroundMesh : mesh.Skin() ? m_SkinnedMesh : m_PlainMesh).Use();
        if (mesh.isGround || mesh.Skin()) DeviceTexture::Bind(mesh.isGround ? m_Caustics : *mesh.Skin());
        DeviceMesh::Bind(mesh, batch.detail);
        // An attribute remembers the buffer that is bound when it is set, so the instance buffer
        // has to be bound after the mesh and before the loop.
        glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
        for (GLuint input = 0; input < sizeof(MeshInstance) / sizeof(Vector4); ++input) {
            // The offset stands in for a first-instance argument, which this draw call lacks. With
            // instances of seven Vector4s, 112 bytes, firstInstance 3 puts input 4, the tint at
            // location 9, at 3 * 112 + 4 * 16 = 400.
            SetAttribute(kFirstInstanceInput + input, 4, sizeof(MeshInstance),
                         batch.firstInstance * sizeof(MeshInstance) + input * sizeof(Vector4));
            glVertexAttribDivisor(kFirstInstanceInput + input, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.GetGeometry(batch.detail).TriangleCount() * 3, GL_UNSIGNED_INT,
                                nullptr, batch.instanceCount);
    }
    glDisable(GL_CULL_FACE);
}

// Shadows blend onto the ground without writing depth, and the solid models then cover them.
// DrawList2D turns blending on, so it is turned off again before the solid pass.
void FramePainter::DrawOpaque() {
    PrepareMeshes();
    glDisable(GL_BLEND);
    DrawMeshes(RenderQueue::Pass::Ground);
    glDepthMask(GL_FALSE);
    DrawList2D(m_Queue.Shadows(), Matrix4(1), m_BillboardBuffers);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawMeshes(RenderQueue::Pass::Solid);
}

void FramePainter::DrawTranslucent(const Camera* camera) {
    glEnable(GL_BLEND);
    // Translucent things are hidden by solid ones but do not hide each other by depth, so their
    // order in the queue decides how they blend.
    glDepthMask(GL_FALSE);
    DrawMeshes(RenderQueue::Pass::Translucent);
    // The soft shader takes a point's distance from its clip w, which holds only in perspective.
    // Without billboards, the depth copy is spared.
    const bool soft = camera && !camera->orthographic && !m_Queue.Billboards().Batches().empty();
    DrawList2D(m_Queue.Billboards(), Matrix4(1), m_BillboardBuffers, soft ? &UseSoftPictures(*camera) : nullptr);
    glDepthMask(GL_TRUE);
}

// The pictures read the depth of what was drawn before them. Where each pixel holds one depth and the device lets a
// shader read it in place, they do; otherwise they read a copy, which waits for all the drawing so far to finish.
Program& FramePainter::UseSoftPictures(const Camera& camera) {
    const Vector2 clipPlanes(camera.nearClipPlane, camera.farClipPlane);
    if (m_FetchingPicture && m_Target == &*m_Frame) return m_FetchingPicture->Use().Set("uClipPlanes", clipPlanes);
    // m_LensInput serves as the depth copy here; DrawLens overwrites it later with the finished
    // colour and depth.
    m_Target->CopyTo(m_LensInput->name, GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target->name);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_LensInput->depth);
    glActiveTexture(GL_TEXTURE0);
    return m_SoftPicture.Use().Set("uDepth", 1).Set("uClipPlanes", clipPlanes);
}

void FramePainter::DrawList2D(const DrawList& list, const Matrix4& toClip, const ListBuffers& buffers, Program* soft) {
    using Vertex = DrawList::Vertex;
    if (list.Batches().empty()) return;
    glEnable(GL_BLEND);
    // The index buffer's binding belongs to the vertex array, so the layout must be bound before
    // the indices are uploaded.
    glBindVertexArray(buffers.layout);
    Upload(GL_ARRAY_BUFFER, buffers.vertices, list.Vertices(), GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, list.Indices(), GL_STREAM_DRAW);
    SetAttribute(0, 4, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 0, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 0, sizeof(Vertex), offsetof(Vertex, borderColor));
    SetAttribute(4, 4, sizeof(Vertex), offsetof(Vertex, shape));
    SetAttribute(5, 1, sizeof(Vertex), offsetof(Vertex, softness));

    for (const DrawList::Batch& batch : list.Batches()) {
        // Only the overlay sets clips. Lists drawn inside DrawInWindow leave the scissor alone, so
        // a model stays within its batch's clip.
        if (&list == &m_Overlay) SetScissor(batch.clip);
        if (batch.kind == DrawList::Batch::Kind::Renderer) {
            DrawInWindow(batch);
            // DrawInWindow binds other vertex arrays and fills m_BillboardBuffers, so the
            // overlay's own buffers are untouched and only need binding again.
            glBindVertexArray(buffers.layout);
            continue;
        }
        Program& program = batch.kind == DrawList::Batch::Kind::Boxes ? m_Box
                           : !batch.texture                           ? m_PlainPicture
                           : soft                                     ? *soft
                                                                      : m_Picture;
        program.Use().Set("uToClip", toClip);
        if (batch.texture) DeviceTexture::Bind(*batch.texture);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

// Draws one renderer into the overlay while DrawList2D walks m_Overlay. It refills m_Queue, which
// is free by then because the cameras are done.
void FramePainter::DrawInWindow(const DrawList::Batch& batch) {
    View view = View::InWindow(batch.worldToScreen, m_Frame->size);
    view.alpha = batch.alpha;
    m_Queue.Collect(view, *batch.renderer);
    if (!m_Queue.MeshBatches().empty()) {
        // Clearing depth keeps the scene and earlier models from hiding this one; the scissor
        // limits the clear to the batch's clip.
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        DrawOpaque();
    }
    DrawTranslucent(nullptr);
    glDisable(GL_DEPTH_TEST);
}

void FramePainter::CopyToWindow() const {
    m_Frame->CopyTo(0, GL_COLOR_BUFFER_BIT);
}

Bitmap FramePainter::ReadPixels() const {
    Bitmap picture(m_Frame->size.x, m_Frame->size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Frame->name);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL delivers the bottom row first, so rows swap end for end: of 5 rows, 0 and 4 swap, 1
    // and 3 swap, and row 2 stays.
    for (int y = 0; y < picture.height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.width, &picture.At(0, picture.height - 1 - y));
    }
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace Platform
