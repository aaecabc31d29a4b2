// Paints a model's icon without a graphics device.
#pragma once

#include "platform/render/mesh.h"

namespace Platform {

// The model, lit and fitted into a transparent square of `size` pixels.
Bitmap PaintThumbnail(Mesh& mesh, int size);

}  // namespace Platform
