// The game's build-time settings. Each kind is a component on the root of the template "System/ConfigRepository", of
// which one copy serves the whole run.
#pragma once

#include <string>
#include <typeindex>

#include "framework/core/system_mono_base.h"
#include "framework/core/type_key_map.h"

namespace NN {

class ConfigurationData : public MonoBase {
public:
    // The class under which the settings are found.
    virtual std::type_index GetBaseType() const { return typeid(*this); }
    void Editor_ResetData() { _DoResetData(); }

protected:
    virtual void _DoResetData() {}
};

class ConfigurationDataRepository : public MonoBase {
public:
    // Registers the settings on its own node. Of two of one class the first counts.
    virtual void Initialize();

    template <class T, class TBase = T>
    Handle<T> GetData() const {
        return m_Container.Find(typeid(TBase)).template As<T>();
    }

private:
    TypeKeyBaseMapContainer<Handle<ConfigurationData>> m_Container;
};

class ConfigurationDataRepositoryHolder : public MonoBase {
public:
    static void Describe(Type<ConfigurationDataRepositoryHolder>& type);

    const Handle<Node>& repositoryTemplate() const { return m_RepositoryTemplate; }

private:
    Handle<Node> m_RepositoryTemplate;
};

class ConfigurationSystem : public SystemBase {
public:
    void Startup(std::string configRepositoryHolderPath);
    // Throws when the holder or its template is missing, as nothing works without settings.
    void Initialize() override;

    template <class T, class TBase = T>
    Handle<T> GetConfiguration() const {
        return repository ? repository->GetData<T, TBase>() : nullptr;
    }

    std::string repositoryHolderPath;
    Handle<ConfigurationDataRepository> repository;
};

}  // namespace NN
