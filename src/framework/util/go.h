// The operations on scene nodes that the whole game shares. Picking is in go_picking.h, and the loading of bundles in
// go_assets.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
}

namespace NN::GO {

// Empty nodes. With `dontDestroyOnLoad` a root outlasts its scene. Without a name the node is named after T.
Handle<Node> MakeSceneNode(const std::string& name, const Handle<Node>& parent = nullptr,
                           bool dontDestroyOnLoad = false);
template <class T>
Handle<T> MakeSceneNode(const std::string& name, const Handle<Node>& parent, bool dontDestroyOnLoad = false) {
    return MakeSceneNode(name, parent, dontDestroyOnLoad)->AddComponent<T>();
}
template <class T>
Handle<T> MakeSceneNode(const std::string& name, bool dontDestroyOnLoad) {
    return MakeSceneNode<T>(name, nullptr, dontDestroyOnLoad);
}
template <class T>
Handle<T> MakeSceneNode(const Handle<Node>& parent = nullptr, bool dontDestroyOnLoad = false) {
    return MakeSceneNode<T>(TypeName(typeid(T)), parent, dontDestroyOnLoad);
}
template <class T>
Handle<T> MakeSceneNode(std::same_as<bool> auto dontDestroyOnLoad) {
    return MakeSceneNode<T>(Handle<Node>(), dontDestroyOnLoad);
}

// Copies of templates. A path is first looked for among the templates loaded from bundles, by its file name alone.
// A missing template gives nothing, and for a path fails an assertion.
Handle<Node> MakeSceneNodeFromTemplate(const std::string& path, bool resetTransform);
Handle<Node> MakeSceneNodeFromTemplate(const Handle<Node>& source, bool resetTransform);
template <class T, class PathOrTemplate>
Handle<T> MakeSceneNodeFromTemplate(const PathOrTemplate& source, bool resetTransform) {
    const Handle<Node> copy = MakeSceneNodeFromTemplate(source, resetTransform);
    return copy ? copy->GetComponent<T>() : nullptr;
}
Handle<Node> MakeSceneNodeFromAssetBundle(const std::string& bundleName, const std::string& assetName,
                                          bool resetTransform);
Handle<Node> MakeAndAddChild(const Handle<Node>& parent, const Handle<Node>& source, bool resetTransform,
                             bool applyParentLayer = false);
template <class T>
Handle<T> MakeItem(const Handle<T>& source, const Handle<Node>& parent, bool inWorldSpace) {
    return Instantiate(source, parent, inWorldSpace);
}

// A copy of a window's template, named like it and stretched over the parent.
Handle<Node> MakeWindowNode(const std::string& path, const Handle<Node>& parent);
template <class T>
Handle<T> CreateWindow(const std::string& path, const Handle<Node>& parent,
                       const std::type_identity_t<Action<Handle<T>>>& onLoad = nullptr) {
    const Handle<T> window = MakeWindowNode(path, parent)->GetComponent<T>();
    window->Initialize();
    onLoad(window);
    return window;
}

// A fish for display in a window.
Handle<Node> CreateDummyFishObject(const std::string& bundleName, const std::string& assetName,
                                   const Handle<Node>& parent, Vector3 position, Vector3 scale, Vector3 eulerAngles,
                                   std::string_view layerName);
Handle<Node> CreateDummyFishObject(const std::string& path, const Handle<Node>& parent, Vector3 position, Vector3 scale,
                                   Vector3 eulerAngles, std::string_view layerName);

// Adds a component of the source's own class, which must be registered, and gives it the source's described fields.
Handle<Component> CopyDescribedComponent(const Handle<Node>& target, Component& source);
template <class T>
Handle<T> CopyComponent(const Handle<Node>& target, const Handle<T>& source) {
    return CopyDescribedComponent(target, *source.template As<Component>()).template As<T>();
}

// The tree. Without a reset the node keeps its local position, rotation and scale.
void SetParent(const Handle<Node>& node, const Handle<Node>& parent, bool resetTransform = false,
               bool applyParentLayer = false);
void InitTransform(const Handle<Node>& node);
bool IsTemplateSource(const Handle<Node>& node);
Handle<Node> GetRoot(const Handle<Node>& node);
// False for the root itself.
bool IsChild(const Handle<Node>& root, const Handle<Node>& target);

// Activate also brings back children that are all switched off, but respects a choice among them.
void Activate(const Handle<Node>& node);
void Deactivate(const Handle<Node>& node);
void SetActive(const Handle<Node>& node, bool state);
void SetActiveSelf(const Handle<Node>& node, bool state);
void SetActiveChildren(const Handle<Node>& node, bool state);
bool GetActive(const Handle<Node>& node);

// All of these destroy at the end of the frame. Destroy takes a node out of its parent at once.
void Destroy(const Handle<Node>& node);
void Destroy(const Handle<Component>& component);
void DestroyChildren(const Handle<Node>& node);
void DestroyImmediate(const Handle<Node>& node);
void DestroyImmediate(const Handle<Component>& component);

// Searches go depth first, start with the node itself and include inactive nodes.
void FindObjectsByTag(const Handle<Node>& root, std::string_view tag, std::vector<Handle<Node>>& found);
void FindObjectsByName(const Handle<Node>& root, std::string_view name, std::vector<Handle<Node>>& found);
Handle<Node> FindObjectByTag(const Handle<Node>& root, std::string_view tag);
Handle<Node> FindSceneNodeByName(const Handle<Node>& root, std::string_view name);
inline Handle<Node> FindTransfomByName(const Handle<Node>& root, std::string_view name) {
    return FindSceneNodeByName(root, name);
}
template <class T>
Handle<Node> FindObjectByComponent(const Handle<Node>& root) {
    const Handle<T> component = root ? root->GetComponentInChildren<T>(true) : nullptr;
    return component ? component->GetNode() : nullptr;
}
template <class T>
Handle<Node> FindObjectByComponentWihtoutSelf(const Handle<Node>& root) {
    for (const Handle<Node>& child : root->Children()) {
        if (Handle<Node> found = FindObjectByComponent<T>(child)) return found;
    }
    return nullptr;
}
template <class T>
Handle<T> FindInParents(const Handle<Node>& node) {
    return node ? node->GetComponentInParent<T>(true) : nullptr;
}
// "A/B/C", or without the own name "A/B/".
std::string GetAllParentName(const Handle<Node>& node, std::string_view separator, bool includeSelf);

// Layers and flags.
int GetPickingObjLayer();
int GetBuildingBioLayer();
int GetFxTownLayer();
int GetBuildingLayer();
int GetDecoLayer();
int GetFieldObjLayer();
int GetTerrainLayer();
int GetNodeLayer();
int GetCameraTerrainLayer();
int GetPlaneLayer();
int GetBuildingLayerMask(bool withBio);
int GetFloorLayerMask();
int NamesToMask(const std::vector<std::string>& layerNames);
void SetLayer(const Handle<Node>& node, int layer, bool includeChildren);
void SetStatic(const Handle<Node>& node, bool isStatic);
void SetVisibeOnHierachy(const Handle<Node>& node, bool isVisible);
// Whether the animator's current state plays a clip of that name.
bool HasAnimationCilp(const Handle<Animator>& animator, const std::string& clipName);

// Read "(1, 2, 3)" and "(0, 0, 0, 1)". Anything else throws FormatError.
Vector3 StringToVector3(std::string_view text);
Quaternion StringToQuaternion(std::string_view text);

Routine StabilityFrameDelay(int count);

}  // namespace NN::GO
