// The content that the server's tests run on, so that tuning the real world breaks none of them.
#pragma once

#include "tools/packer/files.h"

namespace Server {

Packer::Files TinyWorld();

}  // namespace Server
