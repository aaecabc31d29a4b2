/*
 * Makes a node that switches scenes, with Get creating and configuring it and Execute loading the
 * scene and then waiting the given number of frames.
 */
#include "ui/scene/executer.h"

#include "platform/scene/scene.h"

namespace Game {

Handle<ChangeSceneExecuter> ChangeSceneExecuter::Get(const std::string& sceneName, int delayFrame) {
    const auto executer = Executer::Get<ChangeSceneExecuter>();
    // A Single load removes the other scenes, which would take this node and its routine with
    // them.
    Scenes::KeepAcrossScenes(executer->GetNode());
    executer->m_SceneName = sceneName;
    executer->m_DelayFrame = delayFrame;
    return executer;
}

Routine ChangeSceneExecuter::Execute(Ref<ResponseResult>) {
    Scenes::Load(m_SceneName, Scenes::Mode::Single);
    co_await GO::StabilityFrameDelay(m_DelayFrame);
}

}  // namespace Game
