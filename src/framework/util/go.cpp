/*
 * Makes, copies, places, switches, searches and destroys scene nodes through handles, and keeps no
 * state of its own. Copies made from a path or an asset bundle come down to the overload that
 * takes a source handle, and placing them goes through SetParent, which calls on SetLayer and
 * InitTransform. Work on layers, static flags and searches by tag or name shares ForSubtree, while
 * Activate and SetActiveChildren call each other down the tree through SetActive. Several
 * functions pass over an empty handle quietly; others dereference the node at once and need a real
 * one.
 */
#include "framework/util/go.h"

#include <algorithm>

#include "framework/util/std.h"
#include "platform/animation/animator.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/text/strings.h"

namespace NN::GO {
namespace {

// Visits a node before its descendants and finishes one child's subtree before the next sibling,
// which gives the searches their order. An empty handle ends the call without a visit.
template <class Visit>
void ForSubtree(const Handle<Node>& node, const Visit& visit) {
    if (!node) return;
    visit(node);
    for (const Handle<Node>& child : node->Children()) ForSubtree(child, visit);
}

// Shared end of both CreateDummyFishObject overloads. The position, scale and angles are local, so
// they are relative to the parent set just before. With an empty parent SetParent does nothing,
// but the transform and the layer are still applied.
Handle<Node> PlaceDummy(const Handle<Node>& fish, const Handle<Node>& parent, Vector3 position, Vector3 scale,
                        Vector3 eulerAngles, std::string_view layerName) {
    if (!fish) return nullptr;
    SetParent(fish, parent);
    fish->SetLocalPosition(position);
    fish->SetLocalScale(scale);
    fish->SetLocalEulerAngles(eulerAngles);
    SetLayer(fish, Layers::NameToLayer(layerName), true);
    return fish;
}

// Drops the first and last character without looking at them, then splits the rest at commas: "(1,
// 2, 3)" is split as "1, 2, 3". A text shorter than two characters leaves the list empty and so
// fails the count. Numbers beyond the count are kept, and the callers ignore them.
std::vector<float> BracketedNumbers(std::string_view text, size_t count) {
    std::vector<float> numbers;
    if (text.size() >= 2) STD::SplitStrToListFloat(numbers, ',', text.substr(1, text.size() - 2));
    if (numbers.size() < count) throw FormatError(Format("\"{0}\" does not hold {1} numbers", text, count));
    return numbers;
}

}  // namespace

Handle<Node> MakeSceneNode(const std::string& name, const Handle<Node>& parent, bool dontDestroyOnLoad) {
    const Handle<Node> node = Node::Create(name, parent);
    if (dontDestroyOnLoad) Scenes::KeepAcrossScenes(node);
    return node;
}

Handle<Node> MakeSceneNodeFromTemplate(const Handle<Node>& source, bool resetTransform) {
    if (!source) return nullptr;
    const Handle<Node> copy = Instantiate(source);
    if (resetTransform) InitTransform(copy);
    return copy;
}

// The copy is made without a reset because SetParent does it after attaching. With an empty source
// or parent SetParent returns early, so an unparented copy keeps the template's transform and
// layer.
Handle<Node> MakeAndAddChild(const Handle<Node>& parent, const Handle<Node>& source, bool resetTransform,
                             bool applyParentLayer) {
    const Handle<Node> copy = MakeSceneNodeFromTemplate(source, false);
    SetParent(copy, parent, resetTransform, applyParentLayer);
    return copy;
}

Handle<Node> MakeWindowNode(const std::string& path, const Handle<Node>& parent) {
    const Handle<Node> window = MakeSceneNodeFromTemplate(path, true);
    // Instantiating marks the copy's name with "(Clone)"; removing it lets the window be found by
    // its template's name.
    window->SetName(Strings::Replace(window->Name(), "(Clone)", ""));
    SetParent(window, parent, true);
    // Stretching comes last, since the reset inside SetParent would otherwise overwrite the local
    // position and scale it leaves.
    RectTransform::Of(window)->Stretch();
    return window;
}

Handle<Node> CreateDummyFishObject(const std::string& bundleName, const std::string& assetName,
                                   const Handle<Node>& parent, Vector3 position, Vector3 scale, Vector3 eulerAngles,
                                   std::string_view layerName) {
    const Handle<Node> fish = MakeSceneNodeFromAssetBundle(bundleName, assetName, true);
    return PlaceDummy(fish, parent, position, scale, eulerAngles, layerName);
}

Handle<Node> CreateDummyFishObject(const std::string& path, const Handle<Node>& parent, Vector3 position, Vector3 scale,
                                   Vector3 eulerAngles, std::string_view layerName) {
    return PlaceDummy(MakeSceneNodeFromTemplate(path, true), parent, position, scale, eulerAngles, layerName);
}

// C++ cannot list a class's public fields, so the fields a component describes are the ones copied.
Handle<Component> CopyDescribedComponent(const Handle<Node>& target, Component& source) {
    // The list must start with the source's exact class. If B derives from A and only A is
    // registered, the front entry is A, the test against B fails and this throws, rather than
    // adding a plain A to the target.
    const std::vector<TypeInfo*> types = TypeInfo::AllOf(source);
    if (types.empty() || *types.front()->type != typeid(source)) {
        throw Error(TypeName(typeid(source)) + " is not a registered component");
    }
    Component& copy = target->AddComponent(types.front()->factory);
    for (const TypeInfo* type : types) {
        // Each entry lists the fields of its own type, so both objects are cast to that type
        // before its fields are copied.
        for (const auto& field : type->fields) field->Copy(type->cast(&source), type->cast(&copy), CopyMap());
    }
    return &copy;
}

// An empty parent leaves the node where it is, so this cannot detach a node; Destroy calls the
// node's own SetParent for that.
void SetParent(const Handle<Node>& node, const Handle<Node>& parent, bool resetTransform, bool applyParentLayer) {
    if (!node || !parent) return;
    if (applyParentLayer) SetLayer(node, parent->Layer(), true);
    // The false keeps the local values rather than the place in the world, so the node moves along
    // with its new parent.
    node->SetParent(parent, false);
    if (resetTransform) InitTransform(node);
}

void InitTransform(const Handle<Node>& node) {
    if (!node) return;
    node->SetLocalPosition(Vector3(0));
    node->SetLocalRotation(Quaternion());
    node->SetLocalScale(Vector3(1));
}

bool IsTemplateSource(const Handle<Node>& node) {
    return !node->Parent();
}

Handle<Node> GetRoot(const Handle<Node>& node) {
    return node->Root();
}

// The root is ruled out explicitly, so the answer does not depend on whether IsChildOf counts a
// node as its own child. An empty handle on either side gives false.
bool IsChild(const Handle<Node>& root, const Handle<Node>& target) {
    return root && target && target != root && target->IsChildOf(root);
}

// With children A and B both off, both are activated, and the same rule then runs inside each.
// With A on and B off, neither is touched, nor is anything below them.
void Activate(const Handle<Node>& node) {
    node->SetActive(true);
    const auto isOn = [](const Handle<Node>& child) { return child->IsActiveSelf(); };
    if (std::ranges::none_of(node->Children(), isOn)) SetActiveChildren(node, true);
}

// Changes only the node's own flag. The children keep theirs, so a later Activate finds the same
// choice among them.
void Deactivate(const Handle<Node>& node) {
    node->SetActive(false);
}

void SetActive(const Handle<Node>& node, bool state) {
    if (state) {
        Activate(node);
    } else {
        Deactivate(node);
    }
}

void SetActiveSelf(const Handle<Node>& node, bool state) {
    node->SetActive(state);
}

void SetActiveChildren(const Handle<Node>& node, bool state) {
    for (const Handle<Node>& child : node->Children()) SetActive(child, state);
}

// Asks about the whole chain of ancestors: a node that is switched on under an inactive parent
// gives false, and so does an empty handle.
bool GetActive(const Handle<Node>& node) {
    return node && node->IsActiveInHierarchy();
}

void Destroy(const Handle<Node>& node) {
    if (!node) return;
    if (node->Parent()) {
        // Leaving an inactive parent must not wake the node for its last frame.
        if (!node->IsActiveInHierarchy()) node->SetActive(false);
        // The node itself lives on until the end of the frame, but from here on the parent no
        // longer counts it among its children.
        node->SetParent(nullptr);
    }
    node->Destroy();
}

void Destroy(const Handle<Component>& component) {
    if (component) component->Destroy();
}

void DestroyChildren(const Handle<Node>& node) {
    for (const Handle<Node>& child : node->Children()) Destroy(child);
}

// Unlike Destroy, this leaves the node under its parent until it is gone.
void DestroyImmediate(const Handle<Node>& node) {
    if (node) node->Destroy();
}

void DestroyImmediate(const Handle<Component>& component) {
    Destroy(component);
}

void FindObjectsByTag(const Handle<Node>& root, std::string_view tag, std::vector<Handle<Node>>& found) {
    ForSubtree(root, [&](const Handle<Node>& node) {
        if (node->Tag() == tag) found.push_back(node);
    });
}

void FindObjectsByName(const Handle<Node>& root, std::string_view name, std::vector<Handle<Node>>& found) {
    ForSubtree(root, [&](const Handle<Node>& node) {
        if (node->Name() == name) found.push_back(node);
    });
}

// Collects every match before taking the first, so the whole subtree is walked even when the root
// itself matches.
Handle<Node> FindObjectByTag(const Handle<Node>& root, std::string_view tag) {
    std::vector<Handle<Node>> found;
    FindObjectsByTag(root, tag, found);
    return found.empty() ? nullptr : found.front();
}

Handle<Node> FindSceneNodeByName(const Handle<Node>& root, std::string_view name) {
    if (!root) return nullptr;
    return root->Name() == name ? root : root->FindDescendant(name);
}

std::string GetAllParentName(const Handle<Node>& node, std::string_view separator, bool includeSelf) {
    if (!node) return "";
    const Handle<Node> parent = node->Parent();
    // The recursion always includes the parent's own name, and the separator is added after it.
    // For C under B under A with "/", the parent's call gives "A/B" and this becomes "A/B/". A
    // root has no ancestors and gets an empty prefix without a separator.
    const std::string ancestors = parent ? GetAllParentName(parent, separator, true).append(separator) : "";
    return includeSelf ? ancestors + node->Name() : ancestors;
}

int GetPickingObjLayer() {
    return Layers::NameToLayer("PickingObj");
}

int GetBuildingBioLayer() {
    return Layers::NameToLayer("BuildingBio");
}

int GetFxTownLayer() {
    return Layers::NameToLayer("FxTown");
}

int GetBuildingLayer() {
    return Layers::NameToLayer("Building");
}

int GetDecoLayer() {
    return Layers::NameToLayer("Deco");
}

int GetFieldObjLayer() {
    return Layers::NameToLayer("FieldObj");
}

int GetTerrainLayer() {
    return Layers::NameToLayer("Terrain");
}

int GetNodeLayer() {
    return Layers::NameToLayer("Node");
}

int GetCameraTerrainLayer() {
    return Layers::NameToLayer("CameraTerrain");
}

int GetPlaneLayer() {
    return Layers::NameToLayer("Plane");
}

int GetBuildingLayerMask(bool withBio) {
    return withBio ? Layers::Mask({"Building", "BuildingBio"}) : Layers::Mask({"Building"});
}

int GetFloorLayerMask() {
    return Layers::Mask({"Terrain"});
}

// The masks are joined with OR, so a repeated name changes nothing and an empty list gives 0.
int NamesToMask(const std::vector<std::string>& layerNames) {
    int mask = 0;
    for (const std::string& name : layerNames) mask |= Layers::Mask({name});
    return mask;
}

// With includeChildren an empty handle is ignored by ForSubtree; the single-node branch needs a
// real node.
void SetLayer(const Handle<Node>& node, int layer, bool includeChildren) {
    if (!includeChildren) return node->SetLayer(layer);
    ForSubtree(node, [&](const Handle<Node>& each) { each->SetLayer(layer); });
}

void SetStatic(const Handle<Node>& node, bool isStatic) {
    ForSubtree(node, [&](const Handle<Node>& each) { each->SetStatic(isStatic); });
}

// Switches the renderers rather than the nodes, so the nodes stay active. The true takes in
// inactive nodes as well. Earlier differences between renderers are lost: showing the hierarchy
// also enables one that had been disabled by itself.
void SetVisibeOnHierachy(const Handle<Node>& node, bool isVisible) {
    for (const auto& renderer : node->GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(isVisible);
}

bool HasAnimationCilp(const Handle<Animator>& animator, const std::string& clipName) {
    return animator->CurrentState().IsName(clipName);
}

Vector3 StringToVector3(std::string_view text) {
    const auto numbers = BracketedNumbers(text, 3);
    return Vector3(numbers[0], numbers[1], numbers[2]);
}

Quaternion StringToQuaternion(std::string_view text) {
    // The text has w last; the constructor takes it first.
    const auto numbers = BracketedNumbers(text, 4);
    // For "(0, 0, 0, 1)" the numbers are 0, 0, 0, 1 and the call becomes Quaternion(1, 0, 0, 0),
    // which is no rotation.
    return Quaternion(numbers[3], numbers[0], numbers[1], numbers[2]);
}

// A count of zero or less finishes without waiting a frame.
Routine StabilityFrameDelay(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

}  // namespace NN::GO
