/*
 * Keeps the map cells' records in one flat list, searched by coordinates. Initialize and Reset
 * both empty it before the base class does its part.
 */
#include "field/map/models/expand_area_model.h"

#include "platform/text/format.h"

namespace Game {

std::string ExpandAreaData::ToString() const {
    return Format(
        "ExpandAreaData ToString\nx : {0}, y {1}, isOpen {2}\npriceID, {3}\nstartTimeTicks, {4}\nendTimeTicks, {5}\n",
        x, y, isOpen, priceID, startTimeTicks, endTimeTicks);
}

void ExpandAreaModel::Initialize() {
    expandAreaList.clear();
    DataModelBase::Initialize();
}

void ExpandAreaModel::Reset() {
    expandAreaList.clear();
    DataModelBase::Reset();
}

void ExpandAreaModel::SetExpandAreaData(Ref<ExpandAreaData> data) {
    // Dropping the earlier record keeps one per cell, which the lookup needs because it returns
    // the first match.
    if (const auto earlier = GetExpandAreaData(data->x, data->y)) std::erase(expandAreaList, earlier);
    expandAreaList.push_back(std::move(data));
}

Ref<ExpandAreaData> ExpandAreaModel::GetExpandAreaData(int indexX, int indexY) const {
    for (const auto& cell : expandAreaList) {
        if (cell->x == indexX && cell->y == indexY) return cell;
    }
    return nullptr;
}

std::vector<Ref<ExpandAreaData>> ExpandAreaModel::GetOpenList() const {
    // The copy holds references, so the caller shares the records themselves with the model.
    auto cells = expandAreaList;
    std::erase_if(cells, [](const auto& cell) { return !cell->isOpen; });
    return cells;
}

}  // namespace Game
