/*
 * Shows a building's level bodies up to a given level, by node activity in the base class and by
 * scale in the colony variant. On waking, a non-empty list starts fully hidden, and each later
 * ShowObject call sets the whole list again.
 */
#include "features/production/entities/structure_object.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

// With three bodies, level 2 shows the first two and level 7 shows all three, since the level is
// clamped to the list.
int ShownLevels(int level, size_t levels) {
    return std::min(std::max(level, 0), static_cast<int>(levels));
}

}  // namespace

NEROVA_DESCRIBE(StructureObject, FIELDS(objectList, zeroLevelObject));
NEROVA_COMPONENT(StructureObject);

void StructureObject::_OnAwake() {
    if (!objectList.empty()) ShowObject(-1);
}

void StructureObject::ShowObject(int level) {
    const int shown = ShownLevels(level, objectList.size());
    for (int i = 0; i < std::ssize(objectList); ++i) {
        if (objectList[i]) objectList[i]->SetActive(i < shown);
    }
    if (zeroLevelObject) zeroLevelObject->SetActive(shown == 0 && level != -1);
}

NEROVA_COMPONENT(ColonyStructureObject);

void ColonyStructureObject::ShowObject(int level) {
    const int shown = ShownLevels(level, objectList.size());
    for (int i = 0; i < std::ssize(objectList); ++i) {
        if (objectList[i]) objectList[i]->SetLocalScale(Vector3(i < shown ? 1.0f : 0.0f));
    }
    if (zeroLevelObject) zeroLevelObject->SetActive(shown == 0 && level != -1);
}

NEROVA_DESCRIBE(TilePreviewChildData, FIELDS(ChildList));
NEROVA_COMPONENT(TilePreviewChildData);

NEROVA_DESCRIBE(TilePreviewStructure, FIELDS(childs));
NEROVA_COMPONENT(TilePreviewStructure);

}  // namespace Game
