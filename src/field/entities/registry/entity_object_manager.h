// A general registry of entities in numbered groups. The field uses GameEntitySystem instead.
#pragma once

#include <vector>

#include "framework/core/system_mono_base.h"
#include "framework/entity/object_entity.h"

namespace Game {

// Files entities by uid in one map per group number, reached through _GetGroupData, which makes a
// group the first time it is asked for, so that even a lookup can lengthen the list.
class EntityObjectManager : public GameSystemMonoBase {
public:
    void AddEntity(const Handle<ObjectEntity>& entity, int groupIndex) {
        _GetGroupData(groupIndex).entityContainer.Add(entity->uid(), entity);
    }
    void RemoveEntity(const Handle<ObjectEntity>& entity, int groupIndex) {
        _GetGroupData(groupIndex).entityContainer.Remove(entity->uid());
    }
    bool HasEntity(EntityUID uid, int groupIndex) { return _GetGroupData(groupIndex).entityContainer.ContainsKey(uid); }
    template <class T = ObjectEntity>
    Handle<T> FindEntity(EntityUID uid, int groupIndex) {
        return _GetGroupData(groupIndex).entityContainer.Find(uid).template As<T>();
    }

private:
    struct EntityGroupData {
        MapContainer<EntityUID, Handle<ObjectEntity>> entityContainer;
    };

    EntityGroupData& _GetGroupData(int groupIndex) {
        // Asking for group 4 in a list of two grows it to five. Growing may move the groups, so a
        // reference from an earlier call must not be kept. A negative index skips the resize and
        // makes at() throw.
        if (groupIndex >= std::ssize(entityGroupList)) entityGroupList.resize(groupIndex + 1);
        return entityGroupList.at(groupIndex);
    }

    std::vector<EntityGroupData> entityGroupList;
};

}  // namespace Game
