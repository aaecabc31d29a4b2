// Pools of plain objects that are made at a high rate: payloads, packets, state data and commands.
#pragma once

#include <algorithm>
#include <deque>
#include <typeindex>
#include <vector>

#include "framework/core/map_container.h"
#include "framework/core/pool_object.h"
#include "framework/core/system_base.h"
#include "platform/core/action.h"

namespace NN {

// The half of a pool that does not depend on the class of its objects. The object that has waited longest goes first.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual void Initialize(int initPoolCount, int growCount);
    virtual void Reset() {}
    virtual void Clear() {}
    // A pool does not keep track of the objects that are out, so it adds nothing.
    virtual void GetAssignedResources(std::vector<Ref<PoolObjectBase>>& list) const {}

    Ref<PoolObjectBase> Get();
    // Ignores an object of another class.
    void Free(const Ref<PoolObjectBase>& object);

    int resourceCount() const { return static_cast<int>(m_Resources.size()); }
    int totalPoolCount() const { return m_TotalPoolCount; }

private:
    virtual Ref<PoolObjectBase> MakeObject() = 0;
    virtual void HandOut(const Ref<PoolObjectBase>& object) = 0;
    virtual bool TakeBack(const Ref<PoolObjectBase>& object) = 0;
    void Grow(int count);

    std::deque<Ref<PoolObjectBase>> m_Resources;
    int m_GrowCount = 1;
    int m_InitPoolCount = 1;
    int m_TotalPoolCount = 0;
};

template <class TObject>
class ObjectPool : public IObjectPool {
public:
    Ref<TObject> GetObject() { return Get().template As<TObject>(); }
    void FreeObject(const Ref<TObject>& target) { Free(target); }

    Handlers<Ref<TObject>> callback_InitPoolObject;
    Handlers<Ref<TObject>> callback_FreePoolObject;

protected:
    virtual void _InitPoolObject(TObject& object) {}
    virtual void _OnPreGetPoolObject(TObject& object) {}
    virtual void _OnPreFreeObject(TObject& object) {}

private:
    Ref<PoolObjectBase> MakeObject() override {
        const Ref<TObject> object = MakeRef<TObject>();
        callback_InitPoolObject(object);
        _InitPoolObject(*object);
        return object;
    }

    void HandOut(const Ref<PoolObjectBase>& object) override { _OnPreGetPoolObject(static_cast<TObject&>(*object)); }

    bool TakeBack(const Ref<PoolObjectBase>& object) override {
        const Ref<TObject> target = object.template As<TObject>();
        if (!target) return false;
        callback_FreePoolObject(target);
        _OnPreFreeObject(*target);
        return true;
    }
};

class GlobalObjectPools;

// Presets pools, at start-up and after every reset.
class IGlobalObjectPoolsBuilder {
public:
    virtual ~IGlobalObjectPoolsBuilder() = default;
    virtual void Build(GlobalObjectPools& globalObjectPools) = 0;
};

class FWGlobalObjectPoolsBuilder : public IGlobalObjectPoolsBuilder {
public:
    void Build(GlobalObjectPools& globalObjectPools) override {}
};

// One pool for each class, made on first use unless it was preset.
class GlobalObjectPools : public SystemBase {
public:
    void Startup(int initPoolCount, int growCount, Ref<IGlobalObjectPoolsBuilder> builder);
    void Initialize() override;
    // Drops the pools. Objects that are out stay with their holders.
    void Reset() override;

    template <class T>
    Ref<ObjectPool<T>> Assign(int initPoolCount, int growCount) {
        return _MakePool<T>(initPoolCount, growCount);
    }
    template <class T>
    Ref<ObjectPool<T>> Assign() {
        return Assign<T>(defaultinitPoolCount, defaultGrowCount);
    }

    template <class T>
    Ref<T> Get() {
        if (!poolContainer.ContainsKey(typeid(T))) {
            _MakePool<T>(defaultinitPoolCount, defaultGrowCount);
            ++newCreatePoolCount;
        }
        return Take(typeid(T)).template As<T>();
    }

    // Does nothing for an object that is not out of a pool.
    void Free(const Ref<PoolObjectBase>& object, bool isForce);
    void PrintProfiling() const {}

    static inline Handle<GlobalObjectPools> instance;

    int defaultinitPoolCount = 1;
    int defaultGrowCount = 1;
    MapContainer<std::type_index, Ref<IObjectPool>> poolContainer;
    Ref<IGlobalObjectPoolsBuilder> poolsBuilder;
    // How many pools were made on demand.
    int newCreatePoolCount = 0;

private:
    // A pool that exists already stays as it is, and the new one is dropped.
    template <class T>
    Ref<ObjectPool<T>> _MakePool(int initPoolCount, int growCount) {
        const auto pool = MakeRef<ObjectPool<T>>();
        pool->Initialize(initPoolCount, growCount);
        poolContainer.Add(typeid(T), pool);
        return pool;
    }

    Ref<PoolObjectBase> Take(std::type_index type);
};

}  // namespace NN
