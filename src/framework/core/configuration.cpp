/*
 * Loads the holder template, copies the repository template it refers to under the framework's
 * node and registers the copy's settings by class. Startup only stores the path, so it must run
 * before Initialize. The holder itself is read and never copied.
 */
#include "framework/core/configuration.h"

#include "framework/core/framework.h"
#include "platform/assets/resources.h"
#include "platform/scene/type.h"

namespace NN {

void ConfigurationDataRepository::Initialize() {
    // The key is the class that GetBaseType names: settings that return a base class there are
    // found with that class as TBase and then cast to T.
    for (const auto& data : GetNode()->GetComponents<ConfigurationData>()) m_Container.Add(data->GetBaseType(), data);
}
NEROVA_COMPONENT(ConfigurationDataRepository);

void ConfigurationDataRepositoryHolder::Describe(Type<ConfigurationDataRepositoryHolder>& type) {
    type.Field("repositoryTemplate", &ConfigurationDataRepositoryHolder::m_RepositoryTemplate);
}
NEROVA_COMPONENT(ConfigurationDataRepositoryHolder);

void ConfigurationSystem::Startup(std::string configRepositoryHolderPath) {
    repositoryHolderPath = std::move(configRepositoryHolderPath);
}

void ConfigurationSystem::Initialize() {
    SystemBase::Initialize();
    const Handle<Node> holder = Resources::LoadTemplate(repositoryHolderPath);
    if (!holder) throw Error("the configuration " + repositoryHolderPath + " is missing");
    const Handle<Node> source = holder->GetComponent<ConfigurationDataRepositoryHolder>()->repositoryTemplate();
    const Handle<Node> copy = GO::MakeAndAddChild(Framework::Get()->GetNode(), source, true);
    repository = copy->GetComponent<ConfigurationDataRepository>();
    repository->Initialize();
}

}  // namespace NN
