// A shot of an area's opening cut-scene. While the cut-scene shows it, the builder's cut-scene camera is on and
// glides from where the field camera stood to this shot.
#pragma once

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Game {

class AreaCutSceneShot : public Component {
private:
    void OnEnable() override;
};

}  // namespace Game
