// What a press tooltip shows, and where.
#pragma once

#include <string>
#include <vector>

#include "framework/core/object.h"
#include "platform/scene/node.h"

namespace Game {

struct ToolTipInfoData {
    // Without a node the tooltip hides.
    Handle<Node> attach;
    // One entry for each ingredient: what to draw, what to count in the stock, and how many are needed.
    std::vector<int> iconTIDArray;
    std::vector<int> itemTIDArray;
    std::vector<int> countArray;
    std::string title;
    std::string centerStr;
    std::string bottomStr;
    Vector3 offset{0};
    // In seconds; shown when it is above 0.
    int productTime = 0;
    // Keeps the offset, rather than dodging the finger and the screen's edges.
    bool fixedPos = false;
};

}  // namespace Game
