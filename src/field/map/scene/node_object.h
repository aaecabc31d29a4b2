// A fixed place of the field map: where a structure stands, where pollutants appear, or scenery.
#pragma once

#include "base/enum_names.h"
#include "platform/physics/collider.h"

NEROVA_ENUM(NodeType, Normal, background, Pollution);

class NodeObject : public Platform::Component, public Platform::ITriggerListener {
public:
    static void Describe(Platform::Type<NodeObject>& type);

    int TerrainID() const { return terrainID; }
    void SetTerrainID(int id) { terrainID = id; }
    bool OverlapBuilding() const { return overlapBuilding; }
    void SetOverlapBuilding(bool overlap) { overlapBuilding = overlap; }
    // The first collider of the node or below it.
    void EnableCollider(bool enable);

    NodeType type = NodeType::Normal;
    // A structure node's building id, or a pollution node's World_Pollutant_Node row.
    int structID = 0;
    // The body that a landmark takes over.
    Platform::Handle<Platform::Node> rootObj;
    int terrainID = 0;
    bool overlapBuilding = false;

private:
    void OnTriggerEnter(const Platform::Handle<Platform::Collider>& other) override;
};
