// Components that each run one routine on a node of their own.
#pragma once

#include <string>

#include "framework/core/mono_base.h"
#include "framework/core/response.h"
#include "framework/util/go.h"

namespace Game {

class Executer : public MonoBase {
public:
    template <class T>
    static Handle<T> Get(const Handle<Node>& parent = nullptr) {
        return GO::MakeSceneNode<T>(parent);
    }
    static void Free(const Handle<Executer>& executer) { executer->Free(); }
    void Free() { GetNode()->Destroy(); }

    virtual Routine Execute(Ref<ResponseResult> result) { co_return; }
};

// Loads a scene in place of all others, and outlives that.
class ChangeSceneExecuter : public Executer {
public:
    static Handle<ChangeSceneExecuter> Get(const std::string& sceneName, int delayFrame);

    Routine Execute(Ref<ResponseResult> result) override;

private:
    std::string m_SceneName;
    int m_DelayFrame = 0;
};

}  // namespace Game
