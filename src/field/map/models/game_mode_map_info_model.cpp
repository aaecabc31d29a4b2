/*
 * Stores positions and rotations in lists indexed by group and then slot, which grow on writing
 * and not on reading. Miscellaneous places share the same storage as slots of the Etc group.
 */
#include "field/map/models/game_mode_map_info_model.h"

namespace Game {

void DEZGameModeMapInfoModel::SetStartPos(int group, int slot, const Vector3& position, float rotation) {
    // Writing slot 2 of an empty group makes three entries, of which 0 and 1 stay zero until they
    // are set.
    if (positionGroups.size() <= static_cast<size_t>(group)) positionGroups.resize(group + 1);
    PositionGroup& entry = positionGroups.at(group);
    if (entry.positionList.size() <= static_cast<size_t>(slot)) entry.positionList.resize(slot + 1, Vector3(0));
    if (entry.rotationList.size() <= static_cast<size_t>(slot)) entry.rotationList.resize(slot + 1, 0);
    entry.positionList.at(slot) = position;
    entry.rotationList.at(slot) = rotation;
}

void DEZGameModeMapInfoModel::SetEtcPos(eEtcType kind, const Vector3& position) {
    // The kind's enum value serves as the slot, and the rotation is stored as 0.
    SetStartPos(static_cast<int>(eGroupType::Etc), static_cast<int>(kind), position, 0);
}

Vector3 DEZGameModeMapInfoModel::GetGroupPos(int group, int slot) const {
    const PositionGroup& entry = positionGroups.at(group);
    return static_cast<size_t>(slot) < entry.positionList.size() ? entry.positionList.at(slot) : Vector3(0);
}

float DEZGameModeMapInfoModel::GetGroupRotation(int group, int slot) const {
    const PositionGroup& entry = positionGroups.at(group);
    return static_cast<size_t>(slot) < entry.rotationList.size() ? entry.rotationList.at(slot) : 0;
}

}  // namespace Game
