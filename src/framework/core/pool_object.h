// The base of objects that are taken from the global pools. Each holder counts as a reference; the object goes back
// when the last one frees it, or when one forces it.
#pragma once

#include "framework/core/object.h"

namespace NN {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void AssignReference() = 0;
    virtual void DecReference() = 0;
    virtual int referenceCount() const = 0;

    // True while the object is out of a pool. The count moves only then.
    bool isCreatedAtPool = false;
};

class PoolObjectBase : public Object, public IPoolObject, public IObject {
public:
    void AssignReference() override;
    void DecReference() override;
    int referenceCount() const override { return m_ReferenceCount; }

    // Taking an object does not call this; the taker does, when it needs to.
    void Initialize() override {}
    void Reset() override {}
    // Called on the way back into the pool. An override calls this one and empties its own fields.
    void Clear(bool isRecycle) override;

private:
    int m_ReferenceCount = 0;
};

}  // namespace NN
