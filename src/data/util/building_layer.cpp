#include "data/util/building_layer.h"

#include "features/production/tables/building_data.h"

namespace NN::GO {

void SetBuildingLayer(const Handle<Node>& node, const Ref<Game::Building_BaseData>& building) {
    // A crop has no building record; it is picked like any other building.
    if (!building || building->buildingType != Game::eBuildingType::Deco)
        return SetLayer(node, GetBuildingLayer(), true);
    const auto deco = building.As<Game::DecoData>();
    SetLayer(node, deco && deco->IsBio() ? GetBuildingBioLayer() : GetDecoLayer(), true);
}

}  // namespace NN::GO
