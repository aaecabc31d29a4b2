/*
 * Makes the template's copy on waking and keeps its handle, through which GetRootComponent reaches
 * the copy.
 */
#include "framework/core/dynamic_instance.h"

#include "framework/util/go.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace NN {

NEROVA_DESCRIBE(DynamicInstance, FIELDS(m_Template, m_IsResetTransform));
NEROVA_COMPONENT(DynamicInstance);

void DynamicInstance::_OnAwake() {
    MonoBase::_OnAwake();
    Editor_MakeSceneNode();
}

// Does nothing without a template or while a copy is held, so a repeated call adds no second one.
void DynamicInstance::Editor_MakeSceneNode() {
    if (m_Template && !m_InstObject) m_InstObject = GO::MakeAndAddChild(GetNode(), m_Template, m_IsResetTransform);
}

void DynamicInstance::Editor_DeleteSceneNode() {
    GO::Destroy(m_InstObject);
}

}  // namespace NN
