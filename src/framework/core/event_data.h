// The base of event payloads. They are pooled or reused, so a handler reads one during its call and keeps nothing.
#pragma once

#include "framework/core/pool_object.h"

namespace NN {

class EventData : public PoolObjectBase {};

}  // namespace NN
