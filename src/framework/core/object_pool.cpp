/*
 * Objects circulate between a queue for each class and their holders. Taking one pops the front of
 * its queue, making more when the queue is empty, then marks and counts it. Freeing counts down,
 * and at zero the object is emptied and queued at the back.
 */
#include "framework/core/object_pool.h"

namespace NN {

void PoolObjectBase::AssignReference() {
    if (isCreatedAtPool) ++m_ReferenceCount;
}

void PoolObjectBase::DecReference() {
    if (isCreatedAtPool) m_ReferenceCount = std::max(m_ReferenceCount - 1, 0);
}

void PoolObjectBase::Clear(bool isRecycle) {
    m_ReferenceCount = 0;
    isCreatedAtPool = false;
}

void IObjectPool::Initialize(int initPoolCount, int growCount) {
    m_InitPoolCount = initPoolCount;
    // At least one, so that Get finds an object at the front after growing.
    m_GrowCount = std::max(growCount, 1);
    m_TotalPoolCount = 0;
    Grow(initPoolCount);
}

Ref<PoolObjectBase> IObjectPool::Get() {
    if (m_Resources.empty()) Grow(m_GrowCount);
    Ref<PoolObjectBase> object = m_Resources.front();
    m_Resources.pop_front();
    HandOut(object);
    return object;
}

void IObjectPool::Free(const Ref<PoolObjectBase>& object) {
    if (TakeBack(object)) m_Resources.push_back(object);
}

void IObjectPool::Grow(int count) {
    m_TotalPoolCount += count;
    for (int i = 0; i < count; ++i) m_Resources.push_back(MakeObject());
}

void GlobalObjectPools::Startup(int initPoolCount, int growCount, Ref<IGlobalObjectPoolsBuilder> builder) {
    defaultinitPoolCount = initPoolCount;
    defaultGrowCount = growCount;
    poolsBuilder = std::move(builder);
}

void GlobalObjectPools::Initialize() {
    SystemBase::Initialize();
    instance = this;
    if (poolsBuilder) poolsBuilder->Build(*this);
}

void GlobalObjectPools::Reset() {
    SystemBase::Reset();
    poolContainer.Clear();
}

Ref<PoolObjectBase> GlobalObjectPools::Take(std::type_index type) {
    Ref<PoolObjectBase> object = poolContainer.Get(type)->Get();
    // The mark comes first, because AssignReference counts only marked objects.
    object->isCreatedAtPool = true;
    object->AssignReference();
    return object;
}

void GlobalObjectPools::Free(const Ref<PoolObjectBase>& object, bool isForce) {
    // The argument may be a field that Clear empties.
    const Ref<PoolObjectBase> held = object;
    if (!held || !held->isCreatedAtPool) return;
    // Taken once and assigned once more, the count is 2: the first Free leaves 1 and stops here,
    // the second reaches 0 and goes on.
    held->DecReference();
    if (!isForce && held->referenceCount() != 0) return;
    held->Clear(false);
    const PoolObjectBase& freed = *held;
    // The key is the object's actual class, not the base it is held by. After a Reset there may be
    // no such pool, and the object is then merely released.
    if (const Ref<IObjectPool> pool = poolContainer.Find(typeid(freed))) pool->Free(held);
}

}  // namespace NN
