/*
 * Keeps scene-bound event objects in a second container beside the main one, so that they can be
 * cleared and dropped together while the others stay.
 */
#include "framework/core/event.h"

namespace NN {

void EventManager::Register(const Ref<EventElement>& element, bool isSceneDependency) {
    element->Initialize();
    m_Container.Add(element);
    if (isSceneDependency) m_SceneDependencyContainer.Add(element);
}

void EventManager::Clear() {
    for (const Ref<EventElement>& element : m_Container.Values()) element->Clear();
}

void EventManager::RemoveSceneDependencySystemAll() {
    for (const Ref<EventElement>& element : m_SceneDependencyContainer.Values()) {
        // Clearing comes before removal because others may still hold the object.
        element->Clear();
        m_Container.RemoveBy(element);
    }
    m_SceneDependencyContainer.Clear();
}

}  // namespace NN
