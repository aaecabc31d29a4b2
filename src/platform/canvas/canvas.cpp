/*
 * Finds root canvases, fits them to the screen, and converts between node coordinates and pixels.
 * Layout starts at the roots, from the engine's layout phase or from ForceUpdate. Conversions
 * first bring the layout they depend on up to date, then go through the matrices between the node
 * and its root. Lookups of the outermost canvas, the cover placement and the screen matrix are
 * each cached beside the values they were made from, so a new input to one of these must join its
 * key.
 */
#include "platform/canvas/canvas.h"

#include "platform/canvas/canvas_view.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/per_run.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

PerRun<std::vector<Handle<Canvas>>> g_Canvases;
// Only ever counts up. Outermost compares it with the count it stored, so any new canvas makes
// each cached answer be looked up again.
PerRun<uint64_t> g_CanvasesMade;
Handle<Camera> g_DefaultCamera;

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

// On a 2560 by 1080 screen the ratios are 1.33 and 1. Unset, match gives 1, so that the whole
// reference size fits; 0 gives 1.33, 1 gives 1, and 0.5 gives their geometric mean, 1.15.
float ScaleFactorOf(const Canvas& root) {
    const Vector2 ratio = ScreenSize() / Canvas::kReferenceSize;
    const std::optional<float> match = root.matchWidthOrHeight;
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

// The height of what the camera sees at that distance, in world units. An orthographic size of 5
// gives 10 at any distance; a 60 degree field of view gives about 11.5 at distance 10.
float ViewHeightAt(const Camera& camera, float distance) {
    return 2 * (camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * kDeg2Rad / 2));
}

const Engine::Hook kLayOut(Engine::Phase::Layout, Canvas::ForceUpdate);

}  // namespace

Canvas::Canvas() {
    ++*g_CanvasesMade;
}

void Canvas::Describe(Type<Canvas>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(planeDistance));
    type.Field("order", &Canvas::m_SortingOrder)
        .Field("world", &Canvas::isInWorld)
        .Field("camera", &Canvas::m_Camera)
        .Field("match", &Canvas::matchWidthOrHeight);
}
NEROVA_COMPONENT(Canvas);

void Canvas::SetDefaultCamera(const Handle<Camera>& camera) {
    g_DefaultCamera = camera;
    ForceUpdate();
}

void Canvas::ForceUpdate() {
    // Roots returns a list of its own, so a canvas that registers during layout does not disturb
    // this loop.
    for (const Handle<Canvas>& canvas : Roots()) canvas->GetRectTransform()->UpdateLayout();
}

std::vector<Handle<Canvas>> Canvas::Roots() {
    std::vector<Handle<Canvas>> roots;
    for (const Handle<Canvas>& canvas : *g_Canvases) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) roots.push_back(canvas);
    }
    return roots;
}

Handle<Canvas> Canvas::RootOf(const Handle<Node>& node) {
    for (Handle<Node> ancestor = node; ancestor; ancestor = ancestor->Parent()) {
        if (const auto canvas = ancestor->GetComponent<Canvas>()) return canvas->Outermost();
    }
    return nullptr;
}

Handle<Canvas> Canvas::Outermost() const {
    const uint32_t version = GetNode()->TransformVersion();
    if (m_Above.outermost && m_Above.nodeVersion == version && m_Above.canvasesMade == *g_CanvasesMade) {
        return m_Above.outermost;
    }
    Handle<Canvas> outermost;
    for (Handle<Node> ancestor = GetNode(); ancestor; ancestor = ancestor->Parent()) {
        // The walk goes on to the top and each find replaces the last, so the highest canvas wins.
        // This canvas's own node is included, so there is a result even without one above.
        if (const auto canvas = ancestor->GetComponent<Canvas>()) outermost = canvas;
    }
    m_Above = {.outermost = outermost, .nodeVersion = version, .canvasesMade = *g_CanvasesMade};
    return outermost;
}

// Local matrices are multiplied up from the node, as world positions far from the origin would lose precision.
Matrix4 Canvas::LocalToScreenMatrix(const Handle<Node>& node) {
    const Handle<Canvas> root = RootOf(node);
    if (!root) return (g_DefaultCamera ? g_DefaultCamera->WorldToScreenMatrix() : Matrix4(1)) * node->LocalToWorld();

    // A node's place depends on the layout of its ancestors, not on what lies beside or below it.
    const Handle<RectTransform> rect = node->GetComponent<RectTransform>(), rootRect = root->GetRectTransform();
    if (rect && rect->IsBelow(*rootRect)) {
        rect->Settle();
    } else {
        rootRect->UpdateLayout();
    }
    Matrix4 toRoot(1);
    for (Handle<Node> step = node; step != root->GetNode(); step = step->Parent()) toRoot = LocalMatrix(*step) * toRoot;
    return root->ToScreenMatrix(ScaleFactorOf(*root)) * toRoot;
}

Vector2 Canvas::LocalToScreen(const Handle<Node>& node, Vector2 local) {
    return Project(LocalToScreenMatrix(node), local);
}

Vector2 Canvas::ScreenToLocal(const Handle<Node>& node, Vector2 screen) {
    // A node seen edge-on or from behind the camera has no such point and yields the origin.
    // ContainsScreenPoint keeps the two cases apart.
    return Unproject(LocalToScreenMatrix(node), screen).value_or(Vector2(0));
}

Vector2 Canvas::ScreenToOwnLocal(Vector2 screen) {
    if (isInWorld || !IsRoot()) return ScreenToLocal(GetNode(), screen);
    const Vector2 size = ScreenSize();
    if (!m_ScreenMatrix || m_ScreenMatrix->screen != size || m_ScreenMatrix->match != matchWidthOrHeight) {
        m_ScreenMatrix = {.screen = size, .match = matchWidthOrHeight, .toScreen = LocalToScreenMatrix(GetNode())};
    }
    return Unproject(m_ScreenMatrix->toScreen, screen).value_or(Vector2(0));
}

Rect Canvas::ScreenBounds(const Handle<Node>& node) {
    const Handle<RectTransform> rect = node->GetComponent<RectTransform>();
    return Project(LocalToScreenMatrix(node), rect ? rect->GetRect() : Rect());
}

bool Canvas::ContainsScreenPoint(const Handle<Node>& node, Vector2 screen) {
    const std::optional<Vector2> local = Unproject(LocalToScreenMatrix(node), screen);
    return local && RectTransform::Of(node)->GetRect().Contains(*local);
}

Handle<Camera> Canvas::GetCamera() const {
    if (m_Camera) return m_Camera;
    return isInWorld ? Camera::Main() : g_DefaultCamera;
}

void Canvas::SetCamera(const Handle<Camera>& camera) {
    m_Camera = camera;
    GetRectTransform()->UpdateLayout();
}

float Canvas::ScaleFactor() const {
    return ScaleFactorOf(*RootOf(GetNode()));
}

Canvas::Cover Canvas::CoverNow() const {
    const Handle<Camera> camera = GetCamera();
    const Handle<Canvas> outermost = Outermost();
    // Fields that are not named here start at zero, so two covers without a camera compare equal.
    Cover cover{.screen = ScreenSize(),
                .outermost = outermost,
                .match = outermost->matchWidthOrHeight,
                .camera = camera,
                .planeDistance = planeDistance};
    if (camera) {
        cover.cameraVersion = camera->GetNode()->TransformVersion();
        cover.orthographic = camera->orthographic;
        cover.viewSize = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
    }
    cover.nodeVersion = GetNode()->TransformVersion();
    return cover;
}

// Without a camera, a 2560 by 1440 screen has factor 1.33: the node goes to (1280, 720) at that
// scale, and the size returned is 1920 by 1080. With a camera, the scale makes those 1080 units
// fill the height of its view at the plane's distance.
Vector2 Canvas::CoverScreen() {
    m_HasCoveredScreen = true;
    if (m_Cover == CoverNow()) return m_CoveredSize;

    const float scaleFactor = ScaleFactor();
    const Vector2 size = ScreenSize() / scaleFactor;
    Vector3 position(ScreenSize() / 2.0f, 0);
    Quaternion rotation;
    float scale = scaleFactor;
    if (const Handle<Camera> camera = GetCamera()) {
        // A perspective view has no height at distance 0, which would shrink the canvas to
        // nothing.
        const float distance = camera->orthographic ? planeDistance : std::max(planeDistance, 1.0f);
        rotation = camera->GetNode()->Rotation();
        position = camera->GetNode()->Position() + rotation * kForward * distance;
        scale = ViewHeightAt(*camera, distance) / size.y;
    }

    Node& node = *GetNode();
    const float parentScale = node.Parent() ? node.Parent()->LossyScale().y : 1;
    // The parent's scale is divided out, as it multiplies the local one. A parent scaled to 0
    // cannot be undone, so the scale then stays.
    if (parentScale != 0 && node.LocalScale() != Vector3(scale / parentScale)) {
        node.SetLocalScale(Vector3(scale / parentScale));
    }
    if (node.Rotation() != rotation) node.SetRotation(rotation);
    if (node.Position() != position) node.SetPosition(position);
    // Taken again after the moves above, which change the node's transform version; a cover from
    // before them would not match next time.
    m_Cover = CoverNow();
    m_CoveredSize = size;
    return size;
}

Matrix4 Canvas::ToScreenMatrix() const {
    return ToScreenMatrix(isInWorld ? 0 : ScaleFactor());
}

Matrix4 Canvas::ToScreenMatrix(float scaleFactor) const {
    // Units count from the screen's middle. At 2560 by 1440, (960, 540) lands on the corner (2560,
    // 1440).
    if (!isInWorld) return glm::scale(glm::translate(Matrix4(1), {ScreenSize() / 2.0f, 0}), Vector3(scaleFactor));
    const Handle<Camera> camera = GetCamera();
    // The zero matrix has w 0, so CanvasView leaves the canvas out and Unproject finds no point on
    // it.
    return camera ? camera->WorldToScreenMatrix() * GetNode()->LocalToWorld() : Matrix4(0);
}

void Canvas::OnEnable() {
    // Disabling leaves the entry in the list, so a canvas that is enabled again is already there
    // and keeps its place. Roots filters out the inactive ones.
    if (std::ranges::count(*g_Canvases, Handle(this)) == 0) g_Canvases->push_back(this);
    GetRectTransform()->Invalidate();
}

// The components below start next, and may note where they stand.
void Canvas::OnStart() {
    GetRectTransform()->UpdateLayout();
}

void Canvas::OnDestroy() {
    std::erase(*g_Canvases, Handle(this));
}

// A window that was made on its own and then put into another canvas gives up the screen's scale.
void Canvas::OnParentChanged() {
    // A canvas that has not covered the screen keeps the transform it was given.
    if (!m_HasCoveredScreen || IsRoot()) return;
    m_HasCoveredScreen = false;
    GetNode()->SetLocalScale(Vector3(1));
    GetNode()->SetLocalRotation({});
    GetRectTransform()->SetAnchoredPosition3D(Vector3(0));
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(blocksRaycasts));
    // Goes through the setter, so that a described alpha is clamped too.
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("groupInteractable", &CanvasGroup::interactable);
}
NEROVA_COMPONENT(CanvasGroup);

}  // namespace Platform
