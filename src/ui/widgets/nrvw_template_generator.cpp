/*
 * Takes one instance of the named template from the shared pool, hangs it under this node and
 * gives it back on Release, after which it can be taken again.
 */
#include "ui/widgets/nrvw_template_generator.h"

#include "platform/canvas/template_pool.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(NRVWTemplateGenerator, FIELDS(templateName, isMakeOnAwake, templateObject, poolSize));
NEROVA_COMPONENT(NRVWTemplateGenerator);

void NRVWTemplateGenerator::OnCreate() {
    if (isMakeOnAwake) MakeTemplateObject();
}

bool NRVWTemplateGenerator::MakeTemplateObject() {
    if (templateName.empty() || templateObject) return false;
    // The flag outlives Release, so a second take does not prepare the pool again.
    if (!inited) {
        TemplatePool::Prepare(templateName, poolSize, PoolInflationType::DOUBLE);
        inited = true;
    }
    templateObject = TemplatePool::Take(templateName, poolSize);
    if (!templateObject) return false;
    templateObject->SetParent(GetNode(), false);
    templateObject->SetActive(true);
    return true;
}

void NRVWTemplateGenerator::Release() {
    // The handle is cleared before the pool gets the node, so it never points at a returned copy.
    if (templateObject) TemplatePool::Return(std::exchange(templateObject, nullptr));
}

}  // namespace Game
