/*
 * Hands out copies of templates and takes them back. Spares are the children of an inactive node
 * that is kept across scenes; Take detaches one, growing the pool if it is empty, and Return uses
 * the Pooled mark on the copy to find its way back.
 */
#include "platform/canvas/template_pool.h"

#include <map>

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

struct Pool {
    Handle<Node> spares;
    int size = 0;
    PoolInflationType inflation = PoolInflationType::DOUBLE;
};

// Remembers where a copy belongs.
struct Pooled final : Component {
    Handle<Node> spares;
};

PerRun<std::map<std::string, Pool>> g_Pools;

void Grow(Pool& pool, const std::string& path, int count) {
    const Handle<Node> original = Resources::LoadTemplate(path);
    // Leaves `size` as it was, so a later Take tries to load again.
    if (!original) return Log::Fault("there is no template \"" + path + "\"");
    for (int i = 0; i < count; ++i) Instantiate(original, pool.spares)->AddComponent<Pooled>()->spares = pool.spares;
    pool.size += count;
}

int Growth(const Pool& pool) {
    switch (pool.inflation) {
        case PoolInflationType::DOUBLE:
            // Starting with one copy, the pool grows to 2, 4, then 8. `size` also counts copies in
            // use; the minimum of 1 serves a pool made with none.
            return std::max(1, pool.size);
    }
    return 1;
}

}  // namespace

void TemplatePool::Prepare(const std::string& path, int count, PoolInflationType inflation) {
    Pool& pool = (*g_Pools)[path];
    if (pool.spares) return;
    pool = {.spares = Node::Create("Pool " + path), .inflation = inflation};
    // Comes before Grow, so that new copies are created under an inactive parent.
    pool.spares->SetActive(false);
    Scenes::KeepAcrossScenes(pool.spares);
    Grow(pool, path, count);
}

Handle<Node> TemplatePool::Take(const std::string& path, int count) {
    Prepare(path, count);
    Pool& pool = g_Pools->at(path);
    if (pool.spares->ChildCount() == 0) Grow(pool, path, Growth(pool));
    // Still empty if the template could not be loaded.
    if (pool.spares->ChildCount() == 0) return nullptr;

    const Handle<Node> copy = pool.spares->GetChild(0);
    copy->SetParent(nullptr, false);
    copy->SetActive(true);
    return copy;
}

void TemplatePool::Return(const Handle<Node>& node) {
    if (!node) return;
    // If the pool's node is gone, the copy is destroyed instead.
    if (const Handle<Pooled> pooled = node->GetComponent<Pooled>(); pooled && pooled->spares) {
        node->SetParent(pooled->spares, false);
    } else {
        node->Destroy();
    }
}

}  // namespace Platform
