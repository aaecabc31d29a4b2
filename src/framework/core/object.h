// The life cycle that states, entities, parts and pooled objects share.
#pragma once

#include "platform/core/object.h"

namespace NN {

using namespace Platform;

class IObject {
public:
    virtual ~IObject() = default;
    virtual void Initialize() = 0;
    virtual void Reset() = 0;
    virtual void Clear(bool isRecycle) = 0;
};

}  // namespace NN

// The game is written in the framework's terms.
namespace Game {
using namespace NN;
}
