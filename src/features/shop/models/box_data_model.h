// When each of the shop's boxes is free again.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/data_model.h"
#include "framework/core/object.h"

namespace CommonLib::Protocol {
class Box;
}

namespace Game {

class BoxDataModel : public DataModelBase {
public:
    Ref<CommonLib::Protocol::Box> GetBox(int shopID) const;
    void SetBoxData(int shopID, int64_t refreshTime);
    const std::vector<Ref<CommonLib::Protocol::Box>>& BoxList() const { return boxList; }

    std::vector<Ref<CommonLib::Protocol::Box>> boxList;  // one entry per box shop id
    bool isGachaReady = false;                           // a free box is waiting
};

}  // namespace Game
