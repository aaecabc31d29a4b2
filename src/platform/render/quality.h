// The player's wishes for the picture. They are kept for a renderer that can follow them: the present one has no large
// textures to shrink, and chooses its samples when the window opens.
#pragma once

#include "platform/core/per_run.h"

namespace Platform {

struct Quality {
    static Quality& Current() {
        static PerRun<Quality> current;
        return *current;
    }

    // How many times textures are halved.
    int textureLimit = 0;
    int antiAliasing = 0;
};

}  // namespace Platform
