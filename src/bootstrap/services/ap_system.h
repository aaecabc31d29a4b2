// The place to react when the device runs hot or slow. No device here reports that.
#pragma once

#include "platform/scene/component.h"

namespace Game {

class ApSystem : public Platform::Component {
public:
    void SetAP() {}
};

}  // namespace Game
