// Pools of copies of a template, for things that appear and vanish often. Idle copies are parked, inactive, under one
// node. A pool takes back only its own.
#pragma once

#include <deque>
#include <vector>

#include "framework/core/mono_base.h"

namespace NN {

class ISceneNodePool {
public:
    virtual ~ISceneNodePool() = default;
    // An active copy, which the caller places.
    virtual Handle<Node> GetObject() = 0;
    virtual void FreeObject(const Handle<Node>& target) = 0;
};

class BaseSceneNodePool : public Object, public ISceneNodePool, public IObject {
public:
    using Handle_SceneNode = Handlers<Handle<Node>>;

    // Only the first call counts. The limit, unless 0, caps the prepared copies but not growth on demand.
    void Startup(const Handle<Node>& poolAttachTarget, int initPoolCount, int growCount, int limiteInitPoolCount);
    void Initialize() override { _MakePreparePool(); }
    void Reset() override {}
    // Destroys every copy, idle or out.
    void Clear(bool isRecycle) override;

    Handle<Node> GetObject() override;
    void FreeObject(const Handle<Node>& target) override;
    // Prepares more copies, up to the limit.
    virtual void GrowPoolObject(int count);

    // The copies that are out, oldest first; a snapshot, so that they can be freed while it is walked.
    std::vector<Handle<Node>> GetAssignedResources() const { return assignedResources; }

    Handle_SceneNode callback_InitPoolObject;
    Handle_SceneNode callback_FreePoolObject;
    Value userExtraData;

protected:
    virtual void _MakePreparePool();
    virtual Handle<Node> _MakeInstancePoolObject() = 0;
    virtual void _InitPoolObject(const Handle<Node>& node);
    virtual void _OnPreGetPoolObject(const Handle<Node>& node) { node->SetActive(true); }
    virtual void _OnPreFreeObject(const Handle<Node>& node);
    virtual void _DestroyPoolObject(const Handle<Node>& node) { node->Destroy(); }

    void _InitializeAndAddPoolObject(const Handle<Node>& node);

    bool m_IsCreated = false;
    Handle<Node> m_PoolAttachTarget;

private:
    void AddCopies(int count);

    std::deque<Handle<Node>> resources;
    std::vector<Handle<Node>> assignedResources;
    int m_GrowCount = 1;
    int m_InitPoolCount = 1;
    int m_LimiteInitPoolCount = 0;
};

class SceneNodePool : public BaseSceneNodePool {
public:
    void Startup(const Handle<Node>& poolAttachTarget, const Handle<Node>& source, int initPoolCount, int growCount,
                 int limiteInitPoolCount = 0);

    // The pool's first copy, from which the others are made.
    Handle<Node> sourceObject;

protected:
    void _MakePreparePool() override;
    Handle<Node> _MakeInstancePoolObject() override;
    virtual void _InitializeSourceObject(const Handle<Node>& node) {}
};

// A component that hosts a pool of class T and parks the copies under its own node.
template <std::derived_from<SceneNodePool> T>
class SceneNodePoolMonoBase : public MonoBase, public ISceneNodePool {
public:
    // Prepares no copies: the pool grows with the first request.
    void Startup(int initPoolCount, int growCount) {
        m_ObjectPool = MakeRef<T>();
        m_ObjectPool->callback_InitPoolObject.Add(this, &SceneNodePoolMonoBase::_OnEvent_InitPoolObject);
        m_ObjectPool->callback_FreePoolObject.Add(this, &SceneNodePoolMonoBase::_OnEvent_FreePoolObject);
        m_ObjectPool->Startup(GetNode(), m_SourceObject, initPoolCount, growCount, 0);
    }
    void Startup(const Handle<Node>& sourceObject, int initPoolCount, int growCount) {
        m_SourceObject = sourceObject;
        Startup(initPoolCount, growCount);
    }

    virtual void Clear() { m_ObjectPool->Clear(false); }
    Handle<Node> GetObject() override { return m_ObjectPool->GetObject(); }
    void FreeObject(const Handle<Node>& target) override { m_ObjectPool->FreeObject(target); }

protected:
    virtual void _OnEvent_InitPoolObject(const Handle<Node>& node) {}
    virtual void _OnEvent_FreePoolObject(const Handle<Node>& node) {}

    Handle<Node> m_SourceObject;
    Ref<T> m_ObjectPool;
};

class SceneNodePoolMono : public SceneNodePoolMonoBase<SceneNodePool> {
public:
    static void Describe(Type<SceneNodePoolMono>& type);
};

}  // namespace NN
