/*
 * Scene nodes are recycled through two lists, one of waiting nodes and one of nodes that are out.
 * A node enters the first when it is made, moves to the second in GetObject and returns through
 * FreeObject. SceneNodePool supplies the nodes by copying a source, which itself serves as the
 * first of them.
 */
#include "framework/core/scene_node_pool.h"

#include <algorithm>

#include "framework/util/go.h"
#include "platform/scene/type.h"

namespace NN {

void BaseSceneNodePool::Startup(const Handle<Node>& poolAttachTarget, int initPoolCount, int growCount,
                                int limiteInitPoolCount) {
    // Only the first call counts; later ones leave the settings as they are.
    if (std::exchange(m_IsCreated, true)) return;
    m_PoolAttachTarget = poolAttachTarget;
    // A pool that grew by nothing would have no copy to hand out when it runs dry.
    m_GrowCount = std::max(growCount, 1);
    m_LimiteInitPoolCount = limiteInitPoolCount;
    // A limit of 0 means none. With a limit of 4, a request for 10 becomes 4.
    m_InitPoolCount = limiteInitPoolCount != 0 ? std::min(initPoolCount, limiteInitPoolCount) : initPoolCount;
}

void BaseSceneNodePool::_MakePreparePool() {
    // The subclass supplies the first copy.
    AddCopies(m_InitPoolCount - 1);
}

void BaseSceneNodePool::GrowPoolObject(int count) {
    // With a limit of 8 and 5 counted so far, a request for 10 adds 3. Growth in GetObject goes
    // straight to AddCopies and does not pass through this limit.
    if (m_LimiteInitPoolCount != 0) count = std::min(count, m_LimiteInitPoolCount - m_InitPoolCount);
    m_InitPoolCount += count;
    AddCopies(count);
}

void BaseSceneNodePool::AddCopies(int count) {
    for (int i = 0; i < count; ++i) _InitializeAndAddPoolObject(_MakeInstancePoolObject());
}

void BaseSceneNodePool::_InitializeAndAddPoolObject(const Handle<Node>& node) {
    callback_InitPoolObject(node);
    _InitPoolObject(node);
    resources.push_back(node);
}

void BaseSceneNodePool::_InitPoolObject(const Handle<Node>& node) {
    GO::SetParent(node, m_PoolAttachTarget);
    node->SetActive(false);
}

Handle<Node> BaseSceneNodePool::GetObject() {
    if (resources.empty()) AddCopies(m_GrowCount);
    Handle<Node> node = resources.front();
    resources.pop_front();
    assignedResources.push_back(node);
    _OnPreGetPoolObject(node);
    return node;
}

void BaseSceneNodePool::FreeObject(const Handle<Node>& target) {
    // A node that is not out of this pool, or was freed already, is ignored, so it cannot be
    // queued twice.
    if (!target || std::erase(assignedResources, target) == 0) return;
    const Handle<Node> node = target;
    callback_FreePoolObject(node);
    _OnPreFreeObject(node);
    resources.push_back(node);
}

void BaseSceneNodePool::_OnPreFreeObject(const Handle<Node>& node) {
    if (!m_PoolAttachTarget) return;
    node->SetActive(false);
    GO::SetParent(node, m_PoolAttachTarget);
}

void BaseSceneNodePool::Clear(bool isRecycle) {
    std::vector<Handle<Node>> copies(resources.begin(), resources.end());
    copies.insert(copies.end(), assignedResources.begin(), assignedResources.end());
    // Both lists are emptied before the first node is destroyed, so a FreeObject call made during
    // destruction finds nothing to put back.
    resources.clear();
    assignedResources.clear();
    for (const Handle<Node>& node : copies) {
        if (node) _DestroyPoolObject(node);
    }
}

void SceneNodePool::Startup(const Handle<Node>& poolAttachTarget, const Handle<Node>& source, int initPoolCount,
                            int growCount, int limiteInitPoolCount) {
    // Checked ahead of the base's own check, or a second call would replace sourceObject with a
    // new node before being turned away.
    if (m_IsCreated) return;
    sourceObject = GO::MakeSceneNodeFromTemplate(source, true);
    BaseSceneNodePool::Startup(poolAttachTarget, initPoolCount, growCount, limiteInitPoolCount);
}

void SceneNodePool::_MakePreparePool() {
    // The source is prepared before it is copied, so the copies start from its prepared state. For
    // a count of 5, it is queued first and the base adds 4 copies.
    _InitializeSourceObject(sourceObject);
    _InitializeAndAddPoolObject(sourceObject);
    BaseSceneNodePool::_MakePreparePool();
}

Handle<Node> SceneNodePool::_MakeInstancePoolObject() {
    const Handle<Node> copy = Instantiate(sourceObject);
    copy->SetName(sourceObject->Name());
    return copy;
}

void SceneNodePoolMono::Describe(Type<SceneNodePoolMono>& type) {
    type.Field("sourceObject", &SceneNodePoolMono::m_SourceObject);
}
NEROVA_COMPONENT(SceneNodePoolMono);

}  // namespace NN
