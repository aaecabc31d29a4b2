// The bodies of one building's levels, of which the structure shows those up to its level.
#pragma once

#include <vector>

#include "framework/core/mono_base.h"
#include "framework/entity/body_contracts.h"

namespace Game {

class StructureObject : public MonoBase, public IStructureObject {
public:
    static void Describe(Type<StructureObject>& type);

    // -1 hides every level and the body of level 0.
    virtual void ShowObject(int level);

    std::vector<Handle<Node>> objectList;
    Handle<Node> zeroLevelObject;

protected:
    void _OnAwake() override;
};

// Grows its levels' bodies from nothing instead of switching them on.
class ColonyStructureObject : public StructureObject {
public:
    void ShowObject(int level) override;
};

// The scene lists of a building's preview on the tiles. Nothing reads them.
class TilePreviewChildData : public Component {
public:
    static void Describe(Type<TilePreviewChildData>& type);
    void Initialize() {}

    std::vector<Handle<Node>> ChildList;
};

class TilePreviewStructure : public Component {
public:
    static void Describe(Type<TilePreviewStructure>& type);
    void Initialize() {}

    std::vector<Handle<TilePreviewChildData>> childs;
};

}  // namespace Game
