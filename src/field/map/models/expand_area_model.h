// The player's progress in opening a map cell by cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/data_model.h"
#include "framework/core/object.h"

namespace Game {

struct ExpandAreaData {
    std::string ToString() const;

    int x = 0;
    int y = 0;
    int priceID = 0;
    int64_t startTimeTicks = 0;
    int64_t endTimeTicks = 0;
    bool isOpen = false;
};

class ExpandAreaModel : public DataModelBase {
public:
    void Initialize() override;
    void Reset() override;

    // Replaces the record of the same cell; the new one comes last.
    void SetExpandAreaData(Ref<ExpandAreaData> data);
    Ref<ExpandAreaData> GetExpandAreaData(int indexX, int indexY) const;
    std::vector<Ref<ExpandAreaData>> GetOpenList() const;

    std::vector<Ref<ExpandAreaData>> expandAreaList;
};

}  // namespace Game
