// Puts a copy of a template under its own node when it is created.
#pragma once

#include "framework/core/mono_base.h"

namespace NN {

class DynamicInstance : public MonoBase {
public:
    static void Describe(Type<DynamicInstance>& type);

    template <class T>
    Handle<T> GetRootComponent() const {
        return m_InstObject ? m_InstObject->GetComponent<T>() : nullptr;
    }

    void Editor_MakeSceneNode();
    void Editor_DeleteSceneNode();

protected:
    void _OnAwake() override;

private:
    Handle<Node> m_Template;
    bool m_IsResetTransform = false;
    Handle<Node> m_InstObject;
};

}  // namespace NN
