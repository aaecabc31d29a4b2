#include "mainscreen/field_access.h"

#include "field/entities/actor/actor_entity.h"
#include "field/entities/world/game_mode_system.h"
#include "field/entities/world/nerova_game_mode_core.h"

namespace Game {

Ref<DEZGameModeModel> CurrentWorld() {
    const auto modes = Framework::GetGameSystem<GameModeSystem>();
    const auto core = modes ? modes->GetCore<NerovaGameModeCore>() : nullptr;
    return core ? core->GetCurrModeModel() : nullptr;
}

EntityUID ReadEntityUID(const Values& values, size_t index) {
    if (!values.Has(index)) return EntityUID();
    const Value& value = values[index];
    if (const auto uid = value.TryGet<EntityUID>()) return *uid;
    if (const auto number = value.TryGet<int64_t>()) return EntityUID(*number);
    if (const auto entity = value.TryGet<Handle<ObjectEntity>>(); entity && *entity) return (*entity)->uid();
    return EntityUID();
}

}  // namespace Game
