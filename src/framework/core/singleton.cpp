/*
 * Keeps the live singletons under their exact class and removes them one at a time or in a full
 * sweep. Both ways ask Frees, which leaves the decision to the stored object: a static one refuses
 * and stays registered. The templates build on the base answers given here and let go of their own
 * instance only after a true one.
 */
#include "framework/core/singleton.h"

#include "platform/core/log.h"

namespace NN {

SgtManager& SgtManager::instance() {
    static PerRun<SgtManager> ms_Instance;
    return *ms_Instance;
}

void SgtManager::Add(const Handle<ISgt>& sgtObj) {
    if (!m_IsLockContainer) m_Contaniner.Add(sgtObj);
}

void SgtManager::Remove(const Handle<ISgt>& sgtObj) {
    if (!m_IsLockContainer) m_Contaniner.RemoveBy(sgtObj);
}

void SgtManager::SgtObjectFree(const Handle<ISgt>& sgtObj) {
    if (m_IsLockContainer) return;
    const ISgt& object = *sgtObj;
    const std::type_index type = typeid(object);
    if (Frees(type)) m_Contaniner.Remove(type);
}

void SgtManager::SgtObjectFreeAll() {
    m_IsLockContainer = true;
    // Freed one by one from a copy of the keys; a singleton that fails to free must not keep the rest alive across
    // the reset.
    for (const std::type_index type : m_Contaniner.Keys()) {
        Guarded("Freeing a singleton", [&] {
            if (Frees(type)) m_Contaniner.Remove(type);
        });
    }
    m_IsLockContainer = false;
}

// Asking is not a mere query, since a willing singleton runs its _OnPreFreeInstance here. An
// absent key counts as freed.
bool SgtManager::Frees(std::type_index type) const {
    const Handle<ISgt> stored = m_Contaniner.Find(type);
    return !stored || stored->FreeInstanceByManager();
}

void BaseSgt::FreeInstance() {
    // The mark must go first, or FreeInstanceByManager would refuse.
    m_IsStatic = false;
    SgtManager::instance().SgtObjectFree(this);
}

bool BaseSgt::FreeInstanceByManager() {
    if (m_IsStatic) return false;
    _OnPreFreeInstance();
    return true;
}

void GOSgtElement::FreeInstance() {
    SgtManager::instance().SgtObjectFree(this);
}

bool GOSgtElement::FreeInstanceByManager() {
    if (m_IsStatic) return false;
    _OnPreFreeInstance();
    return true;
}

}  // namespace NN
