// A grid node of the field with renderers of its own: it lights up while something is being placed, turns red where
// the held structure may not stand, and keeps the buildings that stand on it.
#pragma once

#include <map>
#include <vector>

#include "framework/core/mono_base.h"
#include "platform/render/material.h"
#include "platform/scene/type.h"

namespace Platform {
class Renderer;
}

namespace Game {

class BuildingModel;
class SnappingTarget;
struct World_Node_Data;

class Model_Node : public MonoBase {
public:
    static void Describe(Type<Model_Node>& type);
    static constexpr int defaultNodeID = 101;

    void ShowRenderer(bool show);
    bool ContainBuilding(int uid) const { return buildingDic.contains(uid); }
    void AddBuilding(int uid, const Ref<BuildingModel>& model) { buildingDic.try_emplace(uid, model); }
    void RemoveBuilding(int uid) { buildingDic.erase(uid); }
    const std::map<int, Ref<BuildingModel>>& BuildingDic() const { return buildingDic; }
    int GetNatureCount() const;
    bool IsEnableBuild(const Ref<BuildingModel>& model) const;
    void ShowObject(bool show);
    void SetRed(bool red);
    // One mesh of all the node's models, each placed where it stands in the world.
    void Combine();
    // One mesh of the source object's models, placed as they lie under it, with a collider of that shape.
    void Combine2();

    std::map<int, Ref<BuildingModel>> buildingDic;
    Handle<Node> srcMeshObject;
    std::vector<Handle<Renderer>> shaderRendererList;
    std::vector<Handle<Renderer>> renderer1;
    std::vector<Handle<Renderer>> renderer2;
    Ref<Material> normalMat1;
    Ref<Material> normalMat2;
    Ref<Material> redMat1;
    Ref<Material> redMat2;
    int nodeID = 0;
    Ref<World_Node_Data> nodeData;
    Handle<SnappingTarget> snappingTargetSystem;

protected:
    void _OnStart() override;
};

}  // namespace Game
