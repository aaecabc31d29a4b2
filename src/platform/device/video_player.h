// The stand-in for a film: it shows a title card, which is a node of the scene, for some seconds and reports the end.
#pragma once

#include "platform/scene/component.h"

namespace Platform {

class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    // Without a card it reports an error.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing.IsRunning(); }

    Handlers<> onEnded;
    Handlers<std::string> onError;

private:
    void OnDisable() override { Stop(); }
    Routine Run();

    Handle<Node> card;
    float length = 8;
    RoutineHandle m_Playing;
};

}  // namespace Platform
