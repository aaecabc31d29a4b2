// The bases of systems that are components, each on a node of its own under its registry.
#pragma once

#include "framework/core/mono_base.h"
#include "framework/core/system_base.h"

namespace NN {

class SystemMonoBase : public MonoBase, public ISystem {};
class GameSystemMonoBase : public MonoBase, public IGameSystem {};

}  // namespace NN
