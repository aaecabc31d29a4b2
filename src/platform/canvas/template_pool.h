// Spare copies of templates, by path, for cells and icons that come and go. An empty pool doubles.
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace Platform {

// How an empty pool grows: DOUBLE makes as many copies again as it has made so far.
enum class PoolInflationType { DOUBLE };

class TemplatePool {
public:
    // Makes the pool with so many copies, unless it exists.
    static void Prepare(const std::string& path, int count, PoolInflationType inflation = PoolInflationType::DOUBLE);
    // An active copy, for the caller to give a parent; `count` is the size of a pool that has to be made first.
    // A missing template is a fault, and gives none.
    static Handle<Node> Take(const std::string& path, int count = 1);
    // A node that came from no pool is destroyed.
    static void Return(const Handle<Node>& node);
};

}  // namespace Platform
