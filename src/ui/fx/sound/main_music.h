// The field's music as an object of the field's scene: hiding it stops the music and showing it again starts the
// field's music, so that the option window's music switch acts on the running game. It is the framework's main music
// object from the moment that its scene loads.
#pragma once

#include "framework/core/mono_base.h"

namespace Game {

class MainMusic : public MonoBase {
public:
    static void Describe(Type<MainMusic>& type);

    int musicID = 0;

protected:
    void _OnAwake() override;
    void _OnEnable() override;
    void _OnDisable() override;

private:
    // Only a hide of its own stops the music, not the unloading of its scene; the show after it starts it again.
    bool m_IsHidden = false;
};

}  // namespace Game
