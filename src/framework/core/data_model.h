// The base of the models that databases and entities hold. A model may have one sub-model of each class.
#pragma once

#include "framework/core/type_key_map.h"

namespace NN {

class IDataModel {
public:
    virtual ~IDataModel() = default;
    virtual void Initialize() = 0;
    virtual void Reset() = 0;
};

class DataModelBase : public Object, public IDataModel {
public:
    void Initialize() override {}
    void Reset() override;

    void AddSubModel(const Ref<IDataModel>& model) { m_SubModels.Add(model); }

    // Looks under TBase, but stores a new sub-model under its own class.
    template <class T, class TBase = T>
    Ref<T> MakeSubModel() {
        if (Ref<T> present = GetSubModel<TBase, T>()) return present;
        const Ref<T> model = MakeRef<T>();
        AddSubModel(model);
        return model;
    }

    template <class T, class TOut = T>
    Ref<TOut> GetSubModel() const {
        return m_SubModels.Find(typeid(T)).template As<TOut>();
    }

private:
    TypeKeyBaseMapContainer<Ref<IDataModel>> m_SubModels;
};

}  // namespace NN
