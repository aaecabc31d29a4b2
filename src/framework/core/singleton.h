// Singletons that are made on first use and freed by a framework reset, unless they are marked static.
#pragma once

#include "framework/core/logger.h"
#include "framework/core/mono_base.h"
#include "framework/core/type_key_map.h"
#include "framework/util/go.h"
#include "platform/core/per_run.h"

namespace NN {

class ISgt {
public:
    virtual ~ISgt() = default;
    virtual void Startup() {}
    virtual void VerifyInstance() {}
    virtual void FreeInstance() = 0;
    // False when the singleton is to stay.
    virtual bool FreeInstanceByManager() = 0;
};

class SgtManager : public ISgt {
public:
    static SgtManager& instance();

    // These three are ignored while SgtObjectFreeAll runs.
    void Add(const Handle<ISgt>& sgtObj);
    void Remove(const Handle<ISgt>& sgtObj);
    void SgtObjectFree(const Handle<ISgt>& sgtObj);
    void SgtObjectFreeAll();

    void FreeInstance() override {}
    bool FreeInstanceByManager() override { return true; }

private:
    bool Frees(std::type_index type) const;

    TypeKeyBaseMapContainer<Handle<ISgt>> m_Contaniner;
    bool m_IsLockContainer = false;
};

class BaseSgt : public Object, public ISgt {
public:
    // Frees a static singleton too.
    void FreeInstance() override;
    bool FreeInstanceByManager() override;
    void SetStaticSingletone(bool isStatic) { m_IsStatic = isStatic; }

protected:
    virtual void _OnPreFreeInstance() {}

private:
    bool m_IsStatic = false;
};

// A plain singleton: class Tides : public Sgt<Tides>.
template <class T>
class Sgt : public BaseSgt {
public:
    static Ref<T> instance() {
        if (!IsAsigned()) Assign();
        return *ms_Instance;
    }

    static bool IsAsigned() { return static_cast<bool>(*ms_Instance); }

    static void Assign() {
        if (IsAsigned()) return Logger::Error("ER_01");
        const Ref<T> made = *ms_Instance = MakeRef<T>();
        SgtManager::instance().Add(made);
        static_cast<ISgt&>(*made).Startup();
    }

    bool FreeInstanceByManager() override {
        if (!BaseSgt::FreeInstanceByManager()) return false;
        *ms_Instance = nullptr;
        return true;
    }

private:
    static inline PerRun<Ref<T>> ms_Instance;
};

class GOSgtElement : public MonoBase, public ISgt {
public:
    // Leaves a static singleton alone.
    void FreeInstance() override;
    bool FreeInstanceByManager() override;
    void SetStaticSingletone(bool isLock) { m_IsStatic = isLock; }

protected:
    virtual void _OnPreFreeInstance() {}

private:
    bool m_IsStatic = false;
};

// A component singleton, on a node of its own that is kept across scenes.
template <class T>
class GOSgt : public GOSgtElement {
public:
    static Handle<T> instance() {
        if (!IsAsigned()) Assign();
        return ms_Instance;
    }

    static bool IsAsigned() { return static_cast<bool>(ms_Instance); }

    static void Assign() {
        if (!Checker::Assert(!IsAsigned(), "01")) return;
        ms_Instance = GO::MakeSceneNode<T>(true);
        SgtManager::instance().Add(ms_Instance);
        static_cast<ISgt&>(*ms_Instance).Startup();
    }

    bool FreeInstanceByManager() override {
        if (!GOSgtElement::FreeInstanceByManager()) return false;
        GO::Destroy(GetNode());
        ms_Instance = nullptr;
        return true;
    }

protected:
    void _OnDestroy() override {
        GOSgtElement::_OnDestroy();
        // A freed instance dies at the end of the frame, when its successor may already be registered.
        if (ms_Instance.Get() == this) SgtManager::instance().Remove(this);
    }

private:
    static inline Handle<T> ms_Instance;
};

}  // namespace NN
